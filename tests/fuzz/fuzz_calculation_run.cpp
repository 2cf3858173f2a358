// Whole calculation runs without windows. An input holds up to four data texts separated by NUL
// bytes, run one after another against the same state as the program's successive runs are, so
// that what a failed run leaves behind meets the next one. Each search is stopped by an
// interrupt at a fixed pump, so no input can keep the fuzzer busy for long.

#include "memory_window_layer.h"
#include "run_checks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::uint64_t InterruptAtPump = 2000;
constexpr int MaxRuns = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sorbix;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    CalculationState state;
    MemoryWindowLayer windows;
    for (int run = 0; run < MaxRuns && (run == 0 || !rest.empty()); ++run) {
        const std::size_t end = rest.find('\0');
        const std::string_view text = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        testing::AbortOnViolations(
            testing::CheckedRun(state, windows, text, InterruptAtPump).violations, text);
    }
    return 0;
}
