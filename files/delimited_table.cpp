#include "delimited_table.h"

#include "column_heading.h"
#include "text_lists.h"

#include <algorithm>
#include <array>

namespace sorbix {
namespace {

constexpr std::array AllDelimiters = {Delimiter::Tab, Delimiter::Semicolon, Delimiter::Comma,
                                      Delimiter::Spaces};

using Fields = std::vector<std::string>;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string WithoutSpacesAround(std::string field) {
    field.erase(std::min(field.size(), field.find_last_not_of(" \t") + 1));
    field.erase(0, std::min(field.size(), field.find_first_not_of(" \t")));
    return field;
}

char DelimiterCharacter(Delimiter delimiter) {
    switch (delimiter) {
    case Delimiter::Tab:
        return '\t';
    case Delimiter::Semicolon:
        return ';';
    case Delimiter::Comma:
        return ',';
    case Delimiter::Spaces:
        break;
    }
    return ' ';
}

// The fields of a line one after the other, each unquoted and without the spaces around it.
// RFC 4180 within one line: a field whose first character (after spaces) is a quote runs to the
// next lone quote, a doubled quote inside standing for one; what follows the closing quote up to
// the delimiter is kept as it is. Runs of spaces count as one delimiter, and spaces at the ends
// of the line make no empty fields.
class FieldReader {
public:
    FieldReader(std::string_view line, Delimiter delimiter)
        : line_(delimiter == Delimiter::Spaces ? Trimmed(line) : line), delimiter_(delimiter),
          separator_(DelimiterCharacter(delimiter)) {}

    bool HasMore() const { return !finished_; }

    std::string Next() {
        std::string field;
        bool quoted = false;
        while (position_ < line_.size()) {
            const char c = line_[position_++];
            if (quoted) {
                if (c != '"')
                    field += c;
                else if (position_ < line_.size() && line_[position_] == '"')
                    field += line_[position_++];
                else
                    quoted = false;
            } else if (c == separator_) {
                SkipRestOfSpaceRun();
                return WithoutSpacesAround(std::move(field));
            } else if (c == '"' && Trimmed(field).empty()) {
                quoted = true;
                field.clear();
            } else {
                field += c;
            }
        }
        finished_ = true;
        return WithoutSpacesAround(std::move(field));
    }

private:
    void SkipRestOfSpaceRun() {
        if (delimiter_ == Delimiter::Spaces)
            while (position_ < line_.size() && line_[position_] == ' ')
                ++position_;
    }

    std::string_view line_;
    Delimiter delimiter_;
    char separator_;
    std::size_t position_ = 0;
    bool finished_ = false;
};

Fields SplitFields(std::string_view line, Delimiter delimiter) {
    Fields fields;
    fields.reserve(static_cast<std::size_t>(
        std::count(line.begin(), line.end(), DelimiterCharacter(delimiter)) + 1));
    for (FieldReader reader(line, delimiter); reader.HasMore();)
        fields.push_back(reader.Next());
    return fields;
}

// A line without the delimiter is one field, which is no row of numbers; most lines are not
// even split for most delimiters.
bool MayHoldTwoFields(std::string_view line, Delimiter delimiter) {
    if (delimiter == Delimiter::Spaces)
        return Trimmed(line).find(' ') != std::string_view::npos;
    return line.find(DelimiterCharacter(delimiter)) != std::string_view::npos;
}

// A line of the text that holds something.
struct Line {
    std::string_view text;
    bool hash; // begins with "#": a comment, or a header line
};

std::vector<Line> LinesWithText(const std::vector<std::string>& lines) {
    std::vector<Line> kept;
    for (const std::string& line : lines)
        if (const std::string_view text = Trimmed(line); !text.empty())
            kept.push_back({line, text.front() == '#'});
    return kept;
}

// A line's fields that are numbers (with either decimal sign), and those that hold anything
// else.
struct FieldCount {
    std::size_t numbers = 0;
    std::size_t others = 0;
};

FieldCount CountFields(std::string_view line, Delimiter delimiter) {
    FieldCount count;
    if (!MayHoldTwoFields(line, delimiter))
        return count;
    for (FieldReader reader(line, delimiter); reader.HasMore();) {
        const std::string field = reader.Next();
        if (IsNumberWithEitherSign(field))
            ++count.numbers;
        else if (!field.empty())
            ++count.others;
    }
    return count;
}

// How well the text fits a delimiter: the lines of numbers, that hold two numbers at least,
// the numbers in them and their other fields.
struct Fit {
    Delimiter delimiter;
    std::size_t firstLineOfNumbers = 0;
    std::size_t linesOfNumbers = 0;
    std::size_t numbers = 0;
    std::size_t others = 0;

