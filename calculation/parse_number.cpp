#include "parse_number.h"

#include "errors.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace sorbix {
namespace {

constexpr int ExponentDigitLimit = 500;  // exponent digits are taken while the exponent is below
constexpr int LargestExactPower = 27;    // 10^27 still fits the 64-bit significand exactly
constexpr int LargestFinitePower = 4900; // 10^4900 is well inside the extended range

constexpr std::array<long double, LargestExactPower + 1> ExactPowersOfTen = [] {
    std::array<long double, LargestExactPower + 1> powers{};
    long double power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// Ten to a power the table does not hold, correctly rounded to the extended format. std::pow
// is not, and misses differently on each C library (MinGW-w64's powl by up to 3 units in the
// last place below 10^309 and by dozens above, glibc's by one now and then), which would make
// the last bit of a value read, and now and then the double stored from it, depend on the
// platform. The C library's decimal conversion of "1e<n>" is correctly rounded on both.
long double PowerOfTen(int exponent) {
    if (exponent <= LargestExactPower)
        return ExactPowersOfTen[static_cast<std::size_t>(exponent)];
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", exponent);
    return std::strtold(text, nullptr);
}

// Walks the text once; every Read... step stops at the first character it does not take, and
// a text that is no number gives none.
class NumberReader {
public:
    explicit NumberReader(const std::string& text) : text_(text) {}

    std::optional<long double> Read() {
        SkipSpaces();
        const bool negative = TakeSign();
        const std::size_t mantissaStart = position_;
        if (!ReadDigits(/*countsAsFraction=*/false))
            return std::nullopt;
        if (Take('.') && !ReadDigits(/*countsAsFraction=*/true))
            return std::nullopt;
        if (position_ == mantissaStart)
            return std::nullopt;
        if (Take('E') || Take('e'))
            ReadExponent();
        SkipSpaces();
        if (position_ != text_.size())
            return std::nullopt;
        const std::optional<long double> value = Scale(mantissa_, exponent_ - fractionDigits_);
        if (!value)
            return std::nullopt;
        return negative ? -*value : *value;
    }

private:
    bool AtDigit() const {
        return position_ < text_.size() && text_[position_] >= '0' && text_[position_] <= '9';
    }
    int TakeDigit() { return text_[position_++] - '0'; }

    bool Take(char wanted) {
        if (position_ < text_.size() && text_[position_] == wanted) {
            ++position_;
            return true;
        }
        return false;
    }

    void SkipSpaces() {
        while (Take(' ')) {
        }
    }

    bool TakeSign() {
        if (Take('-'))
            return true;
        Take('+');
        return false;
    }

    // The mantissa is built digit by digit in the extended format, as the value has always
    // been read; an overflow while building makes the text invalid.
    bool ReadDigits(bool countsAsFraction) {
        while (AtDigit()) {
            mantissa_ = mantissa_ * 10 + TakeDigit();
            if (std::isinf(mantissa_))
                return false;
            if (countsAsFraction)
                ++fractionDigits_;
        }
        return true;
    }

    void ReadExponent() {
        const bool negative = TakeSign();
        int exponent = 0;
        while (exponent < ExponentDigitLimit && AtDigit())
            exponent = exponent * 10 + TakeDigit();
        exponent_ = negative ? -exponent : exponent;
    }

    // A negative power is a division by the exact positive power, so that values such as
    // 0.3 come out as 3 / 10 rounded once. A power too large for the extended format is divided
    // out in parts that each fit it: its reciprocal would be subnormal and carry too few bits
    // for a long mantissa, such as 1 and 4700 zeros scaled by 1e-4940, whose value 1e-240 a
    // double holds. A value too large for the extended format makes the text invalid.
    std::optional<long double> Scale(long double mantissa, long exponent) const {
        if (exponent >= 0) {
            const long double power = PowerOfTen(static_cast<int>(exponent));
            const long double value = mantissa * power;
            if (std::isinf(power) || std::isinf(value))
                return std::nullopt;
            return value;
        }
        long double value = mantissa;
        long divisorExponent = -exponent;
        for (; divisorExponent > LargestFinitePower; divisorExponent -= LargestFinitePower)
            value /= PowerOfTen(LargestFinitePower);
        return value / PowerOfTen(static_cast<int>(divisorExponent));
    }

    const std::string& text_;
    std::size_t position_ = 0;
    long double mantissa_ = 0;
    long fractionDigits_ = 0;
    long exponent_ = 0;
};

} // namespace

std::optional<long double> ReadNumber(const std::string& text) {
    return NumberReader(text).Read();
}

long double ParseNumber(const std::string& text) {
    const std::optional<long double> value = ReadNumber(text);
    if (!value)
        RaiseInvalidNumber(text);
    return *value;
}

} // namespace sorbix
