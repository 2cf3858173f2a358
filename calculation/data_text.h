#pragma once

#include "state.h"
#include "text_lists.h"

#include <cstddef>
#include <optional>
#include <string>

namespace sorbix {

// Cleans the data box in place so that decimal commas and tab-separated columns read like
// points and spaces: every comma and tab after a line's first character becomes "." and " ",
// then leading spaces and empty lines go. Raises "Range check error" for a box without lines,
// with more than 256 lines, with a line of more than 65,535 characters, or when a sweep
// steps past line 255.
void NormaliseDataText(LineList& lines);

// Where a cleaned line splits into its two column texts: at its first space, if one stands
// before the line's last character. The second text begins with that space.
std::optional<std::size_t> SplittingSpace(const std::string& line);

// Splits every cleaned line at its first space into the two column lists, converts them into
// Conc and Ads, and takes the largest values as ConcMax and AdsMax. On a failure the points
// converted before it stay, PointCount is lowered to their number and the maxima are kept.
void ReadDataPoints(CalculationState& state, const LineList& lines, StringList& concentrations,
                    StringList& adsorptions);

} // namespace sorbix
