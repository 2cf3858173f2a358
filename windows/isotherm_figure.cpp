#include "isotherm_figure.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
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

// The least positive C or G of the points, for a logarithmic axis; 1 for none.
double LeastPositive(const FigureDescription& figure, double (QPointF::*coordinate)() const) {
    double least = INFINITY;
    for (const QPointF& point : AllPoints(figure))
        if ((point.*coordinate)() > 0)
            least = std::min(least, (point.*coordinate)());
    return std::isfinite(least) ? least : 1;
}

AxisTicks Ticks(bool logarithmic, double least, double largest, int wanted) {
    if (!logarithmic)
        return NiceTicks(0, largest, wanted);
    return LogTicks(least, std::max(largest, least));
}

// The points' largest G, or a curve's if it rises a little above them within the C shown.
double LargestG(const FigureDescription& figure, const AxisTicks& x) {
    double largest = 0;
    for (const QPointF& point : AllPoints(figure))
        largest = std::max(largest, point.y());
    const double cap = largest > 0 ? largest * CurveHeadroom : INFINITY;
    for (const FigureCurve& curve : figure.curves)
        for (int i = 1; i <= HeadroomSamples; ++i) {
            const double c = x.ValueAt(static_cast<double>(i) / HeadroomSamples);
            const double g = static_cast<double>(curve.curve.At(c));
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

// What stands before an entry's text in the legend.
enum class Sample { Marker, HollowMarker, Line, Band, None };

struct LegendEntry {
    Sample sample;
    QStringList lines;
    CurveStyle style = {};
};

// The points, those left aside if any, the curves, the band, then the notes.
QList<LegendEntry> LegendEntries(const FigureDescription& figure) {
    const auto lines = [](const QString& text) { return text.split(QLatin1Char('\n')); };
    QList<LegendEntry> entries{{Sample::Marker, lines(figure.pointsName)}};
    if (!figure.asidePoints.isEmpty())
        entries << LegendEntry{Sample::HollowMarker, lines(figure.asideName)};
    for (const FigureCurve& curve : figure.curves)
        entries << LegendEntry{Sample::Line, lines(curve.name), curve.style};
    if (figure.band)
        entries << LegendEntry{Sample::Band, lines(figure.band->name), {figure.band->color, {}}};
    for (const QString& note : figure.notes)
        entries << LegendEntry{Sample::None, lines(note)};
    return entries;
}

// A light tint of a colour that still shows on white and in grey print, opaque so that every
// device draws it alike.
QColor BandTint(const QColor& color) {
    constexpr double Share = 0.25;
    const auto mixed = [](int channel) { return static_cast<int>(255 - (255 - channel) * Share); };
    return {mixed(color.red()), mixed(color.green()), mixed(color.blue())};
}

void DrawAxes(QPainter& painter, const FigureFrame& frame, const FigureDescription& figure,
              double pointSize) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double tick = TickLength * pointSize;
    const double gap = Gap * pointSize;
    painter.setPen(Pen(Qt::black, FrameWidth * pointSize));
    painter.drawRect(frame.plot);
    for (const double value : frame.x.values) {
        const double x = frame.plot.left() + frame.x.Fraction(value) * frame.plot.width();
        painter.drawLine(QPointF(x, frame.plot.bottom()), QPointF(x, frame.plot.bottom() + tick));
        const QString label = TickLabel(value, frame.x);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2,
                                 frame.plot.bottom() + tick + gap + metrics.ascent()),
                         label);
    }
    for (const double value : frame.y.values) {
        const double y = frame.plot.bottom() - frame.y.Fraction(value) * frame.plot.height();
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

// The device's x of every device unit across the plot.
QList<double> SampleXs(const FigureFrame& frame) {
    QList<double> xs;
    const int steps = std::max(2, static_cast<int>(std::ceil(frame.plot.width())));
    for (int i = 0; i <= steps; ++i)
        xs << frame.plot.left() + frame.plot.width() * i / steps;
    return xs;
}

// The device's y of G, held within a few heights of the plot; NaN for none.
double DeviceY(const FigureFrame& frame, double g) {
    const double far = FarOff * frame.plot.height();
    const double y = frame.ToDevice(frame.x.low, g).y();
    return std::isnan(y) ? NAN : std::clamp(y, frame.plot.top() - far, frame.plot.bottom() + far);
}

// G at the device's x: NaN where the curve has no value (C = 0 where a logarithm takes it).
template <typename Curve> double GAt(const FigureFrame& frame, double x, const Curve& curve) {
    const double c = frame.CAtDevice(x);
    return c > 0 ? static_cast<double>(curve(c)) : NAN;
}

// The curve sampled at every device unit across the plot; a value it does not have, or one
// not above 0 on a logarithmic axis, breaks the line there.
QPainterPath CurvePath(const FigureFrame& frame, const report::FittedCurve& curve) {
    QPainterPath path;
    bool drawing = false;
    for (const double x : SampleXs(frame)) {
        const double y = DeviceY(frame, GAt(frame, x, [&](double c) { return curve.At(c); }));
        if (!std::isfinite(y)) {
            drawing = false;
            continue;
        }
        if (drawing)
            path.lineTo(x, y);
        else
            path.moveTo(x, y);
        drawing = true;
    }
    return path;
}

// The band as one closed shape for each stretch where its upper edge has a place: along that
// edge, then back along the lower one, which runs off the plot's bottom where it has none on
// a logarithmic axis.
QPainterPath BandPath(const FigureFrame& frame, const report::ConfidenceBand& band) {
    QPainterPath path;
    QPolygonF upper, lower;
    const auto close = [&] {
        if (upper.size() > 1) {
            std::ranges::reverse(lower);
            path.addPolygon(upper + lower);
            path.closeSubpath();
        }
        upper.clear();
        lower.clear();
    };
    const double below = frame.plot.bottom() + FarOff * frame.plot.height();
    for (const double x : SampleXs(frame)) {
        const double high = DeviceY(frame, GAt(frame, x, [&](double c) { return band.High(c); }));
        double low = DeviceY(frame, GAt(frame, x, [&](double c) { return band.Low(c); }));
        if (std::isnan(low) && frame.y.logarithmic && std::isfinite(high))
            low = below;
        if (!std::isfinite(high) || !std::isfinite(low)) {
            close();
            continue;
        }
        upper << QPointF(x, high);
        lower << QPointF(x, low);
    }
    close();
    return path;
}

void DrawCurves(QPainter& painter, const FigureFrame& frame, const FigureDescription& figure,
                double pointSize) {
    painter.save();
    painter.setClipRect(frame.plot);
    if (figure.band) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(BandTint(figure.band->color));
        painter.drawPath(BandPath(frame, figure.band->band));
        painter.setBrush(Qt::NoBrush);
    }
    for (const FigureCurve& curve : figure.curves) {
        painter.setPen(CurvePen(curve.style, pointSize));
        painter.drawPath(CurvePath(frame, curve.curve));
    }
    painter.restore();
}

