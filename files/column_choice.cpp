/*
 * Decides which table columns hold C and G, either by guessing from the column names or from a
 * command-line request. Guessing reduces each name to a lower-case word with its unit cut off,
 * maps Cyrillic lookalike letters to Latin ones, and looks through the numeric columns in the
 * table's order. A request is parsed into two selectors, by number or by name, then resolved
 * against the table; a missing column, or the same column for both, throws ProgramError with a
 * translated message naming the file.
 */
#include "column_choice.h"

#include "column_heading.h"
#include "errors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

namespace sorbix {
namespace {

// What the user is told; %1 is the file's name, %2 a column as ColumnLabel names it.
constexpr MessageTemplate NoSuchColumnMessage =
    SORBIX_TRANSLATABLE("ColumnChoice", "В файле «%1» нет столбца %2");
// Its arguments come in the same order as NoSuchColumnMessage's, the file as %1 and the column as
// %2, even though the text names the column first.
constexpr MessageTemplate SameColumnMessage =
    SORBIX_TRANSLATABLE("ColumnChoice", "Для C и G выбран один и тот же столбец %2 файла «%1»");
// A column's name in a message, %1 standing for the name.
constexpr MessageTemplate ColumnNameForm = SORBIX_TRANSLATABLE("ColumnChoice", "«%1»");

// Lower case for the names' Latin and Cyrillic letters, in UTF-8; anything else stays. Written
// here because the standard library's case mapping depends on the process's locale, and the
// guess needs nothing beyond these two alphabets.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // Cyrillic capitals are two-byte UTF-8 sequences led by 0xD0; a byte of any other
        // multi-byte character is at least 0x80, so it never matches the Latin range.
        auto byte = [&](std::size_t at) { return static_cast<unsigned char>(lower[at]); };
        if (byte(i) >= 'A' && byte(i) <= 'Z') {
            lower[i] = static_cast<char>(byte(i) + ('a' - 'A'));
        } else if (byte(i) == 0xD0 && i + 1 < lower.size()) {
            const unsigned char second = byte(i + 1);
            if (second >= 0x90 && second <= 0x9F) { // А..П to а..п
                lower[i + 1] = static_cast<char>(second + 0x20);
            } else if (second >= 0xA0 && second <= 0xAF) { // Р..Я to р..я
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(second - 0x20);
            } else if (second == 0x81) { // Ё to ё
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(0x91);
            }
            // Skips the second byte so that it is not read again as a lead byte; lower-case
            // letters, led by 0xD1, pass unchanged.
            ++i;
        }
    }
    return lower;
}

// The Cyrillic letters that look like the Latin ones of the short names, as Russian keyboards
// type them: "Се" and "Ce" are the same name to the user.
std::string LatinLookalikes(std::string_view text) {
    // Only lower-case lookalikes are listed, so the text must already be lower case, as Word makes
    // it. "г" is not mapped, which is why NamesAdsorption tests it apart.
    constexpr std::array<std::pair<std::string_view, char>, 5> Lookalikes = {
        {{"а", 'a'}, {"с", 'c'}, {"е", 'e'}, {"р", 'p'}, {"о", 'o'}}};
    std::string latin;
    for (std::size_t at = 0; at < text.size();) {
        const auto lookalike =
            std::find_if(Lookalikes.begin(), Lookalikes.end(),
                         [&](const auto& pair) { return text.substr(at).starts_with(pair.first); });
        if (lookalike == Lookalikes.end()) {
            // A byte that starts no lookalike is copied as it is, so other UTF-8 characters pass
            // through byte by byte.
            latin += text[at++];
        } else {
            latin += lookalike->second;
            at += lookalike->first.size();
        }
    }
    return latin;
}

// The quantity's name without its unit, in lower case: "Ce, мг/л", "Ce (mg/l)" and "Ce/(mg/l)"
// are "ce".
std::string Word(std::string_view name) {
    const std::string lower = LowerCase(ReadHeading(name).name);
    // With no separator, find_first_of gives npos and the whole word is kept; "Ce_eq" becomes
    // "ce".
    return lower.substr(0, lower.find_first_of(" ,([_"));
}

bool IsAnyOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool StartsWithAnyOf(std::string_view word, std::initializer_list<std::string_view> starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [&](std::string_view start) { return word.starts_with(start); });
}

bool NamesConcentration(const std::string& name) {
    const std::string lower = LowerCase(name);
    // The test runs on the whole lower-cased name, unit included, so "C нач., мг/л" and "C
    // initial" are both rejected.
    if (lower.find("нач") != std::string::npos || lower.find("init") != std::string::npos)
        return false; // the initial concentration, not the equilibrium one
    const std::string word = Word(name);
    // Exact words are compared after the lookalike mapping, so a typed "Cр, мг/л" gives "cр", then
    // "cp", and matches; prefixes are compared as written.
    return IsAnyOf(LatinLookalikes(word), {"c", "ce", "cp", "ceq", "p/p0", "p/ps"}) ||
           StartsWithAnyOf(word, {"conc", "концентр"});
}

