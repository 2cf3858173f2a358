#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sorbix {

// The data box's text as a list of lines, counted from 0. An empty line after the last line
// break is not a line, so an empty box has none. Every Replace and Delete is a change of the
// box's text.
class LineList {
public:
    virtual ~LineList() = default;
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Replace(int index, const std::string& line) = 0;
    virtual void Delete(int index) = 0;
};

// A line list held in memory, for runs without windows.
class VectorLineList final : public LineList {
public:
    VectorLineList() = default;
    explicit VectorLineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string Get(int index) const override { return lines_.at(index); }
    void Replace(int index, const std::string& line) override { lines_.at(index) = line; }
    void Delete(int index) override { lines_.erase(lines_.begin() + index); }

    const std::vector<std::string>& Lines() const { return lines_; }
    void Assign(std::vector<std::string> lines) { lines_ = std::move(lines); }

private:
    std::vector<std::string> lines_;
};

// One of the two column stores the parsing splits the lines into. Items keep the order they
// were added in; getting an item that does not exist raises "List index out of bounds (i)".
class StringList {
public:
    void Clear() { items_.clear(); }
    void Add(std::string item) { items_.push_back(std::move(item)); }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Get(int index) const;
    void Replace(int index, const std::string& item);

private:
    std::vector<std::string> items_;
};

// Splits a UTF-8 text into lines the way the data box does: CR LF, LF, a lone CR, the paragraph
// separator U+2029 and the frame marks U+FDD0 and U+FDD1 end a line (the line separator U+2028
// does not), and an empty line after the last line break is not a line.
std::vector<std::string> SplitIntoLines(std::string_view text);

} // namespace sorbix
