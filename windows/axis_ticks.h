#pragma once

#include <QList>
#include <QString>

namespace sorbix {

// The ticks of an axis at round values. On a linear axis: a step of 1, 2 or 5 times a power of
// ten, and the axis stretched out to whole steps around the range it must show. On a
// logarithmic one: 1, 2 and 5 times the powers of ten over a decade or two, else the powers of
// ten alone, the axis stretched out to the round values around the range.
struct AxisTicks {
    double low; // the axis' ends, the first and the last tick
    double high;
    double step;          // of a linear axis
    QList<double> values; // low, low + step, ..., high
    bool logarithmic = false;

    // Where a value lies between the ends, 0 at low and 1 at high; NaN for none on the axis
    // (a value not above 0 on a logarithmic one).
    double Fraction(double value) const;
    double ValueAt(double fraction) const;
};

// Heckbert's nice numbers ("Nice numbers for graph labels", Graphics Gems, 1990): about
// `wanted` ticks over [low, high]. An empty range widens to a round one around its value.
AxisTicks NiceTicks(double low, double high, int wanted);

// Round ticks of a logarithmic axis over [low, high], 0 < low <= high.
AxisTicks LogTicks(double low, double high);

// A tick's label with as many decimals as the step needs and a point whatever the locale;
// steps (on a logarithmic axis: values) beyond 10⁵ or below 10⁻⁴ write the value as a mantissa
// times a power of ten
// ("2×10⁻⁵") rather than with a row of zeros.
QString TickLabel(double value, const AxisTicks& ticks);

// "×10⁻⁵": the factor a number written with a power of ten ends in.
QString TimesPowerOfTen(int exponent);

} // namespace sorbix
