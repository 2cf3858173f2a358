#include "table_report.h"

#include "data_input.h"
#include "errors.h"
#include "headless_run.h"

#include <algorithm>

namespace sorbix {
namespace {

// The file, the outcome, the message, the cells, then Г and К of each method.
constexpr std::size_t ColumnCount = 3 + std::size(AllCells) + 2 * MethodCount;

TableRow ErrorRow(const std::string& file, const std::string& message) {
    TableRow row;
    row.file = file;
    row.outcome = "error";
    row.message = message;
    return row;
}

TableRow ResultRow(const std::string& file, const RunResult& result, const CalculationState& state,
                   const MemoryWindowLayer& windows) {
    TableRow row;
    row.file = file;
    row.outcome = result.outcome;
    for (std::size_t index = 0; index < std::size(AllCells); ++index)
        row.cells[index] = windows.CellText(AllCells[index]);
    for (int method = 1; method <= MethodCount; ++method) {
        row.fits.push_back(state.GammaFit[method]);
        row.fits.push_back(state.KFit[method]);
    }
    return row;
}

// A tab or a line break inside a field would split the row; it shows as a space.
std::string Field(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string Joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0)
            line += '\t';
        line += Field(fields[index]);
    }
    return line + "\n";
}

std::string MethodHeading(std::string quantity, int method) {
    return quantity += std::to_string(method);
}

} // namespace

TableRow RunFileForTable(const std::string& file, std::uint64_t interruptAtPump,
                         const std::optional<ColumnRequest>& columns) {
    std::string text;
    try {
        text = ImportedDataArgument(file, columns);
    } catch (const ProgramError& error) {
        return ErrorRow(file, ErrorBoxText(error.what()));
    }
    CalculationState state;
    MemoryWindowLayer windows;
    windows.InterruptAtPump(interruptAtPump);
    windows.lines.Assign(SplitIntoLines(text));
    const RunResult result = RunOnce(state, windows);
    if (result.outcome == "error")
        return ErrorRow(file, result.message);
    return ResultRow(file, result, state, windows);
}

std::string TableHeader() {
    std::vector<std::string> fields = {"file", "outcome", "message"};
    for (const Cell cell : AllCells)
        fields.push_back(CellName(cell));
    for (int method = 1; method <= MethodCount; ++method) {
        fields.push_back(MethodHeading("gamma", method));
        fields.push_back(MethodHeading("K", method));
    }
    return Joined(fields);
}

std::string TableLine(const TableRow& row) {
    std::vector<std::string> fields = {row.file, row.outcome, row.message};
    fields.insert(fields.end(), row.cells.begin(), row.cells.end());
    for (const double fit : row.fits)
        fields.push_back(ExactDouble(fit));
    fields.resize(ColumnCount); // an error row has no fits
    return Joined(fields);
}

} // namespace sorbix
