#pragma once

// What every run must keep, whatever the data text: shared by the property tests and the fuzz
// targets, which feed it generated and mutated texts.

#include "memory_window_layer.h"
#include "state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorbix::testing {

// True for the messages the calculation itself raises; anything else that escapes a run is a
// fault of the program, not of its input.
bool IsProgramMessage(const std::string& message);

// What is wrong with the state whatever the run did: an entry that holds an infinity or a NaN
// ("Conc[4] is not finite"), or a PointCount beyond the table.
std::vector<std::string> StateViolations(const CalculationState& state);

// The clean-up applied to a copy of `lines`. A text that cleans without error must clean to
// itself a second time; a text that fails may fail only with "Range check error".
struct CleanupCheck {
    std::optional<std::vector<std::string>> cleaned; // none when the clean-up raised an error
    std::vector<std::string> violations;
};
CleanupCheck CheckCleanup(const std::vector<std::string>& lines);

enum class Ending { Completed, Interrupted, Failed };

struct RunCheck {
    Ending ending = Ending::Completed;
    std::string message; // the error's message when the run failed
    std::vector<std::string> violations;
};

// One run of `text` in the data box of `windows`, against the state earlier runs left, with the
// search stopped by an interrupt at pump `interruptAtPump` so that no text can run for long.
// Checks: the run ends completed, interrupted or with one of the program's messages; it leaves
// the program idle; no entry of the state is infinite or NaN and PointCount stays within the
// table; the data box holds the cleaned text whenever the clean-up succeeds; the clean-up is
// idempotent; the criteria agree with their plain definition, value for value and fault for
// fault, at the pairs the run stored.
RunCheck CheckedRun(CalculationState& state, MemoryWindowLayer& windows, std::string_view text,
                    std::uint64_t interruptAtPump);

// Prints the violations with the text that caused them and aborts, so that a fuzzer records the
// input; does nothing when there are none.
void AbortOnViolations(const std::vector<std::string>& violations, std::string_view text);

} // namespace sorbix::testing
