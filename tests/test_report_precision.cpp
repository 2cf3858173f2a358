// The monolayer's optima where they are hardest to find or to place, against the test's own
// search in 50-digit arithmetic: nearly linear and nearly constant data (optima far beyond the
// data's turn), two nearly tied basins, and minimax deviations near the points' own digits.

#include "fit_report.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace sorbix::report {
namespace {

using Real = boost::multiprecision::cpp_bin_float_50;

struct Data {
    std::vector<Real> c, g;
};

Data DataOf(const FitReportInput& input) {
    Data data;
    for (std::size_t i = 0; i < input.conc.size(); ++i) {
        data.c.push_back(Real(input.conc[i]));
        data.g.push_back(Real(input.ads[i]));
    }
    return data;
}

// Least squares at К = e^u with the best Г: Г, the SSE and the sign of its slope in u.
struct SquaresAt {
    Real gamma, sse, slope;
};

SquaresAt Squares(const Data& data, const Real& u) {
    const Real k = exp(u);
    Real sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < data.c.size(); ++i) {
        const Real phi = k * data.c[i] / (1 + k * data.c[i]);
        sxy += phi * data.g[i];
        sxx += phi * phi;
    }
    const Real gamma = sxy / sxx;
    Real sse = 0, slope = 0;
    for (std::size_t i = 0; i < data.c.size(); ++i) {
        const Real d = 1 + k * data.c[i];
        const Real r = data.g[i] - gamma * k * data.c[i] / d;
        sse += r * r;
        slope -= r * k * data.c[i] / (d * d);
    }
    return {gamma, sse, slope};
}

// The largest deviation at К = e^u with the best Г: the largest of the deviations each pair of
// points forces where the line of one above the curve meets that of one below.
Real Largest(const Data& data, const Real& u, Real* gamma = nullptr) {
    const Real k = exp(u);
    std::vector<Real> phi;
    for (const Real& c : data.c)
        phi.push_back(k * c / (1 + k * c));
    Real largest = 0;
    for (std::size_t a = 0; a < phi.size(); ++a)
        for (std::size_t b = 0; b < phi.size(); ++b) {
            const Real d = (phi[a] * data.g[b] - phi[b] * data.g[a]) / (phi[a] + phi[b]);
            if (d > largest) {
                largest = d;
                if (gamma)
                    *gamma = (data.g[a] + data.g[b]) / (phi[a] + phi[b]);
            }
        }
    return largest;
}

struct Reference {
    Real u, value, gamma;
};

// A scan of u = ln К a twentieth apart over the whole range, then every local minimum refined:
// least squares by bisection on the slope's sign, minimax by golden sections.
std::vector<Real> ScanNodes(const Data& data) {
    std::vector<Real> nodes;
    const Real low = -log(data.c.back()) - 30, high = -log(data.c.front()) + 30;
    for (Real u = low; u <= high; u += Real(0.05))
        nodes.push_back(u);
    return nodes;
}

Reference SquaresReference(const Data& data) {
    const std::vector<Real> nodes = ScanNodes(data);
    std::vector<Real> values;
    for (const Real& u : nodes)
        values.push_back(Squares(data, u).sse);
    std::optional<Reference> best;
    for (std::size_t k = 1; k + 1 < nodes.size(); ++k) {
        if (!(values[k] < values[k - 1] && values[k] <= values[k + 1]))
            continue;
        Real low = nodes[k - 1], high = nodes[k + 1];
        for (int step = 0; step < 190; ++step) {
            const Real middle = (low + high) / 2;
            (Squares(data, middle).slope < 0 ? low : high) = middle;
        }
        const SquaresAt at = Squares(data, low);
        if (!best || at.sse < best->value)
            best = Reference{low, at.sse, at.gamma};
    }
    return *best;
}

Reference ChebyshevReference(const Data& data) {
    const std::vector<Real> nodes = ScanNodes(data);
    std::size_t lowest = 1;
    std::vector<Real> values;
    for (const Real& u : nodes)
        values.push_back(Largest(data, u));
    for (std::size_t k = 1; k + 1 < nodes.size(); ++k)
        if (values[k] < values[lowest])
            lowest = k;
    Real a = nodes[lowest - 1], b = nodes[lowest + 1];
    const Real ratio = (sqrt(Real(5)) - 1) / 2;
    for (int step = 0; step < 260; ++step) {
        const Real x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
        (Largest(data, x1) < Largest(data, x2) ? b : a) =
            (Largest(data, x1) < Largest(data, x2) ? x2 : x1);
    }
    Reference reference{a, 0, 0};
    reference.value = Largest(data, a, &reference.gamma);
    return reference;
}

// `slack` is the rounding floor of long double where the figure is itself a difference there.
void ExpectAgrees(long double actual, const Real& expected, double tolerance, const char* what,
                  const Real& slack = 0) {
    const Real difference = abs(Real(actual) - expected);
    EXPECT_LE(difference, tolerance * abs(expected) + slack)
        << what << ": " << static_cast<double>(actual) << " against "
        << expected.convert_to<double>();
}

// Points on the curve of Г, К (К·Cmax = kc) moved by relative errors.
FitReportInput CurveInput(long double kc, const std::vector<double>& errors) {
    const long double cmax = 8;
    const long double k = kc / cmax;
    const long double gamma = 1 / k; // a slope of 1 at the origin
    FitReportInput input;
    for (int i = 1; i <= 8; ++i) {
        input.conc.push_back(i);
        input.ads.push_back(
            static_cast<double>(gamma * k * i / (1 + k * i) * (1 + errors[i % errors.size()])));
    }
    return input;
}

