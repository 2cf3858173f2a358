#pragma once

#include "column_choice.h"
#include "fit_report.h"
#include "table_import.h"
#include "window_layer.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace sorbix {

// One row of the table that `sorbix-headless --table` prints: a data file run on its own.
struct TableRow {
    std::string file;                                     // as given
    std::string outcome;                                  // completed, interrupted or error
    std::string message;                                  // the error box's text, for an error
    std::array<std::string, std::size(AllCells)> cells{}; // in the order of AllCells
    std::vector<double> fits; // Г and К of methods 1, 2 and 3; none for an error
    // The fit report of the run; none for an error or for points it cannot take.
    std::optional<report::FitReport> report;
    // How the file was imported where it was read as a table; none for a data text taken as it
    // is, or a file that could not be imported.
    std::optional<ImportSummary> import;
    // The points and fits the report was made from, for what else is reported on them.
    std::optional<report::FitReportInput> reportInput;
};

// Reads the data file ("-": standard input) and imports it as the desktop program opens a file
// (decoded alike; a table becomes its C and G pairs, with `columns` choosing them, see
// ImportedDataArgument), then runs it from a fresh start, as if the program had just been
// started: nothing of an earlier file shows. A file that cannot be read or imported ends as an
// error with the program's message, and an error leaves the cells and fits of its row empty. A
// run that finished is reported on as well.
TableRow RunFileForTable(const std::string& file, std::uint64_t interruptAtPump,
                         const std::optional<ColumnRequest>& columns = std::nullopt);

// The table's lines, each ending in "\n", its columns separated by tabs: the file, the outcome,
// the message, the cells, the methods' constants, then the fit report's least-squares Г, К,
// their standard errors and R², and its minimax Г, К and largest deviation.
std::string TableHeader();
std::string TableLine(const TableRow& row);

// The report's line of a table's import, "import columns <c> <g> swapped <yes|no> left_out <k>":
// each column by the name of its quantity where that is one word, else by its number from 1.
std::string ImportLine(const ImportSummary& import);

} // namespace sorbix
