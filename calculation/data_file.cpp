#include "data_file.h"

#include "errors.h"
#include "text_decoding.h"

#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

namespace sorbix {
namespace {

// The bytes of a file up to its end, or only the first chunks past `limit` when it is longer;
// none if it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::nullopt; // opens, but reads as nothing on some systems
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string content;
    char chunk[64 * 1024];
    while (content.size() <= limit && file.read(chunk, sizeof chunk).gcount() > 0)
        content.append(chunk, static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        return std::nullopt;
    return content;
}

std::string Quoted(const std::string& name) {
    return "«" + name + "»";
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    if (path == "-") {
        std::ostringstream content;
        content << std::cin.rdbuf();
        return content.str();
    }
    return ReadFileBytes(path, std::numeric_limits<std::size_t>::max());
}

std::string WithoutByteOrderMark(std::string text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    return text;
}

std::string ReadDataFile(const std::filesystem::path& path, const std::string& name) {
    const std::optional<std::string> bytes = ReadFileBytes(path, DataFileSizeLimit);
    if (!bytes)
        throw ProgramError("Не удалось прочитать файл " + Quoted(name));
    if (bytes->size() > DataFileSizeLimit)
        throw ProgramError("Файл " + Quoted(name) + " больше 1 МБ");
    std::optional<std::string> text = DecodeText(*bytes);
    if (!text)
        throw ProgramError("Файл " + Quoted(name) + " не похож на текст");
    return std::move(*text);
}

} // namespace sorbix
