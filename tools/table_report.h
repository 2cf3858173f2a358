#pragma once

#include "fit_report.h"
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
};

// Reads the data file (decoded as the desktop program decodes it) and runs it from a fresh
// start, as if the program had just been started: nothing of an earlier file shows. A file
// that cannot be read ends as an error with the desktop program's message, and an error
// leaves the cells and fits of its row empty. A run that finished is reported on as well.
TableRow RunFileForTable(const std::string& file, std::uint64_t interruptAtPump);

// The table's lines, each ending in "\n", its columns separated by tabs: the file, the outcome,
// the message, the cells, the methods' constants, then the fit report's least-squares Г, К,
// their standard errors and R², and its minimax Г, К and largest deviation.
std::string TableHeader();
std::string TableLine(const TableRow& row);

} // namespace sorbix
