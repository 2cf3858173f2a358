#include "isotherm_figure.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace sorbix {
namespace {

// Sizes in points (1/72 inch).
constexpr double LineWidth = 1.5;
constexpr double FrameWidth = 0.75;
constexpr double TickLength = 4;
constexpr double Gap = 3;
constexpr double PointRadius = 2.5;
constexpr double LegendSample = 24;

constexpr int WantedXTicks = 6;
constexpr int WantedYTicks = 5;
// A curve may rise past the points by this much before the axis stops following it.
constexpr double CurveHeadroom = 1.25;
constexpr int HeadroomSamples = 64;
// Off the plot by more than this many of its heights, a curve is drawn at that distance:
// the clipping hides it, and no coordinate grows past what the devices take.
constexpr double FarOff = 4;

// Device units per point on the painter's device.
double PointSize(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? device->logicalDpiY() / 72.0 : 96.0 / 72.0;
}

// Every measured point, those left aside too, for the axes to reach.
QList<QPointF> AllPoints(const FigureDescription& figure) {
    return figure.points + figure.asidePoints;
}

double LargestC(const FigureDescription& figure) {
    double largest = 0;
    for (const QPointF& point : AllPoints(figure))
        largest = std::max(largest, point.x());
    return largest;
}

// The points' largest G, or a curve's if it rises a little above them within the C shown.
double LargestG(const FigureDescription& figure, double cHigh) {
    double largest = 0;
    for (const QPointF& point : AllPoints(figure))
        largest = std::max(largest, point.y());
    const double cap = largest > 0 ? largest * CurveHeadroom : INFINITY;
    for (const FigureCurve& curve : figure.curves)
        for (int i = 1; i <= HeadroomSamples; ++i) {
            const double g = static_cast<double>(curve.curve.At(cHigh * i / HeadroomSamples));
            if (std::isfinite(g) && g <= cap)
                largest = std::max(largest, g);
        }
    return largest;
}

double WidestLabel(const QFontMetricsF& metrics, const AxisTicks& ticks) {
    double widest = 0;
    for (const double value : ticks.values)
        widest = std::max(widest, metrics.horizontalAdvance(TickLabel(value, ticks)));
    return widest;
}

QPen Pen(const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen CurvePen(const CurveStyle& style, double pointSize) {
    QPen pen = Pen(style.color, LineWidth * pointSize);
    if (!style.dashes.isEmpty())
        pen.setDashPattern(style.dashes);
    return pen;
}

void DrawMarker(QPainter& painter, const QPointF& at, double pointSize) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(at, PointRadius * pointSize, PointRadius * pointSize);
    painter.setBrush(Qt::NoBrush);
}

void DrawHollowMarker(QPainter& painter, const QPointF& at, double pointSize) {
    painter.setPen(Pen(Qt::black, FrameWidth * pointSize));
    painter.setBrush(Qt::white);
    const double radius = PointRadius * pointSize - FrameWidth * pointSize / 2;
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

// The entries of the legend: the points, those left aside if any, then the curves.
int LegendEntries(const FigureDescription& figure) {
    return static_cast<int>(figure.curves.size()) + (figure.asidePoints.isEmpty() ? 1 : 2);
}

void DrawAxes(QPainter& painter, const FigureFrame& frame, const FigureDescription& figure,
              double pointSize) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double tick = TickLength * pointSize;
    const double gap = Gap * pointSize;
    painter.setPen(Pen(Qt::black, FrameWidth * pointSize));
    painter.drawRect(frame.plot);
    for (const double value : frame.x.values) {
        const double x = frame.ToDevice(value, 0).x();
        painter.drawLine(QPointF(x, frame.plot.bottom()), QPointF(x, frame.plot.bottom() + tick));
        const QString label = TickLabel(value, frame.x);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2,
                                 frame.plot.bottom() + tick + gap + metrics.ascent()),
                         label);
    }
    for (const double value : frame.y.values) {
        const double y = frame.ToDevice(0, value).y();
        painter.drawLine(QPointF(frame.plot.left() - tick, y), QPointF(frame.plot.left(), y));
        const QString label = TickLabel(value, frame.y);
        painter.drawText(QPointF(frame.plot.left() - tick - gap - metrics.horizontalAdvance(label),
                                 y + (metrics.ascent() - metrics.descent()) / 2),
                         label);
    }
    const double labelsBottom = frame.plot.bottom() + tick + gap + metrics.height();
    painter.drawText(QPointF(frame.plot.center().x() - metrics.horizontalAdvance(figure.xTitle) / 2,
                             labelsBottom + gap + metrics.ascent()),
                     figure.xTitle);
    painter.drawText(QPointF(frame.plot.left(), frame.plot.top() - gap - metrics.descent()),
                     figure.yTitle);
}

// The curve sampled at every device unit across the plot; a value it does not have (C = 0
// where a logarithm takes it) breaks the line there.
QPainterPath CurvePath(const FigureFrame& frame, const report::FittedCurve& curve) {
    QPainterPath path;
    bool drawing = false;
    const double far = FarOff * frame.plot.height();
    const int steps = std::max(2, static_cast<int>(std::ceil(frame.plot.width())));
    for (int i = 0; i <= steps; ++i) {
        const double x = frame.plot.left() + frame.plot.width() * i / steps;
        const double c = frame.CAtDevice(x);
        const double g = c > 0 ? static_cast<double>(curve.At(c)) : NAN;
        if (!std::isfinite(g)) {
            drawing = false;
            continue;
        }
        const double y =
            std::clamp(frame.ToDevice(c, g).y(), frame.plot.top() - far, frame.plot.bottom() + far);
        if (drawing)
            path.lineTo(x, y);
        else
            path.moveTo(x, y);
        drawing = true;
    }
    return path;
}

