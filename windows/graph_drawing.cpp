#include "graph_drawing.h"

#include "checked.h"
#include "fonts.h"
#include "model.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sorbix {
namespace {

const QColor AxisColor{0, 0, 0};
const QColor PointColor{255, 0, 0};
// The curves of methods 1, 2 and 3: black, blue and green.
const QColor MethodColors[MethodCount] = {{0, 0, 0}, {0, 0, 255}, {0, 128, 0}};

// The plot's origin (C = 0, G = 0) lies this far from the left edge and from the bottom edge.
constexpr int OriginLeft = 40;
constexpr int OriginAboveBottom = 40;
// The x axis ends this far from the right edge, at ConcMax.
constexpr int XAxisEndFromRight = 20;
// The y axis ends at this height, and AdsMax lies this much lower.
constexpr int YAxisTop = 20;
constexpr int AdsMaxBelowAxisTop = 10;
constexpr int TickLength = 5;

constexpr int XTickStep = 60;
constexpr int YTickStep = 1;
constexpr int CurveSteps = 100;

// Pixels per unit of concentration (x) and of adsorption (y), kept in single precision.
struct Scales {
    float x;
    float y;
};

// pixels / maximum, stored as a single: a quotient too large for that is an overflow.
float Scale(int pixels, double maximum) {
    const float scale = static_cast<float>(Divide(pixels, maximum));
    if (std::isinf(scale))
        RaiseOverflow();
    return scale;
}

// value · scale, worked out in extended precision and rounded to the nearest integer, a half
// to the even neighbour, as the platform rounds into a 64-bit integer; a result beyond that
// integer's range is an invalid operation. The result stays extended: sums of it with a
// 32-bit origin are exact there and cannot overflow.
long double ScaledPixels(long double value, float scale) {
    // rint compiles to one instruction where nearbyint is a library call; they differ only in
    // the inexact flag, which nothing here reads.
    const long double rounded = std::rint(value * scale);
    if (!(rounded >= -0x1p63L && rounded < 0x1p63L))
        throw ProgramError(messages::InvalidOperation);
    return rounded;
}

// A whole number of pixels as a coordinate, which must fit 32 signed bits.
int Coordinate(long double pixels) {
    if (!(pixels >= std::numeric_limits<std::int32_t>::min() &&
          pixels <= std::numeric_limits<std::int32_t>::max()))
        RaiseRangeCheck();
    return static_cast<int>(pixels);
}

// A data point's offset from the origin along one axis, which must fit 16 unsigned bits.
int PointOffset(long double value, float scale) {
    return CheckedNarrow<std::uint16_t>(static_cast<std::int64_t>(ScaledPixels(value, scale)));
}

int OriginY(int height) {
    return height - OriginAboveBottom;
}

int XPixel(long double c, const Scales& scales) {
    return Coordinate(ScaledPixels(c, scales.x) + OriginLeft);
}

int YPixel(long double g, const Scales& scales, int height) {
    return Coordinate(OriginY(height) - ScaledPixels(g, scales.y));
}

void DrawFrameAndAxes(Canvas& canvas, int width, int height) {
    canvas.SetBrushColor(PaintBoxColor);
    canvas.SetPenColor(AxisColor);
    canvas.FillRect(0, 0, width, height);
    canvas.Rectangle(0, 0, width, height);
    canvas.MoveTo(OriginLeft, OriginY(height));
    canvas.LineTo(width - XAxisEndFromRight, OriginY(height));
    canvas.MoveTo(OriginLeft, OriginY(height));
    canvas.LineTo(OriginLeft, YAxisTop);
}

// A data point is a circle 4 pixels across around its place.
void DrawPoints(Canvas& canvas, const CalculationState& state, const Scales& scales, int height) {
    canvas.SetPenColor(PointColor);
    for (int i = 1; i <= state.PointCount; ++i) {
        const int px = PointOffset(state.Conc[i], scales.x);
        const int py = PointOffset(state.Ads[i], scales.y);
        canvas.Ellipse(px + 38, height - 38 - py, px + 42, height - 42 - py);
    }
}

// The label of a tick goes at an offset from the tick's outer end, where the pen stands.
void WriteTickLabel(Canvas& canvas, std::uint16_t value, int right, int down) {
    const QPoint end = canvas.PenPos();
    canvas.TextOut(Coordinate(static_cast<long double>(end.x()) + right),
                   Coordinate(static_cast<long double>(end.y()) + down), QString::number(value));
}

// The tick value is a 16-bit counter: the step past its largest value is a range error.
std::uint16_t NextTick(std::uint16_t value, int step) {
    return CheckedNarrow<std::uint16_t>(value + step);
}

void DrawXTicks(Canvas& canvas, double concMax, const Scales& scales, int height) {
    for (std::uint16_t v = 0; v <= concMax; v = NextTick(v, XTickStep)) {
        const int xt = XPixel(v, scales);
        canvas.MoveTo(xt, OriginY(height));
        canvas.LineTo(xt, OriginY(height) + TickLength);
        WriteTickLabel(canvas, v, -3, 10); // below the tick
    }
}

void DrawYTicks(Canvas& canvas, double adsMax, const Scales& scales, int height) {
    for (std::uint16_t v = 0; v <= adsMax; v = NextTick(v, YTickStep)) {
        const int yt = YPixel(v, scales, height);
        canvas.MoveTo(OriginLeft, yt);
        canvas.LineTo(OriginLeft - TickLength, yt);
        WriteTickLabel(canvas, v, -15, -5); // left of the tick
    }
}

// The model curve of one method as a polyline from the origin through the vertices at
// C = 0, step, 2·step, ... while C does not pass ConcMax; C grows by repeated addition, so the
// last vertex is ConcMax itself or the one before, as the rounding falls.
void DrawCurve(Canvas& canvas, const CalculationState& state, const Scales& scales, int height,
               int method) {
    canvas.SetPenColor(MethodColors[method - 1]);
    canvas.MoveTo(OriginLeft, OriginY(height));
    const double gamma = state.GammaFit[method];
    const double k = state.KFit[method];
    const double step = StoreDouble(static_cast<long double>(state.ConcMax) / CurveSteps);
    for (double c = 0; c <= state.ConcMax;) {
        const double g = IsothermValue(gamma, k, c);
        const int x = XPixel(c, scales);
        canvas.LineTo(x, YPixel(g, scales, height));
        const double next = StoreDouble(static_cast<long double>(c) + step);
        // A ConcMax so small that its hundredth is lost to underflow would never be reached.
        if (next == c)
            break;
        c = next;
    }
}

} // namespace

QFont GraphFont() {
    QFont font = SansSerifFont(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void DrawGraph(Canvas& canvas, const CalculationState& state, int resultsReady, int width,
               int height) {
    DrawFrameAndAxes(canvas, width, height);
    const Scales scales{
        Scale(width - (OriginLeft + XAxisEndFromRight), state.ConcMax),
        Scale(height - (OriginAboveBottom + YAxisTop + AdsMaxBelowAxisTop), state.AdsMax)};
    DrawPoints(canvas, state, scales, height);
    canvas.SetPenColor(AxisColor);
    DrawXTicks(canvas, state.ConcMax, scales, height);
    DrawYTicks(canvas, state.AdsMax, scales, height);
    if (resultsReady != 1)
        return;
    DrawPoints(canvas, state, scales, height);
    for (int method = 1; method <= MethodCount; ++method)
        DrawCurve(canvas, state, scales, height, method);
}

} // namespace sorbix
