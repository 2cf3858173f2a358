/*
 * Finds the unit a table's header gives one column: its field of the units line first, then its
 * name when that field is missing or does not read as a unit. Each source is trimmed and freed of
 * enclosing brackets before ReadsAsUnit judges it.
 */
#include "column_units.h"

#include <string_view>

namespace sorbix {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view WithoutBrackets(std::string_view text) {
    // Only one matching pair is removed: "( mg/g )" gives "mg/g", while "(mg/g]" stays as it is.
    if (text.size() >= 2 && ((text.front() == '(' && text.back() == ')') ||
                             (text.front() == '[' && text.back() == ']')))
        return Trimmed(text.substr(1, text.size() - 2));
    return text;
}

// "мг/л", "mmol/g", "%", "ppm": one short word, so that "Ce, равновесная" names no unit.
bool ReadsAsUnit(std::string_view text) {
    constexpr std::size_t LongestUnit = 24; // bytes: twelve Cyrillic letters
    if (text.empty() || text.size() > LongestUnit || text.find(' ') != std::string_view::npos)
        return false;
    return text.find('/') != std::string_view::npos || text.find('%') != std::string_view::npos ||
           text == "ppm" || text == "ppb";
}

// The brackets that close the name, or what follows its last comma.
std::string_view UnitInName(std::string_view name) {
    if (name.ends_with(')') || name.ends_with(']')) {
        const char open = name.back() == ')' ? '(' : '[';
        // The last opening bracket of that kind starts the unit, so "C/(mg/l)" gives "mg/l";
        // without one, the comma rule below is tried.
        const std::size_t start = name.rfind(open);
        if (start != std::string_view::npos)
            return WithoutBrackets(name.substr(start));
    }
    const std::size_t comma = name.rfind(',');
    // A name like "p/p0" has neither brackets nor a comma, so it gives an empty unit rather than
    // being split.
    return comma == std::string_view::npos ? std::string_view() : Trimmed(name.substr(comma + 1));
}

} // namespace

std::string ColumnUnit(const DelimitedTable& table, std::size_t column) {
    if (column < table.units.size()) {
        const std::string_view unit = WithoutBrackets(Trimmed(table.units[column]));
        if (ReadsAsUnit(unit))
            return std::string(unit);
    }
    if (column >= table.names.size())
        return {};
    const std::string_view unit = UnitInName(Trimmed(table.names[column]));
    return ReadsAsUnit(unit) ? std::string(unit) : std::string();
}

} // namespace sorbix
