#pragma once

#include <optional>
#include <string>

namespace sorbix {

// The whole content of a file, or of standard input for "-"; none if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace sorbix
