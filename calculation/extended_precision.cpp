#include "extended_precision.h"

#include <cstdint>

namespace sorbix {
namespace {

// Bits 8 and 9 of the x87 control word: 11 is the 64-bit significand.
constexpr std::uint16_t PrecisionControlMask = 0x0300;

std::uint16_t ControlWord() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetControlWord(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word));
}

} // namespace

void EnsureExtendedPrecision() {
    const std::uint16_t word = ControlWord();
    if ((word & PrecisionControlMask) != PrecisionControlMask)
        SetControlWord(word | PrecisionControlMask);
}

} // namespace sorbix
