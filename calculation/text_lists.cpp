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

std::vector<std::string> SplitIntoLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

} // namespace sorbix
