#include "text_lists.h"

#include "errors.h"

namespace sorbix {

const std::string& StringList::Get(int index) const {
    if (index < 0 || index >= Count())
        RaiseListIndexOutOfBounds(index);
    return items_[static_cast<std::size_t>(index)];
}

void StringList::Replace(int index, const std::string& item) {
    if (index < 0 || index >= Count())
        RaiseListIndexOutOfBounds(index);
    items_[static_cast<std::size_t>(index)] = item;
}

namespace {

// The line breaks of a text box, in UTF-8: besides CR LF, LF and CR, the paragraph separator
// and the two characters that mark where a frame begins and ends in a text document.
constexpr std::string_view LineBreakCharacters[] = {"\r\n",   "\n",     "\r",
                                                    "\u2029", "\uFDD0", "\uFDD1"};

// The length of the line break that starts the text, 0 if none does. Most characters are
// told apart by their first byte, which begins no line break.
std::size_t LineBreakLength(std::string_view text) {
    if (text.empty() || std::string_view("\r\n\xE2\xEF").find(text[0]) == std::string_view::npos)
        return 0;
    for (const std::string_view lineBreak : LineBreakCharacters)
        if (text.starts_with(lineBreak))
            return lineBreak.size();
    return 0;
}

} // namespace

std::vector<std::string> SplitIntoLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t lineBreak = LineBreakLength(text.substr(position));
        if (lineBreak == 0) {
            ++position;
            continue;
        }
        lines.emplace_back(text.substr(start, position - start));
        position += lineBreak;
        start = position;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace sorbix
