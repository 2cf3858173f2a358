#pragma once

#include <string>

namespace sorbix {

// The three patterns of the result cells. "." is always the decimal separator, whatever the
// process locale says; there is no digit grouping; the value is rounded at the last digit
// shown, a value exactly half-way going away from zero; negative values get a leading "-".
enum class NumberPattern {
    Scientific,   // "0.000E+00": К
    TwoDecimals,  // "0.00": Г
    FourDecimals, // "0.0000": the criteria
};

std::string FormatNumber(double value, NumberPattern pattern);

} // namespace sorbix
