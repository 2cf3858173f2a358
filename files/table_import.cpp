#include "table_import.h"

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
// %2 is a number of the file, as it writes it.
constexpr MessageTemplate UndecidedCommaMessage = SORBIX_TRANSLATABLE(
    "TableImport", "В файле «%1» запятая в числах вида «%2» может быть и десятичным знаком, и "
                   "разделителем тысяч: сохраните таблицу без разделителей тысяч или с "
                   "десятичной точкой");

// The run's clean-up rewrites a line once for every comma and tab in it and sweeps all lines
// once for every leading space, so its work grows with the square of a line's length. A line of
// two numbers is far shorter than this; a longer line is read as a table, which is linear.
constexpr std::size_t LongestDataLine = 256;

// A run refuses a data box of more lines before it reads any ("Range check error"); a table of
// more pairs can never be run, and a box of 100,000 lines takes the text box a while to lay out.
constexpr std::size_t MostDataLines = 255;

// A run stops at once on a data box of more lines: their indexes are bytes.
constexpr std::size_t MostBoxLines = 256;

// Whether a calculation run would read the text's lines without an error of its reading.
bool ReadsAsData(const std::vector<std::string>& lines) {
    if (lines.size() > MostBoxLines ||
        std::any_of(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.size() > LongestDataLine; }))
        return false;
    return !DataReadingError(lines);
}

// A table whose numbers the run would read otherwise than the file means them.
bool SeparatesThousands(const std::optional<DelimitedTable>& table) {
    return table && (table->thousandsSeparated || !table->undecidedNumber.empty());
}

const DelimitedTable& TableOf(const std::optional<DelimitedTable>& table, const std::string& name) {
    if (!table)
        throw ProgramError(NoPairsMessage, {name});
    if (!table->undecidedNumber.empty())
        throw ProgramError(UndecidedCommaMessage, {name, table->undecidedNumber});
    return *table;
}

// The data box's lines are read with the comma as a decimal point everywhere but in a line's
// first character; a C that begins with its decimal comma gets a point there, the only change.
std::string FirstNumberOfALine(std::string number) {
    if (number.starts_with(','))
        number[0] = '.';
    return number;
}

// A row's number in a column, as the data box takes it; none where the row has none there.
std::optional<std::string> NumberIn(const std::vector<std::string>& row, std::size_t column,
                                    DecimalSign sign) {
    return column < row.size() ? DataBoxNumber(row[column], sign) : std::nullopt;
}

ImportSummary SummaryOf(const DelimitedTable& table, ColumnPair columns) {
    ImportSummary summary;
    summary.delimiter = table.delimiter;
    summary.decimalSign = table.decimalSign;
    summary.headerLines = table.headerLines;
    summary.unitsLine = table.unitsLine;
    summary.commentLines = table.commentLines;
    summary.columns = columns;
    summary.cName = table.names[columns.c];
    summary.gName = table.names[columns.g];
    summary.cHeading = ReadHeading(table.names[columns.c], table.units[columns.c]);
    summary.gHeading = ReadHeading(table.names[columns.g], table.units[columns.g]);
    return summary;
}

ImportedText Converted(const DelimitedTable& table, ColumnPair columns, const std::string& name) {
    ImportSummary summary = SummaryOf(table, columns);
    std::string text;
    for (const std::vector<std::string>& row : table.rows) {
        const std::optional<std::string> c = NumberIn(row, columns.c, table.decimalSign);
        const std::optional<std::string> g = NumberIn(row, columns.g, table.decimalSign);
        if (!c || !g) {
            ++summary.rowsLeftOut;
            continue;
        }
        text += FirstNumberOfALine(*c) + ' ' + *g + '\n';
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
    const std::vector<std::string> lines = SplitIntoLines(text);
    const std::optional<DelimitedTable> read = ReadDelimitedLines(lines);
    if (!SeparatesThousands(read) && ReadsAsData(lines))
        return ImportedText{text, std::nullopt};
    const DelimitedTable& table = TableOf(read, name);
    if (table.numericColumns.size() < 2) // the decimal sign left too few numbers
        throw ProgramError(NoPairsMessage, {name});
    const bool twoColumns = table.numericColumns.size() == 2;
    const std::optional<ColumnPair> columns =
        twoColumns ? GuessColumns(table) : ask(table, GuessColumns(table));
    if (!columns)
        return std::nullopt;
    ImportedText imported = Converted(table, *columns, name);
    imported.table->swappedByNames = twoColumns && columns->c > columns->g;
    return imported;
}

ImportedText ImportColumns(const std::string& text, const std::string& name,
                           const ColumnRequest& request) {
    const std::optional<DelimitedTable> read = ReadDelimitedTable(text);
    const DelimitedTable& table = TableOf(read, name);
    return Converted(table, ResolveColumns(table, request, name), name);
}

} // namespace sorbix
