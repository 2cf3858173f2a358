#include "axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace sorbix {
namespace {

// Exponents of the step beyond which the labels take a power of ten.
constexpr int LargestPlainExponent = 5;
constexpr int SmallestPlainExponent = -4;

int DecimalExponent(double x) {
    return static_cast<int>(std::floor(std::log10(x)));
}

// A round number near x: 1, 2, 5 or 10 times a power of ten, the nearest one when rounding,
// else the least not below x.
double NiceNumber(double x, bool round) {
    const int exponent = DecimalExponent(x);
    const double power = std::pow(10.0, exponent);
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
    const int stepExponent = DecimalExponent(ticks.step);
    if (stepExponent > LargestPlainExponent || stepExponent < SmallestPlainExponent) {
        // A multiple of the step may fall a rounding short of its power of ten.
        const int exponent = DecimalExponent(std::fabs(value) * (1 + 1e-9));
        const double mantissa = value / std::pow(10.0, exponent);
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
