#include "axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sorbix {
namespace {

// Exponents of the step beyond which the labels take a power of ten.
constexpr int LargestPlainExponent = 5;
constexpr int SmallestPlainExponent = -4;

int DecimalExponent(double x) {
    return static_cast<int>(std::floor(std::log10(x)));
}

// 10^exponent as the literal 1e<exponent> reads: exact up to 1e22 and, as 1/10^k, correctly
// rounded down to 1e-22, where the C library's pow may be an ulp off (MinGW's is).
double PowerOfTen(int exponent) {
    constexpr int LargestExactPower = 22;
    if (std::abs(exponent) > LargestExactPower)
        return std::pow(10.0, exponent);
    double power = 1;
    for (int k = 0; k < std::abs(exponent); ++k)
        power *= 10;
    return exponent < 0 ? 1 / power : power;
}

// A power of ten or a multiple of it may fall a rounding short of its power.
int RoundedDecimalExponent(double x) {
    return DecimalExponent(std::fabs(x) * (1 + 1e-9));
}

// Up to two decades the axis has 1, 2 and 5 in each; over more, powers of ten only, and over
// very many every few of them, so that the labels keep apart.
constexpr int MostDecadesWithMultiples = 2;
constexpr int MostLabelledDecades = 6;
constexpr double Multiples[] = {1, 2, 5};

// A round number near x: 1, 2, 5 or 10 times a power of ten, the nearest one when rounding,
// else the least not below x.
double NiceNumber(double x, bool round) {
    const int exponent = DecimalExponent(x);
    const double power = PowerOfTen(exponent);
    const double fraction = x / power;
    double nice;
    if (round)
        nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
    else
        nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * power;
}

} // namespace

AxisTicks NiceTicks(double low, double high, int wanted) {
    if (!(high > low)) {
        const double half = low == 0 ? 1 : std::fabs(low) / 2;
        low -= half;
        high += half;
    }
    const double range = NiceNumber(high - low, false);
    const double step = NiceNumber(range / std::max(wanted - 1, 1), true);
    // Ticks as whole multiples of the step, so that no sum piles up rounding.
    const double first = std::floor(low / step);
    const double last = std::ceil(high / step);
    AxisTicks ticks{first * step, last * step, step, {}};
    for (double k = first; k <= last; ++k)
        ticks.values << (k == 0 ? 0.0 : k * step);
    return ticks;
}

AxisTicks LogTicks(double low, double high) {
    if (!(high > low * (1 + 1e-9))) { // one value: the round ones around it
        low /= 2;
        high *= 2;
    }
    const int lowExponent = RoundedDecimalExponent(low);
    int highExponent = RoundedDecimalExponent(high);
    if (PowerOfTen(highExponent) < high * (1 - 1e-9))
        ++highExponent;
    const int decades = std::max(highExponent - lowExponent, 1);
    AxisTicks ticks{0, 0, 0, {}, true};
    if (decades <= MostDecadesWithMultiples) {
        for (int exponent = lowExponent; exponent <= lowExponent + decades; ++exponent)
            for (const double multiple : Multiples)
                ticks.values << multiple * PowerOfTen(exponent);
        // From the last round value not above low to the first not below high.
        const auto first = std::ranges::find_if(
            ticks.values, [&](double value) { return value > low * (1 + 1e-9); });
        ticks.values.erase(ticks.values.begin(), std::max(first - 1, ticks.values.begin()));
        const auto past = std::ranges::find_if(
            ticks.values, [&](double value) { return value >= high * (1 - 1e-9); });
        if (past != ticks.values.end())
            ticks.values.erase(past + 1, ticks.values.end());
    } else {
        const int stride = (decades + MostLabelledDecades - 1) / MostLabelledDecades;
        const int last = lowExponent + (decades + stride - 1) / stride * stride;
        for (int exponent = lowExponent; exponent <= last; exponent += stride)
            ticks.values << PowerOfTen(exponent);
    }
    ticks.low = ticks.values.front();
    ticks.high = ticks.values.back();
    return ticks;
}

double AxisTicks::Fraction(double value) const {
    if (!logarithmic)
        return (value - low) / (high - low);
    if (!(value > 0))
        return NAN;
    return std::log(value / low) / std::log(high / low);
}

double AxisTicks::ValueAt(double fraction) const {
    return logarithmic ? low * std::pow(high / low, fraction) : low + fraction * (high - low);
}

QString TimesPowerOfTen(int exponent) {
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = exponent < 0 ? QStringLiteral("×10⁻") : QStringLiteral("×10");
    for (const QChar digit : QString::number(std::abs(exponent)))
        text += QChar(digits[digit.digitValue()]);
    return text;
}

QString TickLabel(double value, const AxisTicks& ticks) {
    if (value == 0)
        return QStringLiteral("0");
    const int stepExponent =
        ticks.logarithmic ? RoundedDecimalExponent(value) : DecimalExponent(ticks.step);
    if (stepExponent > LargestPlainExponent || stepExponent < SmallestPlainExponent) {
        const int exponent = RoundedDecimalExponent(value);
        const double mantissa = value / PowerOfTen(exponent);
        const int decimals = std::clamp(exponent - stepExponent, 0, 15);
        QString text = QString::number(mantissa, 'f', decimals);
        if (text.contains(QLatin1Char('.'))) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        }
        return text + TimesPowerOfTen(exponent);
    }
    return QString::number(value, 'f', std::max(-stepExponent, 0));
}

} // namespace sorbix
