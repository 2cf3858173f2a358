#pragma once

#include "model_figures.h"

#include <optional>
#include <vector>

namespace sorbix::report {

// The pointwise 95 % confidence band of a model's mean curve by the delta method:
// Ĝ(C) ± t(0.975; n − p)·√(gᵀ·s²(JᵀJ)⁻¹·g), g = ∂Ĝ/∂θ at C.
class ConfidenceBand {
public:
    // The band of a fit; none where its standard errors are undefined (too few points, a
    // singular JᵀJ) or where it ended at a limit of the model's domain.
    static std::optional<ConfidenceBand> Of(const ModelFit& fit);

    long double Mean(long double c) const;
    long double HalfWidth(long double c) const;
    long double Low(long double c) const { return Mean(c) - HalfWidth(c); }
    long double High(long double c) const { return Mean(c) + HalfWidth(c); }

private:
    ConfidenceBand(const IsothermModel& model, std::vector<long double> theta, Matrix covariance,
                   long double t);

    const IsothermModel* model_;
    std::vector<long double> theta_;
    Matrix covariance_; // s²(JᵀJ)⁻¹
    long double t_;
};

} // namespace sorbix::report
