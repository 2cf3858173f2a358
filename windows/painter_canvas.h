#pragma once

#include "paint_canvas.h"

#include <vector>

class QPainter;

namespace sorbix {

// A canvas that draws through a QPainter onto its device (a widget or an image), lighting
// exactly the pixels the canvas rules say rather than where Qt would place its own lines and
// ellipses, and without smoothing. Text is written in the painter's font in the given colour.
class PainterCanvas final : public Canvas {
public:
    PainterCanvas(QPainter& painter, const QColor& textColor);

protected:
    void PaintLine(QPoint from, QPoint to) override;
    void PaintFill(const CanvasRect& rect) override;
    void PaintRectangle(const CanvasRect& rect) override;
    void PaintEllipse(const CanvasRect& rect) override;
    void PaintText(QPoint topLeft, const QString& text) override;

private:
    void PaintFigure(const FigureRuns& figure);
    void PaintRuns(const std::vector<PixelRun>& runs, const QColor& color);

    QPainter& painter_;
    PixelArea area_;
    QColor textColor_;
};

} // namespace sorbix
