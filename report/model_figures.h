#pragma once

#include "model_fits.h"

#include <vector>

namespace sorbix::report {

// One model fitted to the points, with its figures.
struct ModelFit {
    const IsothermModel* model;
    bool tooFewPoints;                 // fewer points than parameters: nothing was fitted
    std::vector<Parameter> parameters; // inside the domain: θ in the table's order
    std::vector<LimitTerm> limit;      // at a limit: the parameters running to 0 or infinity
    FittedCurve curve;                 // the curve fitted, the model's or its limit's
    std::vector<long double> fitted;   // Ĝ_i at the points
    bool exact;                        // SSE ≤ n·(1e-13·max G)²: counted as 0
    long double sse;                   // Σ (G_i − Ĝ_i)², 0 for an exact fit
    Figure s;                          // √(SSE/(n − p))
    Figure r2;                         // 1 − SSE/Σ (G_i − Ḡ)²
    Figure adjustedR2;                 // 1 − (1 − R²)·(n − 1)/(n − p)
    Figure chi2;                       // Σ (G_i − Ĝ_i)²/Ĝ_i
    Figure are;                        // 100/n·Σ |(G_i − Ĝ_i)/G_i|, per cent
    Figure rmse;                       // √(SSE/n)
    Figure aicc;                       // n·ln(SSE/n) + 2k + 2k(k + 1)/(n − k − 1), k = p + 1
    Figure bic;                        // n·ln(SSE/n) + k·ln n
    Figure deltaAicc;                  // AICc less the least AICc of all models
    Figure weight;                     // Akaike weight
    int rank;                          // 1, 2, … over the models fitted; 0 for none
    Figure correlation; // of the first two parameters' estimates, where JᵀJ is regular
    std::optional<Matrix> covariance; // s²·(JᵀJ)⁻¹ in θ, for a confidence band of the curve
};

// One model's fit and figures, unranked.
ModelFit FitWithFigures(const IsothermModel& model, const FitData& data);

// Every model of the table, in its order, with ΔAICc, weights and ranks: first the exact fits
// by fewer parameters, then the table's order; then those with an AICc, ascending; then the
// rest by SSE; values within 1e-9 relatively tie and go to fewer parameters, then the table.
std::vector<ModelFit> FitAllModels(const FitData& data);

} // namespace sorbix::report
