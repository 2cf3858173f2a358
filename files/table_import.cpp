#include "table_import.h"

#include "column_units.h"
#include "data_text.h"
#include "errors.h"
#include "state.h"
#include "text_lists.h"

#include <algorithm>

namespace sorbix {
namespace {

// What the user is told; %1 is the file's name, %2 and %3 columns as ColumnLabel names them.
constexpr MessageTemplate NoPairsMessage =
    SORBIX_TRANSLATABLE("TableImport", "В файле «%1» не найдено пар чисел");
constexpr MessageTemplate NoPairsInColumnsMessage =
    SORBIX_TRANSLATABLE("TableImport", "В столбцах %2 и %3 файла «%1» нет пар чисел");
constexpr MessageTemplate TooManyPairsMessage = SORBIX_TRANSLATABLE(
    "TableImport", "В файле «%1» больше %2 пар чисел, а расчет читает не больше %2 строк");

// The run's clean-up rewrites a line once for every comma and tab in it and sweeps all lines
// once for every leading space, so its work grows with the square of a line's length. A line of
// two numbers is far shorter than this; a longer line is read as a table, which is linear.
constexpr std::size_t LongestDataLine = 256;

// A run refuses a data box of more lines before it reads any ("Range check error"); a table of
// more pairs can never be run, and a box of 100,000 lines takes the text box a while to lay out.
constexpr std::size_t MostDataLines = 255;

// Whether a calculation run would read the text without an error of its reading.
bool ReadsAsData(std::string_view text) {
    std::vector<std::string> lines = SplitIntoLines(text);
    if (std::any_of(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.size() > LongestDataLine; }))
        return false;
    return !DataReadingError(std::move(lines));
}

DelimitedTable TableOf(const std::string& text, const std::string& name) {
    std::optional<DelimitedTable> table = ReadDelimitedTable(text);
    if (!table)
        throw ProgramError(NoPairsMessage, {name});
    return std::move(*table);
}

// The data box's lines are read with the comma as a decimal point everywhere but in a line's
// first character; a C that begins with its decimal comma gets a point there, the only change.
std::string FirstNumberOfALine(std::string number) {
    if (number.starts_with(','))
        number[0] = '.';
    return number;
}

ImportedText Converted(const DelimitedTable& table, ColumnPair columns, const std::string& name) {
    ImportSummary summary{table.delimiter,        table.decimalSign,     table.headerLines,
                          table.unitsLine,        table.commentLines,    columns,
                          table.names[columns.c], table.names[columns.g]};
    summary.cUnit = ColumnUnit(table, columns.c);
    summary.gUnit = ColumnUnit(table, columns.g);
    std::string text;
    for (const std::vector<std::string>& row : table.rows) {
        const bool taken = std::max(columns.c, columns.g) < row.size() &&
                           IsNumber(row[columns.c], table.decimalSign) &&
                           IsNumber(row[columns.g], table.decimalSign);
        if (!taken) {
            ++summary.rowsLeftOut;
            continue;
        }
        text += FirstNumberOfALine(row[columns.c]) + ' ' + row[columns.g] + '\n';
        ++summary.pairs;
    }
    if (summary.pairs == 0)
        throw ProgramError(NoPairsInColumnsMessage,
                           {name, ColumnLabel(table, columns.c), ColumnLabel(table, columns.g)});
    if (summary.pairs > MostDataLines)
        throw ProgramError(TooManyPairsMessage, {name, std::to_string(MostDataLines)});
    return {std::move(text), std::move(summary)};
}

} // namespace

std::optional<std::string> DataReadingError(std::vector<std::string> lines) {
    VectorLineList copy(std::move(lines));
    CalculationState state;
    StringList concentrations;
    StringList adsorptions;
    try {
        NormaliseDataText(copy);
        ReadDataPoints(state, copy, concentrations, adsorptions);
    } catch (const ProgramError& error) {
        return error.what();
    }
    return std::nullopt;
}

std::optional<ImportedText> ImportDataText(const std::string& text, const std::string& name,
                                           const ColumnQuestion& ask) {
    if (ReadsAsData(text))
        return ImportedText{text, std::nullopt};
    const DelimitedTable table = TableOf(text, name);
    const std::vector<std::size_t>& numeric = table.numericColumns;
    const std::optional<ColumnPair> columns =
        numeric.size() == 2 ? ColumnPair{numeric[0], numeric[1]} : ask(table, GuessColumns(table));
    if (!columns)
        return std::nullopt;
    return Converted(table, *columns, name);
}

ImportedText ImportColumns(const std::string& text, const std::string& name,
                           const ColumnRequest& request) {
    const DelimitedTable table = TableOf(text, name);
    return Converted(table, ResolveColumns(table, request, name), name);
}

} // namespace sorbix
