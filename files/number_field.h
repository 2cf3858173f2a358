#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorbix {

enum class DecimalSign { Point, Comma };

// What a field tells of its file's decimal sign.
enum class SignHint {
    None,    // no number with either sign
    Neither, // the same number with either sign: "12", "1E-3", "1 000"
    Point,   // a number only with the decimal point ("0.52", "1,000.5", "1,000,000")
    Comma,   // a number only with the decimal comma ("0,52", "1 000,5", "0,125")
    Either,  // "1,000": one decimal comma, or a thousands separator where points are decimal
};

SignHint HintOf(std::string_view field);

// The number a field holds as the data box takes it, with the file's decimal sign, or none.
// - With the point, a comma only separates thousands: "1,000.5" is "1000.5"; "1,5" is none.
// - With the comma, a comma is decimal and stays ("0,52"); a decimal point reads too, as the
//   data box reads it.
// - A no-break space (U+00A0) or a narrow one (U+202F) separates thousands with either sign,
//   as Russian spreadsheets write them: "1 000,5" is "1000,5".
// Thousands come in groups of three digits after a first group of one to three, not "0".
std::optional<std::string> DataBoxNumber(std::string_view field, DecimalSign sign);

// Whether a field is a number that the data box reads, with the table's decimal sign.
bool IsNumber(std::string_view field, DecimalSign sign);

// Whether a field is a number with one of the two decimal signs.
bool IsNumberWithEitherSign(std::string_view field);

} // namespace sorbix
