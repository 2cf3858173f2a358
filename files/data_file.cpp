#include "data_file.h"

#include "errors.h"
#include "text_decoding.h"

#include <fstream>
#include <optional>

namespace sorbix {
namespace {

// What the user is told, %1 standing for the file's name.
constexpr MessageTemplate CannotReadMessage =
    SORBIX_TRANSLATABLE("DataFile", "Не удалось прочитать файл «%1»");
constexpr MessageTemplate TooLargeMessage =
    SORBIX_TRANSLATABLE("DataFile", "Файл «%1» больше 1 МБ");
constexpr MessageTemplate NotTextMessage =
    SORBIX_TRANSLATABLE("DataFile", "Файл «%1» не похож на текст");

[[noreturn]] void Refuse(MessageTemplate message, const std::string& name) {
    throw ProgramError(message, {name});
}

// The bytes up to the stream's end, or only the first chunks past `limit` when it is longer;
// none if reading fails.
std::optional<std::string> ReadBytes(std::istream& stream, std::size_t limit) {
    std::string content;
    char chunk[64 * 1024];
    while (content.size() <= limit && stream.read(chunk, sizeof chunk).gcount() > 0)
        content.append(chunk, static_cast<std::size_t>(stream.gcount()));
    if (stream.bad())
        return std::nullopt;
    return content;
}

// Only a regular file is read: a folder opens but reads as nothing on some systems, a FIFO
// would wait for a writer for ever and a device such as /dev/zero never ends.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return ReadBytes(file, limit);
}

std::string DecodedData(const std::optional<std::string>& bytes, const std::string& name) {
    if (!bytes)
        Refuse(CannotReadMessage, name);
    if (bytes->size() > DataFileSizeLimit)
        Refuse(TooLargeMessage, name);
    std::optional<std::string> text = DecodeText(*bytes);
    if (!text)
        Refuse(NotTextMessage, name);
    return std::move(*text);
}

} // namespace

std::string ReadDataFile(const std::filesystem::path& path, const std::string& name) {
    return DecodedData(ReadFileBytes(path, DataFileSizeLimit), name);
}

std::string ReadDataStream(std::istream& stream, const std::string& name) {
    return DecodedData(ReadBytes(stream, DataFileSizeLimit), name);
}

std::filesystem::path PathFromUtf8(std::string_view name) {
    return std::u8string(name.begin(), name.end());
}

} // namespace sorbix
