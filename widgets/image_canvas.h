#pragma once

#include "paint_canvas.h"

#include <QFont>
#include <QImage>
#include <vector>

namespace sorbix {

// A canvas that draws onto a 32-bit image (RGB32 or ARGB32) by setting exactly the pixels the
// canvas rules say, with no smoothing; text is written through a painter in the given font and
// colour. On an image with a device pixel ratio above 1 each pixel is the block of device
// pixels it covers.
class ImageCanvas final : public Canvas {
public:
    ImageCanvas(QImage& image, const QFont& font, const QColor& textColor);

protected:
    void PaintLine(QPoint from, QPoint to) override;
    void PaintFill(const CanvasRect& rect) override;
    void PaintRectangle(const CanvasRect& rect) override;
    void PaintEllipse(const CanvasRect& rect) override;
    void PaintText(QPoint topLeft, const QString& text) override;

private:
    // Sets the pixels of a rectangle that lies on the surface.
    void Fill(const QRect& pixels, QRgb color);
    void PaintFigure(const FigureRuns& figure);
    void PaintRuns(const std::vector<PixelRun>& runs, QRgb color);

    QImage& image_;
    qreal ratio_; // device pixels to a pixel, along each axis
    PixelArea area_;
    QFont font_;
    QColor textColor_;
};

} // namespace sorbix
