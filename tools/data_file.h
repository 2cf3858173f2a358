#pragma once

#include <optional>
#include <string>

namespace sorbix {

// The whole content of a file, or of standard input for "-"; none if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The text of a UTF-8 file as a text box would show it: without a leading byte-order mark.
std::string WithoutByteOrderMark(std::string text);

} // namespace sorbix
