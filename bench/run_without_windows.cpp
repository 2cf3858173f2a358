/*
 * Times whole calculation runs against an in-memory window layer, starting every repetition from a
 * fresh state and fresh windows.
 */
#include "run_without_windows.h"

#include "bench_data.h"
#include "calculation_run.h"
#include "memory_window_layer.h"

namespace sorbix::bench {

void MeasureRunWithoutWindows(benchmark::State& bench, const char* data) {
    const auto lines = DataLines(data);
    RunStatistics statistics;
    for (auto _ : bench) {
        CalculationState state;
        MemoryWindowLayer windows;
        windows.lines.Assign(lines);
        RunCalculation(state, windows, statistics);
        benchmark::DoNotOptimize(state.GammaFit[3]);
    }
    // RunCalculation resets the statistics on each call, so these counters hold the evaluations of
    // the last repetition only.
    bench.counters["evaluations_pass1"] = static_cast<double>(statistics.evaluations[0]);
    bench.counters["evaluations_pass2"] = static_cast<double>(statistics.evaluations[1]);
}

} // namespace sorbix::bench
