#pragma once

#include "model_fits.h"

#include <QCoreApplication>
#include <QString>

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

// A measured number as entered: every digit it has.
QString MeasuredText(double value);

// The letters of the quantities, the same in every language.
QString Letters(const char* letters);

} // namespace sorbix
