#pragma once

#include <optional>
#include <string>

namespace sorbix {

// Reads one number of the data text: optional spaces, an optional sign, digits with an
// optional "." fraction (a lone "." reads as 0), an optional exponent after a Latin E or e,
// optional spaces, and nothing else. Returns the value in the extended format; any other text
// raises "'<text>' is not a valid floating point value" naming the whole text.
long double ParseNumber(const std::string& text);

// The same reading without the error, for a caller that only asks whether a text is a number:
// none where ParseNumber raises.
std::optional<long double> ReadNumber(const std::string& text);

} // namespace sorbix
