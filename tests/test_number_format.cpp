/*
 * Checks FormatNumber in its three cell patterns: scientific with four significant digits and at
 * least two exponent digits, and fixed with two or four decimals. The cases show that halves are
 * rounded away from zero, that a rounding carry can raise the exponent, and that negative zero
 * loses its sign while small negative values keep it. They also cover the extreme doubles and show
 * that the output does not follow the C locale.
 */
#include "number_format.h"

#include <cfloat>
#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace sorbix {
namespace {

struct FormatCase {
    double value;
    NumberPattern pattern;
    const char* expected;
};

class NumberPatterns : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberPatterns, FormatsAsTheCellsShowIt) {
    EXPECT_EQ(FormatNumber(GetParam().value, GetParam().pattern), GetParam().expected)
        << "value " << GetParam().value;
}

constexpr auto Sci = NumberPattern::Scientific;
constexpr auto Two = NumberPattern::TwoDecimals;
constexpr auto Four = NumberPattern::FourDecimals;

// For example 0.125 gives "0.13" and 0.03125 gives "0.0313", both exact halves rounded up; 999950
// rounds to 10.00E+05 and is written as "1.000E+06"; and the smallest subnormal, 5e-324, gives
// "4.941E-324".
INSTANTIATE_TEST_SUITE_P(
    Cells, NumberPatterns,
    ::testing::Values(FormatCase{0.0, Sci, "0.000E+00"}, FormatCase{0.0, Two, "0.00"},
                      FormatCase{0.0, Four, "0.0000"}, FormatCase{-0.0, Two, "0.00"},
                      FormatCase{1.5, Sci, "1.500E+00"}, FormatCase{-1.75, Sci, "-1.750E+00"},
                      FormatCase{34.113957807189472, Sci, "3.411E+01"},
                      FormatCase{0.5, Sci, "5.000E-01"}, FormatCase{123.456, Sci, "1.235E+02"},
                      FormatCase{999950, Sci, "1.000E+06"}, FormatCase{999949.99, Sci, "9.999E+05"},
                      FormatCase{1e100, Sci, "1.000E+100"}, FormatCase{-1e-100, Sci, "-1.000E-100"},
                      FormatCase{DBL_MAX, Sci, "1.798E+308"}, FormatCase{5e-324, Sci, "4.941E-324"},
                      FormatCase{1e-5, Sci, "1.000E-05"},
                      FormatCase{2.9370265015984689, Two, "2.94"}, FormatCase{0.125, Two, "0.13"},
                      FormatCase{-0.125, Two, "-0.13"}, FormatCase{0.375, Two, "0.38"},
                      FormatCase{9.996, Two, "10.00"}, FormatCase{9.994, Two, "9.99"},
                      FormatCase{99.999, Two, "100.00"}, FormatCase{-0.001, Two, "-0.00"},
                      FormatCase{1234567.891, Two, "1234567.89"},
                      FormatCase{1e20, Two, "100000000000000000000.00"},
                      FormatCase{0.07270, Four, "0.0727"},
                      FormatCase{0.00005000000000000001, Four, "0.0001"},
                      FormatCase{0.00004999, Four, "0.0000"}, FormatCase{0.03125, Four, "0.0313"},
                      FormatCase{0.99995, Four, "1.0000"}, FormatCase{5e-324, Four, "0.0000"}));

TEST(NumberPatterns, DecimalSeparatorIgnoresTheLocale) {
    // A desktop session sets the locale from the environment; a Russian one writes commas.
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    EXPECT_EQ(FormatNumber(2.5, NumberPattern::TwoDecimals), "2.50");
    EXPECT_EQ(FormatNumber(2.5, NumberPattern::Scientific), "2.500E+00");
    // Restores the C locale for the tests that follow; if the Russian locale is not installed,
    // setlocale fails and the checks above only see the C locale.
    std::setlocale(LC_ALL, "C");
}

TEST(NumberPatterns, LargestDoubleInFixedNotationHasAllItsDigits) {
    const std::string text = FormatNumber(DBL_MAX, NumberPattern::TwoDecimals);
    // DBL_MAX is about 1.798e308, with 309 integer digits; adding the point and two decimals gives
    // 312 characters, all written out without an exponent.
    EXPECT_EQ(text.size(), 309u + 3u);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

} // namespace
} // namespace sorbix
