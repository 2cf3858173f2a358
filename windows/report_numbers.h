#pragma once

#include "model_fits.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

// The report window's texts, translated in one context.
class ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)
};

namespace sorbix {

// Significant digits of the report's figures.
inline constexpr int ShownDigits = 6;

// A figure from the long double itself, which a double would underflow or overflow; an
// undefined one in words.
QString FigureText(const report::Figure& value, int digits = ShownDigits);

// Every digit of a figure, as the copy and the headless tool give it.
QString FullDigits(const report::Figure& value);

// A measured number as entered: every digit it has.
QString MeasuredText(double value);

// The letters of the quantities, the same in every language.
QString Letters(const char* letters);

// How a value with a standard error is rounded for print: to the decimal place 10^place of the
// error's second significant digit, written as a multiple of 10^power (0: plainly).
struct PaperRounding {
    int place;
    int power;
};

// None where the error is undefined or zero: the value then shows six significant digits.
// Magnitudes of 10⁶ and more or below 10⁻³ take a common power of ten.
std::optional<PaperRounding> RoundingFor(long double value, const report::Figure& error);
QString Rounded(long double value, const PaperRounding& rounding);

// "3.244 ± 0.068", "24.0 ± 1.7", "(1.230 ± 0.045)×10⁻⁷"; the value alone with six significant
// digits where the error is undefined or zero.
QString ValueWithError(long double value, const report::Figure& error);

// Student's t of the two-sided 95 % interval for that many degrees of freedom; none below 1.
report::Figure StudentT(int degreesOfFreedom);

} // namespace sorbix
