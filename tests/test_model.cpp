/*
 * Tests the isotherm model: IsothermValue's formula and rounding, LinearisedEstimate fitting Г and
 * К from the points of a CalculationState into GammaFit[1] and KFit[1], and the criteria
 * MaxDeviation, SquaredDeviations and BothCriteria. States are built by WithPoints. Each fault is
 * checked by the message MessageOf takes from what the call throws, and the fault tests also check
 * which fitted values were already written when it stopped.
 */
#include "model.h"
#include "test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sorbix {
namespace {

using testing::MessageOf;

struct Point {
    double c;
    double g;
};

// Sets the count first, then fills Conc and Ads from index 1, so point i of the list becomes entry
// i + 1 and index 0 is left as it was.
CalculationState WithPoints(const std::vector<Point>& points) {
    CalculationState state;
    state.SetPointCount(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        state.Conc[static_cast<int>(i) + 1] = points[i].c;
        state.Ads[static_cast<int>(i) + 1] = points[i].g;
    }
    return state;
}

// Each point lies on Г·К·C / (К·C + 1); for example C = 2 gives 0.6·0.5·2 / (0.5·2 + 1) = 0.6 / 2
// = 0.3.
const std::vector<Point> OnTheCurve = {{1, 0.2}, {2, 0.3}, {4, 0.4}}; // Г = 0.6, К = 0.5
const std::vector<Point> Decreasing = {{1, 0.4}, {2, 0.3}, {4, 0.2}};

TEST(ExtendedArithmetic, CarriesSixtyFourSignificantBitsAtRunTime) {
    // The type can be wide while the processor rounds to 53 bits, as some Windows start-up
    // code sets it; every result would then differ in its last digits.
    volatile long double one = 1;
    // 2^-60 is below a double's precision but within a 64-bit significand, so the sum differs from
    // one only when extended precision is in force; volatile keeps the compiler from working the
    // sum out before the run.
    EXPECT_NE(one + 0x1p-60L, one);
}

TEST(IsothermValue, FollowsTheWrittenOrderOfOperations) {
    const double gamma = 0.1, k = 3.3, c = 0.7;
    // The expected value repeats the formula in long double with the same grouping, (Г·C)·К over
    // К·C + 1, and narrows to double once at the end, so any reordering that changes the rounding
    // fails EXPECT_EQ.
    const long double numerator = (static_cast<long double>(gamma) * c) * k;
    const long double denominator = static_cast<long double>(k) * c + 1;
    EXPECT_EQ(IsothermValue(gamma, k, c), static_cast<double>(numerator / denominator));
    EXPECT_NEAR(IsothermValue(0.6, 0.5, 2), 0.3, 1e-16);
}

TEST(LinearisedEstimate, PointsOnTheCurveGiveItsConstants) {
    CalculationState state = WithPoints(OnTheCurve);
    LinearisedEstimate(state);
    EXPECT_NEAR(state.GammaFit[1], 0.6, 4e-16);
    EXPECT_NEAR(state.KFit[1], 0.5, 4e-16);
    // With the fitted constants the model passes through every point, so both criteria are close
    // to zero.
    EXPECT_LT(MaxDeviation(state, state.GammaFit[1], state.KFit[1]), 1e-15);
    EXPECT_LT(SquaredDeviations(state, state.GammaFit[1], state.KFit[1]), 1e-15);
}

TEST(LinearisedEstimate, DecreasingDataGiveANegativeConstant) {
    CalculationState state = WithPoints(Decreasing);
    LinearisedEstimate(state);
    EXPECT_NEAR(state.KFit[1], -1.75, 1e-14);
    EXPECT_NEAR(state.GammaFit[1], 12.0 / 65.0, 1e-15);
}

struct EstimateFault {
    const char* name;
    std::vector<Point> points;
    std::string message;
    double gammaLeft; // GammaFit[1] after the fault (the earlier value was 9)
};

class LinearisedEstimateFault : public ::testing::TestWithParam<EstimateFault> {};

// Both fitted values are preset to 9 so that each case can show what the fault leaves: in these
// cases К is never written, and Г is written before the fault only when every adsorption is 1,
// where it is left at 1.
TEST_P(LinearisedEstimateFault, StopsWithItsMessage) {
    CalculationState state = WithPoints(GetParam().points);
    state.GammaFit[1] = 9;
    state.KFit[1] = 9;
    EXPECT_EQ(MessageOf([&] { LinearisedEstimate(state); }), GetParam().message);
    EXPECT_EQ(state.GammaFit[1], GetParam().gammaLeft);
    EXPECT_EQ(state.KFit[1], 9.0) << "К is never stored after a fault";
}

INSTANTIATE_TEST_SUITE_P(
    Model, LinearisedEstimateFault,
    ::testing::Values(
        EstimateFault{"NoPoints", {}, "Invalid floating point operation", 9},
        EstimateFault{"ZeroConcentration", {{1, 1}, {0, 2}}, "Floating point division by zero", 9},
        EstimateFault{"ZeroAdsorption", {{1, 1}, {2, 0}}, "Floating point division by zero", 9},
        EstimateFault{
            "AllConcentrationsOne", {{1, 1}, {1, 2}}, "Invalid floating point operation", 9},
        EstimateFault{
            "AdsorptionsAllOne", {{1, 1}, {2, 1}, {4, 1}}, "Floating point division by zero", 1},
        EstimateFault{"SumOverflows", {{1e-200, 1}, {1, 1}}, "Floating point overflow", 9}),
    [](const auto& info) { return info.param.name; });

// With no points both criteria are 0 rather than a fault.
TEST(Criteria, NoPointsGiveZero) {
    const CalculationState state;
    EXPECT_EQ(MaxDeviation(state, 1, 1), 0.0);
    EXPECT_EQ(SquaredDeviations(state, 1, 1), 0.0);
}

TEST(Criteria, MeasureTheDeviationsOfTheModel) {
    const CalculationState state = WithPoints({{1, 0.5}, {3, 0.5}});
    // Г = 1, К = 1: model values 0.5 and 0.75.
    EXPECT_EQ(MaxDeviation(state, 1, 1), 0.25);
    // The deviations are |0.5 − 0.5| = 0 and |0.5 − 0.75| = 0.25, so the maximum is 0.25 and the
    // sum of squares is 0 + 0.0625.
    EXPECT_EQ(SquaredDeviations(state, 1, 1), 0.0625);
    const CriteriaValues both = BothCriteria(state, 1, 1);
    EXPECT_EQ(both.maxDeviation, 0.25);
    EXPECT_EQ(both.squaredDeviations, 0.0625);
}

TEST(Criteria, ExactFitGivesZero) {
    const CalculationState state = WithPoints({{1, 0.5}, {3, 0.75}});
    EXPECT_EQ(MaxDeviation(state, 1, 1), 0.0);
}

TEST(Criteria, ZeroModelDenominatorFaults) {
    // К·C + 1 = 0 at C = -1 with К = 1.
    const CalculationState state = WithPoints({{2, 1}, {-1, 1}});
    EXPECT_EQ(MessageOf([&] { MaxDeviation(state, 1, 1); }), "Floating point division by zero");
    // With Г = 0 the numerator is 0 as well, so the point gives 0/0, which is reported as an
    // invalid operation and not as a division by zero.
    EXPECT_EQ(MessageOf([&] { SquaredDeviations(state, 0, 1); }),
              "Invalid floating point operation");
}

TEST(Criteria, OverflowingSquareFaultsAtItsPoint) {
    // The model value at C = 1 is 0.5, so point 1 deviates by about 1e200; its square overflows,
    // while MaxDeviation only compares absolute values and finishes without a fault, which leaves
    // MessageOf empty.
    const CalculationState state = WithPoints({{1, 1e200}, {1, 0}});
    EXPECT_EQ(MessageOf([&] { SquaredDeviations(state, 1, 1); }), "Floating point overflow");
    EXPECT_EQ(MessageOf([&] { MaxDeviation(state, 1, 1); }), "");
}

TEST(Criteria, BothCriteriaMeetTheFirstFaultInPointOrder) {
    // Point 1 overflows the sum of squares before point 2 divides by zero.
    const CalculationState state = WithPoints({{1, 1e200}, {-1, 1}});
    EXPECT_EQ(MessageOf([&] { BothCriteria(state, 1, 1); }), "Floating point overflow");
}

} // namespace
} // namespace sorbix
