// The calculation's hot path against its floor: the bare extended arithmetic of the model.

#include "bench_data.h"
#include "fit_report.h"
#include "model.h"
#include "run_without_windows.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace sorbix::bench {
namespace {

constexpr const char* Typical = "typical-30.txt";

// The model and the criteria as bare arithmetic: the same operations and stores, without
// fault detection or any bookkeeping. Nothing can go faster and still give the same digits.
double BareModel(double gamma, double k, double c) {
    return static_cast<double>(((static_cast<long double>(gamma) * c) * k) /
                               (static_cast<long double>(k) * c + 1));
}

double BareMaxDeviation(const CalculationState::Points& p, double gamma, double k) {
    double largest = 0;
    for (int i = 0; i < p.count; ++i) {
        const long double d =
            std::fabs(static_cast<long double>(BareModel(gamma, k, p.conc[i])) - p.ads[i]);
        if (d > largest)
            largest = static_cast<double>(d);
    }
    return largest;
}

double BareSquaredDeviations(const CalculationState::Points& p, double gamma, double k) {
    double sum = 0;
    for (int i = 0; i < p.count; ++i) {
        const long double e = static_cast<long double>(BareModel(gamma, k, p.conc[i])) - p.ads[i];
        sum = static_cast<double>(e * e + sum);
    }
    return sum;
}

// One evaluation after another, each waiting for the one before as in the search, where the
// next step depends on the last value: this measures an evaluation's latency, not how many
// independent ones the processor can overlap.
template <typename Criterion> void MeasureCriterion(benchmark::State& bench, Criterion criterion) {
    const CalculationState state = StateWithPoints(Typical);
    double gamma = 2.0;
    const double k = 30.0;
    for (auto _ : bench) {
        const double value = criterion(state, gamma, k);
        gamma += value * 0.0; // a dependency the compiler must keep; the value stays the same
    }
    benchmark::DoNotOptimize(gamma);
}

void BM_FloorMaxDeviation(benchmark::State& bench) {
    MeasureCriterion(bench, [](const CalculationState& s, double g, double k) {
        return BareMaxDeviation(s.CurrentPoints(), g, k);
    });
}
void BM_FloorSquaredDeviations(benchmark::State& bench) {
    MeasureCriterion(bench, [](const CalculationState& s, double g, double k) {
        return BareSquaredDeviations(s.CurrentPoints(), g, k);
    });
}
void BM_MaxDeviation(benchmark::State& bench) {
    MeasureCriterion(
        bench, [](const CalculationState& s, double g, double k) { return MaxDeviation(s, g, k); });
}
void BM_SquaredDeviations(benchmark::State& bench) {
    MeasureCriterion(bench, [](const CalculationState& s, double g, double k) {
        return SquaredDeviations(s, g, k);
    });
}

// One whole run without windows: clean-up, parsing, both passes.
void WholeRun(benchmark::State& bench, const char* data) {
    MeasureRunWithoutWindows(bench, data);
}

// The fit report of a run's points and fits, as the report window makes it after each run.
void FitReport(benchmark::State& bench, const char* data) {
    const CalculationState state = StateWithPoints(data);
    RunStatistics statistics;
    statistics.methodsReached = MethodCount;
    const report::FitReportInput input = report::ReportInputOfRun(state, statistics);
    for (auto _ : bench) {
        const report::FitReport fitReport = report::MakeFitReport(input);
        benchmark::DoNotOptimize(fitReport.squares.sse);
    }
}

// All nine isotherm models fitted to a run's points, as the report's comparison makes them.
report::FitReportInput FirstPoints(const char* data, std::size_t count) {
    const CalculationState state = StateWithPoints(data);
    report::FitReportInput input = report::ReportInputOfRun(state, RunStatistics{});
    input.conc.resize(std::min(count, input.conc.size()));
    input.ads.resize(input.conc.size());
    return input;
}

void AllModels(benchmark::State& bench, std::size_t points) {
    const report::FitReportInput input = FirstPoints(Typical, points);
    for (auto _ : bench) {
        const std::vector<report::ModelFit> fits = report::CompareModels(input);
        benchmark::DoNotOptimize(fits.front().sse);
    }
}

// One model alone, to see where the time goes.
void OneModel(benchmark::State& bench, const char* key) {
    const report::FitReportInput input = FirstPoints(Typical, 30);
    const report::FitData data(report::Points{input.conc, input.ads});
    for (auto _ : bench) {
        const report::ModelFit fit = report::FitWithFigures(*report::ModelNamed(key), data);
        benchmark::DoNotOptimize(fit.sse);
    }
}

BENCHMARK(BM_FloorMaxDeviation);
BENCHMARK(BM_MaxDeviation);
BENCHMARK(BM_FloorSquaredDeviations);
BENCHMARK(BM_SquaredDeviations);
BENCHMARK_CAPTURE(WholeRun, typical, Typical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeRun, long_search, "long-search-30.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FitReport, typical, Typical)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllModels, typical, 30)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllModels, typical_10_points, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneModel, langmuir, "langmuir")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneModel, freundlich, "freundlich")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneModel, jovanovic, "jovanovic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneModel, sips, "sips")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneModel, toth, "toth")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneModel, redlich_peterson, "redlich-peterson")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneModel, khan, "khan")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sorbix::bench

BENCHMARK_MAIN();
