#pragma once

#include "raster.h"

#include <QColor>
#include <QPoint>
#include <QString>

namespace sorbix {

// The drawing surface of a paint box as the original platform offers it: a pen with a colour
// and a position, a brush colour, and drawing calls that take corners and points the way that
// platform reads them. Lines stop short of their end pixel, rectangles and ellipses leave
// out their right and bottom edges, and text is written with its top-left corner at a point
// on a background of the brush colour. What is drawn and how is the subclass's business; this
// class keeps the pen and the brush and puts every call into that one shape.
class Canvas {
public:
    virtual ~Canvas() = default;

    QColor PenColor() const { return penColor_; }
    void SetPenColor(const QColor& color) { penColor_ = color; }
    QColor BrushColor() const { return brushColor_; }
    void SetBrushColor(const QColor& color) { brushColor_ = color; }
    QPoint PenPos() const { return penPos_; }

    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    // A line in the pen colour from the pen position up to the point, which the pen moves to.
    void LineTo(int x, int y);
    // The rectangle filled with the brush colour, no outline.
    void FillRect(int x1, int y1, int x2, int y2);
    // A pen outline around a brush-coloured inside.
    void Rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the rectangle: a pen outline around a brush-coloured inside.
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString& text);

protected:
    // `to` is not drawn; from == to draws nothing.
    virtual void PaintLine(QPoint from, QPoint to) = 0;
    virtual void PaintFill(const CanvasRect& rect) = 0;
    virtual void PaintRectangle(const CanvasRect& rect) = 0;
    virtual void PaintEllipse(const CanvasRect& rect) = 0;
    virtual void PaintText(QPoint topLeft, const QString& text) = 0;

private:
    QColor penColor_{Qt::black};
    QColor brushColor_{Qt::white};
    QPoint penPos_;
};

} // namespace sorbix
