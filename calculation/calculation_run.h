#pragma once

#include "state.h"
#include "window_layer.h"

#include <cstdint>

namespace sorbix {

enum class RunOutcome { Completed, Interrupted };

// Filled as the run goes, so that it stays readable when the run ends with an error.
struct RunStatistics {
    std::uint64_t evaluations[2] = {0, 0}; // criterion evaluations of the search of pass 1, 2
    int methodsReached = 0; // the methods 1, 2, 3 whose fits this run stored, counted from 1
};

// The calculate button's work: clean and read the data box, fit by the three methods, write
// the twelve cells and have the graph drawn. An error leaves the cells and fit entries
// written so far, returns the windows to idle (progress hidden, interrupt flag 0, windows
// enabled) and propagates to the caller, which shows it.
RunOutcome RunCalculation(CalculationState& state, WindowLayer& windows, RunStatistics& statistics);

} // namespace sorbix
