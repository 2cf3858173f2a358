/*
 * Throws the errors that Divide and StoreDouble test for. A zero divided by zero is reported as
 * invalid.
 */
#include "fp_checks.h"

namespace sorbix {

void RaiseDivisionFault(long double numerator) {
    throw ProgramError(numerator == 0 ? messages::InvalidOperation : messages::DivisionByZero);
}

void RaiseOverflow() {
    throw ProgramError(messages::Overflow);
}

} // namespace sorbix
