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

// RFC 4180 within one line: a field whose first character (after spaces) is a quote runs to the
// next lone quote, a doubled quote inside standing for one; what follows the closing quote up to
// the delimiter is kept as it is. Runs of spaces count as one delimiter, and spaces at the ends
// of the line make no empty fields.
Fields SplitFields(std::string_view line, Delimiter delimiter) {
    const char separator = DelimiterCharacter(delimiter);
    if (delimiter == Delimiter::Spaces)
        line = Trimmed(line);
    Fields fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                field += line[++i];
            else
                quoted = false;
        } else if (c == separator) {
            fields.emplace_back(Trimmed(field));
            field.clear();
            if (delimiter == Delimiter::Spaces)
                while (i + 1 < line.size() && line[i + 1] == ' ')
                    ++i;
        } else if (c == '"' && Trimmed(field).empty()) {
            quoted = true;
            field.clear();
        } else {
            field += c;
        }
    }
    fields.emplace_back(Trimmed(field));
    return fields;
}

// While the delimiter is being chosen the decimal sign is not known yet: with a delimiter other
// than the comma, a field with a decimal comma is a number too.
DecimalSign SignsAllowedWith(Delimiter delimiter) {
    return delimiter == Delimiter::Comma ? DecimalSign::Point : DecimalSign::Comma;
}

bool IsNumericRow(const Fields& fields, DecimalSign sign) {
    std::size_t numbers = 0;
    for (const std::string& field : fields) {
        if (field.empty())
            continue;
        if (!IsNumber(field, sign))
            return false;
        ++numbers;
    }
    return numbers >= 2;
}

// The lines of the text split by one delimiter, and how well the data fits it.
struct Reading {
    Delimiter delimiter;
    std::vector<Fields> lines;
    std::size_t firstNumericRow = 0;
    std::size_t numericRows = 0;
};

Reading ReadWith(Delimiter delimiter, const std::vector<std::string_view>& lines) {
    Reading reading{delimiter, {}, lines.size(), 0};
    const DecimalSign sign = SignsAllowedWith(delimiter);
    for (const std::string_view line : lines) {
        reading.lines.push_back(SplitFields(line, delimiter));
        if (!IsNumericRow(reading.lines.back(), sign))
            continue;
        reading.firstNumericRow = std::min(reading.firstNumericRow, reading.lines.size() - 1);
        ++reading.numericRows;
    }
    return reading;
}

// The data decides: the most numeric rows, the earlier delimiter of the list on a tie.
std::optional<Reading> BestReading(const std::vector<std::string_view>& lines) {
    std::optional<Reading> best;
    for (const Delimiter delimiter : AllDelimiters) {
        Reading reading = ReadWith(delimiter, lines);
        if (reading.numericRows > 0 && (!best || reading.numericRows > best->numericRows))
            best = std::move(reading);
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
    std::optional<Reading> reading = BestReading(lines);
    if (!reading)
        return std::nullopt;

    DelimitedTable table;
    table.delimiter = reading->delimiter;
    table.commentLines = commentLines;
    const auto firstRow =
        reading->lines.begin() + static_cast<std::ptrdiff_t>(reading->firstNumericRow);
    TakeHeader(table, std::vector<Fields>(reading->lines.begin(), firstRow));
    table.rows.assign(std::make_move_iterator(firstRow),
                      std::make_move_iterator(reading->lines.end()));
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
