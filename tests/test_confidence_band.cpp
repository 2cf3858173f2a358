// The confidence band of a model's curve against the test's own computation in 50 digits: the
// closed form of the one-parameter line, and the delta method of the monolayer isotherm with a
// gradient by finite differences; and no band where the standard errors are undefined.

#include "confidence_band.h"
#include "fit_report.h"

#include <algorithm>
#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sorbix::report {
namespace {

using Float50 = boost::multiprecision::cpp_bin_float_50;

// t(0.975; ν) from a printed table of Student's distribution.
long double TableT(int degreesOfFreedom) {
    switch (degreesOfFreedom) {
    case 6:
        return 2.446911851144969L;
    case 7:
        return 2.364624251592785L;
    }
    ADD_FAILURE() << "no table value for " << degreesOfFreedom;
    return 0;
}

const ModelFit& FitOf(const std::vector<ModelFit>& fits, const std::string& key) {
    return *std::ranges::find_if(fits, [&](const ModelFit& fit) { return fit.model->key == key; });
}

const std::vector<double> Conc{0.2, 0.5, 1, 1.5, 2.5, 4, 6, 9};
const std::vector<double> Ads{0.61, 1.18, 1.83, 2.09, 2.52, 2.63, 2.95, 2.97};

void ExpectClose(long double value, const Float50& expected, const char* what, double c) {
    const Float50 error = abs(Float50(value) - expected) / abs(expected);
    EXPECT_LT(error.convert_to<double>(), 1e-12) << what << " at C = " << c;
}

// Henry's G = KH·C: the band is t·s·C/√ΣC², with KH = ΣCG/ΣC² and s² = SSE/(n − 1).
TEST(ConfidenceBand, LineThroughTheOriginFollowsItsClosedForm) {
    const std::vector<ModelFit> fits = CompareModels({Conc, Ads, {}});
    const std::optional<ConfidenceBand> band = ConfidenceBand::Of(FitOf(fits, "henry"));
    ASSERT_TRUE(band);
    Float50 cc = 0, cg = 0;
    for (std::size_t i = 0; i < Conc.size(); ++i) {
        cc += Float50(Conc[i]) * Conc[i];
        cg += Float50(Conc[i]) * Ads[i];
    }
    const Float50 slope = cg / cc;
    Float50 sse = 0;
    for (std::size_t i = 0; i < Conc.size(); ++i)
        sse += (Ads[i] - slope * Conc[i]) * (Ads[i] - slope * Conc[i]);
    const Float50 s = sqrt(sse / (Conc.size() - 1));
    for (const double c : {0.1, 1.0, 5.0, 20.0}) {
        ExpectClose(band->Mean(c), slope * c, "mean", c);
        ExpectClose(band->HalfWidth(c), TableT(7) * s * c / sqrt(cc), "half width", c);
        EXPECT_EQ(band->Low(c), band->Mean(c) - band->HalfWidth(c));
        EXPECT_EQ(band->High(c), band->Mean(c) + band->HalfWidth(c));
    }
}

Float50 Langmuir(const Float50& gamma, const Float50& k, const Float50& c) {
    return gamma * k * c / (1 + k * c);
}

// The monolayer isotherm at the fit's parameters: JᵀJ of the test's own derivatives, s² of its
// own residuals, the gradient at C by central differences, all in 50 digits.
TEST(ConfidenceBand, MonolayerIsothermFollowsTheDeltaMethod) {
    const std::vector<ModelFit> fits = CompareModels({Conc, Ads, {}});
    const ModelFit& fit = FitOf(fits, "langmuir");
    ASSERT_TRUE(fit.limit.empty());
    const std::optional<ConfidenceBand> band = ConfidenceBand::Of(fit);
    ASSERT_TRUE(band);
    const Float50 gamma = fit.parameters[0].value, k = fit.parameters[1].value;
    const Float50 h("1e-20");
    const auto gradient = [&](const Float50& c) {
        return std::array<Float50, 2>{
            (Langmuir(gamma + h, k, c) - Langmuir(gamma - h, k, c)) / (2 * h),
            (Langmuir(gamma, k + h, c) - Langmuir(gamma, k - h, c)) / (2 * h)};
    };
    Float50 a = 0, b = 0, d = 0, sse = 0; // JᵀJ = [[a, b], [b, d]]
    for (std::size_t i = 0; i < Conc.size(); ++i) {
        const std::array<Float50, 2> g = gradient(Conc[i]);
        a += g[0] * g[0];
        b += g[0] * g[1];
        d += g[1] * g[1];
        const Float50 residual = Ads[i] - Langmuir(gamma, k, Conc[i]);
        sse += residual * residual;
    }
    const Float50 s2 = sse / (Conc.size() - 2);
    const Float50 determinant = a * d - b * b;
    for (const double c : {0.05, 0.7, 3.0, 30.0}) {
        const std::array<Float50, 2> g = gradient(c);
        const Float50 variance =
            s2 * (d * g[0] * g[0] - 2 * b * g[0] * g[1] + a * g[1] * g[1]) / determinant;
        ExpectClose(band->Mean(c), Langmuir(gamma, k, c), "mean", c);
        // The program's s² is of its own residuals in long double: some 1e-15 apart.
        ExpectClose(band->HalfWidth(c), TableT(6) * sqrt(variance), "half width", c);
    }
}

TEST(ConfidenceBand, NoneWhereTheStandardErrorsAreUndefined) {
    // On falling points the monolayer isotherm runs to its limit, a constant.
    const std::vector<ModelFit> falling =
        CompareModels({{1, 2, 4, 8, 16}, {0.4, 0.3, 0.2, 0.15, 0.12}, {}});
    EXPECT_FALSE(FitOf(falling, "langmuir").limit.empty());
    EXPECT_FALSE(ConfidenceBand::Of(FitOf(falling, "langmuir")));
    EXPECT_TRUE(ConfidenceBand::Of(FitOf(falling, "henry")));
    // Two points leave a two-parameter model no degree of freedom, and a three-parameter one
    // unfitted.
    const std::vector<ModelFit> two = CompareModels({{1, 4}, {0.3, 0.6}, {}});
    EXPECT_FALSE(ConfidenceBand::Of(FitOf(two, "freundlich")));
    EXPECT_FALSE(ConfidenceBand::Of(FitOf(two, "sips")));
    EXPECT_TRUE(ConfidenceBand::Of(FitOf(two, "henry")));
}

} // namespace
} // namespace sorbix::report
