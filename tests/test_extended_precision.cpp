#include "extended_precision.h"

#include <cfloat>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// 1 + 2^-63 is exact with a 64-bit significand and rounds back to 1 with a shorter one; the
// operands are volatile so that the sum is worked out at run time by the x87 unit.
bool ArithmeticIsExtended() {
    volatile long double one = 1.0L;
    volatile long double lastBit = LDBL_EPSILON;
    return one + lastBit != one;
}

// Precision control 10: the 53-bit significand Windows gives a new thread.
void NarrowToDoublePrecision() {
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    word = static_cast<std::uint16_t>((word & ~0x0300) | 0x0200);
    asm volatile("fldcw %0" : : "m"(word));
}

TEST(ExtendedPrecision, IsRestoredAfterANarrowerSetting) {
    NarrowToDoublePrecision();
    ASSERT_FALSE(ArithmeticIsExtended()) << "the narrowing itself did not take";
    sorbix::EnsureExtendedPrecision();
    EXPECT_TRUE(ArithmeticIsExtended());
}

} // namespace
