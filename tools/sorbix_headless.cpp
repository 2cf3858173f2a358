// sorbix-headless [--interrupt-at-pump N] [FILE ...]
// Runs the calculation on each data text without windows, one run per file in one process,
// and prints what the windows would show, in a fixed line format that other programs read.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "calculation_run.h"
#include "data_file.h"
#include "errors.h"
#include "memory_window_layer.h"

namespace sorbix {
namespace {

struct Arguments {
    std::uint64_t interruptAtPump = 0;
    std::vector<std::string> files;
};

std::optional<Arguments> ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--interrupt-at-pump") {
            if (++i == argc)
                return std::nullopt;
            const std::string count = argv[i];
            if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            try {
                arguments.interruptAtPump = std::stoull(count);
            } catch (const std::exception&) {
                return std::nullopt;
            }
            if (arguments.interruptAtPump == 0)
                return std::nullopt;
        } else {
            arguments.files.push_back(argument);
        }
    }
    if (arguments.files.empty())
        arguments.files.push_back("-");
    return arguments;
}

std::string Double(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

struct RunResult {
    std::string outcome; // completed, interrupted or error
    std::string message; // the error box's text, for an error
    RunStatistics statistics;
};

RunResult Run(CalculationState& state, MemoryWindowLayer& windows) {
    RunResult result;
    windows.BeginRun();
    try {
        const RunOutcome outcome = RunCalculation(state, windows, result.statistics);
        result.outcome = outcome == RunOutcome::Completed ? "completed" : "interrupted";
    } catch (const ProgramError& error) {
        result.outcome = "error";
        result.message = ErrorBoxText(error.what());
    }
    return result;
}

std::string Report(int number, const RunResult& result, const CalculationState& state,
                   const MemoryWindowLayer& windows) {
    std::string out = "run " + std::to_string(number) + "\noutcome " + result.outcome + "\n";
    if (result.outcome == "error")
        out += "message " + result.message + "\n";
    const auto& lines = windows.lines.Lines();
    out += "lines " + std::to_string(lines.size()) + "\n";
    for (const auto& line : lines)
        out += "line " + line + "\n";
    for (const Cell cell : AllCells)
        out += std::string("cell ") + CellName(cell) + " " + windows.CellText(cell) + "\n";
    for (int method = 1; method <= MethodCount; ++method)
        out += "fit " + std::to_string(method) + " " + Double(state.GammaFit[method]) + " " +
               Double(state.KFit[method]) + "\n";
    out += "points " + std::to_string(state.PointCount) + " " + Double(state.ConcMax) + " " +
           Double(state.AdsMax) + "\n";
    out += "evaluations " + std::to_string(result.statistics.evaluations[0]) + " " +
           std::to_string(result.statistics.evaluations[1]) + "\n";
    out += "flags " + std::to_string(windows.interruptFlag) + " " +
           std::to_string(windows.resultsReady) + "\nend\n";
    return out;
}

int Main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // the format's line ends are "\n" everywhere
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << "usage: sorbix-headless [--interrupt-at-pump N] [FILE ...]  (N >= 1)\n";
        return 2;
    }
    std::vector<std::string> texts;
    for (const auto& file : arguments->files) {
        std::optional<std::string> text = ReadWholeFile(file);
        if (!text) {
            std::cerr << "sorbix-headless: cannot read " << file << "\n";
            return 2;
        }
        texts.push_back(WithoutByteOrderMark(std::move(*text)));
    }

    CalculationState state;
    MemoryWindowLayer windows;
    windows.InterruptAtPump(arguments->interruptAtPump);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        windows.lines.Assign(SplitIntoLines(texts[i]));
        const RunResult result = Run(state, windows);
        const std::string report = Report(static_cast<int>(i + 1), result, state, windows);
        std::fwrite(report.data(), 1, report.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 2;
}

} // namespace
} // namespace sorbix

int main(int argc, char** argv) {
    return sorbix::Main(argc, argv);
}
