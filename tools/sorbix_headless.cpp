// sorbix-headless --help prints the usage.
// sorbix-headless [--interrupt-at-pump N] [FILE ...]
// Runs the calculation on each data text without windows, one run per file in one process,
// and prints what the windows would show, in a fixed line format that other programs read.
// sorbix-headless --table [--interrupt-at-pump N] [--columns A,B] FILE ...
// Imports each data file as the desktop program opens it (--columns: the C and G columns of a
// table), runs it from a fresh start and prints one tab-separated row per file.
// sorbix-headless --report [--interrupt-at-pump N] [--columns A,B] [FILE ...]
// Imports and runs each data file (standard input when none is named) alike and prints its fit
// report in a fixed line format that other programs read.

#include "command_line.h"
#include "data_input.h"
#include "errors.h"
#include "extended_precision.h"
#include "fit_report_lines.h"
#include "headless_run.h"
#include "report_messages.h"
#include "table_report.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sorbix {
namespace {

enum class Mode { Runs, Table, Report, Help };

struct Arguments {
    std::uint64_t interruptAtPump = 0;
    Mode mode = Mode::Runs;
    std::optional<ColumnRequest> columns;
    std::vector<std::string> files;
};

// A command line the tool cannot follow; `culprit` names what is wrong where that helps.
struct BadArguments {
    std::string culprit;
};

constexpr const char* Usage =
    "usage: sorbix-headless [--interrupt-at-pump N] [FILE ...]\n"
    "       sorbix-headless --table [--interrupt-at-pump N] [--columns A,B] FILE ...\n"
    "       sorbix-headless --report [--interrupt-at-pump N] [--columns A,B] [FILE ...]\n"
    "       sorbix-headless --help\n"
    "  N >= 1; A and B: the C and G columns, by number from 1 or by name; FILE \"-\": standard "
    "input\n";

std::optional<std::uint64_t> PumpCount(const std::string& count) {
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    try {
        const std::uint64_t pumps = std::stoull(count);
        return pumps == 0 ? std::nullopt : std::optional(pumps);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::variant<Arguments, BadArguments> ParseArguments(const std::vector<std::string>& given) {
    Arguments arguments;
    for (std::size_t i = 1; i < given.size(); ++i) {
        const std::string& argument = given[i];
        const bool last = i + 1 == given.size();
        if (argument == "--help") {
            arguments.mode = Mode::Help;
            return arguments;
        } else if (argument == "--interrupt-at-pump") {
            const std::optional<std::uint64_t> pumps = last ? std::nullopt : PumpCount(given[++i]);
            if (!pumps)
                return BadArguments{};
            arguments.interruptAtPump = *pumps;
        } else if (argument == "--table" || argument == "--report") {
            if (arguments.mode != Mode::Runs)
                return BadArguments{};
            arguments.mode = argument == "--table" ? Mode::Table : Mode::Report;
        } else if (argument == "--columns") {
            if (last || !(arguments.columns = ParseColumnRequest(given[++i])))
                return BadArguments{};
        } else if (argument.starts_with("--")) {
            return BadArguments{"unknown option " + argument};
        } else {
            arguments.files.push_back(argument);
        }
    }
    if (arguments.columns && arguments.mode == Mode::Runs)
        return BadArguments{}; // the plain run takes each text as the data box would hold it
    if (arguments.files.empty()) {
        if (arguments.mode == Mode::Table)
            return BadArguments{}; // a table reads files only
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

// Exit status when the output could not be written whole: a reader must not take a cut-off
// report for a complete one.
constexpr int OutputLost = 2;

// False when any output so far was lost. A failed flush inside fwrite sets the stream's error
// indicator while a later fflush may succeed on an empty buffer, so that alone is no proof.
bool Write(const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && !std::ferror(stdout);
}

int LostOutput() {
    std::cerr << "sorbix-headless: the output could not be written\n";
    return OutputLost;
}

int Flushed(int status) {
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? status : LostOutput();
}

int PrintRuns(const Arguments& arguments) {
    std::vector<std::string> texts;
    for (const auto& file : arguments.files) {
        try {
            texts.push_back(ReadDataArgument(file));
        } catch (const ProgramError& error) {
            std::cerr << "sorbix-headless: " << ErrorBoxText(error.what()) << "\n";
            return 2;
        }
    }

    CalculationState state;
    MemoryWindowLayer windows;
    windows.InterruptAtPump(arguments.interruptAtPump);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        windows.lines.Assign(SplitIntoLines(texts[i]));
        const RunResult result = RunOnce(state, windows);
        if (!Write(Report(static_cast<int>(i + 1), result, state, windows)))
            return LostOutput();
    }
    return Flushed(0);
}

// Exit status 1 when any file ended in an error, its own or its data's. The rows a table's
// import left out are counted on standard error, which keeps the table's columns as they are.
int PrintTable(const Arguments& arguments) {
    if (!Write(TableHeader()))
        return LostOutput();
    bool anyError = false;
    for (const auto& file : arguments.files) {
        const TableRow row = RunFileForTable(file, arguments.interruptAtPump, arguments.columns);
        anyError = anyError || row.outcome == "error";
        if (!Write(TableLine(row)))
            return LostOutput();
        if (row.import && row.import->rowsLeftOut > 0)
            std::cerr << file << ": " << row.import->rowsLeftOut << " rows left out\n";
    }
    return Flushed(anyError ? 1 : 0);
}

// The report's lines, with the import's line after "points".
std::string ReportLines(const TableRow& row) {
    return FitReportLines(*row.report, report::CompareModels(*row.reportInput),
                          row.import ? ImportLine(*row.import) : std::string());
}

// The report of each file as a fresh run; exit status 1 when any file has no report.
int PrintReports(const Arguments& arguments) {
    bool anyError = false;
    for (std::size_t i = 0; i < arguments.files.size(); ++i) {
        const TableRow row =
            RunFileForTable(arguments.files[i], arguments.interruptAtPump, arguments.columns);
        std::string block = "report " + std::to_string(i + 1) + "\nfile " + row.file + "\n";
        if (row.report) {
            block += "outcome " + row.outcome + "\n" + ReportLines(row);
        } else {
            anyError = true;
            const std::string message =
                row.outcome == "error" ? row.message : report::NonPositiveDataMessage.text;
            block += "outcome error\nmessage " + message + "\n";
        }
        if (!Write(block + "end\n"))
            return LostOutput();
    }
    return Flushed(anyError ? 1 : 0);
}

int Main(const std::vector<std::string>& given) {
    EnsureExtendedPrecision();
    UseBinaryStandardStreams();
    const std::variant<Arguments, BadArguments> parsed = ParseArguments(given);
    if (const auto* bad = std::get_if<BadArguments>(&parsed)) {
        if (!bad->culprit.empty())
            std::cerr << "sorbix-headless: " << bad->culprit << "\n";
        std::cerr << Usage;
        return 2;
    }
    const Arguments& arguments = std::get<Arguments>(parsed);
    switch (arguments.mode) {
    case Mode::Help:
        return Write(Usage) ? Flushed(0) : LostOutput();
    case Mode::Table:
        return PrintTable(arguments);
    case Mode::Report:
        return PrintReports(arguments);
    case Mode::Runs:
        break;
    }
    return PrintRuns(arguments);
}

} // namespace
} // namespace sorbix

int main(int argc, char** argv) {
    return sorbix::Main(sorbix::CommandLineArguments(argc, argv));
}