void DrawSample(QPainter& painter, const LegendEntry& entry, const QRectF& room, double pointSize) {
    const QPointF centre = room.center();
    switch (entry.sample) {
    case Sample::Marker:
        DrawMarker(painter, centre, pointSize);
        break;
    case Sample::HollowMarker:
        DrawHollowMarker(painter, centre, pointSize);
        break;
    case Sample::Line:
        painter.setPen(CurvePen(entry.style, pointSize));
        painter.drawLine(QPointF(room.left(), centre.y()), QPointF(room.right(), centre.y()));
        break;
    case Sample::Band:
        painter.fillRect(room, BandTint(entry.style.color));
        break;
    case Sample::None:
        break;
    }
}

QSizeF LegendSize(const QPainter& painter, const FigureDescription& figure) {
    const double pointSize = PointSize(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double gap = Gap * pointSize;
    double widest = 0;
    int lines = 0;
    for (const LegendEntry& entry : LegendEntries(figure))
        for (const QString& line : entry.lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
            ++lines;
        }
    return {LegendSample * pointSize + 3 * gap + widest, lines * metrics.height() + 2 * gap};
}

// How much of the figure a legend there would hide: the points under it, and the samples of
// the curves.
int Hidden(const FigureFrame& frame, const FigureDescription& figure, const QRectF& box) {
    int hidden = 0;
    for (const QPointF& point : AllPoints(figure))
        hidden += box.contains(frame.ToDevice(point.x(), point.y())) ? HeadroomSamples : 0;
    for (const FigureCurve& curve : figure.curves)
        for (int i = 0; i <= HeadroomSamples; ++i) {
            const double c = frame.x.ValueAt(static_cast<double>(i) / HeadroomSamples);
            const double g = static_cast<double>(curve.curve.At(c));
            hidden += box.contains(frame.ToDevice(c, g)) ? 1 : 0;
        }
    return hidden;
}

struct LegendPlace {
    QRectF box;
    int hidden;
};

// The corner of the plot where the legend hides the least: the lower right one, where a rising
// isotherm leaves room, unless another hides less.
LegendPlace LegendInCorner(const QSizeF& size, double gap, const FigureFrame& frame,
                           const FigureDescription& figure) {
    const QRectF inner = frame.plot.adjusted(gap, gap, -gap, -gap);
    const QList<QPointF> corners{
        inner.bottomRight() - QPointF(size.width(), size.height()),
        QPointF(inner.left(), inner.top()),
        QPointF(inner.right() - size.width(), inner.top()),
        QPointF(inner.left(), inner.bottom() - size.height()),
    };
    LegendPlace best{QRectF(corners.front(), size),
                     Hidden(frame, figure, QRectF(corners.front(), size))};
    for (const QPointF& corner : corners.mid(1))
        if (const int hidden = Hidden(frame, figure, QRectF(corner, size)); hidden < best.hidden)
            best = {QRectF(corner, size), hidden};
    return best;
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
    int line = 0;
    for (const LegendEntry& entry : LegendEntries(figure)) {
        // The sample stands beside the entry's first line.
        const double middle = box.top() + gap + (line + 0.5) * metrics.height();
        for (const QString& text : entry.lines) {
            const double baseline = box.top() + gap + (line++ + 0.5) * metrics.height() +
                                    (metrics.ascent() - metrics.descent()) / 2;
            painter.setPen(Qt::black);
            painter.drawText(QPointF(box.left() + 2 * gap + sample, baseline), text);
        }
        DrawSample(
            painter, entry,
            QRectF(box.left() + gap, middle - metrics.height() / 4, sample, metrics.height() / 2),
            pointSize);
    }
}

bool Placed(const QPointF& at) {
    return std::isfinite(at.x()) && std::isfinite(at.y());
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
    return {plot.left() + x.Fraction(c) * plot.width(),
            plot.bottom() - y.Fraction(g) * plot.height()};
}

double FigureFrame::CAtDevice(double deviceX) const {
    return x.ValueAt((deviceX - plot.left()) / plot.width());
}

FigureFrame LayOutFigure(const QPainter& painter, const QRectF& area,
                         const FigureDescription& figure) {
    const double pointSize = PointSize(painter);
    const QFontMetricsF metrics(painter.font(), painter.device());
    FigureFrame frame;
    frame.x =
        Ticks(figure.logC, LeastPositive(figure, &QPointF::x), LargestC(figure), WantedXTicks);
    frame.y = Ticks(figure.logG, LeastPositive(figure, &QPointF::y), LargestG(figure, frame.x),
                    WantedYTicks);
    const double tick = TickLength * pointSize;
    const double gap = Gap * pointSize;
    const double left = WidestLabel(metrics, frame.y) + tick + 2 * gap;
    const double top = metrics.height() + 2 * gap;
    const double right = metrics.horizontalAdvance(TickLabel(frame.x.high, frame.x)) / 2 + 2 * gap;
    const double bottom = tick + 3 * gap + 2 * metrics.height();
    frame.plot = area.adjusted(left, top, -right, -bottom);
    const QSizeF size = LegendSize(painter, figure);
    const LegendPlace corner = LegendInCorner(size, gap, frame, figure);
    frame.legend = corner.box;
    // A legend that would hide points or curves in every corner stands beside the plot, as long
    // as that leaves the plot half its width.
    const double narrower = frame.plot.width() - size.width() - gap;
    if (corner.hidden > 0 && narrower >= frame.plot.width() / 2) {
        frame.plot.setWidth(narrower);
        frame.legend = QRectF(QPointF(area.right() - gap - size.width(), frame.plot.top()), size);
    }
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
        // Over the frame, so that a point at the end of an axis shows whole; none where a
        // logarithmic axis has no place for it.
        for (const QPointF& point : figure.points)
            if (const QPointF at = frame.ToDevice(point.x(), point.y()); Placed(at))
                DrawMarker(painter, at, pointSize);
        for (const QPointF& point : figure.asidePoints)
            if (const QPointF at = frame.ToDevice(point.x(), point.y()); Placed(at))
                DrawHollowMarker(painter, at, pointSize);
        DrawLegend(painter, frame, figure, pointSize);
    }
    painter.restore();
}

} // namespace sorbix
