/*
 * Tests DecodeText and DecodeWindows1251 on raw byte strings. In every case line breaks stay as
 * they were. DecodeText gives UTF-8 text: it drops a UTF-8 mark, reads UTF-16 after its mark in
 * either byte order, and falls back to Windows-1251 for bytes that are not well-formed UTF-8. It
 * gives none for NULs outside marked UTF-16, for broken UTF-16 and for undefined Windows-1251
 * bytes. Two parameterised suites run one assertion over a list of cases, and three plain tests
 * check the Windows-1251 table by its halves and by a few letters.
 */
#include "text_decoding.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace sorbix {
namespace {

using namespace std::string_literals; // the byte strings below hold NULs

// ---- Texts that decode --------------------------------------------------------------------

struct DecodedCase {
    // Becomes the test's suffix through the lambda at the instantiation, so each must be a
    // distinct identifier of letters, digits and underscores.
    const char* name;
    // A std::string rather than a pointer, so that the NULs kept by the s-suffixed literals stay
    // part of the input instead of ending it.
    std::string bytes;
    std::string text; // UTF-8
};

class Decoded : public ::testing::TestWithParam<DecodedCase> {};

TEST_P(Decoded, GivesTheTextAsUtf8) {
    // The expected text is wrapped in an optional, so a nullopt result fails instead of passing as
    // an empty text; the Empty case thus proves that no bytes give an empty text, not none.
    EXPECT_EQ(DecodeText(GetParam().bytes), std::optional(GetParam().text));
}

// "Ря 1" and a character beyond the 16-bit range (U+1F600) in UTF-16, both byte orders.
INSTANTIATE_TEST_SUITE_P(
    TextDecoding, Decoded,
    ::testing::Values(
        DecodedCase{"Empty", "", ""}, DecodedCase{"Ascii", "1 0.2\n2 0.3", "1 0.2\n2 0.3"},
        DecodedCase{"Utf8WithoutMark", "Ря 1,5\t2", "Ря 1,5\t2"},
        DecodedCase{"Utf8MarkIsDropped",
                    "\xEF\xBB\xBF"
                    "1 2",
                    "1 2"},
        DecodedCase{"Utf8LargestCodePoint", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        DecodedCase{"Utf8SmallestThreeByteForm", "\xE0\xA0\x80", "\xE0\xA0\x80"},
        DecodedCase{"Utf16LittleEndian",
                    "\xFF\xFE \x04O\x04 \0"
                    "1\0"s,
                    "Ря 1"},
        DecodedCase{"Utf16BigEndian",
                    "\xFE\xFF\x04 \x04O\0 \0"
                    "1"s,
                    "Ря 1"},
        DecodedCase{"Utf16LittleEndianSurrogatePair",
                    "\xFF\xFE=\xD8\0\xDE"
                    "1\0"s,
                    "\xF0\x9F\x98\x80"
                    "1"},
        DecodedCase{"Utf16BigEndianSurrogatePair",
                    "\xFE\xFF\xD8=\xDE\0\0"
                    "1"s,
                    "\xF0\x9F\x98\x80"
                    "1"},
        DecodedCase{"Utf16MarkOnly", "\xFF\xFE", ""},
        DecodedCase{"Windows1251", "\xD0\xFF\xE4 1,5\t\xB8", "Ряд 1,5\tё"},
        DecodedCase{"OverlongFormIsWindows1251", "\xC0\xAF", "АЇ"},
        DecodedCase{"EncodedSurrogateIsWindows1251", "\xED\xA0\x80", "н\u00A0Ђ"},
        DecodedCase{"TruncatedSequenceIsWindows1251", "1 \xE2\x82", "1 в‚"},
        DecodedCase{"PastLargestCodePointIsWindows1251", "\xF4\x90\x80\x80", "фђЂЂ"},
        DecodedCase{"Utf8LineBreaksStay", "1 2\r\n3 4\r5 6\n\n", "1 2\r\n3 4\r5 6\n\n"},
        DecodedCase{"Utf16LineBreaksStay",
                    "\xFF\xFE"
                    "1\0\r\0\n\0"
                    "2\0\r\0"
                    "3\0\n\0"s,
                    "1\r\n2\r3\n"},
        DecodedCase{"Windows1251LineBreaksStay", "\xC0\r\n\xC1\r\xC2\n", "А\r\nБ\rВ\n"}),
    [](const auto& info) { return info.param.name; });

// ---- Bytes that are not text --------------------------------------------------------------

struct NotTextCase {
    const char* name;
    std::string bytes;
};

class NotText : public ::testing::TestWithParam<NotTextCase> {};

// Any decoded text fails here, even an empty one.
TEST_P(NotText, GivesNoText) {
    EXPECT_EQ(DecodeText(GetParam().bytes), std::nullopt);
}

// Covers NULs outside marked UTF-16; UTF-16 of odd length, with a NUL character or with a
// surrogate missing its partner; and the byte 98 (hex), which the table leaves undefined. It also
// covers a UTF-8 mark before bytes that are not UTF-8, which are then not retried as Windows-1251.
INSTANTIATE_TEST_SUITE_P(
    TextDecoding, NotText,
    ::testing::Values(NotTextCase{"NulInUtf8", "1 2\0"s},
                      NotTextCase{"NulInWindows1251", "\xC0\0"s},
                      NotTextCase{"Utf16WithoutMark", "1\0 \0"
                                                      "2\0"s},
                      NotTextCase{"Utf16NulCharacter", "\xFF\xFE"
                                                       "1\0\0\0"s},
                      NotTextCase{"Utf16OddByteCount", "\xFF\xFE"
                                                       "1\0"
                                                       "2"s},
                      NotTextCase{"Utf16HighSurrogateAtEnd", "\xFF\xFE"
                                                             "1\0=\xD8"s},
                      NotTextCase{"Utf16HighSurrogateWithoutLow", "\xFE\xFF\xD8=\0"
                                                                  "1"s},
                      NotTextCase{"Utf16LowSurrogateAlone", "\xFF\xFE\0\xDE"
                                                            "1\0"s},
                      NotTextCase{"Utf8MarkOnOtherText", "\xEF\xBB\xBF\xD0\xFF"},
                      NotTextCase{"Windows1251UndefinedByte", "1 \x98"}),
    [](const auto& info) { return info.param.name; });

// ---- The Windows-1251 table ---------------------------------------------------------------

// The bytes 80 to FF (hex) but 98, decoded by Python's "cp1251" codec once and kept here.
const std::string Windows1251Reference = "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
                                         "ђ‘’“”•–—™љ›њќћџ" // 98 has no character
                                         "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
                                         "°±Ііґµ¶·ё№є»јЅѕї"
                                         "АБВГДЕЖЗИЙКЛМНОП"
                                         "РСТУФХЦЧШЩЪЫЬЭЮЯ"
                                         "абвгдежзийклмноп"
                                         "рстуфхцчшщъыьэюя";

TEST(Windows1251, UpperHalfIsThatOfTheReference) {
    std::string bytes;
    // Yields 127 bytes, 80 to FF (hex) without 98, matching the reference's eight rows of 16
    // characters less the one gap.
    for (int code = 0x80; code <= 0xFF; ++code)
        if (code != 0x98)
            bytes.push_back(static_cast<char>(code));
    EXPECT_EQ(DecodeWindows1251(bytes), std::optional(Windows1251Reference));
}

TEST(Windows1251, LowerHalfIsAscii) {
    std::string bytes;
    for (int code = 0; code < 0x80; ++code)
        bytes.push_back(static_cast<char>(code));
    // All 128 bytes, NUL included, come back unchanged: DecodeWindows1251 itself accepts a NUL, so
    // the refusal in NulInWindows1251 comes from DecodeText.
    EXPECT_EQ(DecodeWindows1251(bytes), std::optional(bytes));
}

// Spot checks that name a wrong letter more plainly than the full-table comparison: the ends of
// both Cyrillic alphabets, then letters and signs that lie outside the alphabet's run.
TEST(Windows1251, AnchorCharacters) {
    EXPECT_EQ(DecodeWindows1251("\xC0\xDF\xE0\xFF"), std::optional<std::string>("АЯая"));
    EXPECT_EQ(DecodeWindows1251("\xA8\xB8\xB9\x88"), std::optional<std::string>("Ёё№€"));
}

} // namespace
} // namespace sorbix
