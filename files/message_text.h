#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sorbix {

// A user-visible message made from its template: %1, %2, ... stand for the values in their
// order. The templates are whole sentences, each kept as one named constant, so that they can
// be translated as they stand.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);

} // namespace sorbix
