// A whole calculation run through the program's real windows (Qt offscreen): the progress
// window, the locks, the message pump before every Г step, the cells and the graph.

#include "Sorbix_main.h"
#include "bench_data.h"
#include "data_box.h"
#include "run_without_windows.h"
#include "startup.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace sorbix::bench {
namespace {

QString DataText(const char* name) {
    QStringList lines;
    for (const std::string& line : DataLines(name))
        lines << QString::fromStdString(line);
    return lines.join('\n');
}

void DesktopRun(benchmark::State& bench, const char* data) {
    const QString text = DataText(data);
    for (auto _ : bench) {
        bench.PauseTiming();
        Form1->Memo1->setPlainText(text);
        QCoreApplication::processEvents();
        bench.ResumeTiming();
        Form1->Button1Click();
    }
}

// The same data without windows, in the same process, so that both are measured under the
// same conditions and their repetitions can be interleaved.
void RunWithoutWindows(benchmark::State& bench, const char* data) {
    MeasureRunWithoutWindows(bench, data);
}

BENCHMARK_CAPTURE(DesktopRun, long_search, "long-search-30.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(RunWithoutWindows, long_search, "long-search-30.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace sorbix::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    sorbix::PrepareApplication(application, sorbix::Language::Russian);
    const sorbix::ProgramWindows windows;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
