#pragma once

#include "errors.h"

#include <cmath>
#include <limits>

namespace sorbix {

// Floating-point faults are found by explicit tests at the only two places where one can
// arise, not by processor traps or by the sticky status flags:
//  - every operand that enters the calculation is a finite double, and the longest products
//    of the formulas stay far inside the extended range, so an infinity or a NaN can only be
//    born in a division by zero or when an extended value is narrowed to a stored double;
//  - a test of the divisor before each division and of the narrowed value at each store is
//    therefore exact, names the first faulting operation (the sticky flags cannot say which
//    of several faults came first, and a trap would have to unwind out of a signal handler),
//    and costs one well-predicted branch on the search's hot path.

// Narrowing relies on IEEE arithmetic giving an infinity for a value beyond the double range.
static_assert(std::numeric_limits<double>::is_iec559 &&
              std::numeric_limits<long double>::digits == 64);

[[noreturn]] void RaiseDivisionFault(long double numerator);
[[noreturn]] void RaiseOverflow();

// numerator / denominator in extended precision; a zero divisor raises "Floating point
// division by zero", or "Invalid floating point operation" when the numerator is 0 as well.
inline long double Divide(long double numerator, long double denominator) {
    if (denominator == 0) [[unlikely]]
        RaiseDivisionFault(numerator);
    return numerator / denominator;
}

// Narrows an extended value to the double it is stored as; a value beyond the double range
// raises "Floating point overflow". Underflow to a subnormal or zero passes silently.
inline double StoreDouble(long double value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) [[unlikely]]
        RaiseOverflow();
    return stored;
}

} // namespace sorbix
