#include "calculation_run.h"
#include "fit_report.h"
#include "memory_window_layer.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace sorbix::report {
namespace {

long double Curve(long double gamma, long double k, long double c) {
    return gamma * k * c / (1 + k * c);
}

FitReportInput PointsInput(std::vector<double> conc, std::vector<double> ads) {
    return {std::move(conc), std::move(ads), {}};
}

// Points on the curve of (Г, К), each adsorption moved by its relative error.
FitReportInput CurveInput(long double gamma, long double k, const std::vector<double>& conc,
                          const std::vector<double>& relativeErrors) {
    FitReportInput input{conc, {}, {}};
    for (std::size_t i = 0; i < conc.size(); ++i)
        input.ads.push_back(static_cast<double>(Curve(gamma, k, conc[i]) *
                                                (1 + relativeErrors[i % relativeErrors.size()])));
    return input;
}

long double SumOfSquares(const FitReportInput& input, long double gamma, long double k) {
    long double sum = 0;
    for (std::size_t i = 0; i < input.conc.size(); ++i) {
        const long double deviation = Curve(gamma, k, input.conc[i]) - input.ads[i];
        sum += deviation * deviation;
    }
    return sum;
}

long double LargestDeviation(const FitReportInput& input, long double gamma, long double k) {
    long double largest = 0;
    for (std::size_t i = 0; i < input.conc.size(); ++i)
        largest = std::max(largest, std::fabs(Curve(gamma, k, input.conc[i]) - input.ads[i]));
    return largest;
}

struct Pair {
    long double gamma, k;
};

// The independent check: a grid over ln Г and ln К wide enough for any fit of the points,
// narrowed around its best node again and again. It knows nothing of the report's searches.
template <typename Criterion> Pair GridMinimum(const FitReportInput& input, Criterion criterion) {
    const auto [cLow, cHigh] = std::minmax_element(input.conc.begin(), input.conc.end());
    const auto [gLow, gHigh] = std::minmax_element(input.ads.begin(), input.ads.end());
    long double lnK = std::log(1 / std::sqrt(*cLow * *cHigh));
    long double lnGamma = std::log(*gHigh);
    long double kSpan = std::log(*cHigh / *cLow) + 2 * std::log(1000.0L);
    long double gammaSpan = std::log(*gHigh / *gLow) + std::log(100.0L);
    constexpr int Nodes = 40;
    for (int round = 0; round < 40; ++round) {
        Pair best{lnGamma, lnK};
        long double bestValue = criterion(input, std::exp(lnGamma), std::exp(lnK));
        for (int i = -Nodes; i <= Nodes; ++i)
            for (int j = -Nodes; j <= Nodes; ++j) {
                const long double g = lnGamma + gammaSpan * i / Nodes;
                const long double k = lnK + kSpan * j / Nodes;
                const long double value = criterion(input, std::exp(g), std::exp(k));
                if (value < bestValue) {
                    bestValue = value;
                    best = {g, k};
                }
            }
        lnGamma = best.gamma;
        lnK = best.k;
        gammaSpan /= 4;
        kSpan /= 4;
    }
    return {std::exp(lnGamma), std::exp(lnK)};
}

// Newton's method on the sum of squares with its exact gradient and Hessian, from the grid's
// answer: the grid places a smooth minimum only to about the square root of the precision.
Pair NewtonPolished(const FitReportInput& input, Pair start) {
    Pair p = start;
    for (int step = 0; step < 20; ++step) {
        long double gG = 0, gK = 0, hGG = 0, hGK = 0, hKK = 0;
        for (std::size_t i = 0; i < input.conc.size(); ++i) {
            const long double c = input.conc[i];
            const long double d = 1 + p.k * c;
            const long double r = Curve(p.gamma, p.k, c) - input.ads[i];
            const long double fG = p.k * c / d;                         // ∂f/∂Г
            const long double fK = p.gamma * c / (d * d);               // ∂f/∂К
            const long double fGK = c / (d * d);                        // ∂²f/∂Г∂К
            const long double fKK = -2 * p.gamma * c * c / (d * d * d); // ∂²f/∂К²
            gG += r * fG;
            gK += r * fK;
            hGG += fG * fG;
            hGK += fG * fK + r * fGK;
            hKK += fK * fK + r * fKK;
        }
        const long double det = hGG * hKK - hGK * hGK;
        p.gamma -= (hKK * gG - hGK * gK) / det;
        p.k -= (hGG * gK - hGK * gG) / det;
    }
    return p;
}

// `slack` allows for rounding where a value is itself rounding, as the deviations of exact data.
void ExpectRelativelyNear(long double actual, long double expected, long double tolerance,
                          const char* what, long double slack = 0) {
    EXPECT_LE(std::fabs(actual - expected), tolerance * std::fabs(expected) + slack)
        << what << ": " << static_cast<double>(actual) << " against "
        << static_cast<double>(expected);
}

// Synthetic data from known constants, and measured data: both optima against the test's own
// grid and Newton's method, in every case interior.
struct OptimumCase {
    const char* name;
    FitReportInput input;
    std::optional<Pair> known; // the constants the points were made from, when exact
};

void PrintTo(const OptimumCase& optimumCase, std::ostream* out) {
    *out << optimumCase.name;
}

class BothOptima : public ::testing::TestWithParam<OptimumCase> {};

TEST_P(BothOptima, AgreeWithABruteForceSearch) {
    const FitReportInput& input = GetParam().input;
    const FitReport report = MakeFitReport(input);
    ASSERT_EQ(report.squares.edge, Edge::None);
    ASSERT_EQ(report.chebyshev.edge, Edge::None);

    // Deviations of exact data are rounding, a few units in the last place of the largest G.
    const long double rounding =
        64 * std::numeric_limits<double>::epsilon() * *std::ranges::max_element(input.ads);
    const Pair squares = NewtonPolished(input, GridMinimum(input, SumOfSquares));
    ExpectRelativelyNear(report.squares.gamma.value, squares.gamma, 1e-12L, "least-squares Г");
    ExpectRelativelyNear(report.squares.k.value, squares.k, 1e-12L, "least-squares К");
    EXPECT_LE(report.squares.sse,
              SumOfSquares(input, squares.gamma, squares.k) * (1 + 1e-15L) + rounding * rounding);

    const Pair minimax = GridMinimum(input, LargestDeviation);
    const long double largest = LargestDeviation(input, minimax.gamma, minimax.k);
    EXPECT_LE(report.chebyshev.largest, largest * (1 + 1e-12L) + rounding);
    ExpectRelativelyNear(report.chebyshev.largest, largest, 1e-9L, "minimax largest deviation",
                         rounding);
    ExpectRelativelyNear(report.chebyshev.gamma, minimax.gamma, 1e-6L, "minimax Г");
    ExpectRelativelyNear(report.chebyshev.k, minimax.k, 1e-6L, "minimax К");
    ExpectRelativelyNear(LargestDeviation(input, report.chebyshev.gamma, report.chebyshev.k),
                         report.chebyshev.largest, 1e-12L,
                         "the largest deviation at the reported minimax pair", rounding);

    if (const auto& known = GetParam().known) {
        ExpectRelativelyNear(report.squares.gamma.value, known->gamma, 1e-11L, "exact Г");
        ExpectRelativelyNear(report.squares.k.value, known->k, 1e-11L, "exact К");
        ExpectRelativelyNear(report.chebyshev.gamma, known->gamma, 1e-9L, "exact minimax Г");
        ExpectRelativelyNear(report.chebyshev.k, known->k, 1e-9L, "exact minimax К");
    }
}

// With more points than parameters, a best minimax curve of two parameters touches at least
// three points at the largest deviation, alternately above and below along C; an exact fit
// touches none.
TEST_P(BothOptima, MinimaxCurveAlternatesOnThreePoints) {
    const FitReportInput& input = GetParam().input;
    const FitReport report = MakeFitReport(input);
    std::vector<Extreme> extremes = report.chebyshev.extremes;
    if (GetParam().known) {
        EXPECT_TRUE(extremes.empty());
        return;
    }
    ASSERT_GE(extremes.size(), 3u);
    std::ranges::sort(extremes, {}, [&](const Extreme& e) { return input.conc[e.index]; });
    for (std::size_t i = 1; i < extremes.size(); ++i)
        EXPECT_NE(extremes[i].above, extremes[i - 1].above);
}

const std::vector<double> SpreadConc = {0.01, 0.02, 0.04, 0.06, 0.08, 0.1, 0.14, 0.18, 0.24, 0.3};
const std::vector<double> Noise = {0.021, -0.013, 0.034, -0.027, 0.008, -0.019, 0.015, -0.031};

INSTANTIATE_TEST_SUITE_P(
    Cases, BothOptima,
    ::testing::Values(
        OptimumCase{"ExactAroundTheTurn", CurveInput(3.2L, 24, SpreadConc, {0}), Pair{3.2L, 24}},
        OptimumCase{"ExactLargeUnits",
                    CurveInput(150, 0.002L, {50, 120, 300, 700, 1500, 3000, 5000}, {0}),
                    Pair{150, 0.002L}},
        OptimumCase{"ExactSmallUnits",
                    CurveInput(0.8L, 1.0e4L, {1e-5, 3e-5, 1e-4, 2e-4, 5e-4, 1e-3}, {0}),
                    Pair{0.8L, 1.0e4L}},
        OptimumCase{"NoisyAroundTheTurn", CurveInput(3.2L, 24, SpreadConc, Noise), std::nullopt},
        OptimumCase{"NoisyFarBelowTheTurn",
                    CurveInput(40, 0.01L, {1, 2, 3, 5, 8, 12, 16, 20}, Noise), std::nullopt},
        OptimumCase{
            "Example",
            PointsInput(SpreadConc, {0.52, 1.12, 1.55, 1.98, 2.10, 2.35, 2.44, 2.69, 2.71, 2.86}),
            std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The standard errors against a Jacobian that the test takes by finite differences, and the
// interval against Student's t from a printed table (8 degrees of freedom: 2.306004).
TEST(SquaresStatistics, FollowFromTheJacobianAtTheOptimum) {
    const FitReportInput input = CurveInput(3.2L, 24, SpreadConc, Noise);
    const FitReport report = MakeFitReport(input);
    const long double gamma = report.squares.gamma.value;
    const long double k = report.squares.k.value;
    long double a = 0, b = 0, c = 0; // JᵀJ
    for (const double conc : input.conc) {
        const long double h = 1e-7L;
        const long double byGamma =
            (Curve(gamma * (1 + h), k, conc) - Curve(gamma * (1 - h), k, conc)) / (2 * h * gamma);
        const long double byK =
            (Curve(gamma, k * (1 + h), conc) - Curve(gamma, k * (1 - h), conc)) / (2 * h * k);
        a += byGamma * byGamma;
        b += byGamma * byK;
        c += byK * byK;
    }
    const long double s2 = SumOfSquares(input, gamma, k) / (input.conc.size() - 2);
    const long double det = a * c - b * b;
    ExpectRelativelyNear(*report.squares.gamma.standardError, std::sqrt(s2 * c / det), 1e-6L,
                         "SE of Г");
    ExpectRelativelyNear(*report.squares.k.standardError, std::sqrt(s2 * a / det), 1e-6L,
                         "SE of К");
    ExpectRelativelyNear(*report.squares.correlation, -b / std::sqrt(a * c), 1e-6L, "correlation");
    ExpectRelativelyNear(*report.squares.s, std::sqrt(s2), 1e-12L, "s");
    ExpectRelativelyNear(*report.squares.k.high - k, 2.306004L * *report.squares.k.standardError,
                         1e-6L, "half the interval of К");
    ExpectRelativelyNear(k - *report.squares.k.low, *report.squares.k.high - k, 1e-12L,
                         "symmetry of the interval");

    long double mean = 0, total = 0, chi2 = 0;
    for (const double g : input.ads)
        mean += g / input.ads.size();
    for (std::size_t i = 0; i < input.ads.size(); ++i) {
        total += (input.ads[i] - mean) * (input.ads[i] - mean);
        const long double fitted = Curve(gamma, k, input.conc[i]);
        chi2 += (input.ads[i] - fitted) * (input.ads[i] - fitted) / fitted;
    }
    const long double r2 = 1 - report.squares.sse / total;
    ExpectRelativelyNear(*report.squares.r2, r2, 1e-12L, "R²");
    ExpectRelativelyNear(*report.squares.adjustedR2, 1 - (1 - r2) * 9 / 8, 1e-12L, "adjusted R²");
    ExpectRelativelyNear(*report.squares.chi2, chi2, 1e-9L, "χ²");
    for (const Residual& residual : report.residuals)
        ExpectRelativelyNear(residual.fitted, Curve(gamma, k, residual.c), 1e-15L, "fitted");
}

TEST(SquaresStatistics, LinearisedLineOfExactPointsIsStraight) {
    const FitReport report = MakeFitReport(CurveInput(3.2L, 24, SpreadConc, {0}));
    ASSERT_TRUE(report.linearisedR2);
    EXPECT_NEAR(static_cast<double>(*report.linearisedR2), 1, 1e-14);
    const FitReport noisy = MakeFitReport(CurveInput(3.2L, 24, SpreadConc, Noise));
    EXPECT_LT(*noisy.linearisedR2, 0.999L);
}

// Points that any Г and К fit exactly: no degrees of freedom are left for an error estimate.
TEST(EdgeCases, TwoPointsLeaveTheErrorsUndefined) {
    const FitReport report = MakeFitReport(PointsInput({1, 4}, {0.3, 0.6}));
    ASSERT_EQ(report.squares.edge, Edge::None);
    ExpectRelativelyNear(report.squares.gamma.value, 0.9L, 1e-15L, "Г");
    ExpectRelativelyNear(report.squares.k.value, 0.5L, 1e-15L, "К");
    EXPECT_EQ(report.squares.sse, 0);
    EXPECT_FALSE(report.squares.gamma.standardError);
    EXPECT_FALSE(report.squares.gamma.low);
    EXPECT_FALSE(report.squares.k.standardError);
    EXPECT_FALSE(report.squares.k.high);
    EXPECT_FALSE(report.squares.s);
    EXPECT_FALSE(report.squares.adjustedR2);
    ASSERT_TRUE(report.squares.r2);
    EXPECT_NEAR(static_cast<double>(*report.squares.r2), 1, 1e-15);
    EXPECT_EQ(report.chebyshev.largest, 0);
    EXPECT_TRUE(report.chebyshev.extremes.empty());
}

// Points on the curve of Г = 2, К = 1 (binary fractions, so exactly), and points on another
// curve rounded to doubles: both fit exactly, and the statistics say so rather than measure
// the rounding of the last digits.
TEST(EdgeCases, ExactDataGiveZeroErrors) {
    for (const FitReportInput& input : {PointsInput({1, 3, 7, 15}, {1, 1.5, 1.75, 1.875}),
                                        CurveInput(3.2L, 24, SpreadConc, {0})}) {
        const FitReport report = MakeFitReport(input);
        ASSERT_EQ(report.squares.edge, Edge::None);
        EXPECT_EQ(report.squares.sse, 0);
        EXPECT_EQ(report.squares.gamma.standardError, 0);
        EXPECT_EQ(report.squares.k.standardError, 0);
        EXPECT_EQ(report.squares.k.low, report.squares.k.value);
        EXPECT_EQ(report.squares.s, 0);
        EXPECT_EQ(report.squares.chi2, 0);
        EXPECT_EQ(report.squares.r2, 1);
        EXPECT_TRUE(report.squares.correlation);
        EXPECT_EQ(report.chebyshev.largest, 0);
    }
    const FitReport binary = MakeFitReport(PointsInput({1, 3, 7, 15}, {1, 1.5, 1.75, 1.875}));
    ExpectRelativelyNear(binary.squares.gamma.value, 2, 1e-15L, "Г");
    ExpectRelativelyNear(binary.squares.k.value, 1, 1e-15L, "К");
}

// Deviations just above the level of an exact fit, n·(1e-13·max G)², are real and measured.
TEST(EdgeCases, NearlyExactDataKeepTheirErrors) {
    const FitReport report = MakeFitReport(CurveInput(3.2L, 24, SpreadConc, {1e-12, -1e-12}));
    EXPECT_GT(report.squares.sse, 0);
    EXPECT_GT(*report.squares.gamma.standardError, 0);
    EXPECT_GT(report.chebyshev.largest, 0);
}

// Data that no rising curve fits better than its edges: the optimum lies there, for both
// criteria, and its curve is that edge's limit.
struct EdgeCase {
    const char* name;
    FitReportInput input;
    Edge edge;
};

void PrintTo(const EdgeCase& edgeCase, std::ostream* out) {
    *out << edgeCase.name;
}

class NoInteriorOptimum : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(NoInteriorOptimum, LiesAtTheEdge) {
    const FitReportInput& input = GetParam().input;
    const FitReport report = MakeFitReport(input);
    EXPECT_EQ(report.squares.edge, GetParam().edge);
    EXPECT_EQ(report.chebyshev.edge, GetParam().edge);
    EXPECT_FALSE(report.squares.gamma.standardError);
    EXPECT_FALSE(report.squares.correlation);
    // The limiting curve's figures count the model's own two parameters.
    ExpectRelativelyNear(*report.squares.s, std::sqrt(report.squares.sse / (input.conc.size() - 2)),
                         1e-15L, "s");
    // The edge's curve: a constant (the mean) or a line through the origin.
    std::vector<long double> ratios;
    for (const Residual& residual : report.residuals)
        ratios.push_back(GetParam().edge == Edge::KInfinite ? residual.fitted
                                                            : residual.fitted / residual.c);
    for (const long double ratio : ratios)
        ExpectRelativelyNear(ratio, ratios.front(), 1e-15L, "the edge curve's factor");
    long double sse = 0;
    for (const Residual& residual : report.residuals)
        sse += residual.residual() * residual.residual();
    ExpectRelativelyNear(report.squares.sse, sse, 1e-15L, "SSE of the edge curve");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoInteriorOptimum,
    ::testing::Values(
        EdgeCase{"Falling", PointsInput({1, 2, 4}, {0.4, 0.3, 0.2}), Edge::KInfinite},
        EdgeCase{"AllEqual", PointsInput({1, 2, 4, 8}, {0.5, 0.5, 0.5, 0.5}), Edge::KInfinite},
        EdgeCase{"CurvingUpwards", PointsInput({1, 2, 3, 4}, {1, 4.1, 8.9, 16}), Edge::KZero},
        EdgeCase{"OnALineThroughTheOrigin", PointsInput({1, 2, 3, 5}, {0.5, 1, 1.5, 2.5}),
                 Edge::KZero}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EdgeCases, MethodRatiosReferToTheEdgeCurve) {
    FitReportInput input = PointsInput({1, 2, 4}, {0.4, 0.3, 0.2});
    input.methods = {{1, 12.0 / 65, -1.75}};
    const FitReport report = MakeFitReport(input);
    ASSERT_EQ(report.methods.size(), 1u);
    ExpectRelativelyNear(*report.methods[0].ratio, *report.methods[0].sse / report.squares.sse,
                         1e-15L, "ratio");
    ExpectRelativelyNear(report.squares.sse, 0.02L, 1e-15L, "SSE of the mean 0.3");
}

// Only methods the run reached have rows; the optima need only the points.
class RunReport : public ::testing::Test {
protected:
    FitReport ReportOfRun(std::uint64_t interruptAtPump, std::uint64_t* pumps = nullptr) {
        CalculationState state;
        MemoryWindowLayer windows;
        windows.lines.Assign({"0.01 0.52", "0.02 1.12", "0.04 1.55", "0.06 1.98", "0.08 2.10",
                              "0.10 2.35", "0.14 2.44", "0.18 2.69", "0.24 2.71", "0.30 2.86"});
        windows.InterruptAtPump(interruptAtPump);
        RunStatistics statistics;
        RunCalculation(state, windows, statistics);
        if (pumps)
            *pumps = windows.Pumps();
        return MakeFitReport(ReportInputOfRun(state, statistics));
    }
};

std::vector<int> Methods(const FitReport& report) {
    std::vector<int> methods;
    for (const MethodRow& row : report.methods)
        methods.push_back(row.fit.method);
    return methods;
}

TEST_F(RunReport, HoldsTheMethodsTheRunReached) {
    std::uint64_t pumps = 0;
    const FitReport completed = ReportOfRun(0, &pumps);
    EXPECT_EQ(Methods(completed), (std::vector<int>{1, 2, 3}));
    const FitReport inFirstSearch = ReportOfRun(1);
    EXPECT_EQ(Methods(inFirstSearch), (std::vector<int>{1}));
    const FitReport inSecondSearch = ReportOfRun(pumps); // the last pump lies in pass 2
    EXPECT_EQ(Methods(inSecondSearch), (std::vector<int>{1, 2}));

    for (const FitReport* interrupted : {&inFirstSearch, &inSecondSearch}) {
        EXPECT_EQ(interrupted->squares.gamma.value, completed.squares.gamma.value);
        EXPECT_EQ(interrupted->chebyshev.largest, completed.chebyshev.largest);
    }
    // Each method's criterion against the optimum of the same criterion.
    EXPECT_GE(*completed.methods[1].ratio, 1);
    EXPECT_EQ(*completed.methods[1].ratio,
              *completed.methods[1].largest / completed.chebyshev.largest);
    EXPECT_GE(*completed.methods[2].ratio, 1);
    EXPECT_LT(*completed.methods[2].ratio, 1.001L);
    EXPECT_EQ(*completed.methods[2].ratio, *completed.methods[2].sse / completed.squares.sse);
}

TEST(ReportInput, RefusesPointsOutsideTheModel) {
    EXPECT_TRUE(CanReport(PointsInput({1, 2}, {0.5, 0.7})));
    EXPECT_FALSE(CanReport(PointsInput({-1, 2}, {0.5, 0.7})));
    EXPECT_FALSE(CanReport(PointsInput({1, 2}, {0.5, -0.7})));
    EXPECT_FALSE(CanReport(PointsInput({}, {})));
}

// The report's fits without some points are the fits of the points kept, to the last bit, and
// the methods' criteria and ratios are taken over the same points; the residuals still cover
// every point, those left out at the kept points' curve.
TEST(ReportLeavingOut, FitsThePointsKeptAndShowsEveryResidual) {
    FitReportInput input = CurveInput(3.2L, 24, {0.01, 0.02, 0.04, 0.06, 0.08, 0.1, 0.14, 0.18},
                                      {0.02, -0.03, 0.5, 0.01, -0.02, 0.03, -0.4, 0.02});
    input.methods = {{1, 3.1, 25}, {3, 3.3, 23}};
    const LeftOut leftOut{6, 2};
    const FitReportInput kept = WithoutPoints(input, leftOut);
    EXPECT_EQ(kept.conc, (std::vector<double>{0.01, 0.02, 0.06, 0.08, 0.1, 0.18}));
    EXPECT_EQ(kept.ads.size(), 6u);
    EXPECT_EQ(kept.ads[2], input.ads[3]);

    const FitReport withOut = MakeFitReport(input, leftOut);
    const FitReport fewer = MakeFitReport(kept);
    EXPECT_EQ(withOut.pointCount, 8);
    EXPECT_EQ(withOut.leftOut, (LeftOut{2, 6}));
    EXPECT_TRUE(fewer.leftOut.empty());
    EXPECT_EQ(withOut.squares.gamma.value, fewer.squares.gamma.value);
    EXPECT_EQ(withOut.squares.k.standardError, fewer.squares.k.standardError);
    EXPECT_EQ(withOut.squares.sse, fewer.squares.sse);
    EXPECT_EQ(withOut.chebyshev.largest, fewer.chebyshev.largest);
    EXPECT_EQ(withOut.linearisedR2, fewer.linearisedR2);
    ASSERT_EQ(withOut.methods.size(), 2u);
    EXPECT_EQ(withOut.methods[1].sse, fewer.methods[1].sse);
    EXPECT_EQ(withOut.methods[1].ratio, fewer.methods[1].ratio);
    const long double keptSse = SumOfSquares(kept, input.methods[1].gamma, input.methods[1].k);
    EXPECT_NEAR(*withOut.methods[1].sse, keptSse, 1e-15L * keptSse);

    ASSERT_EQ(withOut.residuals.size(), 8u);
    const Pair optimum{withOut.squares.gamma.value, withOut.squares.k.value};
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(withOut.residuals[i].c, input.conc[i]);
        EXPECT_NEAR(withOut.residuals[i].fitted, Curve(optimum.gamma, optimum.k, input.conc[i]),
                    1e-15L);
    }
    EXPECT_EQ(withOut.residuals[3].fitted, fewer.residuals[2].fitted);
    // The points left out lie far off: their residuals show it.
    EXPECT_GT(std::fabs(withOut.residuals[2].residual()), 0.3L);

    EXPECT_TRUE(CanLeaveOut(input, {0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(CanLeaveOut(input, {0, 1, 2, 3, 4, 5, 6}));
}

} // namespace
} // namespace sorbix::report
