// The clean-up and the parsing of a data text, as the run does them: the clean-up must be
// idempotent and fail only with "Range check error"; the parsing must fail only with the
// program's messages and leave a finite point table of at most MaxPoints points, with two
// column lists of equal length.

#include "data_text.h"
#include "errors.h"
#include "run_checks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace sorbix;
using namespace sorbix::testing;

void CheckParsing(const std::vector<std::string>& cleaned, std::string_view text) {
    std::vector<std::string> violations;
    const VectorLineList lines(cleaned);
    CalculationState state;
    StringList concentrations;
    StringList adsorptions;
    try {
        ReadDataPoints(state, lines, concentrations, adsorptions);
    } catch (const ProgramError& error) {
        if (!IsProgramMessage(error.what()))
            violations.push_back(std::string("a message the program does not define: ") +
                                 error.what());
    }
    if (concentrations.Count() != adsorptions.Count())
        violations.push_back("the column lists differ in length");
    AbortOnViolations(violations, text);
    AbortOnViolations(StateViolations(state), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // An error's message is a C string that ends at a NUL, so the message checks cannot judge
    // such a text; what a NUL pasted into the data box becomes is the box's matter.
    if (text.find('\0') != std::string_view::npos)
        return 0;
    const CleanupCheck cleanup = CheckCleanup(SplitIntoLines(text));
    AbortOnViolations(cleanup.violations, text);
    if (cleanup.cleaned)
        CheckParsing(*cleanup.cleaned, text);
    return 0;
}
