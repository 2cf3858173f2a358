/*
 * Finds which data box line a run's data error belongs to, using only the error's message. A
 * list-index message picks the first line that does not split into two columns. An invalid-number
 * message takes the quoted text out and picks the first line that has that text as a column. Any
 * other message gives no line.
 */
#include "data_error_line.h"

#include "data_text.h"

#include <functional>
#include <string_view>

namespace sorbix {
namespace {

// How the run words the two errors of a line, as errors.cpp raises them.
constexpr std::string_view ListIndexStart = "List index out of bounds (";
constexpr std::string_view InvalidNumberStart = "'";
constexpr std::string_view InvalidNumberEnd = "' is not a valid floating point value";

std::optional<int> FirstLine(const LineList& lines,
                             const std::function<bool(const std::string&)>& wanted) {
    for (int i = 0; i < lines.Count(); ++i)
        if (wanted(lines.Get(i)))
            return i;
    return std::nullopt;
}

std::string WithoutLeadingSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A line that does not split never matches. The second column is compared without its leading
// spaces.
bool HasColumnText(const std::string& line, const std::string& text) {
    const std::optional<std::size_t> space = SplittingSpace(line);
    return space &&
           (line.substr(0, *space) == text || WithoutLeadingSpaces(line.substr(*space)) == text);
}

std::optional<std::string> InvalidNumberText(std::string_view message) {
    // The size check keeps the opening quote from also being the closing one. Example: "'x' is not
    // a valid floating point value" gives "x", while "' is not a valid floating point value" alone
    // is rejected.
    if (message.size() < InvalidNumberStart.size() + InvalidNumberEnd.size() ||
        !message.starts_with(InvalidNumberStart) || !message.ends_with(InvalidNumberEnd))
        return std::nullopt;
    message.remove_prefix(InvalidNumberStart.size());
    message.remove_suffix(InvalidNumberEnd.size());
    return std::string(message);
}

} // namespace

std::optional<int> LineOfDataError(const LineList& lines, const std::string& message) {
    if (message.starts_with(ListIndexStart))
        return FirstLine(lines, [](const std::string& line) { return !SplittingSpace(line); });
    if (const std::optional<std::string> text = InvalidNumberText(message))
        return FirstLine(lines,
                         [&](const std::string& line) { return HasColumnText(line, *text); });
    return std::nullopt;
}

} // namespace sorbix
