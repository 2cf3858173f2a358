#include "parse_number.h"

#include "errors.h"

#include <array>
#include <cmath>

namespace sorbix {
namespace {

constexpr int ExponentDigitLimit = 500; // exponent digits are taken while the exponent is below
constexpr int LargestExactPower = 27;   // 10^27 still fits the 64-bit significand exactly

constexpr std::array<long double, LargestExactPower + 1> ExactPowersOfTen = [] {
    std::array<long double, LargestExactPower + 1> powers{};
    long double power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

long double PowerOfTen(int exponent) {
    return exponent <= LargestExactPower ? ExactPowersOfTen[static_cast<std::size_t>(exponent)]
                                         : std::pow(10.0L, static_cast<long double>(exponent));
}

// Walks the text once; every Read... step stops at the first character it does not take.
class NumberReader {
public:
    explicit NumberReader(const std::string& text) : text_(text) {}

    long double Read() {
        SkipSpaces();
        const bool negative = TakeSign();
        const std::size_t mantissaStart = position_;
        ReadDigits(/*counts_as_fraction=*/false);
        if (Take('.'))
            ReadDigits(/*counts_as_fraction=*/true);
        if (position_ == mantissaStart)
            Fail();
        if (Take('E') || Take('e'))
            ReadExponent();
        SkipSpaces();
        if (position_ != text_.size())
            Fail();
        const long double value = Scale(mantissa_, exponent_ - fractionDigits_);
        return negative ? -value : value;
    }

private:
    [[noreturn]] void Fail() const { RaiseInvalidNumber(text_); }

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
    void ReadDigits(bool countsAsFraction) {
        while (AtDigit()) {
            mantissa_ = mantissa_ * 10 + TakeDigit();
            if (std::isinf(mantissa_))
                Fail();
            if (countsAsFraction)
                ++fractionDigits_;
        }
    }

    void ReadExponent() {
        const bool negative = TakeSign();
        int exponent = 0;
        while (exponent < ExponentDigitLimit && AtDigit())
            exponent = exponent * 10 + TakeDigit();
        exponent_ = negative ? -exponent : exponent;
    }

    // A negative power is a division by the exact positive power, so that values such as
    // 0.3 come out as 3 / 10 rounded once; a power too large for the extended format is
    // taken as a multiplication by its (underflowing) reciprocal instead.
    long double Scale(long double mantissa, long exponent) const {
        if (exponent >= 0) {
            const long double power = PowerOfTen(static_cast<int>(exponent));
            const long double value = mantissa * power;
            if (std::isinf(power) || std::isinf(value))
                Fail();
            return value;
        }
        const long double divisor = PowerOfTen(static_cast<int>(-exponent));
        if (!std::isinf(divisor))
            return mantissa / divisor;
        return mantissa * std::pow(10.0L, static_cast<long double>(exponent));
    }

    const std::string& text_;
    std::size_t position_ = 0;
    long double mantissa_ = 0;
    long fractionDigits_ = 0;
    long exponent_ = 0;
};

} // namespace

long double ParseNumber(const std::string& text) {
    return NumberReader(text).Read();
}

} // namespace sorbix
