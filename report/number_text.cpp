/*
 * Formats a long double with the given significant digits into a 64-character buffer, using
 * MinGW's printf on Windows.
 */
#include "number_text.h"

#include <cstdio>

namespace sorbix::report {

std::string LongDoubleText(long double value, int digits) {
    char text[64];
#ifdef _WIN32
    __mingw_snprintf(text, sizeof text, "%.*Lg", digits, value);
#else
    std::snprintf(text, sizeof text, "%.*Lg", digits, value);
#endif
    return text;
}

} // namespace sorbix::report
