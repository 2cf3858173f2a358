// DecodeText on any bytes. What it gives must be well-formed UTF-8 without a NUL, checked by a
// decoder of its own here that works by code points rather than by lead bytes; and it must be
// the file's text: valid UTF-8 without a mark stays as it is, UTF-16 encodes back to the very
// bytes after its mark, and anything else is Windows-1251, one character per byte.

#include "run_checks.h"
#include "text_decoding.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using sorbix::testing::AbortOnViolations;

// The code points of strict UTF-8, or none: no overlong form, no surrogate, nothing past
// 10FFFF, no sequence cut short.
std::optional<std::u32string> CodePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        const std::size_t length = lead < 0x80       ? 1
                                   : lead >> 5 == 6  ? 2
                                   : lead >> 4 == 14 ? 3
                                   : lead >> 3 == 30 ? 4
                                                     : 0;
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if (byte(i + k) >> 6 != 2)
                return std::nullopt;
            point = point << 6 | (byte(i + k) & 0x3F);
        }
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points += point;
        i += length;
    }
    return points;
}

std::string Utf16(const std::u32string& points, bool littleEndian) {
    std::string bytes;
    const auto unit = [&](char32_t value) {
        const char high = static_cast<char>(value >> 8), low = static_cast<char>(value & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    };
    for (const char32_t point : points) {
        if (point < 0x10000) {
            unit(point);
        } else {
            unit(0xD800 + ((point - 0x10000) >> 10));
            unit(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

std::vector<std::string> Violations(std::string_view bytes, const std::string& text) {
    std::vector<std::string> violations;
    const std::optional<std::u32string> points = CodePoints(text);
    if (!points)
        return {"the text is not well-formed UTF-8"};
    if (text.find('\0') != std::string::npos)
        violations.push_back("the text holds a NUL");
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        if (Utf16(*points, bytes[0] == '\xFF') != bytes.substr(2))
            violations.push_back("the text does not encode back to the UTF-16 bytes");
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        if (text != bytes.substr(3))
            violations.push_back("UTF-8 after its mark did not stay as it was");
    } else if (CodePoints(bytes)) {
        if (text != bytes)
            violations.push_back("valid UTF-8 did not stay as it was");
    } else if (points->size() != bytes.size()) {
        violations.push_back("Windows-1251 did not give one character per byte");
    }
    return violations;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> text = sorbix::DecodeText(bytes);
    if (text)
        AbortOnViolations(Violations(bytes, *text), bytes);
    // Refused: only broken UTF-16 or UTF-8 after a mark, a NUL, or the byte 98 of Windows-1251.
    else if (!bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF") &&
             !bytes.starts_with("\xEF\xBB\xBF") && bytes.find('\0') == std::string_view::npos &&
             !(bytes.find('\x98') != std::string_view::npos && !CodePoints(bytes)))
        AbortOnViolations({"a text was refused"}, bytes);
    return 0;
}
