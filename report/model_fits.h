#pragma once

#include "fit_data.h"
#include "fitted_curve.h"
#include "isotherm_models.h"
#include "normal_matrix.h"

#include <optional>
#include <vector>

namespace sorbix::report {

// A figure of the report; empty where the data leave it undefined.
using Figure = std::optional<long double>;

struct Parameter {
    long double value;    // the estimate
    Figure standardError; // its standard error
    Figure low, high;     // its 95 % confidence interval
};

// The least-squares optimum of one model over its domain, before its figures.
struct ModelOptimum {
    const IsothermModel* model;
    std::vector<long double> theta;  // its parameters, in the table's order; empty at a limit
    std::vector<LimitTerm> limit;    // the parameters that run to 0 or infinity; empty inside
    FittedCurve curve;               // the model's curve, or the limiting curve
    std::vector<long double> fitted; // Ĝ_i of that curve
    long double sse; // Σ (G_i − Ĝ_i)², as computed (before counting exact as 0)
    std::optional<Matrix> inverseNormal; // (JᵀJ)⁻¹ in θ inside the domain; none if singular
};

// The optimum without start values: closed form where the model is linear, else the best of
// the searched family's local minima and of the model's limiting curves (each fitted on its
// own); the interior must beat the best limit by more than rounding to count, and of limits
// that tie the one with fewer parameters, then the earlier, is named.
ModelOptimum FitModel(const IsothermModel& model, const FitData& data);

} // namespace sorbix::report
