#pragma once

#include "column_choice.h"
#include "delimited_table.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sorbix {

// What an import made of a table, for the user to see.
struct ImportSummary {
    Delimiter delimiter = Delimiter::Tab;
    DecimalSign decimalSign = DecimalSign::Point;
    std::size_t headerLines = 0;
    bool unitsLine = false;
    std::size_t commentLines = 0;
    ColumnPair columns;
    std::string cName; // empty where the header names no column
    std::string gName;
    std::size_t pairs = 0;
    std::size_t rowsLeftOut = 0; // rows whose C or G field is empty or not a number
    std::string cUnit = {};      // as the header gives them (ColumnUnit); empty where it does not
    std::string gUnit = {};
};

// The text for the data box that a file's text becomes.
struct ImportedText {
    std::string text;
    std::optional<ImportSummary> table; // none: the file's text went in as it was
};

// Asked which columns are C and G when a table holds more than two numeric columns, with a
// guess from the names; none cancels the import.
using ColumnQuestion =
    std::function<std::optional<ColumnPair>(const DelimitedTable& table, ColumnPair guess)>;

// The error that a calculation run's own reading of these data box lines (its clean-up and
// parsing) raises, tried on a copy that changes nothing of the program's state; none when the
// run reads them.
std::optional<std::string> DataReadingError(std::vector<std::string> lines);

// The data box's text for a data file's decoded text, called `name` in messages:
// - a text that a calculation run reads without an error of its reading goes in as it is,
//   byte for byte;
// - any other is read as a delimited table (see ReadDelimitedTable), and its two numeric
//   columns, or the two that `ask` chooses, become one "C G" line per row, each number as the
//   file writes it; a row whose C or G field is empty or not a number is left out.
// None when `ask` cancelled. A text without two numbers on a line, chosen columns without a
// pair of numbers, or more pairs than the 255 lines a run reads raise ProgramError with a
// message that names the file.
std::optional<ImportedText> ImportDataText(const std::string& text, const std::string& name,
                                           const ColumnQuestion& ask);

// The same with the columns named beforehand, as on a command line: the text is read as a
// table whatever it holds, and the request decides the columns even for two.
ImportedText ImportColumns(const std::string& text, const std::string& name,
                           const ColumnRequest& request);

} // namespace sorbix
