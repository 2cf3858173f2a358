/*
 * Splits a column heading into the quantity's name and its unit. NameAndUnit tries three forms in
 * turn: a bracketed part at the end, text after the last comma, and a single slash between a
 * symbol and a unit. The first two count only where the tail reads as a unit, so words that merely
 * qualify a name stay in it, and anything else leaves the whole heading as the name. ReadHeading
 * trims the heading and lets a separate non-empty units field replace the unit found.
 */
#include "column_heading.h"

#include <algorithm>
#include <array>
#include <optional>

namespace sorbix {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool IsBracketed(std::string_view text) {
    return text.size() >= 2 && ((text.starts_with('(') && text.ends_with(')')) ||
                                (text.starts_with('[') && text.ends_with(']')));
}

std::string_view Unbracketed(std::string_view text) {
    return IsBracketed(text) ? Trimmed(text.substr(1, text.size() - 2)) : text;
}

std::size_t CharacterCount(std::string_view utf8) {
    // Counts the bytes that are not UTF-8 continuation bytes, 10xxxxxx: "мг/г" is 7 bytes and 4
    // characters.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::size_t FirstCharacterLength(std::string_view utf8) {
    std::size_t length = 1;
    // On empty text this still returns 1, and substr then gives an empty letter.
    while (length < utf8.size() && (utf8[length] & 0xC0) == 0x80)
        ++length;
    return length;
}

// Where the bracketed part that ends the heading opens, its inner brackets matched.
std::optional<std::size_t> TrailingBracketsStart(std::string_view heading) {
    if (heading.empty() || (heading.back() != ')' && heading.back() != ']'))
        return std::nullopt;
    const char close = heading.back();
    const char open = close == ')' ? '(' : '[';
    int depth = 0;
    // Scans backwards counting only the same kind of bracket, and returns the opening one that
    // brings the depth back to zero: in "Ce (mg/(l))" that is the bracket at 3. Unbalanced text
    // gives none.
    for (std::size_t at = heading.size(); at-- > 0;) {
        if (heading[at] == close)
            ++depth;
        else if (heading[at] == open && --depth == 0)
            return at;
    }
    return std::nullopt;
}

// "p/p0", "P/Ps", "C/C0", "p/p°": the second part is the first's letter in a reference state.
bool IsRatio(std::string_view numerator, std::string_view denominator) {
    constexpr std::array<std::string_view, 7> ReferenceMarks = {"0", "₀", "°",  "o",
                                                                "s", "ₛ", "sat"};
    const std::string_view letter = numerator.substr(0, FirstCharacterLength(numerator));
    // The denominator must be exactly the numerator's first character followed by one mark: "p/p0"
    // and "C/C0" match, "n/mmol" and "P/p0" do not.
    return denominator.starts_with(letter) &&
           std::find(ReferenceMarks.begin(), ReferenceMarks.end(),
                     denominator.substr(letter.size())) != ReferenceMarks.end();
}

// "n/mmol", "V/cm3": a symbol over its unit, with no other slash to make it ambiguous.
std::optional<ColumnHeading> SymbolOverUnit(std::string_view heading) {
    const std::size_t slash = heading.find('/');
    if (slash == std::string_view::npos || heading.find('/', slash + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view symbol = Trimmed(heading.substr(0, slash));
    const std::string_view unit = Trimmed(heading.substr(slash + 1));
    // Setting 0x20 folds ASCII capitals to lower case; a byte of 0x80 or more, such as a Cyrillic
    // lead byte, counts as a letter, and an empty symbol gives 0, which does not.
    const auto lower = static_cast<unsigned char>(symbol.empty() ? 0 : symbol[0] | 0x20);
    const bool startsWithALetter = lower >= 0x80 || (lower >= 'a' && lower <= 'z');
    // Ratios are refused so that "p/p0" stays whole as the name that column choice looks for.
    if (!startsWithALetter || unit.empty() || symbol.find(' ') != std::string_view::npos ||
        IsRatio(symbol, unit))
        return std::nullopt;
    return ColumnHeading{std::string(symbol), std::string(unit)};
}

// "мг/г", "%", "mmol g-1", "ppm", "mM": what reads as a unit after a name, so that the words of
// "Концентрация, равновесная" or "Адсорбция (опыт 2)" stay part of the name.
bool ReadsAsUnit(std::string_view text) {
    constexpr std::size_t LongestUnit = 16;
    constexpr std::size_t LongestPlainSymbol = 4; // "ppm", "kPa", "мМ"
    const std::size_t length = CharacterCount(text);
    if (length == 0 || length > LongestUnit)
        return false;
    const bool hasPower = std::adjacent_find(text.begin(), text.end(), [](char a, char b) {
                              return a == '-' && b >= '0' && b <= '9';
                          }) != text.end();
    // A slash, percent, degree or superscript minus, or a hyphen before a digit as in "g-1", makes
    // a unit; failing those, a spaceless text of at most four characters does. "опыт 2" (six
    // characters, with a space) fails, so "Адсорбция (опыт 2)" keeps its brackets in the name.
    return text.find_first_of("/%") != std::string_view::npos ||
           text.find("°") != std::string_view::npos || text.find("⁻") != std::string_view::npos ||
           hasPower || (length <= LongestPlainSymbol && text.find(' ') == std::string_view::npos);
}

ColumnHeading NameAndUnit(std::string_view heading) {
    if (const std::optional<std::size_t> open = TrailingBracketsStart(heading)) {
        std::string_view name = Trimmed(heading.substr(0, *open));
        // A comma or slash before the brackets is dropped: "Ce, (mg/l)" and "q/(mg/g)" give "Ce"
        // and "q".
        if (name.ends_with(',') || name.ends_with('/'))
            name = Trimmed(name.substr(0, name.size() - 1));
        const std::string_view unit = Unbracketed(heading.substr(*open));
        // An empty name refuses the split, so a heading of only "(mg/l)" stays whole as the name.
        if (!name.empty() && ReadsAsUnit(unit))
            return {std::string(name), std::string(unit)};
    }
    // The last comma is used: "C, eq, мг/л" gives the name "C, eq" and the unit "мг/л".
    if (const std::size_t comma = heading.rfind(','); comma != std::string_view::npos) {
        const std::string_view name = Trimmed(heading.substr(0, comma));
        const std::string_view unit = Trimmed(heading.substr(comma + 1));
        if (!name.empty() && ReadsAsUnit(unit))
            return {std::string(name), std::string(unit)};
    }
    if (const std::optional<ColumnHeading> symbol = SymbolOverUnit(heading))
        return *symbol;
    return {std::string(heading), ""};
}

} // namespace

ColumnHeading ReadHeading(std::string_view heading, std::string_view unitsField) {
    ColumnHeading read = NameAndUnit(Trimmed(heading));
    if (const std::string_view unit = Unbracketed(Trimmed(unitsField)); !unit.empty())
        read.unit = std::string(unit);
    return read;
}

bool IsUnit(std::string_view field) {
    // Stricter than ReadsAsUnit: outside brackets a field of at most 12 characters with no space
    // or opening bracket needs a slash, percent or degree, so "ppm" alone is not a units field.
    if (IsBracketed(field))
        return true;
    return CharacterCount(field) <= 12 && field.find_first_of(" ([") == std::string_view::npos &&
           (field.find('/') != std::string_view::npos ||
            field.find('%') != std::string_view::npos || field.find("°") != std::string_view::npos);
}

} // namespace sorbix
