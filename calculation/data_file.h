#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace sorbix {

// The whole content of a file, or of standard input for "-"; none if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The text of a UTF-8 file as a text box would show it: without a leading byte-order mark.
std::string WithoutByteOrderMark(std::string text);

// A data text holds at most 255 lines of two numbers each, a few kilobytes; a file larger than
// this is some other file, and reading it into the data box would only stall the program.
inline constexpr std::size_t DataFileSizeLimit = 1024 * 1024;

// The text of a data file as UTF-8, decoded as DecodeText says, line breaks as they are. A file
// that cannot be read, is larger than DataFileSizeLimit or is not text raises ProgramError with
// a message that calls the file `name`.
std::string ReadDataFile(const std::filesystem::path& path, const std::string& name);

} // namespace sorbix
