// Each point's leverage and standardised residual for a model's fit: a one-parameter case worked
// by hand, the monolayer's against a Jacobian the test takes by differences of its own formula,
// and the points that have none.
#include "fit_report.h"
#include "residual_diagnostics.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace sorbix::report {
namespace {

const ModelFit& FitOf(const std::vector<ModelFit>& fits, const char* key) {
    for (const ModelFit& fit : fits)
        if (std::string(fit.model->key) == key)
            return fit;
    throw std::logic_error(key);
}

// G = KH·C through (1, 1), (2, 2.2), (3, 2.9): KH = ΣCG/ΣC², JᵀJ = ΣC² = 14, h_i = C_i²/14.
TEST(ResidualDiagnostics, HenryWorkedByHand) {
    const FitReportInput input{{1, 2, 3}, {1, 2.2, 2.9}, {}};
    const std::vector<ModelFit> fits = CompareModels(input);
    const std::vector<PointResidual> points = PointResiduals(FitOf(fits, "henry"), input, {});
    long double kh = 0;
    for (std::size_t i = 0; i < 3; ++i)
        kh += input.conc[i] * static_cast<long double>(input.ads[i]) / 14;
    long double sse = 0;
    for (std::size_t i = 0; i < 3; ++i)
        sse += (input.ads[i] - kh * input.conc[i]) * (input.ads[i] - kh * input.conc[i]);
    const long double s = std::sqrt(sse / 2);
    ASSERT_EQ(points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const long double c = input.conc[i];
        const long double residual = input.ads[i] - kh * c;
        EXPECT_NEAR(points[i].fitted, kh * c, 1e-16L);
        EXPECT_NEAR(points[i].residual, residual, 1e-16L);
        ASSERT_TRUE(points[i].leverage);
        EXPECT_NEAR(*points[i].leverage, c * c / 14, 1e-16L);
        ASSERT_TRUE(points[i].standardised);
        EXPECT_NEAR(*points[i].standardised, residual / (s * std::sqrt(1 - c * c / 14)), 1e-15L);
    }
    // (2, 2.2): 0.185714/(0.156981·√(10/14)) = 1.39979
    EXPECT_NEAR(*points[1].standardised, 1.39979L, 1e-5L);
}

long double Langmuir(long double gamma, long double k, long double c) {
    return gamma * k * c / (1 + k * c);
}

// The leverages of the hat matrix J(JᵀJ)⁻¹Jᵀ sum to the number of parameters.
TEST(ResidualDiagnostics, MonolayerLeveragesFromTheTestsOwnJacobian) {
    const FitReportInput input{{0.01, 0.02, 0.04, 0.06, 0.08, 0.1, 0.14, 0.18, 0.24, 0.3},
                               {0.52, 1.12, 1.55, 1.98, 2.10, 2.35, 2.44, 2.69, 2.71, 2.86},
                               {}};
    const std::vector<ModelFit> fits = CompareModels(input);
    const ModelFit& fit = FitOf(fits, "langmuir");
    const long double gamma = fit.parameters[0].value, k = fit.parameters[1].value;
    std::vector<std::array<long double, 2>> jacobian;
    long double a = 0, b = 0, d = 0; // JᵀJ = [[a, b], [b, d]]
    for (const double c : input.conc) {
        const long double step = 1e-6L;
        const std::array<long double, 2> row{
            (Langmuir(gamma * (1 + step), k, c) - Langmuir(gamma * (1 - step), k, c)) /
                (2 * step * gamma),
            (Langmuir(gamma, k * (1 + step), c) - Langmuir(gamma, k * (1 - step), c)) /
                (2 * step * k)};
        jacobian.push_back(row);
        a += row[0] * row[0];
        b += row[0] * row[1];
        d += row[1] * row[1];
    }
    const long double determinant = a * d - b * b;
    const std::vector<PointResidual> points = PointResiduals(fit, input, {});
    long double trace = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& g = jacobian[i];
        const long double h =
            (g[0] * g[0] * d - 2 * g[0] * g[1] * b + g[1] * g[1] * a) / determinant;
        ASSERT_TRUE(points[i].leverage);
        EXPECT_NEAR(*points[i].leverage, h, 1e-8L) << i;
        trace += *points[i].leverage;
        EXPECT_NEAR(*points[i].standardised, points[i].residual / (*fit.s * std::sqrt(1 - h)),
                    1e-7L);
        EXPECT_FALSE(IsOutlier(points[i]));
    }
    EXPECT_NEAR(trace, 2, 1e-12L);
}

// A point far off stands out (with n points and p parameters no standardised residual passes
// √(n − p), so twelve points are needed to pass 2.5 well); left out of the fit, it has the curve
// and its residual alone, and so has every point of an exact fit or of a fit at a limit.
TEST(ResidualDiagnostics, OutliersAndPointsWithoutAMeasure) {
    FitReportInput input{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {}, {}};
    for (const double c : input.conc)
        input.ads.push_back(static_cast<double>(Langmuir(3, 0.5L, c)) + (c == 5 ? 0.4 : 0) +
                            (static_cast<int>(c) % 2 ? 0.004 : -0.004));
    const std::vector<ModelFit> fits = CompareModels(input);
    const std::vector<PointResidual> points = PointResiduals(FitOf(fits, "langmuir"), input, {});
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(IsOutlier(points[i]), i == 4) << i << " " << *points[i].standardised;

    const LeftOut leftOut{4};
    const FitReportInput kept = WithoutPoints(input, leftOut);
    const std::vector<ModelFit> keptFits = CompareModels(kept);
    const ModelFit& keptFit = FitOf(keptFits, "langmuir");
    const std::vector<PointResidual> without = PointResiduals(keptFit, input, leftOut);
    ASSERT_EQ(without.size(), 12u);
    EXPECT_FALSE(without[4].leverage);
    EXPECT_FALSE(without[4].standardised);
    EXPECT_EQ(without[4].fitted, keptFit.curve.At(5));
    EXPECT_NEAR(without[4].residual, 0.4L, 0.02L);
    EXPECT_EQ(without[5].fitted, keptFit.fitted[4]);
    EXPECT_TRUE(without[5].standardised);

    const FitReportInput exact{{1, 3, 7, 15}, {1, 1.5, 1.75, 1.875}, {}};
    const std::vector<ModelFit> exactFits = CompareModels(exact);
    for (const PointResidual& point : PointResiduals(FitOf(exactFits, "langmuir"), exact, {}))
        EXPECT_FALSE(point.standardised);
    const FitReportInput falling{{1, 2, 4}, {0.4, 0.3, 0.2}, {}};
    const std::vector<ModelFit> fallingFits = CompareModels(falling);
    const ModelFit& limit = FitOf(fallingFits, "langmuir");
    ASSERT_FALSE(limit.limit.empty());
    for (const PointResidual& point : PointResiduals(limit, falling, {})) {
        EXPECT_FALSE(point.leverage);
        EXPECT_NEAR(point.fitted, 0.3L, 1e-15L);
    }
}

} // namespace
} // namespace sorbix::report
