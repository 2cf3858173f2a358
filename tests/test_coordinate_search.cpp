#include "coordinate_search.h"
#include "model.h"
#include "test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sorbix {
namespace {

using testing::MessageOf;

CalculationState WithPoints(std::initializer_list<std::pair<double, double>> points) {
    CalculationState state;
    state.SetPointCount(static_cast<int>(points.size()));
    int i = 1;
    for (const auto& [c, g] : points) {
        state.Conc[i] = c;
        state.Ads[i] = g;
        ++i;
    }
    return state;
}

// Runs a search and writes down, in order, every pump (P), interrupt test (T) and criterion
// evaluation (E), so the order of the calls can be checked.
struct TracedSearch {
    std::string trace;
    std::uint64_t evaluations = 0;
    int interruptAtTest = 0; // the test with this number (from 1) reports an interrupt
    int tests = 0;

    template <typename Criterion>
    std::optional<FitPair> Run(Criterion criterion, double gamma, double k, double best) {
        return CoordinateSearch(
            [&](double g, double kk) {
                trace += 'E';
                return criterion(g, kk);
            },
            gamma, k, best, [&] { trace += 'P'; },
            [&] {
                trace += 'T';
                return ++tests == interruptAtTest;
            },
            evaluations);
    }
};

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// A sweep that accepts nothing: two Г attempts (each after a pump) and two К attempts.
const std::string RejectingSweep = "PTEPTETETE";

TEST(CoordinateSearch, StartOnTheDataEndsAfterFourSweepsOfSixteenEvaluations) {
    CalculationState state = WithPoints({{1, 0.2}, {2, 0.3}, {4, 0.4}});
    LinearisedEstimate(state);
    const double gamma = state.GammaFit[1], k = state.KFit[1];
    for (const bool chebyshev : {true, false}) {
        const auto criterion = [&](double g, double kk) {
            return chebyshev ? MaxDeviation(state, g, kk) : SquaredDeviations(state, g, kk);
        };
        TracedSearch search;
        const auto fit = search.Run(criterion, gamma, k, criterion(gamma, k));
        ASSERT_TRUE(fit);
        EXPECT_EQ(search.evaluations, 16u);
        EXPECT_EQ(search.trace, Repeat(RejectingSweep, 4));
        EXPECT_NEAR(fit->gamma, gamma, 1e-15);
        EXPECT_NEAR(fit->k, k, 1e-15);
    }
}

TEST(CoordinateSearch, NegativeEstimateStartsFromAbsoluteValuesButMustBeatTheSignedPair) {
    CalculationState state = WithPoints({{1, 0.4}, {2, 0.3}, {4, 0.2}});
    LinearisedEstimate(state);
    const double gamma = state.GammaFit[1], k = state.KFit[1];
    ASSERT_LT(k, 0);
    for (const bool chebyshev : {true, false}) {
        const auto criterion = [&](double g, double kk) {
            return chebyshev ? MaxDeviation(state, g, kk) : SquaredDeviations(state, g, kk);
        };
        TracedSearch search;
        const auto fit = search.Run(criterion, std::fabs(gamma), std::fabs(k), criterion(gamma, k));
        ASSERT_TRUE(fit);
        EXPECT_EQ(search.evaluations, 16u);
        EXPECT_NEAR(fit->k, 1.75, 1e-14);
        EXPECT_NEAR(fit->gamma, gamma, 1e-15);
    }
}

// The pair a rejecting search ends with when every undo applies the inverse step to the
// current value: each phase multiplies, divides back, divides, multiplies back.
double AfterRejectingSearch(double value) {
    for (const double step : {1.1, 1.01, 1.001, 1.00001}) {
        value = static_cast<double>(static_cast<long double>(value) * step);
        value = static_cast<double>(static_cast<long double>(value) / step);
        value = static_cast<double>(static_cast<long double>(value) / step);
        value = static_cast<double>(static_cast<long double>(value) * step);
    }
    return value;
}

TEST(CoordinateSearch, EqualValuesAreRejectedAndUndoAppliesTheInverseStep) {
    // A start whose round trips through the steps do not land back on it.
    double start = 0.1;
    while (AfterRejectingSearch(start) == start)
        start = std::nextafter(start, 1.0);
    TracedSearch search;
    const auto fit = search.Run([](double, double) { return 1.0; }, start, start, 1.0);
    ASSERT_TRUE(fit);
    EXPECT_EQ(search.evaluations, 16u);
    EXPECT_EQ(fit->gamma, AfterRejectingSearch(start));
    EXPECT_EQ(fit->k, AfterRejectingSearch(start));
}

TEST(CoordinateSearch, FindsTheMinimumOfASmoothCriterion) {
    const auto bowl = [](double g, double k) { return (g - 3) * (g - 3) + (k - 0.2) * (k - 0.2); };
    TracedSearch search;
    const auto fit = search.Run(bowl, 1.0, 1.0, bowl(1.0, 1.0));
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->gamma, 3, 3 * 1e-5);
    EXPECT_NEAR(fit->k, 0.2, 0.2 * 1e-5);
}