    bool BetterThan(const Fit& other) const {
        if (linesOfNumbers != other.linesOfNumbers)
            return linesOfNumbers > other.linesOfNumbers;
        if (numbers != other.numbers)
            return numbers > other.numbers;
        return others < other.others;
    }
};

Fit FitOf(Delimiter delimiter, const std::vector<Line>& lines) {
    Fit fit{delimiter, lines.size()};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (lines[index].hash)
            continue;
        const FieldCount count = CountFields(lines[index].text, delimiter);
        if (count.numbers < 2)
            continue;
        fit.firstLineOfNumbers = std::min(fit.firstLineOfNumbers, index);
        ++fit.linesOfNumbers;
        fit.numbers += count.numbers;
        fit.others += count.others;
    }
    return fit;
}

std::optional<Fit> BestFit(const std::vector<Line>& lines) {
    std::optional<Fit> best;
    for (const Delimiter delimiter : AllDelimiters) {
        const Fit fit = FitOf(delimiter, lines);
        if (fit.linesOfNumbers > 0 && (!best || fit.BetterThan(*best)))
            best = fit;
    }
    return best;
}

// The first line with numbers in two of the columns where most lines of two numbers hold them:
// a title such as "Mass 0.1 g, 298 K" above the names holds two numbers too, elsewhere. `split`
// holds the fields of the lines from the first with two numbers on, comments left empty.
std::size_t FirstRow(const std::vector<Fields>& split, std::size_t firstLineOfNumbers) {
    std::vector<std::vector<bool>> places(split.size());
    std::vector<std::size_t> numbersInColumn;
    std::size_t linesOfNumbers = 0;
    for (std::size_t index = firstLineOfNumbers; index < split.size(); ++index) {
        for (const std::string& field : split[index])
            places[index].push_back(IsNumberWithEitherSign(field));
        if (std::count(places[index].begin(), places[index].end(), true) < 2)
            continue;
        ++linesOfNumbers;
        numbersInColumn.resize(std::max(numbersInColumn.size(), places[index].size()));
        for (std::size_t column = 0; column < places[index].size(); ++column)
            numbersInColumn[column] += places[index][column];
    }
    for (std::size_t index = firstLineOfNumbers; index < split.size(); ++index) {
        std::size_t inColumnsOfNumbers = 0;
        const std::size_t columns = std::min(places[index].size(), numbersInColumn.size());
        for (std::size_t column = 0; column < columns; ++column)
            inColumnsOfNumbers +=
                places[index][column] && 2 * numbersInColumn[column] >= linesOfNumbers;
        if (inColumnsOfNumbers >= 2)
            return index;
    }
    return firstLineOfNumbers;
}

// The number of fields that most rows have.
std::size_t UsualWidth(const std::vector<Fields>& rows) {
    std::vector<std::size_t> rowsOfWidth;
    for (const Fields& row : rows) {
        rowsOfWidth.resize(std::max(rowsOfWidth.size(), row.size() + 1));
        ++rowsOfWidth[row.size()];
    }
    return static_cast<std::size_t>(std::max_element(rowsOfWidth.begin(), rowsOfWidth.end()) -
                                    rowsOfWidth.begin());
}

std::size_t FilledCount(const Fields& fields) {
    return static_cast<std::size_t>(std::count_if(
        fields.begin(), fields.end(), [](const std::string& field) { return !field.empty(); }));
}

// A spreadsheet's heading of a first column named "#" ("#;Ce;qe"), not a comment.
bool IsHeaderLineOfHashes(const Fields& fields, std::size_t rowWidth) {
    return fields.size() == rowWidth && FilledCount(fields) >= 2;
}

bool IsUnitsLine(const Fields& fields) {
    return FilledCount(fields) > 0 &&
           std::all_of(fields.begin(), fields.end(),
                       [](const std::string& field) { return field.empty() || IsUnit(field); });
}

// A line that names columns: two fields at least, not a title.
bool IsNamesLine(const Fields& fields) {
    return FilledCount(fields) >= 2;
}

void TakeHeader(DelimitedTable& table, const std::vector<Fields>& header) {
    table.headerLines = header.size();
    if (header.empty())
        return;
    table.unitsLine =
        header.size() >= 2 && IsUnitsLine(header.back()) && IsNamesLine(header[header.size() - 2]);
    table.names = header[header.size() - (table.unitsLine ? 2 : 1)];
    if (table.unitsLine)
        table.units = header.back();
}

// The comments and the header above the rows; the comments among the rows.
void TakeLinesAboveRows(DelimitedTable& table, const std::vector<Line>& lines,
                        std::size_t firstRow) {
    const std::size_t rowWidth = UsualWidth(table.rows);
    std::vector<Fields> header;
    for (std::size_t index = 0; index < firstRow; ++index) {
        Fields fields = SplitFields(lines[index].text, table.delimiter);
        if (lines[index].hash && !IsHeaderLineOfHashes(fields, rowWidth))
            ++table.commentLines;
        else
            header.push_back(std::move(fields));
    }
    table.commentLines += static_cast<std::size_t>(
        std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(firstRow), lines.end(),
                      [](const Line& line) { return line.hash; }));
    TakeHeader(table, header);
}

