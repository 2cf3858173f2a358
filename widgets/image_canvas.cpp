#include "image_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace sorbix {
namespace {

// The whole pixels the image holds; an image sized up to whole device pixels holds no more.
PixelArea LogicalArea(const QImage& image) {
    const QSizeF size = image.deviceIndependentSize();
    return {qFloor(size.width()), qFloor(size.height())};
}

// The first device pixel of a logical coordinate, kept on the image.
int DevicePixel(int logical, qreal ratio, int limit) {
    return std::clamp(qRound(logical * ratio), 0, limit);
}

} // namespace

ImageCanvas::ImageCanvas(QImage& image, const QFont& font, const QColor& textColor)
    : image_(image), ratio_(image.devicePixelRatio()), area_(LogicalArea(image)), font_(font),
      textColor_(textColor) {
    Q_ASSERT(image.depth() == 32); // each pixel is stored as one QRgb
}

// The picture is made of many pieces of a few pixels each; storing them directly costs a
// fraction of what a painter spends on each piece.
void ImageCanvas::Fill(const QRect& pixels, QRgb color) {
    const int left = DevicePixel(pixels.left(), ratio_, image_.width());
    const int right = DevicePixel(pixels.right() + 1, ratio_, image_.width());
    const int top = DevicePixel(pixels.top(), ratio_, image_.height());
    const int bottom = DevicePixel(pixels.bottom() + 1, ratio_, image_.height());
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(row + left, row + right, color);
    }
}

void ImageCanvas::PaintLine(QPoint from, QPoint to) {
    const QRgb color = PenColor().rgb();
    for (const QPoint& pixel : LinePixels(from, to, area_))
        Fill(QRect(pixel, pixel), color);
}

void ImageCanvas::PaintFill(const CanvasRect& rect) {
    if (const auto visible = VisiblePart(rect, area_))
        Fill(*visible, BrushColor().rgb());
}

void ImageCanvas::PaintRectangle(const CanvasRect& rect) {
    PaintFigure(RectangleRuns(rect, area_));
}

void ImageCanvas::PaintEllipse(const CanvasRect& rect) {
    PaintFigure(EllipseRuns(rect, area_));
}

void ImageCanvas::PaintText(QPoint topLeft, const QString& text) {
    const QFontMetrics metrics(font_, &image_);
    const CanvasRect box{topLeft.x(), topLeft.y(),
                         std::int64_t{topLeft.x()} + metrics.horizontalAdvance(text),
                         std::int64_t{topLeft.y()} + metrics.height()};
    // Off the surface the text is left out: its corner could be too far away for Qt.
    const auto visible = VisiblePart(box, area_);
    if (!visible)
        return;
    Fill(*visible, BrushColor().rgb());
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.setPen(textColor_);
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
}

void ImageCanvas::PaintFigure(const FigureRuns& figure) {
    PaintRuns(figure.inside, BrushColor().rgb());
    PaintRuns(figure.outline, PenColor().rgb());
}

void ImageCanvas::PaintRuns(const std::vector<PixelRun>& runs, QRgb color) {
    for (const PixelRun& run : runs)
        Fill(QRect(QPoint(run.first, run.y), QPoint(run.last, run.y)), color);
}

} // namespace sorbix
