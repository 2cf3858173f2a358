/*
 * Runs one data file through a fresh calculation and turns the outcome into a tab-separated table
 * row. RunFileForTable imports the file and runs it once in an in-memory window layer. It then
 * builds either an error row or a result row, which holds the cells, each method's fits and, where
 * the points allow, a fit report. TableHeader and TableLine print the same number of columns, so
 * each line lines up under the header. ImportLine prints how a table file's columns were chosen.
 */
#include "table_report.h"

#include "data_input.h"
#include "errors.h"
#include "fit_report_lines.h"
#include "headless_run.h"

#include <algorithm>

namespace sorbix {
namespace {

// The report's eight columns in the order ReportFields fills them: four least-squares values, R²,
// two minimax constants, then the largest deviation.
const char* const ReportHeadings[] = {"squares_gamma", "squares_K",    "squares_gamma_se",
                                      "squares_K_se",  "squares_r2",   "chebyshev_gamma",
                                      "chebyshev_K",   "chebyshev_max"};

// The file, the outcome, the message, the cells, Г and К of each method, then the report's.
constexpr std::size_t ColumnCount =
    3 + std::size(AllCells) + 2 * MethodCount + std::size(ReportHeadings);

TableRow ErrorRow(const std::string& file, const std::string& message) {
    TableRow row;
    row.file = file;
    row.outcome = "error";
    row.message = message;
    return row;
}

// GammaFit and KFit are read at indices 1 through MethodCount, Г before К for each method,
// matching the header's gamma1, K1, gamma2, ... order.
TableRow ResultRow(const std::string& file, const RunResult& result, const CalculationState& state,
                   const MemoryWindowLayer& windows) {
    const report::FitReportInput input = report::ReportInputOfRun(state, result.statistics);
    TableRow row;
    row.file = file;
    row.outcome = result.outcome;
    for (std::size_t index = 0; index < std::size(AllCells); ++index)
        row.cells[index] = windows.CellText(AllCells[index]);
    for (int method = 1; method <= MethodCount; ++method) {
        row.fits.push_back(state.GammaFit[method]);
        row.fits.push_back(state.KFit[method]);
    }
    // The report and its input are kept only when CanReport accepts the points; otherwise this
    // completed row still leaves its report columns empty.
    if (report::CanReport(input)) {
        row.report = report::MakeFitReport(input);
        row.reportInput = input;
    }
    return row;
}

// At an edge an optimum has no constants; its columns name the edge instead.
std::vector<std::string> ReportFields(const report::FitReport& report) {
    const report::SquaresSummary& squares = report.squares;
    const report::ChebyshevSummary& chebyshev = report.chebyshev;
    std::vector<std::string> fields;
    if (squares.edge == report::Edge::None)
        fields = {ReportNumber(squares.gamma.value), ReportNumber(squares.k.value),
                  ReportNumber(squares.gamma.standardError), ReportNumber(squares.k.standardError)};
    else
        fields = {EdgeName(squares.edge), EdgeName(squares.edge), "", ""};
    // R² and the largest deviation are written whether or not an edge was hit, so the vector
    // always ends with eight fields, one per ReportHeadings entry.
    fields.push_back(ReportNumber(squares.r2));
    if (chebyshev.edge == report::Edge::None)
        fields.insert(fields.end(), {ReportNumber(chebyshev.gamma), ReportNumber(chebyshev.k)});
    else
        fields.insert(fields.end(), {EdgeName(chebyshev.edge), EdgeName(chebyshev.edge)});
    fields.push_back(ReportNumber(chebyshev.largest));
    return fields;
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
    // Appends the method number, so "gamma" and 2 give "gamma2".
    return quantity += std::to_string(method);
}

// Other programs split the line at its spaces.
std::string ImportedColumn(std::size_t column, const ColumnHeading& heading) {
    const std::string& name = heading.name;
    // A blank name or one such as "C total" falls back to the number from 1, so column index 0
    // prints as "1".
    return name.empty() || name.find_first_of(" \t") != std::string::npos
               ? std::to_string(column + 1)
               : name;
}

} // namespace

TableRow RunFileForTable(const std::string& file, std::uint64_t interruptAtPump,
                         const std::optional<ColumnRequest>& columns) {
    ImportedText imported;
    try {
        imported = ImportedDataArgument(file, columns);
    } catch (const ProgramError& error) {
        // A failed import returns here, before any run, so the row carries no import summary.
        return ErrorRow(file, ErrorBoxText(error.what()));
    }
    CalculationState state;
    MemoryWindowLayer windows;
    // The interrupt point is set before the run starts, which lets a run end with the outcome
    // "interrupted".
    windows.InterruptAtPump(interruptAtPump);
    windows.lines.Assign(SplitIntoLines(imported.text));
    const RunResult result = RunOnce(state, windows);
    // An error from the run itself still gets the import summary below, unlike a failed import.
    TableRow row = result.outcome == "error" ? ErrorRow(file, result.message)
                                             : ResultRow(file, result, state, windows);
    row.import = std::move(imported.table);
    return row;
}

std::string TableHeader() {
    std::vector<std::string> fields = {"file", "outcome", "message"};
    for (const Cell cell : AllCells)
        fields.push_back(CellName(cell));
    for (int method = 1; method <= MethodCount; ++method) {
        fields.push_back(MethodHeading("gamma", method));
        fields.push_back(MethodHeading("K", method));
    }
    fields.insert(fields.end(), std::begin(ReportHeadings), std::end(ReportHeadings));
    return Joined(fields);
}

std::string TableLine(const TableRow& row) {
    std::vector<std::string> fields = {row.file, row.outcome, row.message};
    fields.insert(fields.end(), row.cells.begin(), row.cells.end());
    for (const double fit : row.fits)
        fields.push_back(ExactDouble(fit));
    if (row.report) {
        const std::vector<std::string> report = ReportFields(*row.report);
        fields.insert(fields.end(), report.begin(), report.end());
    }
    // Padding with empty strings brings every row up to the header's width; a completed run whose
    // points CanReport rejected is padded the same way.
    fields.resize(ColumnCount); // an error row has no fits, nor a report
    return Joined(fields);
}

std::string ImportLine(const ImportSummary& import) {
    return "import columns " + ImportedColumn(import.columns.c, import.cHeading) + " " +
           ImportedColumn(import.columns.g, import.gHeading) + " swapped " +
           (import.swappedByNames ? "yes" : "no") + " left_out " +
           std::to_string(import.rowsLeftOut) + "\n";
}

} // namespace sorbix
