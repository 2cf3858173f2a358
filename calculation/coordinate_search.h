#pragma once

#include "fp_checks.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace sorbix {

struct FitPair {
    double gamma; // limiting adsorption Г
    double k;     // isotherm constant К
};

namespace search_detail {

// The step factors in the order they are used, and the thresholds that choose the next one.
inline constexpr double FirstStep = 1.1;
inline constexpr struct {
    double above;
    double next;
} StepSchedule[] = {{1.05, 1.01}, {1.005, 1.001}, {1.0005, 1.00001}};

// The factor that follows `step` after a sweep that accepted nothing, or none at the end.
inline std::optional<double> NextStep(double step) {
    for (const auto& stage : StepSchedule)
        if (step > stage.above)
            return stage.next;
    return std::nullopt;
}

// One multiplicative step, stored as a double. An undo is the inverse step applied to the
// current value, never a restore of the old one, so the pair may drift in its last bits.
inline double ApplyStep(double value, double step, bool multiply) {
    const long double scaled =
        multiply ? static_cast<long double>(value) * step : static_cast<long double>(value) / step;
    return StoreDouble(scaled);
}

// One phase: steps `value` while each step strictly lowers `best`; the first rejection undoes
// the step and reverses the direction, the second undoes and ends the phase. `stop` runs
// before every attempt; when it returns true the phase ends at once and this returns false.
template <typename Stop, typename Evaluate>
bool SearchPhase(double& value, bool& multiply, double step, double& best, bool& improved,
                 Stop stop, Evaluate evaluate) {
    bool reversed = false;
    for (;;) {
        if (stop())
            return false;
        value = ApplyStep(value, step, multiply);
        const double candidate = evaluate();
        if (candidate < best) {
            best = candidate;
            improved = true;
            continue;
        }
        value = ApplyStep(value, step, !multiply);
        if (reversed)
            return true;
        reversed = true;
        multiply = !multiply;
    }
}

} // namespace search_detail

// Refines (|Г|, |К|) by changing one of them at a time by a shrinking factor, keeping every
// change that lowers criterion(Г, К) below the best value so far (which starts at
// `valueToBeat`, the criterion of the signed start pair). `pump` runs before every Г attempt
// and `interrupted` is tested after it and before every К attempt; an interrupt ends the search
// with no pair. `evaluations` counts criterion calls, including one that ends in a fault.
template <typename Criterion, typename Pump, typename Interrupted>
std::optional<FitPair> CoordinateSearch(Criterion criterion, double startGamma, double startK,
                                        double valueToBeat, Pump pump, Interrupted interrupted,
                                        std::uint64_t& evaluations) {
    using namespace search_detail;
    FitPair pair{std::fabs(startGamma), std::fabs(startK)};
    double best = valueToBeat;
    double step = FirstStep;
    bool gammaMultiplies = true; // directions carry over from sweep to sweep
    bool kMultiplies = true;

    const auto evaluate = [&] {
        ++evaluations;
        return criterion(pair.gamma, pair.k);
    };
    const auto pumpThenTest = [&] {
        pump();
        return interrupted();
    };

    for (;;) {
        bool improved = false;
        if (!SearchPhase(pair.gamma, gammaMultiplies, step, best, improved, pumpThenTest, evaluate))
            return std::nullopt;
        if (!SearchPhase(pair.k, kMultiplies, step, best, improved, interrupted, evaluate))
            return std::nullopt;
        if (improved)
            continue;
        const std::optional<double> next = NextStep(step);
        if (!next)
            return pair;
        step = *next;
    }
}

} // namespace sorbix
