#include "fit_statistics.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace sorbix::report {
namespace {

// The two-sided 95 % interval takes the 97.5 % point of Student's t.
constexpr double UpperTail = 0.975;

struct Symmetric2x2 {
    long double a, b, c; // [[a, b], [b, c]]
};

// JᵀJ with J's columns ∂Ĝ/∂Г = φ and ∂Ĝ/∂К = Г·∂φ/∂К.
Symmetric2x2 NormalMatrix(const IsothermModel& model, const Points& points,
                          const Optimum& optimum) {
    Symmetric2x2 m{0, 0, 0};
    for (std::size_t i = 0; i < points.conc.size(); ++i) {
        const long double byGamma = model.shape(points.conc[i], optimum.k);
        const long double byK = optimum.amplitude * model.shapeSlope(points.conc[i], optimum.k);
        m.a += byGamma * byGamma;
        m.b += byGamma * byK;
        m.c += byK * byK;
    }
    return m;
}

Parameter Estimate(long double value, long double variance, Figure t) {
    Parameter parameter{value, std::nullopt, std::nullopt, std::nullopt};
    if (!t || !(variance >= 0) || !std::isfinite(variance))
        return parameter;
    parameter.standardError = std::sqrt(variance);
    parameter.low = value - *t * *parameter.standardError;
    parameter.high = value + *t * *parameter.standardError;
    return parameter;
}

Figure StudentT(int degreesOfFreedom) {
    if (degreesOfFreedom < 1)
        return std::nullopt;
    const boost::math::students_t distribution(degreesOfFreedom);
    return boost::math::quantile(distribution, UpperTail);
}

Figure Chi2(const Points& points, std::span<const long double> fitted) {
    long double sum = 0;
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        const long double deviation = points.ads[i] - fitted[i];
        sum += deviation * deviation / fitted[i];
    }
    return std::isfinite(sum) ? Figure(sum) : std::nullopt;
}

// Σ (u_i − ū)(v_i − v̄) over the reciprocals of two columns.
long double CentredProduct(std::span<const double> u, std::span<const double> v) {
    long double uMean = 0, vMean = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        uMean += 1 / static_cast<long double>(u[i]);
        vMean += 1 / static_cast<long double>(v[i]);
    }
    uMean /= u.size();
    vMean /= v.size();
    long double sum = 0;
    for (std::size_t i = 0; i < u.size(); ++i)
        sum += (1 / static_cast<long double>(u[i]) - uMean) *
               (1 / static_cast<long double>(v[i]) - vMean);
    return sum;
}

} // namespace

long double TotalSumOfSquares(std::span<const double> ads) {
    long double mean = 0;
    for (const double g : ads)
        mean += g;
    mean /= ads.size();
    long double total = 0;
    for (const double g : ads)
        total += (g - mean) * (g - mean);
    return total;
}

Figure RSquared(long double sse, long double total) {
    if (!(total > 0) || !std::isfinite(sse))
        return std::nullopt;
    return 1 - sse / total;
}

SquaresSummary SummariseSquares(const IsothermModel& model, const Points& points,
                                const Optimum& optimum, std::span<const long double> fitted) {
    const int n = static_cast<int>(points.conc.size());
    const int degreesOfFreedom = n - 2;
    SquaresSummary summary{optimum.edge,
                           {optimum.amplitude, {}, {}, {}},
                           {optimum.k, {}, {}, {}},
                           {},
                           optimum.value,
                           {},
                           {},
                           {},
                           {}};
    summary.r2 = RSquared(optimum.value, TotalSumOfSquares(points.ads));
    if (optimum.edge != Edge::None)
        return summary;
    summary.chi2 = optimum.value > 0 ? Chi2(points, fitted) : Figure(0);
    const Symmetric2x2 m = NormalMatrix(model, points, optimum);
    const long double determinant = m.a * m.c - m.b * m.b;
    if (determinant > 0)
        summary.correlation = -m.b / std::sqrt(m.a * m.c);
    if (degreesOfFreedom < 1)
        return summary;
    const long double variance = optimum.value / degreesOfFreedom; // s²
    summary.s = std::sqrt(variance);
    if (summary.r2)
        summary.adjustedR2 = 1 - (1 - *summary.r2) * (n - 1) / degreesOfFreedom;
    if (determinant > 0) {
        const Figure t = StudentT(degreesOfFreedom);
        summary.gamma = Estimate(optimum.amplitude, variance * m.c / determinant, t);
        summary.k = Estimate(optimum.k, variance * m.a / determinant, t);
    }
    return summary;
}

Figure LinearisedR2(const Points& points) {
    const long double xx = CentredProduct(points.conc, points.conc);
    const long double yy = CentredProduct(points.ads, points.ads);
    const long double xy = CentredProduct(points.conc, points.ads);
    if (!(xx > 0) || !(yy > 0))
        return std::nullopt;
    return xy * xy / (xx * yy);
}

} // namespace sorbix::report
