/*
 * Turns a file's bytes into UTF-8 text, or into none when they are not text. DecodeText hands the
 * bytes to DecodeByMark, which picks the decoder by a leading byte-order mark. UTF-16 in either
 * byte order goes through Utf16Units and the surrogate checks. UTF-8 after its mark is checked
 * against the Utf8Leads table. Without a mark, valid UTF-8 is kept as it is and anything else goes
 * through the Windows-1251 table. The code points that UTF-16 and Windows-1251 produce are written
 * out by AppendUtf8, and DecodeText finally rejects any result that holds a NUL.
 */
#include "text_decoding.h"

#include <array>
#include <cstdint>

namespace sorbix {
namespace {

// These are matched only as prefixes in DecodeByMark; no mark here is a prefix of another, since
// their first bytes differ, so the order of those checks doesn't change the outcome.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view Utf16BigEndianMark = "\xFE\xFF";

// The characters of the bytes 80 to FF (hex) of Windows-1251; the byte 98 has none.
constexpr char16_t NoCharacter = 0;
// Indexed by byte − 0x80: byte C0 gives index 0x40, the first entry of the C0 row; bytes below 80
// never reach the table.
constexpr std::array<char16_t, 128> Windows1251UpperHalf = {
    0x0402,      0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC,      0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    NoCharacter, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0,      0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401,      0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0,      0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451,      0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410,      0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0: А to З
    0x0418,      0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, // C8
    0x0420,      0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, // D0
    0x0428,      0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, // D8
    0x0430,      0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0: а to з
    0x0438,      0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, // E8
    0x0440,      0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, // F0
    0x0448,      0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, // F8
};

// Picks 1 to 4 bytes by the size of the code point. For example, 0x0410 is below 0x800, so it
// becomes 0xC0 | 0x10 = D0 and then 0x80 | 0x10 = 90. Callers pass no surrogates: DecodeUtf16
// joins or rejects them, and a joined pair is at most 10FFFF.
void AppendUtf8(std::string& text, char32_t character) {
    // The cast keeps the low 8 bits, and the prefix ORed in before it sets the top bits of each
    // byte.
    const auto byte = [&](char32_t value) { text.push_back(static_cast<char>(value)); };
    if (character < 0x80) {
        byte(character);
    } else if (character < 0x800) {
        byte(0xC0 | (character >> 6));
        byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        byte(0xE0 | (character >> 12));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    } else {
        byte(0xF0 | (character >> 18));
        byte(0x80 | ((character >> 12) & 0x3F));
        byte(0x80 | ((character >> 6) & 0x3F));
        byte(0x80 | (character & 0x3F));
    }
}

// The well-formed UTF-8 sequences by their first byte: how long they are and the range of
// their second byte, which is what rules out overlong forms, surrogates and code points past
// 10FFFF. The later bytes are any continuation byte.
struct Utf8Lead {
    // first and last are an inclusive range of lead bytes. The rows don't overlap, and no row
    // covers 80 to C1 or F5 to FF.
    unsigned char first, last;
    std::size_t length;
    unsigned char secondLow, secondHigh;
};
constexpr Utf8Lead Utf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence that starts the bytes, or 0 if none does.
std::size_t Utf8SequenceLength(std::string_view bytes) {
    // This reads without bounds checks. The caller must pass a non-empty view, and the size test
    // below comes before any read past the first byte.
    const auto at = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    if (at(0) < 0x80)
        return 1;
    for (const Utf8Lead& lead : Utf8Leads) {
        if (at(0) < lead.first || at(0) > lead.last)
            continue;
        // For example, E0 9F BF fails here because a lead byte of E0 needs a second byte of at
        // least A0. A sequence cut short by the end of the data also fails.
        if (bytes.size() < lead.length || at(1) < lead.secondLow || at(1) > lead.secondHigh)
            return 0;
        for (std::size_t index = 2; index < lead.length; ++index)
            if (!IsContinuation(at(index)))
                return 0;
        return lead.length;
    }
    // A first byte matched by no row, such as a stray continuation byte or C0, ends up here.
    return 0;
}

// Walks the data one whole sequence at a time, so an empty view counts as UTF-8.
bool IsUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

// This is reached only after a UTF-8 mark. Invalid bytes then give no text instead of falling back
// to Windows-1251.
std::optional<std::string> DecodeUtf8(std::string_view bytes) {
    if (!IsUtf8(bytes))
        return std::nullopt;
    return std::string(bytes);
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

enum class ByteOrder { LittleEndian, BigEndian };

// Reads the bytes as 16-bit units without copying them, so the bytes must outlive it. Count drops
// a trailing odd byte, which is why DecodeUtf16 rejects odd sizes first.
class Utf16Units {
public:
    Utf16Units(std::string_view bytes, ByteOrder order) : bytes_(bytes), order_(order) {}

    std::size_t Count() const { return bytes_.size() / 2; }
    char32_t operator[](std::size_t index) const {
        const char32_t first = static_cast<unsigned char>(bytes_[2 * index]);
        const char32_t second = static_cast<unsigned char>(bytes_[2 * index + 1]);
        // For example, the bytes 3D D8 give 0xD83D when little-endian and 0x3DD8 when big-endian.
        return order_ == ByteOrder::LittleEndian ? second << 8 | first : first << 8 | second;
    }

private:
    std::string_view bytes_;
    ByteOrder order_;
};

std::optional<std::string> DecodeUtf16(std::string_view bytes, ByteOrder order) {
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const Utf16Units units(bytes, order);
    std::string text;
    for (std::size_t index = 0; index < units.Count(); ++index) {
        char32_t character = units[index];
        if (IsHighSurrogate(character)) {
            // The index check comes before units[index + 1], so a high surrogate in the last unit
            // is rejected rather than read past the end.
            if (index + 1 == units.Count() || !IsLowSurrogate(units[index + 1]))
                return std::nullopt;
            // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            // The ++index consumes the low unit.
            character = 0x10000 + ((character - 0xD800) << 10) + (units[++index] - 0xDC00);
        } else if (IsLowSurrogate(character)) {
            return std::nullopt;
        }
        AppendUtf8(text, character);
    }
    return text;
}

// Unmarked UTF-16 is taken as UTF-8 when its bytes happen to be valid. For example, the bytes 41
// 00 are valid UTF-8, and DecodeText then rejects them for their NUL.
std::optional<std::string> DecodeByMark(std::string_view bytes) {
    if (bytes.starts_with(Utf16LittleEndianMark))
        return DecodeUtf16(bytes.substr(Utf16LittleEndianMark.size()), ByteOrder::LittleEndian);
    if (bytes.starts_with(Utf16BigEndianMark))
        return DecodeUtf16(bytes.substr(Utf16BigEndianMark.size()), ByteOrder::BigEndian);
    if (bytes.starts_with(Utf8Mark))
        return DecodeUtf8(bytes.substr(Utf8Mark.size()));
    if (IsUtf8(bytes))
        return std::string(bytes);
    return DecodeWindows1251(bytes);
}

} // namespace

// Bytes below 80 are copied unchanged. A single byte without a character makes the whole result
// none, with no replacement character put in its place.
std::optional<std::string> DecodeWindows1251(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            text.push_back(byte);
            continue;
        }
        const char16_t character = Windows1251UpperHalf[code - 0x80];
        if (character == NoCharacter)
            return std::nullopt;
        AppendUtf8(text, character);
    }
    return text;
}

// The NUL check runs on the decoded text, so it also catches a UTF-16 unit of 0000.
std::optional<std::string> DecodeText(std::string_view bytes) {
    std::optional<std::string> text = DecodeByMark(bytes);
    if (text && text->find('\0') != std::string::npos)
        return std::nullopt;
    return text;
}

} // namespace sorbix
