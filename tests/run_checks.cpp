/*
 * Judges one run of a data text. CheckedRun splits the text into lines and cleans a separate copy
 * through CheckCleanup. It then loads the same lines into the in-memory windows and runs the
 * calculation through RunAndClassify. Afterwards it adds violations from the clean-up, the
 * windows' idle state, every table entry of the state, and a comparison of both criteria with
 * plain reference versions, formatted so that values and error messages are compared exactly.
 */
#include "run_checks.h"

#include "calculation_run.h"
#include "data_text.h"
#include "errors.h"
#include "fp_checks.h"
#include "model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

namespace sorbix::testing {
namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// "List index out of bounds (%d)" with an item index, which is a byte.
bool IsListIndexMessage(const std::string& message) {
    // Accepts one to three decimal digits up to 255: "(0)" and "(255)" pass, while "(256)", "(-1)"
    // and "()" do not; the length cap also keeps std::stoi far from overflow.
    constexpr std::string_view prefix = "List index out of bounds (";
    if (!StartsWith(message, prefix) || !EndsWith(message, ")"))
        return false;
    const std::string index = message.substr(prefix.size(), message.size() - prefix.size() - 1);
    return !index.empty() && index.size() <= 3 &&
           index.find_first_not_of("0123456789") == std::string::npos && std::stoi(index) <= 255;
}

// "'%s' is not a valid floating point value", where %s may hold anything, quotes included.
bool IsInvalidNumberMessage(const std::string& message) {
    constexpr std::string_view suffix = "' is not a valid floating point value";
    // A message that is the suffix alone starts with the suffix's own quote, so only the strict
    // size test rejects it; an empty %s, "''" plus the rest, is one character longer and passes.
    return message.size() > suffix.size() && StartsWith(message, "'") && EndsWith(message, suffix);
}

void Append(std::vector<std::string>& violations, const std::vector<std::string>& more) {
    violations.insert(violations.end(), more.begin(), more.end());
}

void CheckIdle(const MemoryWindowLayer& windows, std::vector<std::string>& violations) {
    if (windows.progressShown)
        violations.push_back("the progress window is still shown");
    if (windows.interruptFlag != 0)
        violations.push_back("the interrupt flag is still set");
    if (!windows.mainEnabled || !windows.graphEnabled)
        violations.push_back("a window is still locked");
}

// Runs the calculation and sorts out how it ended; an exception that is not the program's
// own error is a violation in itself.
RunCheck RunAndClassify(CalculationState& state, MemoryWindowLayer& windows) {
    RunCheck check;
    RunStatistics statistics;
    try {
        // Any outcome other than Completed counts as Interrupted; both normal endings must set the
        // results-ready flag, and only a thrown error may leave it clear.
        check.ending = RunCalculation(state, windows, statistics) == RunOutcome::Completed
                           ? Ending::Completed
                           : Ending::Interrupted;
        if (windows.resultsReady != 1)
            check.violations.push_back("a finished run left the results-ready flag clear");
    } catch (const ProgramError& error) {
        // Handlers are tried in order, so a ProgramError lands here and is judged by its message;
        // the std::exception handler sees only other types.
        check.ending = Ending::Failed;
        check.message = error.what();
        if (!IsProgramMessage(check.message))
            check.violations.push_back("a message the program does not define: " + check.message);
    } catch (const std::exception& error) {
        check.ending = Ending::Failed;
        check.violations.push_back(std::string("an exception that is not the program's: ") +
                                   error.what());
    } catch (...) {
        check.ending = Ending::Failed;
        check.violations.push_back("an exception of unknown type");
    }
    return check;
}

// The criteria as the run's definition has them, every division and store checked as it
// happens: the reference for the criteria the search calls, which take a faster road.
double ReferenceMaxDeviation(const CalculationState& state, double gamma, double k) {
    // Each point's absolute deviation is found in long double, and only a new maximum goes through
    // StoreDouble into the result, so later points are compared with that stored value; PointCount
    // 0 gives 0.
    double largest = 0;
    for (int i = 1; i <= state.PointCount; ++i) {
        const long double model = IsothermValue(gamma, k, state.Conc[i]);
        const long double magnitude = std::fabs(model - state.Ads[i]);
        if (magnitude > largest)
            largest = StoreDouble(magnitude);
    }
    return largest;
}

// Adds the squares in point order from index 1, each in long double onto the running sum and
// through StoreDouble before the next point, so the order of additions is fixed.
double ReferenceSquaredDeviations(const CalculationState& state, double gamma, double k) {
    double sum = 0;
    for (int i = 1; i <= state.PointCount; ++i) {
        const long double deviation =
            static_cast<long double>(IsothermValue(gamma, k, state.Conc[i])) - state.Ads[i];
        sum = StoreDouble(deviation * deviation + sum);
    }
    return sum;
}

// The value of a criterion, or the message of the fault that stops it.
template <typename Criterion> std::string Outcome(Criterion criterion) {
    try {
        char text[40];
        // %a prints the double exactly in hexadecimal (1.5 as 0x1.8p+0), so the string comparison
        // needs equal values, not close ones; a ProgramError yields its message, so a fault on one
        // side and a value on the other also differ.
        std::snprintf(text, sizeof text, "%a", criterion());
        return text;
    } catch (const ProgramError& error) {
        return error.what();
    }
}

// Compares both criteria with the reference at the pairs the run stored and at pairs that
// put a model denominator К·C + 1 at or next to zero, where the faults are.
void CheckCriteria(const CalculationState& state, std::vector<std::string>& violations) {
    // Both criteria read Conc and Ads up to PointCount, so a count beyond the table skips the
    // comparison; StateViolations reports that count.
    if (state.PointCount > MaxPoints)
        return;
    std::vector<std::pair<double, double>> pairs;
    for (int method = 1; method <= MethodCount; ++method)
        pairs.emplace_back(state.GammaFit[method], state.KFit[method]);
    // One pair per point with Г = 1 and К = -1/C, which makes К·C + 1 zero at that point: C = 4
    // gives К = -0.25. A zero concentration gives an infinite К and is skipped.
    for (int i = 1; i <= state.PointCount; ++i)
        if (const double k = -1.0 / state.Conc[i]; std::isfinite(k))
            pairs.emplace_back(1.0, k);
    for (const auto& pair : pairs) {
        const double gamma = pair.first;
        const double k = pair.second;
        // Both versions run on the same pair; a differing value, or a fault on one side only, is
        // reported with both texts.
        const auto compare = [&](const char* name, auto fast, auto reference) {
            const std::string got = Outcome([&] { return fast(state, gamma, k); });
            const std::string expected = Outcome([&] { return reference(state, gamma, k); });
            if (got != expected)
                violations.push_back(std::string(name) + " gives " + got + " where " + expected +
                                     " is due");
        };
        compare("MaxDeviation", MaxDeviation, ReferenceMaxDeviation);
        compare("SquaredDeviations", SquaredDeviations, ReferenceSquaredDeviations);
    }
}

} // namespace

