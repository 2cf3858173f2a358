#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace sorbix {

// A data text holds at most 255 lines of two numbers each, a few kilobytes; a file larger than
// this is some other file, and reading it into the data box would only stall the program.
inline constexpr std::size_t DataFileSizeLimit = 1024 * 1024;

// The text of a data file as UTF-8, decoded as DecodeText says, line breaks as they are. A file
// that cannot be read, is not a regular file (a folder, a FIFO, a device), is larger than
// DataFileSizeLimit or is not text raises ProgramError with a message that calls the file
// `name`.
std::string ReadDataFile(const std::filesystem::path& path, const std::string& name);

// The same for data that arrives through a stream, such as standard input: read up to the
// bound and decoded alike.
std::string ReadDataStream(std::istream& stream, const std::string& name);

// A file name given in UTF-8, as the program hands names on, for the file system of any system.
std::filesystem::path PathFromUtf8(std::string_view name);

} // namespace sorbix
