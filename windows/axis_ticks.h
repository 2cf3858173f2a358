#pragma once

#include <QList>
#include <QString>

namespace sorbix {

// The ticks of a linear axis at round values: a step of 1, 2 or 5 times a power of ten, and
// the axis stretched out to whole steps around the range it must show.
struct AxisTicks {
    double low; // the axis' ends, the first and the last tick
    double high;
    double step;
    QList<double> values; // low, low + step, ..., high
};

// Heckbert's nice numbers ("Nice numbers for graph labels", Graphics Gems, 1990): about
// `wanted` ticks over [low, high]. An empty range widens to a round one around its value.
AxisTicks NiceTicks(double low, double high, int wanted);

// A tick's label with as many decimals as the step needs and a point whatever the locale;
// steps beyond 10⁵ or below 10⁻⁴ write the value as a mantissa times a power of ten
// ("2×10⁻⁵") rather than with a row of zeros.
QString TickLabel(double value, const AxisTicks& ticks);

// "×10⁻⁵": the factor a number written with a power of ten ends in.
QString TimesPowerOfTen(int exponent);

} // namespace sorbix
