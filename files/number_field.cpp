/*
 * Turns a field into the number the data box takes under a given decimal sign. Thousands grouped
 * by a no-break space go first, then, with the point, comma groups, and what remains must pass
 * ReadNumber, commas becoming points under the comma sign. The other functions ask whether that
 * succeeds under one sign or both.
 */
#include "number_field.h"

#include "parse_number.h"

#include <algorithm>

namespace sorbix {
namespace {

constexpr std::string_view NoBreakSpace = "\xC2\xA0";
constexpr std::string_view NarrowNoBreakSpace = "\xE2\x80\xAF";

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::size_t DigitsAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    return end - at;
}

// The field without the separators of its integer part's thousands, if that part is grouped
// with `separator`.
std::optional<std::string> Ungrouped(std::string_view field, std::string_view separator) {
    std::size_t at = field.starts_with('+') || field.starts_with('-') ? 1 : 0;
    const std::size_t head = DigitsAt(field, at);
    // The first group is one to three digits and not "0", so "0,125" is never read as grouped
    // thousands.
    if (head == 0 || head > 3 || field[at] == '0')
        return std::nullopt;
    at += head;
    std::string number(field.substr(0, at));
    bool grouped = false;
    // Each further group needs exactly three digits before a non-digit: "1,000.5" becomes "1000"
    // and then "1000.5", while "1,5" or "1,0000" stop at once and give none.
    while (field.substr(at).starts_with(separator) && DigitsAt(field, at + separator.size()) == 3) {
        number += field.substr(at + separator.size(), 3);
        at += separator.size() + 3;
        grouped = true;
    }
    if (!grouped)
        return std::nullopt;
    return number += field.substr(at);
}

// Thousands separated by spaces that are no field delimiter, whatever the decimal sign.
std::optional<std::string> WithoutSpaceGroups(std::string_view field) {
    // Only the first space kind found is removed; a field that holds such a space but is not
    // grouped by it is no number, and one with neither is passed on unchanged.
    for (const std::string_view space : {NoBreakSpace, NarrowNoBreakSpace})
        if (Holds(field, space))
            return Ungrouped(field, space);
    return std::string(field);
}

bool ReadsAsNumber(const std::string& text, DecimalSign sign) {
    if (sign == DecimalSign::Point || !Holds(text, ","))
        return ReadNumber(text).has_value();
    std::string withPoint = text;
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    return ReadNumber(withPoint).has_value();
}

} // namespace

std::optional<std::string> DataBoxNumber(std::string_view field, DecimalSign sign) {
    if (field.empty())
        return std::nullopt;
    std::optional<std::string> number = WithoutSpaceGroups(field);
    if (number && sign == DecimalSign::Point && Holds(*number, ","))
        number = Ungrouped(*number, ",");
    if (!number || !ReadsAsNumber(*number, sign))
        return std::nullopt;
    return number;
}

bool IsNumber(std::string_view field, DecimalSign sign) {
    return DataBoxNumber(field, sign).has_value();
}

bool IsNumberWithEitherSign(std::string_view field) {
    return IsNumber(field, DecimalSign::Comma) ||
           (Holds(field, ",") && IsNumber(field, DecimalSign::Point));
}

SignHint HintOf(std::string_view field) {
    // Without a comma both signs give the same reading, so one call decides, and a point in the
    // field is all that tells Point from Neither.
    if (!Holds(field, ",")) { // read alike with either sign
        if (!IsNumber(field, DecimalSign::Point))
            return SignHint::None;
        return Holds(field, ".") ? SignHint::Point : SignHint::Neither;
    }
    const bool withPoint = IsNumber(field, DecimalSign::Point);
    const bool withComma = IsNumber(field, DecimalSign::Comma);
    if (withPoint && withComma)
        return SignHint::Either;
    if (withPoint)
        return SignHint::Point;
    return withComma ? SignHint::Comma : SignHint::None;
}

} // namespace sorbix