bool IsProgramMessage(const std::string& message) {
    for (const char* fixed : {messages::RangeCheck, messages::DivisionByZero,
                              messages::InvalidOperation, messages::Overflow})
        if (message == fixed)
            return true;
    return IsListIndexMessage(message) || IsInvalidNumberMessage(message);
}

std::vector<std::string> StateViolations(const CalculationState& state) {
    std::vector<std::string> violations;
    const auto check = [&violations](const std::string& name, double value) {
        if (!std::isfinite(value))
            violations.push_back(name + " is not finite");
    };
    const auto checkTable = [&check](const char* name, const auto& table) {
        // Walks each table from first to last, not just up to PointCount, so entries left by
        // earlier runs are checked too.
        for (int i = table.first; i <= table.last; ++i)
            check(std::string(name) + "[" + std::to_string(i) + "]", table[i]);
    };
    checkTable("Conc", state.Conc);
    checkTable("Ads", state.Ads);
    checkTable("GammaFit", state.GammaFit);
    checkTable("KFit", state.KFit);
    check("ConcMax", state.ConcMax);
    check("AdsMax", state.AdsMax);
    if (state.PointCount > MaxPoints)
        violations.push_back("PointCount " + std::to_string(state.PointCount) +
                             " exceeds the table");
    return violations;
}

CleanupCheck CheckCleanup(const std::vector<std::string>& lines) {
    CleanupCheck check;
    // Works on its own VectorLineList, so neither the given lines nor the data box change.
    VectorLineList once(lines);
    try {
        NormaliseDataText(once);
    } catch (const ProgramError& error) {
        // Only the range-check message is an allowed failure; either way cleaned stays empty and
        // no second pass runs.
        if (error.what() != std::string(messages::RangeCheck))
            check.violations.push_back(std::string("the clean-up raised ") + error.what());
        return check;
    }
    check.cleaned = once.Lines();
    // A text cleaned to nothing is an empty box, which the clean-up rightly refuses.
    if (once.Count() == 0)
        return check;
    // The second pass starts from the first pass's output and must raise nothing and return the
    // same lines.
    VectorLineList twice(once.Lines());
    try {
        NormaliseDataText(twice);
        if (twice.Lines() != once.Lines())
            check.violations.push_back("cleaning the cleaned text changed it");
    } catch (const ProgramError& error) {
        check.violations.push_back(std::string("cleaning the cleaned text raised ") + error.what());
    }
    return check;
}

RunCheck CheckedRun(CalculationState& state, MemoryWindowLayer& windows, std::string_view text,
                    std::uint64_t interruptAtPump) {
    // The same split lines feed both the separate clean-up check and the data box, so both
    // clean-ups start from identical input.
    const std::vector<std::string> lines = SplitIntoLines(text);
    const CleanupCheck cleanup = CheckCleanup(lines);

    windows.lines.Assign(lines);
    windows.InterruptAtPump(interruptAtPump);
    windows.BeginRun();
    RunCheck check = RunAndClassify(state, windows);

    Append(check.violations, cleanup.violations);
    CheckIdle(windows, check.violations);
    Append(check.violations, StateViolations(state));
    CheckCriteria(state, check.violations);
    // Skipped when the clean-up raised an error and there is nothing to compare; an empty cleaned
    // text still counts.
    if (cleanup.cleaned && windows.lines.Lines() != *cleanup.cleaned)
        check.violations.push_back("the data box does not hold the cleaned text");
    return check;
}

void AbortOnViolations(const std::vector<std::string>& violations, std::string_view text) {
    if (violations.empty())
        return;
    for (const std::string& violation : violations)
        std::fprintf(stderr, "violation: %s\n", violation.c_str());
    // The text is printed with its length, since a string_view need not end in a NUL.
    std::fprintf(stderr, "text (%zu bytes):\n%.*s\n", text.size(), static_cast<int>(text.size()),
                 text.data());
    std::abort();
}

} // namespace sorbix::testing
