#pragma once

#include "fit_data.h"
#include "model_fits.h"

#include <span>

namespace sorbix::report {

// Σ (G_i − Ḡ)², the spread that R² measures a curve's deviations against.
long double TotalSumOfSquares(std::span<const double> ads);

// 1 − SSE/Σ (G_i − Ḡ)²; undefined when all adsorptions are equal.
Figure RSquared(long double sse, long double total);

// R² of the least-squares line 1/G against 1/C, the square of their correlation.
Figure LinearisedR2(const Points& points);

} // namespace sorbix::report
