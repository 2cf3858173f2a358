#pragma once

namespace sorbix::testing {

// The memory this process holds in RAM, in bytes, as the operating system counts it: the
// resident set on Linux, the working set on Windows.
long long ResidentBytes();

} // namespace sorbix::testing
