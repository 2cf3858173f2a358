#include "data_text.h"

#include "checked.h"
#include "fp_checks.h"
#include "parse_number.h"

#include <cstdint>

namespace sorbix {
namespace {

constexpr int MaxLineLength = 65535; // character positions are 16-bit

// Line and item indexes are bytes: stepping past 255 is a range error.
int NextIndex(int index) {
    return CheckedNarrow<std::uint8_t>(index + 1);
}

int CheckedLineCount(const LineList& lines) {
    const int count = lines.Count();
    CheckedNarrow<std::uint8_t>(count - 1);
    return count;
}

// Lines are UTF-8; their length is counted in characters, not bytes.
void CheckLineLength(const std::string& line) {
    if (line.size() <= MaxLineLength)
        return;
    std::size_t characters = 0;
    for (const char byte : line)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    if (characters > MaxLineLength)
        RaiseRangeCheck();
}

// Replaces `from` by `to` everywhere but in a line's first character, writing the line back
// after each replacement as the data box has always seen it.
void ReplaceAfterFirstCharacter(LineList& lines, char from, char to) {
    const int count = CheckedLineCount(lines);
    for (int i = 0; i < count; ++i) {
        std::string line = lines.Get(i);
        CheckLineLength(line);
        for (std::size_t position = 1; position < line.size(); ++position) {
            if (line[position] == from) {
                line[position] = to;
                lines.Replace(i, line);
            }
        }
    }
}

// One pass over the list with a byte index; `visit` returns whether it changed something.
template <typename List, typename Visit> bool Sweep(List& list, Visit visit) {
    bool changed = false;
    for (int i = 0; i < list.Count(); i = NextIndex(i))
        changed = visit(list, i) || changed;
    return changed;
}

template <typename List> bool DropOneLeadingSpace(List& list, int index) {
    std::string text = list.Get(index);
    if (text.empty() || text.front() != ' ')
        return false;
    text.erase(0, 1);
    list.Replace(index, text);
    return true;
}

// A line that begins with k spaces loses one per sweep.
template <typename List> void RemoveLeadingSpaces(List& list) {
    while (Sweep(list, DropOneLeadingSpace<List>)) {
    }
}

bool DeleteIfEmpty(LineList& lines, int index) {
    if (!lines.Get(index).empty())
        return false;
    lines.Delete(index);
    return true;
}

// A line that moves up into the place of a deleted one waits for the next sweep.
void RemoveEmptyLines(LineList& lines) {
    while (Sweep(lines, DeleteIfEmpty)) {
    }
}

void SplitLine(const std::string& line, StringList& concentrations, StringList& adsorptions) {
    const std::optional<std::size_t> space = SplittingSpace(line);
    if (!space)
        return;
    concentrations.Add(line.substr(0, *space));
    adsorptions.Add(line.substr(*space));
}

// Item point-1 of the list into entry `point` of the table: get, parse, index test, store.
void ConvertItem(const StringList& list, int point, CheckedArray<double, 1, MaxPoints>& table) {
    const long double value = ParseNumber(list.Get(point - 1));
    double& entry = table[point];
    entry = StoreDouble(value);
}

void ConvertColumns(CalculationState& state, const StringList& concentrations,
                    const StringList& adsorptions) {
    int stored = 0;
    try {
        for (int point = 1; point <= state.PointCount; ++point) {
            ConvertItem(concentrations, point, state.Conc);
            ConvertItem(adsorptions, point, state.Ads);
            stored = point;
        }
    } catch (const ProgramError&) {
        // The graph and later runs read PointCount points: only complete ones may count.
        state.PointCount = static_cast<std::uint8_t>(stored);
        throw;
    }
}

// Plain largest values; an equal value does not replace the maximum so far.
void TakeMaxima(CalculationState& state) {
    state.ConcMax = state.Conc[1];
    state.AdsMax = state.Ads[1];
    for (int j = 2; j <= state.PointCount; ++j) {
        if (!(state.ConcMax >= state.Conc[j]))
            state.ConcMax = state.Conc[j];
        if (!(state.AdsMax >= state.Ads[j]))
            state.AdsMax = state.Ads[j];
    }
}

} // namespace

// The last character is never looked at, so a trailing single space does not split a line.
std::optional<std::size_t> SplittingSpace(const std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos || space >= line.size() - 1)
        return std::nullopt;
    return space;
}

void NormaliseDataText(LineList& lines) {
    ReplaceAfterFirstCharacter(lines, ',', '.');
    ReplaceAfterFirstCharacter(lines, '\t', ' ');
    RemoveLeadingSpaces(lines);
    RemoveEmptyLines(lines);
}

void ReadDataPoints(CalculationState& state, const LineList& lines, StringList& concentrations,
                    StringList& adsorptions) {
    concentrations.Clear();
    adsorptions.Clear();
    state.SetPointCount(lines.Count());
    for (int i = 0; i < state.PointCount; ++i)
        SplitLine(lines.Get(i), concentrations, adsorptions);
    RemoveLeadingSpaces(adsorptions);
    ConvertColumns(state, concentrations, adsorptions);
    TakeMaxima(state);
}

} // namespace sorbix
