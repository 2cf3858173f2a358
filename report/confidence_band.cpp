/*
 * Builds the delta-method band from a ModelFit. Of checks that the figures exist, copies the
 * parameter values and works out the t quantile. Mean and HalfWidth then evaluate the model's
 * curve and gradient at any C. The band keeps a pointer to the model, so the model must outlive
 * it.
 */
#include "confidence_band.h"

#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace sorbix::report {

std::optional<ConfidenceBand> ConfidenceBand::Of(const ModelFit& fit) {
    const int n = static_cast<int>(fit.fitted.size());
    const int p = fit.model->ParameterCount();
    // n must exceed p, since the t quantile below needs n − p ≥ 1 degrees of freedom.
    if (fit.tooFewPoints || !fit.limit.empty() || !fit.covariance || n <= p ||
        static_cast<int>(fit.parameters.size()) != p)
        return std::nullopt;
    std::vector<long double> theta;
    for (const Parameter& parameter : fit.parameters)
        theta.push_back(parameter.value);
    // For example, 5 points and 2 parameters give 3 degrees of freedom and t ≈ 3.18.
    const long double t =
        boost::math::quantile(boost::math::students_t_distribution<long double>(n - p), 0.975L);
    return ConfidenceBand(*fit.model, std::move(theta), *fit.covariance, t);
}

ConfidenceBand::ConfidenceBand(const IsothermModel& model, std::vector<long double> theta,
                               Matrix covariance, long double t)
    : model_(&model), theta_(std::move(theta)), covariance_(std::move(covariance)), t_(t) {}

long double ConfidenceBand::Mean(long double c) const {
    return model_->curve(theta_, c);
}

long double ConfidenceBand::HalfWidth(long double c) const {
    std::vector<long double> g(theta_.size());
    model_->gradient(theta_, c, g);
    long double variance = 0;
    // Builds the quadratic form gᵀ·covariance·g term by term over all i, j.
    for (std::size_t i = 0; i < g.size(); ++i)
        for (std::size_t j = 0; j < g.size(); ++j)
            variance += g[i] * covariance_[i][j] * g[j];
    // Rounding may leave a variance of an exact fit a hair below 0.
    return t_ * std::sqrt(std::max(variance, 0.0L));
}

} // namespace sorbix::report
