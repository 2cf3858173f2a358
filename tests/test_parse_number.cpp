/*
 * Tests ParseNumber, which returns a long double or throws a ProgramError that quotes the whole
 * text, and ReadNumber, which returns an empty optional instead, on the same valid and invalid
 * texts. Further tests cover the limit on exponent digits, StoreDouble's overflow when an extended
 * value is narrowed to double, and that fractions and very long mantissas are scaled by exact
 * powers of ten, so they give the same double as exact decimal arithmetic.
 */
#include "errors.h"
#include "fp_checks.h"
#include "parse_number.h"

#include <gtest/gtest.h>
#include <string>

namespace sorbix {
namespace {

struct ValidNumber {
    const char* text;
    long double expected;
};

class ParseNumberValid : public ::testing::TestWithParam<ValidNumber> {};

// Both readers must agree on every valid text.
TEST_P(ParseNumberValid, ReadsTheValue) {
    EXPECT_EQ(ParseNumber(GetParam().text), GetParam().expected) << GetParam().text;
    EXPECT_EQ(ReadNumber(GetParam().text), std::optional(GetParam().expected)) << GetParam().text;
}

// Spaces, but not tabs, may come before or after the number; "." alone reads as 0; an E or an
// exponent sign with no digits counts as exponent 0, so "7E" is 7; 1E400 is valid because it fits
// the extended range; and 1E-4999 becomes 0 without a fault.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberValid,
    ::testing::Values(
        ValidNumber{"0", 0}, ValidNumber{"1.5", 1.5L}, ValidNumber{"-2", -2}, ValidNumber{"+2", 2},
        ValidNumber{"  3", 3}, ValidNumber{"3   ", 3}, ValidNumber{".", 0}, ValidNumber{"5.", 5},
        ValidNumber{".25", 0.25L}, ValidNumber{"7E", 7}, ValidNumber{"7e+", 7},
        ValidNumber{"2.5E-3", 2.5L / 1000}, ValidNumber{"2.5e-3", 2.5L / 1000},
        ValidNumber{"1E2", 100}, ValidNumber{"1e+02", 100}, ValidNumber{"0.3", 3.0L / 10},
        ValidNumber{"12345678901234567890", 12345678901234567890.0L}, ValidNumber{"1E200", 1e200L},
        ValidNumber{"1E400", 1e400L}, ValidNumber{"-.5e1", -5}, ValidNumber{"1E-4999", 0}));

struct InvalidText {
    const char* name;
    std::string text;
};

class ParseNumberInvalid : public ::testing::TestWithParam<InvalidText> {};

TEST_P(ParseNumberInvalid, NamesTheWholeTextInTheMessage) {
    const std::string& text = GetParam().text;
    EXPECT_EQ(ReadNumber(text), std::nullopt);
    try {
        ParseNumber(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const ProgramError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid floating point value");
    }
}

// 0E4999 fails even though its value would be 0, so the power of ten is checked on its own; 5000
// nines fail because the mantissa leaves the extended range.
INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseNumberInvalid,
    ::testing::Values(InvalidText{"Empty", ""}, InvalidText{"OnlySpace", " "},
                      InvalidText{"OnlySign", "-"}, InvalidText{"OnlyPlus", "+"},
                      InvalidText{"NoMantissa", "E5"}, InvalidText{"Comma", "1,5"},
                      InvalidText{"LeadingComma", ",5"}, InvalidText{"LeadingTab", "\t1"},
                      InvalidText{"TrailingTab", "1\t"}, InvalidText{"TwoNumbers", "1 2"},
                      InvalidText{"TwoDecimals", "0.3 0.4"}, InvalidText{"TwoPoints", "1..2"},
                      InvalidText{"FractionalExponent", "1e5.0"}, InvalidText{"Letter", "1x"},
                      InvalidText{"Word", "abc"}, InvalidText{"CyrillicExponent", "2.5\xD0\xB5-3"},
                      InvalidText{"ExponentDigitLeftOver", "1E5000"},
                      InvalidText{"PowerBeyondExtended", "1E4999"},
                      InvalidText{"ZeroTimesOverflowingPower", "0E4999"},
                      InvalidText{"DoubleExponentSign", "1e--1"}, InvalidText{"DoubleSign", "--1"},
                      InvalidText{"MixedExponentSigns", "1E+-2"},
                      InvalidText{"MantissaBeyondExtended", std::string(5000, '9')},
                      InvalidText{"Semicolon", "1;2"}),
    [](const auto& info) { return info.param.name; });

// Exponent digits are taken only while the exponent read so far is below 500: "0500" reads 0, 5,
// 50, 500 with nothing left over, but "05000" reaches 500 with a 0 still unread, which is an
// error.
TEST(ParseNumber, ExponentDigitsStopAtFiveHundred) {
    EXPECT_EQ(ParseNumber("1E499"), 1e499L);
    EXPECT_EQ(ParseNumber("1E0500"), 1e500L) << "a leading zero keeps the exponent below 500";
    EXPECT_THROW(ParseNumber("1E05000"), ProgramError) << "500 reached: a digit is left over";
    EXPECT_EQ(ParseNumber("1E0050"), 1e50L);
}

TEST(ParseNumber, ValueTooLargeForADoubleIsValidButOverflowsWhenStored) {
    // 1E400 lies within long double's range, which reaches about 1.19e4932, but not within
    // double's, so only the narrowing in StoreDouble overflows.
    const long double value = ParseNumber("1E400");
    try {
        StoreDouble(value);
        FAIL();
    } catch (const ProgramError& error) {
        EXPECT_STREQ(error.what(), "Floating point overflow");
    }
}

TEST(ParseNumber, FractionsAreDividedByTheExactPowerOfTen) {
    // 0.1 read as 1 / 10 rounded once in the extended format, then narrowed like a stored value.
    EXPECT_EQ(static_cast<double>(ParseNumber("0.1")), static_cast<double>(1.0L / 10));
    EXPECT_EQ(static_cast<double>(ParseNumber("0.023")), static_cast<double>(23.0L / 1000));
    // For 2.3, reading 23 / 10 in extended precision and narrowing gives the same double as the
    // literal 2.3.
    EXPECT_EQ(static_cast<double>(ParseNumber("2.3")), 2.3);
}

TEST(ParseNumber, LongMantissaScaledBeyondTheExtendedRangeKeepsItsDigits) {
    // 10^-4940 is subnormal in the extended format; as a factor it would carry only some 36
    // bits and spoil the tenth digit of a value that a double holds.
    const struct {
        std::string text;
        double expected;
    } cases[] = {{"1" + std::string(4700, '0') + "e-4940", 1e-240},
                 {"25" + std::string(4800, '0') + "e-4950", 2.5e-149},
                 {"1." + std::string(4800, '0') + "e-300", 1e-300}};
    for (const auto& number : cases)
        EXPECT_EQ(static_cast<double>(ParseNumber(number.text)), number.expected)
            << number.text.substr(0, 8) << "...";
}

} // namespace
} // namespace sorbix
