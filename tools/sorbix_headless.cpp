// sorbix-headless [--interrupt-at-pump N] [FILE ...]
// Runs the calculation on each data text without windows, one run per file in one process,
// and prints what the windows would show, in a fixed line format that other programs read.
// sorbix-headless --table [--interrupt-at-pump N] FILE ...
// Runs each data file from a fresh start and prints one tab-separated row per file.
// sorbix-headless --report [--interrupt-at-pump N] [FILE ...]
// Runs each data file (standard input when none is named) from a fresh start and prints its
// fit report in a fixed line format that other programs read.

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "data_file.h"
#include "extended_precision.h"
#include "fit_report_lines.h"
#include "headless_run.h"
#include "report_messages.h"
#include "table_report.h"

namespace sorbix {
namespace {

enum class Mode { Runs, Table, Report };

struct Arguments {
    std::uint64_t interruptAtPump = 0;
    Mode mode = Mode::Runs;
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
        } else if (argument == "--table" || argument == "--report") {
            if (arguments.mode != Mode::Runs)
                return std::nullopt;
            arguments.mode = argument == "--table" ? Mode::Table : Mode::Report;
        } else {
            arguments.files.push_back(argument);
        }
    }
    if (arguments.files.empty()) {
        if (arguments.mode == Mode::Table)
            return std::nullopt; // a table reads files only
        arguments.files.push_back("-");
    }
    return arguments;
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
        out += "fit " + std::to_string(method) + " " + ExactDouble(state.GammaFit[method]) + " " +
               ExactDouble(state.KFit[method]) + "\n";
    out += "points " + std::to_string(state.PointCount) + " " + ExactDouble(state.ConcMax) + " " +
           ExactDouble(state.AdsMax) + "\n";
    out += "evaluations " + std::to_string(result.statistics.evaluations[0]) + " " +
           std::to_string(result.statistics.evaluations[1]) + "\n";
    out += "flags " + std::to_string(windows.interruptFlag) + " " +
           std::to_string(windows.resultsReady) + "\nend\n";
    return out;
}

void Write(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Exit status 2 when the output could not be written whole, else `status`.
int Flushed(int status) {
    return std::fflush(stdout) == 0 ? status : 2;
}

int PrintRuns(const Arguments& arguments) {
    std::vector<std::string> texts;
    for (const auto& file : arguments.files) {
        std::optional<std::string> text = ReadWholeFile(file);
        if (!text) {
            std::cerr << "sorbix-headless: cannot read " << file << "\n";
            return 2;
        }
        texts.push_back(WithoutByteOrderMark(std::move(*text)));
    }

    CalculationState state;
    MemoryWindowLayer windows;
    windows.InterruptAtPump(arguments.interruptAtPump);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        windows.lines.Assign(SplitIntoLines(texts[i]));
        const RunResult result = RunOnce(state, windows);
        Write(Report(static_cast<int>(i + 1), result, state, windows));
    }
    return Flushed(0);
}

// Exit status 1 when any file ended in an error, its own or its data's.
int PrintTable(const Arguments& arguments) {
    Write(TableHeader());
    bool anyError = false;
    for (const auto& file : arguments.files) {
        const TableRow row = RunFileForTable(file, arguments.interruptAtPump);
        anyError = anyError || row.outcome == "error";
        Write(TableLine(row));
    }
    return Flushed(anyError ? 1 : 0);
}

// The report of each file as a fresh run; exit status 1 when any file has no report.
int PrintReports(const Arguments& arguments) {
    bool anyError = false;
    for (std::size_t i = 0; i < arguments.files.size(); ++i) {
        const TableRow row = RunFileForTable(arguments.files[i], arguments.interruptAtPump);
        std::string block = "report " + std::to_string(i + 1) + "\nfile " + row.file + "\n";
        if (row.report) {
            block += "outcome " + row.outcome + "\n" + FitReportLines(*row.report);
        } else {
            anyError = true;
            const std::string message =
                row.outcome == "error" ? row.message : report::NonPositiveDataMessage;
            block += "outcome error\nmessage " + message + "\n";
        }
        Write(block + "end\n");
    }
    return Flushed(anyError ? 1 : 0);
}

int Main(int argc, char** argv) {
    EnsureExtendedPrecision();
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY); // the format's line ends are "\n" everywhere
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments) {
        std::cerr << "usage: sorbix-headless [--interrupt-at-pump N] [FILE ...]\n"
                     "       sorbix-headless --table [--interrupt-at-pump N] FILE ...\n"
                     "       sorbix-headless --report [--interrupt-at-pump N] [FILE ...]"
                     "  (N >= 1)\n";
        return 2;
    }
    switch (arguments->mode) {
    case Mode::Table:
        return PrintTable(*arguments);
    case Mode::Report:
        return PrintReports(*arguments);
    case Mode::Runs:
        break;
    }
    return PrintRuns(*arguments);
}

} // namespace
} // namespace sorbix

int main(int argc, char** argv) {
    return sorbix::Main(argc, argv);
}
