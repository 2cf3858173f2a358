#pragma once

namespace sorbix {

// The calculation carries its intermediates with the x87 unit's full 64-bit significand, but
// how many bits the unit keeps is its precision control, a setting of each thread: Linux
// starts a program at full precision, while Windows' own default is 53 bits, which only the
// start-up code of MinGW's runtime happens to undo. The program therefore sets full precision
// itself, once at start, on the thread that calculates.
void EnsureExtendedPrecision();

} // namespace sorbix
