#pragma once

#include <string>

namespace sorbix::report {

// A long double as text with `digits` significant digits ("%.<digits>Lg"), from the long double
// itself, so that nothing underflows or overflows on the way. MinGW's own printf does not know
// long double, hence one formatting for both systems.
std::string LongDoubleText(long double value, int digits);

} // namespace sorbix::report
