/*
 * RunOnce starts the windows' run and carries one calculation through, turning a ProgramError into
 * an "error" outcome with the error box's text; ExactDouble prints a double at 17 significant
 * digits.
 */
#include "headless_run.h"

#include "errors.h"

#include <cstdio>

namespace sorbix {

RunResult RunOnce(CalculationState& state, MemoryWindowLayer& windows) {
    RunResult result;
    windows.BeginRun();
    try {
        const RunOutcome outcome = RunCalculation(state, windows, result.statistics);
        result.outcome = outcome == RunOutcome::Completed ? "completed" : "interrupted";
    } catch (const ProgramError& error) {
        result.outcome = "error";
        result.message = ErrorBoxText(error.what());
    }
    return result;
}

std::string ExactDouble(double value) {
    // The longest "%.17g" text, such as -1.2345678901234567e-308, is 24 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace sorbix