TEST(CoordinateSearch, DirectionCarriesOverToTheNextSweep) {
    // Г must go down: the first Г phase turns to dividing, and the second sweep's first Г
    // attempt divides again instead of starting over with a multiplication.
    std::vector<FitPair> attempts;
    const auto criterion = [&](double g, double k) {
        attempts.push_back({g, k});
        return std::fabs(g - 0.5);
    };
    std::uint64_t evaluations = 0;
    const auto fit = CoordinateSearch(
        criterion, 1.0, 1.0, 0.5, [] {}, [] { return false; }, evaluations);
    ASSERT_TRUE(fit);
    EXPECT_GT(attempts[0].gamma, 1.0) << "the very first attempt multiplies";
    // The first К phase is the first two attempts that move К; the attempt after it opens
    // the second sweep.
    std::size_t firstK = 0;
    while (attempts[firstK].k == 1.0)
        ++firstK;
    const FitPair lastAccepted = attempts[firstK - 2];
    const FitPair secondSweepFirst = attempts[firstK + 2];
    EXPECT_LT(secondSweepFirst.gamma, lastAccepted.gamma / 1.05);
    EXPECT_NEAR(fit->gamma, 0.5, 0.5 * 1e-5);
}

TEST(CoordinateSearch, InterruptAfterTheFirstPumpTakesNoStep) {
    TracedSearch search;
    search.interruptAtTest = 1;
    EXPECT_FALSE(search.Run([](double, double) { return 0.0; }, 1, 1, 1));
    EXPECT_EQ(search.trace, "PT");
    EXPECT_EQ(search.evaluations, 0u);
}

TEST(CoordinateSearch, InterruptBeforeAKAttemptEndsTheSearchAtOnce) {
    TracedSearch search;
    search.interruptAtTest = 3; // the first К attempt of the first sweep
    EXPECT_FALSE(search.Run([](double, double) { return 1.0; }, 1, 1, 1));
    EXPECT_EQ(search.trace, "PTEPTET");
}

TEST(CoordinateSearch, FaultInTheCriterionEndsTheSearchAndCountsTheEvaluation) {
    const CalculationState state = WithPoints({{-1, 1}});
    std::uint64_t evaluations = 0;
    // К = 1 with C = -1: the model's denominator is 0 at the first Г attempt.
    EXPECT_EQ(MessageOf([&] {
                  CoordinateSearch([&](double g, double k) { return MaxDeviation(state, g, k); }, 1,
                                   1, 5, [] {}, [] { return false; }, evaluations);
              }),
              "Floating point division by zero");
    EXPECT_EQ(evaluations, 1u);
}

} // namespace
} // namespace sorbix
