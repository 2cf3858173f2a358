#include "delimited_table.h"

#include "parse_number.h"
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

bool IsSkipped(std::string_view line) {
    return Trimmed(line).empty() || Trimmed(line).front() == '#';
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
                return std::string(Trimmed(field));
            } else if (c == '"' && Trimmed(field).empty()) {
                quoted = true;
                field.clear();
            } else {
                field += c;
            }
        }
        finished_ = true;
        return std::string(Trimmed(field));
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
    for (FieldReader reader(line, delimiter); reader.HasMore();)
        fields.push_back(reader.Next());
    return fields;
}

// While the delimiter is being chosen the decimal sign is not known yet: with a delimiter other
// than the comma, a field with a decimal comma is a number too.
DecimalSign SignsAllowedWith(Delimiter delimiter) {
    return delimiter == Delimiter::Comma ? DecimalSign::Point : DecimalSign::Comma;
}

// A line without the delimiter is one field, which is no numeric row; most lines are not
// even split for most delimiters.
bool MayBeNumericRow(std::string_view line, Delimiter delimiter) {
    if (delimiter == Delimiter::Spaces)
        return Trimmed(line).find(' ') != std::string_view::npos;
    return line.find(DelimiterCharacter(delimiter)) != std::string_view::npos;
}

// A numeric row: its fields are numbers or empty, two numbers at least. The fields are read
// only up to the first that is neither.
bool IsNumericLine(std::string_view line, Delimiter delimiter) {
    if (!MayBeNumericRow(line, delimiter))
        return false;
    const DecimalSign sign = SignsAllowedWith(delimiter);
    std::size_t numbers = 0;
    for (FieldReader reader(line, delimiter); reader.HasMore();) {
        const std::string field = reader.Next();
        if (field.empty())
            continue;
        if (!IsNumber(field, sign))
            return false;
        ++numbers;
    }
    return numbers >= 2;
}

// How well the data fits a delimiter: the line where its numeric rows begin, and how many of
// the lines from there on are numeric rows.
struct Fit {
    Delimiter delimiter;
    std::size_t firstNumericRow = 0;
    std::size_t numericRows = 0;
};

Fit FitOf(Delimiter delimiter, const std::vector<std::string_view>& lines) {
    Fit fit{delimiter, lines.size(), 0};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (!IsNumericLine(lines[index], delimiter))
            continue;
        fit.firstNumericRow = std::min(fit.firstNumericRow, index);
        ++fit.numericRows;
    }
    return fit;
}

// The data decides: the most numeric rows, the earlier delimiter of the list on a tie.
std::optional<Fit> BestFit(const std::vector<std::string_view>& lines) {
    std::optional<Fit> best;
    for (const Delimiter delimiter : AllDelimiters) {
        const Fit fit = FitOf(delimiter, lines);
        if (fit.numericRows > 0 && (!best || fit.numericRows > best->numericRows))
            best = fit;
    }
    return best;
}

DecimalSign SignOfTheData(const std::vector<Fields>& rows, Delimiter delimiter) {
    if (delimiter == Delimiter::Comma)
        return DecimalSign::Point;
    for (const Fields& row : rows)
        for (const std::string& field : row)
            if (field.find(',') != std::string::npos && IsNumber(field, DecimalSign::Comma))
                return DecimalSign::Comma;
    return DecimalSign::Point;
}

std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A unit such as "(мг/л)", "[mmol/g]", "ммоль/г" or "%": in brackets, or one short word made of a
// ratio, a percentage or degrees. "C, мг/л" or "C/(mg/l)" name a quantity, not a unit.
bool IsUnit(std::string_view field) {
    if ((field.starts_with('(') && field.ends_with(')')) ||
        (field.starts_with('[') && field.ends_with(']')))
        return true;
    return CharacterCount(field) <= 12 && field.find_first_of(" ([") == std::string_view::npos &&
           (field.find('/') != std::string_view::npos ||
            field.find('%') != std::string_view::npos || field.find("°") != std::string_view::npos);
}

bool IsUnitsLine(const Fields& fields) {
    bool anyUnit = false;
    for (const std::string& field : fields) {
        if (field.empty())
            continue;
        if (!IsUnit(field))
            return false;
        anyUnit = true;
    }
    return anyUnit;
}

void TakeHeader(DelimitedTable& table, const std::vector<Fields>& header) {
    table.headerLines = header.size();
    if (header.empty())
        return;
    table.unitsLine = header.size() >= 2 && IsUnitsLine(header.back());
    table.names = header[header.size() - (table.unitsLine ? 2 : 1)];
    if (table.unitsLine)
        table.units = header.back();
}

void FindNumericColumns(DelimitedTable& table) {
    for (std::size_t column = 0; column < table.ColumnCount(); ++column) {
        const bool numeric =
            std::any_of(table.rows.begin(), table.rows.end(), [&](const Fields& row) {
                return column < row.size() && IsNumber(row[column], table.decimalSign);
            });
        if (numeric)
            table.numericColumns.push_back(column);
    }
}

} // namespace

std::optional<DelimitedTable> ReadDelimitedTable(std::string_view text) {
    const std::vector<std::string> allLines = SplitIntoLines(text);
    std::vector<std::string_view> lines;
    std::size_t commentLines = 0;
    for (const std::string& line : allLines) {
        if (!IsSkipped(line))
            lines.push_back(line);
        else if (!Trimmed(line).empty())
            ++commentLines;
    }
    const std::optional<Fit> fit = BestFit(lines);
    if (!fit)
        return std::nullopt;

    DelimitedTable table;
    table.delimiter = fit->delimiter;
    table.commentLines = commentLines;
    std::vector<Fields> header;
    for (std::size_t index = 0; index < fit->firstNumericRow; ++index)
        header.push_back(SplitFields(lines[index], table.delimiter));
    TakeHeader(table, header);
    for (std::size_t index = fit->firstNumericRow; index < lines.size(); ++index)
        table.rows.push_back(SplitFields(lines[index], table.delimiter));
    table.decimalSign = SignOfTheData(table.rows, table.delimiter);
    std::size_t columns = table.names.size();
    for (const Fields& row : table.rows)
        columns = std::max(columns, row.size());
    table.names.resize(columns);
    FindNumericColumns(table);
    return table;
}

// With the decimal comma every comma reads as a point, which the run's clean-up makes of it;
// with the point a comma is no part of a number.
bool IsNumber(std::string_view field, DecimalSign sign) {
    if (field.empty())
        return false;
    std::string text(field);
    if (sign == DecimalSign::Comma)
        std::replace(text.begin(), text.end(), ',', '.');
    else if (text.find(',') != std::string::npos)
        return false;
    return ReadNumber(text).has_value();
}

} // namespace sorbix
