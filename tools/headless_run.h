#pragma once

#include "calculation_run.h"
#include "memory_window_layer.h"

#include <string>

namespace sorbix {

// How one run of the headless tool ended.
struct RunResult {
    std::string outcome; // completed, interrupted or error
    std::string message; // the error box's text, for an error
    RunStatistics statistics;
};

// One calculation run on the text in the windows' data lines, as a click on "Расчет" would
// start it; an error ends the run as the error box would, and is reported, not raised.
RunResult RunOnce(CalculationState& state, MemoryWindowLayer& windows);

// A double with all the digits that tell it apart ("%.17g").
std::string ExactDouble(double value);

} // namespace sorbix
