// Start-up time and peak memory of the program beside a bare Qt window, each as a whole
// process from its start to its first painted window.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace sorbix::bench {
namespace {

// Runs the program to its end; returns its peak resident memory in KiB.
long RunToExit(const std::string& path, const char* argument) {
    char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>(argument), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + path);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(path + " did not end cleanly");
    return usage.ru_maxrss;
}

void StartUp(benchmark::State& bench, const char* program, const char* argument) {
    const std::string path = std::string(SORBIX_BENCH_BINARY_DIR) + "/" + program;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    long peak = 0;
    for (auto _ : bench)
        peak = std::max(peak, RunToExit(path, argument));
    bench.counters["peak_rss_kib"] = static_cast<double>(peak);
}

BENCHMARK_CAPTURE(StartUp, sorbix, "startup_probe", nullptr)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(StartUp, bare_window, "bare_window", nullptr)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(StartUp, bare_window_with_text, "bare_window", "--with-text")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace sorbix::bench

BENCHMARK_MAIN();
