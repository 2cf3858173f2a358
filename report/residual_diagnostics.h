#pragma once

#include "fit_report.h"

#include <vector>

namespace sorbix::report {

// A point's residual for a model's fit, and how far out of line it is.
struct PointResidual {
    long double fitted;   // Ĝ at the point's C
    long double residual; // G − Ĝ
    Figure leverage; // h = gᵀ(JᵀJ)⁻¹g, g the gradient of Ĝ in the parameters at the point
    Figure standardised; // (G − Ĝ)/(s·√(1 − h)); undefined where h = 1 or s is 0 or undefined
};

// Points standardised beyond this, either way, are outliers.
inline constexpr long double OutlierLevel = 2.5L;

// Every point of `input`, for a fit made from the points kept of it: their leverages and
// standardised residuals; those left out get the fit's curve and residual alone, as does every
// point of a fit at a limit, which has no parameters to take a gradient in. Requires a fit
// (not too few points).
std::vector<PointResidual> PointResiduals(const ModelFit& fit, const FitReportInput& input,
                                          const LeftOut& leftOut);

bool IsOutlier(const PointResidual& point);

} // namespace sorbix::report
