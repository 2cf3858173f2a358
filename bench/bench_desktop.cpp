// A whole calculation run through the program's real windows (Qt offscreen): the progress
// window, the locks, the message pump before every Г step, the cells and the graph.

#include "Sorbix_main.h"
#include "bench_data.h"
#include "data_box.h"
#include "data_file_opening.h"
#include "error_box.h"
#include "run_without_windows.h"
#include "startup.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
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

// A file of 1 MiB opened in the data box as the user opens one: read, and its 100,000 rows of a
// semicolon table imported, which ends in the error box (collected here, not shown): a run reads
// no more than 255 lines.
void OpenLargeFile(benchmark::State& bench) {
    int refusals = 0;
    SetErrorBoxPresenter([&](const QString&) { ++refusals; });
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    for (qint64 size = 0; size + 10 <= 1024 * 1024;)
        size += file.write("0,01;0,52\n");
    file.close();
    for (auto _ : bench) {
        bench.PauseTiming();
        Form1->Memo1->clear();
        QCoreApplication::processEvents();
        bench.ResumeTiming();
        OpenDataFile(*Form1->Memo1, path, Form1->Units());
    }
    bench.counters["refusals"] = refusals;
    SetErrorBoxPresenter({});
}

BENCHMARK(OpenLargeFile)->Unit(benchmark::kMillisecond)->UseRealTime();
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
