#pragma once

#include "number_field.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorbix {

// What separates the fields of a line: one character, or any run of spaces.
enum class Delimiter { Tab, Semicolon, Comma, Spaces };

// A text read as a table of columns, as instruments and spreadsheets write them.
struct DelimitedTable {
    Delimiter delimiter = Delimiter::Tab;
    DecimalSign decimalSign = DecimalSign::Point;
    // A number such as "1,000" whose comma may be a decimal sign or a thousands separator, where
    // no other number of the file tells which; empty when the decimal sign is decided.
    std::string undecidedNumber;
    // Whether a number of the rows separates its thousands ("1,000.5", "1 000,5").
    bool thousandsSeparated = false;
    std::size_t headerLines = 0;  // the leading lines that are no rows of numbers
    bool unitsLine = false;       // the last header line held units; the names stand above it
    std::size_t commentLines = 0; // lines that begin with "#" and are no header line
    // One per column, from the header's names line; empty where it names none.
    std::vector<std::string> names;
    // One per column, from the units line; empty where there is none.
    std::vector<std::string> units;
    // Every line from the first row of numbers on (comments and blank lines left out), as its
    // fields: unquoted, without the spaces around them, a row shorter than the widest as it is.
    std::vector<std::vector<std::string>> rows;
    // The columns whose fields are numbers in at least half of the rows that fill them (where
    // fewer than two are, those with a number at all), in their order, counted from 0.
    std::vector<std::size_t> numericColumns;

    std::size_t ColumnCount() const { return names.size(); }
};

// Reads the text (UTF-8, as decoded) as a delimited table, or gives none when no line of it
// holds two numbers.
// - The fields that are numbers decide, whatever text the other fields hold (sample names,
//   dates): the rows begin at the first line with two numbers, and the delimiter is the one
//   among tab, semicolon, comma and runs of spaces that makes the most such lines, then the
//   most numbers in them, then the fewest other fields, then the earlier of the list.
// - The decimal sign is decided once, from all numbers of the rows: the comma where more of
//   them have a decimal comma ("0,52") than a decimal point, else the point, with which a
//   comma followed by three digits separates thousands ("1,000.5"). Where "1,000" could be
//   either and nothing else tells, it is undecided.
// - The header is the lines above the rows. Its last line names the columns, unless it is a
//   line of units under a line of names. A line that begins with "#" is a comment, but for one
//   above the rows that has as many fields as they, two of them filled: a header line ("#;Ce;qe").
// - Fields may be quoted as RFC 4180 says ("1,5";"a ""b"""), within one line.
// - Lines are split as the data box splits its text.
// Its time grows linearly with the text.
std::optional<DelimitedTable> ReadDelimitedTable(std::string_view text);

// The same for a text's lines, split as the data box splits them.
std::optional<DelimitedTable> ReadDelimitedLines(const std::vector<std::string>& lines);

} // namespace sorbix
