// sorbix-headless --help prints the usage.
// sorbix-headless [--interrupt-at-pump N] [FILE ...]
// Runs the calculation on each data text without windows, one run per file in one process,
// and prints what the windows would show, in a fixed line format that other programs read.
// sorbix-headless --table [--interrupt-at-pump N] [--columns A,B] FILE ...
// Imports each data file as the desktop program opens it (--columns: the C and G columns of a
// table), runs it from a fresh start and prints one tab-separated row per file.
// sorbix-headless --report [--interrupt-at-pump N] [--columns A,B] [--leave-out I,J,...] [FILE ...]
// Imports and runs each data file (standard input when none is named) alike and prints its fit
// report in a fixed line format that other programs read; --leave-out: the points, numbered from
// 1, that the report's fits leave out.

#include "command_line.h"
#include "data_input.h"
#include "errors.h"
#include "extended_precision.h"
#include "fit_report_lines.h"
#include "headless_run.h"
#include "report_messages.h"
#include "table_report.h"

#include <algorithm>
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
    report::LeftOut leaveOut; // 0-based, ascending, each once
    std::vector<std::string> files;
};

// A command line the tool cannot follow; `culprit` names what is wrong where that helps.
struct BadArguments {
    std::string culprit;
};

constexpr const char* Usage =
    "usage: sorbix-headless [--interrupt-at-pump N] [FILE ...]\n"
    "       sorbix-headless --table [--interrupt-at-pump N] [--columns A,B] FILE ...\n"
    "       sorbix-headless --report [--interrupt-at-pump N] [--columns A,B] [--leave-out "
    "I,J,...]\n"
    "                       [FILE ...]\n"
    "       sorbix-headless --help\n"
    "  N >= 1; A and B: the C and G columns, by number from 1 or by name;\n"
    "  I, J: points numbered from 1; FILE \"-\": standard input\n";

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

// "3,7": the points numbered from 1; nothing for anything else.
std::optional<report::LeftOut> ParseLeaveOut(const std::string& list) {
    report::LeftOut points;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string number = list.substr(start, end - start);
        if (number.empty() || number.size() > 9 ||
            number.find_first_not_of("0123456789") != std::string::npos || std::stoi(number) < 1)
            return std::nullopt;
        points.push_back(std::stoi(number) - 1);
        start = end + 1;
    }
    std::ranges::sort(points);
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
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
        } else if (argument == "--leave-out") {
            std::optional<report::LeftOut> points;
            if (last || !(points = ParseLeaveOut(given[++i])))
                return BadArguments{};
            arguments.leaveOut = *points;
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
    if (!arguments.leaveOut.empty() && arguments.mode != Mode::Report)
        return BadArguments{};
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

// Why the report's fits cannot leave out those points of the input; nothing when they can.
std::optional<std::string> LeaveOutFault(const report::FitReportInput& input,
                                         const report::LeftOut& leftOut) {
    const std::size_t count = input.conc.size();
    if (!leftOut.empty() && static_cast<std::size_t>(leftOut.back()) >= count)
        return Filled(report::NoPointToLeaveOutMessage.text,
                      {std::to_string(leftOut.back() + 1), std::to_string(count)});
    if (!report::CanLeaveOut(input, leftOut))
        return report::TooFewPointsKeptMessage.text;
    return std::nullopt;
}

// A file's block after its name: the outcome and the report's lines, or the error's message.
struct ReportBlock {
    bool reported;
    std::string lines;
};

ReportBlock Failed(const std::string& message) {
    return {false, "outcome error\nmessage " + message + "\n"};
}

// The report's lines, with the import's line after "points".
ReportBlock Reported(const TableRow& row, const report::LeftOut& leftOut) {
    if (!row.report)
        return Failed(row.outcome == "error" ? row.message : report::NonPositiveDataMessage.text);
    const std::string outcome = "outcome " + row.outcome + "\n";
    const std::string importLine = row.import ? ImportLine(*row.import) : std::string();
    if (leftOut.empty())
        return {true, outcome + FitReportLines(*row.report, report::CompareModels(*row.reportInput),
                                               importLine)};
    if (const std::optional<std::string> fault = LeaveOutFault(*row.reportInput, leftOut))
        return Failed(*fault);
    return {true, outcome + FitReportLines(report::MakeFitReport(*row.reportInput, leftOut),
                                           report::CompareModels(
                                               report::WithoutPoints(*row.reportInput, leftOut)),
                                           importLine)};
}

// The report of each file as a fresh run; exit status 1 when any file has no report.
int PrintReports(const Arguments& arguments) {
    bool anyError = false;
    for (std::size_t i = 0; i < arguments.files.size(); ++i) {
        const TableRow row =
            RunFileForTable(arguments.files[i], arguments.interruptAtPump, arguments.columns);
        const ReportBlock block = Reported(row, arguments.leaveOut);
        anyError = anyError || !block.reported;
        if (!Write("report " + std::to_string(i + 1) + "\nfile " + row.file + "\n" + block.lines +
                   "end\n"))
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
