/*
 * Fits each model of the table, derives the report's figures from its optimum, and ranks the
 * models. FitWithFigures copies the optimum into a ModelFit and fills it in a fixed order. The
 * residual figures set R², which the criteria need for adjusted R². The criteria set s, which the
 * parameters need for covariance and intervals. FitAllModels keeps the table's order and lets Rank
 * write ranks, ΔAICc and weights in place.
 */
#include "model_figures.h"

#include <algorithm>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

namespace sorbix::report {
namespace {

constexpr double UpperTail = 0.975; // the two-sided 95 % interval
constexpr long double TieTolerance = 1e-9L;

long double TotalSumOfSquares(const FitData& data) {
    long double mean = 0;
    for (const long double g : data.g)
        mean += g;
    mean /= data.Size();
    long double total = 0;
    for (const long double g : data.g)
        total += (g - mean) * (g - mean);
    return total;
}

// Empty below one degree of freedom, e.g. n = p = 3, so such fits get no standard errors or
// intervals.
Figure StudentT(int degreesOfFreedom) {
    if (degreesOfFreedom < 1)
        return std::nullopt;
    return boost::math::quantile(boost::math::students_t(degreesOfFreedom), UpperTail);
}

void FillResidualFigures(ModelFit& fit, const FitData& data) {
    const int n = static_cast<int>(data.Size());
    long double chi2 = 0, are = 0;
    bool positive = true;
    for (std::size_t i = 0; i < data.Size(); ++i) {
        // An exact fit's residuals count as 0, so its χ² and ARE are 0; χ² stays empty if any Ĝ_i
        // is not positive.
        const long double residual = fit.exact ? 0 : data.g[i] - fit.fitted[i];
        positive = positive && fit.fitted[i] > 0;
        if (fit.fitted[i] > 0)
            chi2 += residual * residual / fit.fitted[i];
        are += std::fabs(residual / data.g[i]);
    }
    if (positive && std::isfinite(chi2))
        fit.chi2 = chi2;
    fit.are = 100 * are / n;
    fit.rmse = std::sqrt(fit.sse / n);
    const long double total = TotalSumOfSquares(data);
    if (total > 0)
        fit.r2 = 1 - fit.sse / total;
}

void FillCriteria(ModelFit& fit, int n, int p) {
    // With n = 5 and p = 2, s = √(SSE/3) and adjusted R² = 1 − (1 − R²)·4/3.
    if (n > p) {
        fit.s = std::sqrt(fit.sse / (n - p));
        if (fit.r2)
            fit.adjustedR2 = 1 - (1 - *fit.r2) * (n - 1) / (n - p);
    }
    // A zero SSE, as every exact fit has, would take ln 0, so such fits get no AICc or BIC.
    if (!(fit.sse > 0))
        return;
    // k counts the error variance with the p parameters; n = 5, p = 2 give k = 3 and an AICc
    // correction of 2·3·4/1 = 24.
    const int k = p + 1;
    const long double likelihood = n * std::log(fit.sse / n);
    fit.bic = likelihood + k * std::log(static_cast<long double>(n));
    if (n - k - 1 > 0)
        fit.aicc = likelihood + 2 * k + 2.0L * k * (k + 1) / (n - k - 1);
}

void FillParameters(ModelFit& fit, const ModelOptimum& optimum, int n, int p) {
    const Figure t = StudentT(n - p);
    const std::optional<Matrix>& inverse = optimum.inverseNormal;
    // The correlation needs no s, as the variance cancels from the ratio.
    if (inverse && p >= 2)
        fit.correlation = (*inverse)[0][1] / std::sqrt((*inverse)[0][0] * (*inverse)[1][1]);
    const long double variance = fit.s ? *fit.s * *fit.s : 0;
    if (inverse && fit.s) {
        fit.covariance = *inverse;
        for (auto& row : *fit.covariance)
            for (long double& x : row)
                x *= variance;
    }
    for (int j = 0; j < p; ++j) {
        Parameter parameter{optimum.theta[j], {}, {}, {}};
        if (fit.covariance && t) {
            parameter.standardError = std::sqrt((*fit.covariance)[j][j]);
            parameter.low = parameter.value - *t * *parameter.standardError;
            parameter.high = parameter.value + *t * *parameter.standardError;
        }
        fit.parameters.push_back(parameter);
    }
}

// Relative tolerance of 1e-9 of the larger magnitude; two zeros tie, so exact fits, all keyed 0,
// fall to the parameter count.
bool Tied(long double a, long double b) {
    return std::fabs(a - b) <= TieTolerance * std::max(std::fabs(a), std::fabs(b));
}

// Which group of the ranking a fit belongs to, and its value there.
int Group(const ModelFit& fit) {
    return fit.exact ? 0 : fit.aicc ? 1 : 2;
}
long double Key(const ModelFit& fit) {
    return fit.exact ? 0 : fit.aicc ? *fit.aicc : fit.sse;
}

bool RanksBefore(const ModelFit& a, std::size_t ia, const ModelFit& b, std::size_t ib) {
    if (Group(a) != Group(b))
        return Group(a) < Group(b);
    if (!Tied(Key(a), Key(b)))
        return Key(a) < Key(b);
    if (a.model->ParameterCount() != b.model->ParameterCount())
        return a.model->ParameterCount() < b.model->ParameterCount();
    return ia < ib;
}

void Rank(std::vector<ModelFit>& fits) {
    // Selection over the fits left; those with too few points keep rank 0, since none of their
    // figures were filled.
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < fits.size(); ++i)
        if (!fits[i].tooFewPoints)
            left.push_back(i);
    // Picking the first of those left each time needs no strict order of ties.
    for (int rank = 1; !left.empty(); ++rank) {
        auto first = left.begin();
        for (auto it = left.begin(); it != left.end(); ++it)
            if (RanksBefore(fits[*it], *it, fits[*first], *first))
                first = it;
        fits[*first].rank = rank;
        left.erase(first);
    }
    // The least AICc over all models; fits without an AICc take no ΔAICc or weight.
    Figure least;
    for (const ModelFit& fit : fits)
        if (fit.aicc && (!least || *fit.aicc < *least))
            least = fit.aicc;
    long double sum = 0;
    // The best fit adds exp(0) = 1 to the sum; ΔAICc of 0 and 2 give weights 1/(1 + e⁻¹) ≈ 0.731
    // and 0.269.
    for (ModelFit& fit : fits)
        if (fit.aicc) {
            fit.deltaAicc = *fit.aicc - *least;
            sum += std::exp(-*fit.deltaAicc / 2);
        }
    for (ModelFit& fit : fits)
        if (fit.deltaAicc)
            fit.weight = std::exp(-*fit.deltaAicc / 2) / sum;
}

} // namespace

