/*
 * Formats the report's numbers. An undefined figure is written in words, and a full-precision
 * figure is written from the long double. A value with a standard error is rounded at the error's
 * second significant digit and, outside the plain range, shares a power of ten with its error.
 * RoundingFor chooses the place and power, Rounded writes one number by that choice, and
 * ValueWithError joins value and error. Student's t comes from Boost's quantile.
 */
#include "report_numbers.h"

#include "axis_ticks.h"
#include "number_text.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace sorbix {
namespace {

constexpr int FullDigitCount = 17;
constexpr int LargestPlainExponent = 5;
constexpr int SmallestPlainExponent = -3;

int DecimalExponent(long double x) {
    return static_cast<int>(std::floor(std::log10(x)));
}

long double PowerOfTen(int exponent) {
    return std::pow(10.0L, static_cast<long double>(exponent));
}

} // namespace

QString FigureText(const report::Figure& value, int digits) {
    return value ? QString::fromStdString(report::LongDoubleText(*value, digits))
                 : ReportTexts::tr("не определено");
}

QString FullDigits(const report::Figure& value) {
    return FigureText(value, FullDigitCount);
}

QString MeasuredText(double value) {
    return QString::number(value, 'g', 15);
}

QString Letters(const char* letters) {
    return QString::fromUtf8(letters);
}

std::optional<PaperRounding> RoundingFor(long double value, const report::Figure& error) {
    if (!error || !(*error > 0) || !std::isfinite(*error) || !std::isfinite(value))
        return std::nullopt;
    // The place of the error's second significant digit: an error of 0.068 has exponent −2, so
    // digits are kept to 10⁻³.
    int place = DecimalExponent(*error) - 1;
    // 0.0996 to two digits is 0.10: its second digit then stands a place higher.
    if (std::round(*error / PowerOfTen(place)) >= 100)
        ++place;
    // The power comes from the larger of value and error, so both share it. A value of 1.23×10⁻⁷
    // has exponent −7, outside −3…5, so it is written ×10⁻⁷.
    const int exponent = DecimalExponent(std::max(std::fabs(value), *error));
    const bool plain = exponent <= LargestPlainExponent && exponent >= SmallestPlainExponent;
    return PaperRounding{place, plain ? 0 : exponent};
}

QString Rounded(long double value, const PaperRounding& rounding) {
    const long double kept = std::round(value / PowerOfTen(rounding.place));
    const long double scaled = kept * PowerOfTen(rounding.place - rounding.power);
    // The number of digits after the point: power 0 with place −3 gives three decimals, and an
    // error of 1.7 (place −1) gives one, as in "24.0 ± 1.7".
    const int decimals = std::max(rounding.power - rounding.place, 0);
    // Rounded already, the value needs no more digits than a double holds.
    QString text = QString::number(static_cast<double>(scaled), 'f', decimals);
    // A value that rounds to zero keeps no minus sign: −0.0004 at place −3 would print "-0.000".
    if (text.startsWith(QLatin1Char('-')) && kept == 0)
        text.remove(0, 1);
    return text;
}

QString ValueWithError(long double value, const report::Figure& error) {
    const std::optional<PaperRounding> rounding = RoundingFor(value, error);
    if (!rounding)
        return FigureText(value);
    const QString pair =
        Rounded(value, *rounding) + QStringLiteral(" ± ") + Rounded(*error, *rounding);
    if (rounding->power == 0)
        return pair;
    return QLatin1Char('(') + pair + QLatin1Char(')') + TimesPowerOfTen(rounding->power);
}

report::Figure StudentT(int degreesOfFreedom) {
    if (degreesOfFreedom < 1)
        return std::nullopt;
    // The 0.975 quantile leaves 2.5 % in each tail, which is the two-sided 95 % interval.
    return boost::math::quantile(boost::math::students_t_distribution<long double>(
                                     static_cast<long double>(degreesOfFreedom)),
                                 0.975L);
}

} // namespace sorbix
