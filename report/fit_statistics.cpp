/*
 * Computes the spreads that R² figures rest on: the total sum of squares of the adsorptions, R²
 * from a curve's SSE, and the linearised R² of 1/G against 1/C from centred products of
 * reciprocals, each summed in long double.
 */
#include "fit_statistics.h"

#include <cmath>

namespace sorbix::report {
namespace {

// Σ (u_i − ū)(v_i − v̄) over the reciprocals of two columns.
long double CentredProduct(std::span<const double> u, std::span<const double> v) {
    // Two passes over the reciprocals: the means first, then the centred products around them.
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
    // The negated comparison also turns a NaN total into an empty figure; equal adsorptions give a
    // total of 0 and no R².
    if (!(total > 0) || !std::isfinite(sse))
        return std::nullopt;
    return 1 - sse / total;
}

Figure LinearisedR2(const Points& points) {
    const long double xx = CentredProduct(points.conc, points.conc);
    const long double yy = CentredProduct(points.ads, points.ads);
    const long double xy = CentredProduct(points.conc, points.ads);
    // No spread in 1/C or in 1/G leaves the correlation undefined; for example, all C equal gives
    // xx = 0.
    if (!(xx > 0) || !(yy > 0))
        return std::nullopt;
    return xy * xy / (xx * yy);
}

} // namespace sorbix::report