void DrawCurves(QPainter& painter, const FigureFrame& frame, const FigureDescription& figure,
                double pointSize) {
    painter.save();
    painter.setClipRect(frame.plot);
    for (const FigureCurve& curve : figure.curves) {
        painter.setPen(CurvePen(curve.style, pointSize));
        painter.drawPath(CurvePath(frame, curve.curve));
    }
    painter.restore();
}

QRectF LegendBox(const QPainter& painter, const QRectF& plot, const FigureDescription& figure) {
    const double pointSize = PointSize(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double gap = Gap * pointSize;
    double widest =
        std::max(metrics.horizontalAdvance(figure.pointsName),
                 figure.asidePoints.isEmpty() ? 0.0 : metrics.horizontalAdvance(figure.asideName));
    for (const FigureCurve& curve : figure.curves)
        widest = std::max(widest, metrics.horizontalAdvance(curve.name));
    const double entries = LegendEntries(figure);
    const QSizeF size(LegendSample * pointSize + 3 * gap + widest,
                      entries * metrics.height() + 2 * gap);
    return {plot.bottomRight() - QPointF(size.width(), size.height()) - QPointF(gap, gap), size};
}

void DrawLegend(QPainter& painter, const FigureFrame& frame, const FigureDescription& figure,
                double pointSize) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double gap = Gap * pointSize;
    const double sample = LegendSample * pointSize;
    const QRectF& box = frame.legend;
    painter.setPen(Pen(Qt::gray, FrameWidth * pointSize));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setBrush(Qt::NoBrush);
    const auto entry = [&](int index, const QString& name) {
        const double middle = box.top() + gap + (index + 0.5) * metrics.height();
        painter.setPen(Qt::black);
        painter.drawText(QPointF(box.left() + 2 * gap + sample,
                                 middle + (metrics.ascent() - metrics.descent()) / 2),
                         name);
        return middle;
    };
    const double markerX = box.left() + gap + sample / 2;
    DrawMarker(painter, QPointF(markerX, entry(0, figure.pointsName)), pointSize);
    const int firstCurve = LegendEntries(figure) - static_cast<int>(figure.curves.size());
    if (!figure.asidePoints.isEmpty())
        DrawHollowMarker(painter, QPointF(markerX, entry(1, figure.asideName)), pointSize);
    for (qsizetype i = 0; i < figure.curves.size(); ++i) {
        const double middle = entry(firstCurve + static_cast<int>(i), figure.curves[i].name);
        painter.setPen(CurvePen(figure.curves[i].style, pointSize));
        painter.drawLine(QPointF(box.left() + gap, middle),
                         QPointF(box.left() + gap + sample, middle));
    }
}

} // namespace

const QList<CurveStyle>& CurveStyles() {
    static const QList<CurveStyle> styles{
        {QColor(0x00, 0x00, 0x00), {}},
        {QColor(0x00, 0x72, 0xB2), {6, 3}},
        {QColor(0xD5, 0x5E, 0x00), {2, 2}},
        {QColor(0x00, 0x9E, 0x73), {8, 3, 2, 3}},
        {QColor(0xAA, 0x33, 0x77), {12, 4}},
        {QColor(0xB8, 0x86, 0x0B), {6, 2, 2, 2, 2, 2}},
        {QColor(0x01, 0x66, 0x5E), {1, 2}},
        {QColor(0x66, 0x66, 0x66), {12, 3, 4, 3}},
        {QColor(0x8C, 0x51, 0x0A), {10, 2, 2, 2, 2, 2, 2, 2}},
    };
    return styles;
}

QPointF FigureFrame::ToDevice(double c, double g) const {
    return {plot.left() + (c - x.low) / (x.high - x.low) * plot.width(),
            plot.bottom() - (g - y.low) / (y.high - y.low) * plot.height()};
}

double FigureFrame::CAtDevice(double deviceX) const {
    return x.low + (deviceX - plot.left()) / plot.width() * (x.high - x.low);
}

FigureFrame LayOutFigure(const QPainter& painter, const QRectF& area,
                         const FigureDescription& figure) {
    const double pointSize = PointSize(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    FigureFrame frame;
    frame.x = NiceTicks(0, LargestC(figure), WantedXTicks);
    frame.y = NiceTicks(0, LargestG(figure, frame.x.high), WantedYTicks);
    const double tick = TickLength * pointSize;
    const double gap = Gap * pointSize;
    const double left = WidestLabel(metrics, frame.y) + tick + 2 * gap;
    const double top = metrics.height() + 2 * gap;
    const double right = metrics.horizontalAdvance(TickLabel(frame.x.high, frame.x)) / 2 + 2 * gap;
    const double bottom = tick + 3 * gap + 2 * metrics.height();
    frame.plot = area.adjusted(left, top, -right, -bottom);
    frame.legend = LegendBox(painter, frame.plot, figure);
    return frame;
}

void DrawFigure(QPainter& painter, const QRectF& area, const FigureDescription& figure) {
    const double pointSize = PointSize(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const FigureFrame frame = LayOutFigure(painter, area, figure);
    if (frame.plot.width() > 0 && frame.plot.height() > 0) {
        DrawCurves(painter, frame, figure, pointSize);
        DrawAxes(painter, frame, figure, pointSize);
        // Over the frame, so that a point at the end of an axis shows whole.
        for (const QPointF& point : figure.points)
            DrawMarker(painter, frame.ToDevice(point.x(), point.y()), pointSize);
        for (const QPointF& point : figure.asidePoints)
            DrawHollowMarker(painter, frame.ToDevice(point.x(), point.y()), pointSize);
        DrawLegend(painter, frame, figure, pointSize);
    }
    painter.restore();
}

} // namespace sorbix