ModelFit FitWithFigures(const IsothermModel& model, const FitData& data) {
    const int n = static_cast<int>(data.Size());
    const int p = model.ParameterCount();
    // Positional fields: tooFewPoints is n < p, exact false, sse 0, rank 0; a fit with too few
    // points returns with only these.
    ModelFit fit{&model, n < p, {}, {}, {}, {}, false, 0, {}, {}, {},
                 {},     {},    {}, {}, {}, {}, {},    0, {}, {}};
    if (fit.tooFewPoints)
        return fit;
    const ModelOptimum optimum = FitModel(model, data);
    fit.limit = optimum.limit;
    fit.curve = optimum.curve;
    fit.fitted = optimum.fitted;
    fit.exact = optimum.sse <= ExactFitLevel(data);
    fit.sse = fit.exact ? 0 : optimum.sse;
    FillResidualFigures(fit, data);
    FillCriteria(fit, n, p);
    // Only an interior optimum has parameters; at a limit the list stays empty.
    if (optimum.limit.empty())
        FillParameters(fit, optimum, n, p);
    return fit;
}

std::vector<ModelFit> FitAllModels(const FitData& data) {
    std::vector<ModelFit> fits;
    for (const IsothermModel& model : IsothermModels())
        fits.push_back(FitWithFigures(model, data));
    Rank(fits);
    return fits;
}

} // namespace sorbix::report