// Once for the whole table: a field that may read either way does not decide, nor does a
// minority of fields.
void DecideDecimalSign(DelimitedTable& table) {
    std::size_t points = 0;
    std::size_t commas = 0;
    std::string either;
    for (const Fields& row : table.rows) {
        for (const std::string& field : row) {
            const SignHint hint = HintOf(field);
            points += hint == SignHint::Point;
            commas += hint == SignHint::Comma;
            if (hint == SignHint::Either && either.empty())
                either = field;
        }
    }
    table.decimalSign = commas > points ? DecimalSign::Comma : DecimalSign::Point;
    if (points == 0 && commas == 0)
        table.undecidedNumber = either;
}

// One pass over the fields, so that a wide row among many short ones costs no more than its
// fields.
void FindNumericColumns(DelimitedTable& table) {
    std::vector<std::size_t> numbers(table.ColumnCount());
    std::vector<std::size_t> filled(table.ColumnCount());
    for (const Fields& row : table.rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::string& field = row[column];
            if (field.empty())
                continue;
            ++filled[column];
            const std::optional<std::string> number = DataBoxNumber(field, table.decimalSign);
            if (!number)
                continue;
            ++numbers[column];
            table.thousandsSeparated = table.thousandsSeparated || *number != field;
        }
    }
    // A column of text with a number here and there is none, unless it is needed for two.
    for (const bool mostlyNumbers : {true, false}) {
        table.numericColumns.clear();
        for (std::size_t column = 0; column < table.ColumnCount(); ++column)
            if (numbers[column] > 0 && (!mostlyNumbers || 2 * numbers[column] >= filled[column]))
                table.numericColumns.push_back(column);
        if (table.numericColumns.size() >= 2)
            return;
    }
}

} // namespace

std::optional<DelimitedTable> ReadDelimitedTable(std::string_view text) {
    return ReadDelimitedLines(SplitIntoLines(text));
}

std::optional<DelimitedTable> ReadDelimitedLines(const std::vector<std::string>& allLines) {
    const std::vector<Line> lines = LinesWithText(allLines);
    const std::optional<Fit> fit = BestFit(lines);
    if (!fit)
        return std::nullopt;

    DelimitedTable table;
    table.delimiter = fit->delimiter;
    std::vector<Fields> split(lines.size());
    for (std::size_t index = fit->firstLineOfNumbers; index < lines.size(); ++index)
        if (!lines[index].hash)
            split[index] = SplitFields(lines[index].text, table.delimiter);
    const std::size_t firstRow = FirstRow(split, fit->firstLineOfNumbers);
    for (std::size_t index = firstRow; index < lines.size(); ++index)
        if (!lines[index].hash)
            table.rows.push_back(std::move(split[index]));
    TakeLinesAboveRows(table, lines, firstRow);
    DecideDecimalSign(table);
    std::size_t columns = table.names.size();
    for (const Fields& row : table.rows)
        columns = std::max(columns, row.size());
    table.names.resize(columns);
    table.units.resize(columns);
    FindNumericColumns(table);
    return table;
}

} // namespace sorbix
