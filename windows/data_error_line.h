#pragma once

#include "text_lists.h"

#include <optional>
#include <string>

namespace sorbix {

// The line of the data box that a data error of the run was raised for, found after the run
// from its cleaned lines and the error's message, neither of which names the line:
// - "List index out of bounds (N)": N counts the lines that split into two column texts, all of
//   them, so the line is the first one that does not split (no space before its last
//   character);
// - "'text' is not a valid floating point value": the first line that splits with that text as
//   one of its two column texts (the second without its leading spaces), as the run reads the
//   points in the order of their lines and stops at the first text that is no number.
// None for any other message.
std::optional<int> LineOfDataError(const LineList& lines, const std::string& message);

} // namespace sorbix
