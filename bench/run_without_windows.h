#pragma once

#include <benchmark/benchmark.h>

namespace sorbix::bench {

// Times whole calculation runs without windows (clean-up, parsing, both passes) on a data
// text of bench/data/, and reports the evaluations of each pass's search as counters.
void MeasureRunWithoutWindows(benchmark::State& bench, const char* data);

} // namespace sorbix::bench
