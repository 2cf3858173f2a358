/*
 * Turns the drawing calls into the subclass's paint hooks; FromCorners normalises each pair of
 * corners, so either corner order draws the same figure.
 */
#include "paint_canvas.h"

namespace sorbix {

void Canvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    PaintLine(penPos_, to);
    // The pen ends on `to`, so the next LineTo starts where this one stopped.
    penPos_ = to;
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    PaintFill(CanvasRect::FromCorners(x1, y1, x2, y2));
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
    PaintRectangle(CanvasRect::FromCorners(x1, y1, x2, y2));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    PaintEllipse(CanvasRect::FromCorners(x1, y1, x2, y2));
}

void Canvas::TextOut(int x, int y, const QString& text) {
    PaintText(QPoint(x, y), text);
}

} // namespace sorbix
