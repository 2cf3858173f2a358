#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorbix {

// What separates the fields of a line: one character, or any run of spaces.
enum class Delimiter { Tab, Semicolon, Comma, Spaces };

enum class DecimalSign { Point, Comma };

// A text read as a table of columns, as instruments and spreadsheets write them.
struct DelimitedTable {
    Delimiter delimiter = Delimiter::Tab;
    DecimalSign decimalSign = DecimalSign::Point;
    std::size_t headerLines = 0;  // the leading lines that are no numeric rows
    bool unitsLine = false;       // the last header line held units; the names stand above it
    std::size_t commentLines = 0; // lines that begin with "#", wherever they stand
    // One per column, from the header's names line; empty where it names none.
    std::vector<std::string> names;
    // The units line's fields, one per column where there is one; none without it.
    std::vector<std::string> units;
    // Every line from the first numeric row on (comments and blank lines left out), as its
    // fields: unquoted, without the spaces around them, a row shorter than the widest as it is.
    std::vector<std::vector<std::string>> rows;
    // The columns that hold a number in at least one row, in their order (counted from 0).
    std::vector<std::size_t> numericColumns;

    std::size_t ColumnCount() const { return names.size(); }
};

// Reads the text (UTF-8, as decoded) as a delimited table, or gives none when no line of it
// holds two numbers.
// - A numeric row is a line whose fields are all numbers or empty, two of them at least.
// - The delimiter is the one among tab, semicolon, comma and runs of spaces that makes the most
//   lines from the first numeric row on numeric rows (so it holds for the data rows as a whole,
//   not for one line), in that order when two make as many.
// - The decimal sign is the comma when a number of the data holds one (never with the comma as
//   the delimiter), else the point.
// - Fields may be quoted as RFC 4180 says ("1,5";"a ""b"""), within one line.
// - Lines are split as the data box splits its text.
std::optional<DelimitedTable> ReadDelimitedTable(std::string_view text);

// Whether a field is a number that the data box reads, with the table's decimal sign.
bool IsNumber(std::string_view field, DecimalSign sign);

} // namespace sorbix