const std::vector<double> TinyNoise = {3e-10, -2e-10, 1e-10, -4e-10, 2.5e-10};

void ExpectSquaresAgree(const FitReportInput& input) {
    const Data data = DataOf(input);
    const Reference reference = SquaresReference(data);
    const FitReport report = MakeFitReport(input);
    ASSERT_EQ(report.squares.edge, Edge::None);
    ExpectAgrees(report.squares.k.value, exp(reference.u), 1e-9, "К");
    ExpectAgrees(report.squares.gamma.value, reference.gamma, 1e-9, "Г");
    // Each residual is G − Ĝ, rounded to long double's last place of G: the SSE can move by
    // 2·Σ |r_i|·that.
    Real rounding = 0;
    const Real k = exp(reference.u);
    for (const Residual& residual : report.residuals) {
        const Real fitted = reference.gamma * k * Real(residual.c) / (1 + k * Real(residual.c));
        const Real r = Real(residual.g) - fitted;
        const Real ulp = 64 * Real(std::numeric_limits<long double>::epsilon()) * Real(residual.g);
        rounding += 2 * abs(r) * ulp;
        ExpectAgrees(residual.residual(), r, 1e-9, "residual", ulp);
    }
    ExpectAgrees(report.squares.sse, reference.value, 1e-9, "SSE", rounding);
}

// Nearly linear data: the slope that places К would cancel were it not summed as its rest.
TEST(ReportPrecision, NearlyLinearDataAgreeWithFiftyDigits) {
    for (const long double kc : {1e-3L, 1e-5L, 1e-8L}) {
        SCOPED_TRACE(static_cast<double>(kc));
        ExpectSquaresAgree(CurveInput(kc, TinyNoise));
    }
}

// Optima whose curve turns far outside the data, on either side: found, not taken for an
// edge; and a method's fit at the optimum never beats it by more than rounding.
TEST(ReportPrecision, OptimaBeyondSixDecadesAreFound) {
    for (const long double kc : {1e-7L, 1e8L}) {
        SCOPED_TRACE(static_cast<double>(kc));
        FitReportInput input =
            CurveInput(kc, kc < 1 ? TinyNoise : std::vector<double>{3e-12, -2e-12, 1e-12, -4e-12});
        ExpectSquaresAgree(input);
        const Reference reference = SquaresReference(DataOf(input));
        input.methods = {
            {3, reference.gamma.convert_to<double>(), exp(reference.u).convert_to<double>()}};
        const FitReport report = MakeFitReport(input);
        EXPECT_TRUE(OptimaHold(report));
        EXPECT_GE(*report.methods[0].ratio, 1 - 1e-12L);
    }
}

// Two least-squares basins whose minima differ by 0.08 %: the deeper one is taken.
TEST(ReportPrecision, TheDeeperOfTwoNearlyTiedBasinsIsTaken) {
    ExpectSquaresAgree({{0.2, 0.5, 8, 12, 20}, {0.566, 0.733, 1.588, 2.333, 2.818}, {}});
}

// Deviations near the points' own digits: the minimax optimum is placed exactly, with every
// point where the largest deviation is reached.
TEST(ReportPrecision, MinimaxOfTinyDeviationsIsExact) {
    for (const long double kc : {1.0L, 30.0L}) {
        const FitReportInput input = CurveInput(kc, TinyNoise);
        const Data data = DataOf(input);
        const Reference reference = ChebyshevReference(data);
        const FitReport report = MakeFitReport(input);
        ASSERT_EQ(report.chebyshev.edge, Edge::None);
        ExpectAgrees(report.chebyshev.largest, reference.value, 1e-9, "largest deviation");
        ExpectAgrees(report.chebyshev.k, exp(reference.u), 1e-6, "minimax К");
        std::vector<int> extremes;
        const Real k = exp(reference.u);
        for (std::size_t i = 0; i < data.c.size(); ++i) {
            const Real deviation =
                abs(reference.gamma * k * data.c[i] / (1 + k * data.c[i]) - data.g[i]);
            if (deviation >= reference.value * (1 - Real(1e-9) / 2))
                extremes.push_back(static_cast<int>(i));
        }
        EXPECT_GE(extremes.size(), 3u);
        std::vector<int> reported;
        for (const Extreme& extreme : report.chebyshev.extremes)
            reported.push_back(extreme.index);
        EXPECT_EQ(reported, extremes);
    }
}

// The check itself: a method with positive constants beating the optimum means a missed one.
TEST(ReportPrecision, OptimaHoldFailsWhereAMethodBeatsTheOptimum) {
    FitReport report = MakeFitReport(CurveInput(1, TinyNoise));
    MethodRow row{{1, 1.0, 0.5}, 0.1L, 0.1L, 0.9L, 0.5L};
    report.methods = {row};
    EXPECT_FALSE(OptimaHold(report));
    report.methods[0].fit.k = -0.5; // not a curve of the model: may beat it
    EXPECT_TRUE(OptimaHold(report));
    report.methods[0] = {{1, 1.0, 0.5}, 0.1L, 0.1L, 0.9L, 1 - 1e-13L};
    EXPECT_TRUE(OptimaHold(report));
}

} // namespace
} // namespace sorbix::report
