#include "number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace sorbix {
namespace {

// The rounding below looks at the exact decimal expansion of the value, so "the first
// dropped digit is 5 or more" is exactly "half or more". A double is m·2^e with m odd, so its
// expansion ends after -e fraction digits; asking for just those keeps the common case short.
constexpr std::size_t BufferSize = 1500; // 309 integer digits, the point, 1074 fraction digits

int ExactFractionDigits(double magnitude) {
    if (magnitude == 0)
        return 0;
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int lowestBit = exponent - 53 + std::countr_zero(mantissa);
    return lowestBit < 0 ? -lowestBit : 0;
}

// Rounds a string of decimal digits to its first `keep` digits, half away from zero, judged
// by the digit after them. Returns true when the carry added a leading digit.
bool RoundDigits(std::string& digits, std::size_t keep) {
    const bool roundUp = digits.size() > keep && digits[keep] >= '5';
    digits.resize(keep, '0');
    if (!roundUp)
        return false;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

std::string_view ExactDigits(char* buffer, double magnitude, std::chars_format format,
                             int precision) {
    const auto result = std::to_chars(buffer, buffer + BufferSize, magnitude, format, precision);
    return {buffer, result.ptr};
}

std::string FormatFixed(double magnitude, std::size_t decimals) {
    char buffer[BufferSize];
    const std::string_view text =
        ExactDigits(buffer, magnitude, std::chars_format::fixed, ExactFractionDigits(magnitude));
    const std::size_t point = std::min(text.find('.'), text.size()); // none for whole numbers
    std::string digits(text.substr(0, point));
    const std::size_t integerDigits = digits.size();
    if (point < text.size())
        digits += text.substr(point + 1);
    const bool grew = RoundDigits(digits, integerDigits + decimals);
    const std::size_t split = integerDigits + (grew ? 1 : 0);
    return digits.substr(0, split) + "." + digits.substr(split);
}

std::string FormatScientific(double magnitude) {
    constexpr std::size_t shownFraction = 3;
    char buffer[BufferSize];
    // Integer and fraction digits together bound the significant digits of the expansion.
    const int integerDigits = magnitude < 1 ? 1 : static_cast<int>(std::log10(magnitude)) + 2;
    const std::string_view text = ExactDigits(buffer, magnitude, std::chars_format::scientific,
                                              integerDigits + ExactFractionDigits(magnitude));
    const std::size_t e = text.find('e');
    std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    if (RoundDigits(digits, 1 + shownFraction)) {
        digits.pop_back();
        ++exponent;
    }
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    return digits.substr(0, 1) + "." + digits.substr(1) + "E" + (exponent < 0 ? "-" : "+") +
           (exponentDigits.size() < 2 ? "0" : "") + exponentDigits;
}

} // namespace

std::string FormatNumber(double value, NumberPattern pattern) {
    const double magnitude = std::fabs(value);
    std::string text;
    switch (pattern) {
    case NumberPattern::Scientific:
        text = FormatScientific(magnitude);
        break;
    case NumberPattern::TwoDecimals:
        text = FormatFixed(magnitude, 2);
        break;
    case NumberPattern::FourDecimals:
        text = FormatFixed(magnitude, 4);
        break;
    }
    return value < 0 ? "-" + text : text;
}

} // namespace sorbix
