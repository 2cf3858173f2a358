/*
 * Draws the canvas shapes through a QPainter by turning lines, rectangles and ellipses into
 * horizontal pixel runs worked out against the device's size, which is read once on construction,
 * and filling those runs as rectangles. Lines and ellipses therefore land on the pixels the canvas
 * rules give, not where Qt would put them. A figure paints its inside in the brush colour and then
 * its outline in the pen colour. Plain fills and text backgrounds are cut to the visible part of
 * the surface first, and text is then written over its background in the stored colour.
 */
#include "painter_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace sorbix {

PainterCanvas::PainterCanvas(QPainter& painter, const QColor& textColor)
    : painter_(painter), area_{painter.device()->width(), painter.device()->height()},
      textColor_(textColor) {
    // Both hints are off so that each run fills exactly its own pixels with no blended edges, and
    // text gets no smoothed fringe.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

void PainterCanvas::PaintLine(QPoint from, QPoint to) {
    PaintRuns(PixelsAsRuns(LinePixels(from, to, area_)), PenColor());
}

void PainterCanvas::PaintFill(const CanvasRect& rect) {
    if (const auto visible = VisiblePart(rect, area_))
        painter_.fillRect(*visible, BrushColor());
}

void PainterCanvas::PaintRectangle(const CanvasRect& rect) {
    PaintFigure(RectangleRuns(rect, area_));
}

void PainterCanvas::PaintEllipse(const CanvasRect& rect) {
    PaintFigure(EllipseRuns(rect, area_));
}

void PainterCanvas::PaintText(QPoint topLeft, const QString& text) {
    const QFontMetrics metrics(painter_.font(), painter_.device());
    const CanvasRect box{topLeft.x(), topLeft.y(),
                         std::int64_t{topLeft.x()} + metrics.horizontalAdvance(text),
                         std::int64_t{topLeft.y()} + metrics.height()};
    // Off the surface the text is left out: its corner could be too far away for Qt.
    const auto visible = VisiblePart(box, area_);
    if (!visible)
        return;
    painter_.fillRect(*visible, BrushColor());
    painter_.setPen(textColor_);
    painter_.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

// The inside goes first, so the outline painted after it is never covered.
void PainterCanvas::PaintFigure(const FigureRuns& figure) {
    PaintRuns(figure.inside, BrushColor());
    PaintRuns(figure.outline, PenColor());
}

void PainterCanvas::PaintRuns(const std::vector<PixelRun>& runs, const QColor& color) {
    // One call for all of them: the painter's work per call outweighs filling a small piece.
    const std::vector<QRect> rects = RunsAsRects(runs);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(color);
    painter_.drawRects(rects.data(), static_cast<int>(rects.size()));
}

} // namespace sorbix
