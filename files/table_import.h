#pragma once

#include "column_choice.h"
#include "column_heading.h"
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
    std::size_t headerLines = 0;  // the lines above the rows: names, units, titles
    bool unitsLine = false;       // the last header line gave the columns' units
    std::size_t commentLines = 0; // lines that begin with "#", passed over
    ColumnPair columns;           // the columns of C and G, counted from 0
    std::string cName;            // the C column's heading as written; empty where none
    std::string gName;            // the G column's heading as written; empty where none
    std::size_t pairs = 0;        // the rows that gave a pair, one data box line each
    std::size_t rowsLeftOut = 0;  // rows whose C or G field is empty or not a number
    bool swappedByNames = false;  // the names put C right of G, against the file's order
    ColumnHeading cHeading;       // what the header says of C: its name and unit
    ColumnHeading gHeading;       // what the header says of G: its name and unit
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
//   unless it separates thousands ("0.5 1,000"), which the run would read as decimal commas;
// - any other is read as a delimited table (see ReadDelimitedTable), and its two numeric
//   columns (taken as their names say, else in the file's order), or the two that `ask`
//   chooses, become one "C G" line per row, each number as the file writes it but for its
//   thousands separators; a row whose C or G field is empty or not a number is left out.
// None when `ask` cancelled. A text without two numbers on a line, one whose decimal sign it
// cannot tell ("1,000" alone), chosen columns without a pair of numbers, or more pairs than the
// 255 lines a run reads raise ProgramError with a message that names the file.
std::optional<ImportedText> ImportDataText(const std::string& text, const std::string& name,
                                           const ColumnQuestion& ask);

// The same with the columns named beforehand, as on a command line: the text is read as a
// table whatever it holds, and the request decides the columns even for two.
ImportedText ImportColumns(const std::string& text, const std::string& name,
                           const ColumnRequest& request);

} // namespace sorbix
