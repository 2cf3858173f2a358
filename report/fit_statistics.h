#pragma once

#include "fit_report.h"

namespace sorbix::report {

// Σ (G_i − Ḡ)², the spread that R² measures a curve's deviations against.
long double TotalSumOfSquares(std::span<const double> ads);

// 1 − SSE/Σ (G_i − Ḡ)²; undefined when all adsorptions are equal.
Figure RSquared(long double sse, long double total);

// The least-squares optimum with its standard errors (from s²·(JᵀJ)⁻¹, J holding ∂Ĝ/∂Г and
// ∂Ĝ/∂К at each point), 95 % intervals with Student's t for n − 2 degrees of freedom, the
// correlation of the estimates and the goodness of fit. `fitted` is the optimum's curve.
SquaresSummary SummariseSquares(const IsothermModel& model, const Points& points,
                                const Optimum& optimum, std::span<const long double> fitted);

// R² of the least-squares line 1/G against 1/C, the square of their correlation.
Figure LinearisedR2(const Points& points);

} // namespace sorbix::report