bool NamesAdsorption(const std::string& name) {
    const std::string word = Word(name);
    return IsAnyOf(LatinLookalikes(word), {"g", "q", "qe", "a", "ae"}) || IsAnyOf(word, {"г"}) ||
           StartsWithAnyOf(word, {"адсорб", "adsorb"});
}

std::optional<std::size_t> FirstNumericColumn(const DelimitedTable& table,
                                              const std::function<bool(std::size_t)>& wanted) {
    // Goes through numericColumns in their order and returns the first that wanted accepts, or
    // none when no column is accepted.
    for (const std::size_t column : table.numericColumns)
        if (wanted(column))
            return column;
    return std::nullopt;
}

std::optional<ColumnSelector> ParseSelector(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    // Any non-digit makes the text a name ("C2" is a name); number 0 is what marks a selector by
    // name.
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return ColumnSelector{0, std::string(text)};
    ColumnSelector selector;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), selector.number);
    // from_chars fails on a value too big for size_t; 0 is refused because columns are counted
    // from 1 and 0 means by name.
    if (error != std::errc() || selector.number == 0)
        return std::nullopt;
    return selector;
}

std::size_t ResolveColumn(const DelimitedTable& table, const ColumnSelector& selector,
                          const std::string& fileName) {
    if (selector.number == 0) {
        // The whole heading is tried first so that an exact match wins; otherwise "Ce" finds "Ce,
        // мг/л" through its name without the unit. Both comparisons are case-sensitive.
        auto named = std::find(table.names.begin(), table.names.end(), selector.name);
        if (named == table.names.end())
            named = std::find_if(table.names.begin(), table.names.end(), [&](const auto& name) {
                return ReadHeading(name).name == selector.name;
            });
        if (named == table.names.end())
            throw ProgramError(NoSuchColumnMessage,
                               {fileName, MessageValue(ColumnNameForm, selector.name)});
        return static_cast<std::size_t>(named - table.names.begin());
    }
    if (selector.number > table.ColumnCount())
        throw ProgramError(NoSuchColumnMessage, {fileName, std::to_string(selector.number)});
    // Counted from 0 here: a request for column 3 gives 2.
    return selector.number - 1;
}

} // namespace

// C is found before G, and G skips the column taken for C. For numeric columns named "№", "Ce" and
// "qe", C is 1 and G is 2. For names "x" and "y" neither is found; C falls back to the first
// numeric column, 0, and G to the first other one, 1. When a search finds nothing at all, value_or
// puts 0 for C and 1 for G.
ColumnPair GuessColumns(const DelimitedTable& table) {
    const auto name = [&](std::size_t column) { return table.names[column]; };
    std::optional<std::size_t> c = FirstNumericColumn(
        table, [&](std::size_t column) { return NamesConcentration(name(column)); });
    std::optional<std::size_t> g = FirstNumericColumn(
        table, [&](std::size_t column) { return column != c && NamesAdsorption(name(column)); });
    if (!c)
        c = FirstNumericColumn(table, [&](std::size_t column) { return column != g; });
    if (!g)
        g = FirstNumericColumn(table, [&](std::size_t column) { return column != c; });
    return {c.value_or(0), g.value_or(1)};
}

std::optional<ColumnRequest> ParseColumnRequest(std::string_view text) {
    const std::size_t comma = text.find(',');
    // Exactly one comma is needed: "1,2,3" gives none.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    const std::optional<ColumnSelector> c = ParseSelector(text.substr(0, comma));
    // Each side is trimmed on its own: " 2 , qe" gives column number 2 for C and the name "qe" for
    // G.
    const std::optional<ColumnSelector> g = ParseSelector(text.substr(comma + 1));
    if (!c || !g)
        return std::nullopt;
    return ColumnRequest{*c, *g};
}

ColumnPair ResolveColumns(const DelimitedTable& table, const ColumnRequest& request,
                          const std::string& fileName) {
    const ColumnPair columns{ResolveColumn(table, request.c, fileName),
                             ResolveColumn(table, request.g, fileName)};
    // Only checked once both are resolved, since "2" and "Ce" can name the same column.
    if (columns.c == columns.g)
        throw ProgramError(SameColumnMessage, {fileName, ColumnLabel(table, columns.c)});
    return columns;
}

MessageValue ColumnLabel(const DelimitedTable& table, std::size_t column) {
    const std::string& name = table.names[column];
    // An unnamed column is shown by its number counted from 1, so column 0 shows as "1".
    return name.empty() ? MessageValue(std::to_string(column + 1))
                        : MessageValue(ColumnNameForm, name);
}

} // namespace sorbix
