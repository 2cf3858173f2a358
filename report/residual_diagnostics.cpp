/*
 * Works out, for every input point, its fitted value and residual under a model's fit, and for
 * points kept in the fit also its leverage and standardised residual; points left out take the
 * fit's curve at their C. IsOutlier then flags a standardised residual beyond OutlierLevel either
 * way.
 */
#include "residual_diagnostics.h"

#include <algorithm>
#include <cmath>

namespace sorbix::report {
namespace {

// A leverage this close to 1 leaves the point's residual no spread to be measured against.
constexpr long double WholeLeverage = 1 - 1e-12L;

bool IsLeftOut(const LeftOut& leftOut, std::size_t index) {
    return std::ranges::find(leftOut, static_cast<int>(index)) != leftOut.end();
}

// gᵀ·Cov·g/s², Cov being s²·(JᵀJ)⁻¹.
long double Leverage(const ModelFit& fit, long double c) {
    const std::size_t p = fit.parameters.size();
    std::vector<long double> theta, gradient(p);
    for (const Parameter& parameter : fit.parameters)
        theta.push_back(parameter.value);
    fit.model->gradient(theta, c, gradient);
    long double sum = 0;
    for (std::size_t j = 0; j < p; ++j)
        for (std::size_t k = 0; k < p; ++k)
            sum += gradient[j] * (*fit.covariance)[j][k] * gradient[k];
    // The covariance carries the factor s², so dividing by s² leaves h itself.
    return sum / (*fit.s * *fit.s);
}

} // namespace

std::vector<PointResidual> PointResiduals(const ModelFit& fit, const FitReportInput& input,
                                          const LeftOut& leftOut) {
    // Without a covariance, s, or with s = 0 or a limit fit, leverage and standardised stay empty
    // for every point.
    const bool measurable = fit.limit.empty() && fit.covariance && fit.s && *fit.s > 0;
    std::vector<PointResidual> points;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < input.conc.size(); ++i) {
        const bool left = IsLeftOut(leftOut, i);
        // fit.fitted holds only kept points, in order, so kept advances only for them.
        PointResidual point{left ? fit.curve.At(input.conc[i]) : fit.fitted[kept++], 0, {}, {}};
        point.residual = input.ads[i] - point.fitted;
        if (measurable && !left) {
            point.leverage = Leverage(fit, input.conc[i]);
            if (*point.leverage < WholeLeverage)
                point.standardised = point.residual / (*fit.s * std::sqrt(1 - *point.leverage));
        }
        points.push_back(point);
    }
    return points;
}

bool IsOutlier(const PointResidual& point) {
    // An empty standardised residual is never an outlier; −2.6 is one.
    return point.standardised && std::fabs(*point.standardised) > OutlierLevel;
}

} // namespace sorbix::report
