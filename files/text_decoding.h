#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorbix {

// The text held in a file's bytes, as UTF-8, or none when the bytes are not text.
// - A UTF-16 byte-order mark (FF FE little-endian, FE FF big-endian) makes it UTF-16; an odd
//   byte count or a surrogate without its partner is no text.
// - A UTF-8 byte-order mark makes it UTF-8, which it then must be; the mark is dropped.
// - Without a mark, valid UTF-8 is taken as it is and anything else as Windows-1251, the code
//   page of Russian Windows files.
// A NUL character in the text makes it no text whatever the encoding. Line breaks are left as
// they are.
std::optional<std::string> DecodeText(std::string_view bytes);

// Windows-1251 text as UTF-8; none when it holds the byte 98 (hex), which that code page
// leaves without a character.
std::optional<std::string> DecodeWindows1251(std::string_view bytes);

} // namespace sorbix
