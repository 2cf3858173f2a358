/*
 * Finds one model's least-squares optimum without start values. FitModel solves Henry's line
 * through the origin in closed form and returns it at once. Temkin gets a closed-form line in ln
 * C, and the other models take the first usable local minimum of their searched shape family.
 * Those interiors compete with BestLimit, the best of the model's limiting curves, each fitted by
 * its face, and an interior wins only by more than rounding. Interior attaches the curve, Ĝ, SSE
 * and (JᵀJ)⁻¹ that the figures later read.
 */
#include "model_fits.h"

#include "shape_families.h"

#include <algorithm>
#include <cmath>

namespace sorbix::report {
namespace {

// An interior fit must beat the best limit by this much relatively, and by the level of an
// exact fit absolutely, to count as its own.
constexpr long double InteriorMargin = 1e-12L;
// Limits within this of each other tie.
constexpr long double TieTolerance = 1e-9L;

std::vector<long double> ValuesOf(const FittedCurve& curve, const FitData& data) {
    std::vector<long double> values;
    for (const long double c : data.c)
        values.push_back(curve.At(c));
    return values;
}

// E.g. SSEs of 1 and 1 + 5e-10 tie; so do any two at or below the exact-fit level.
bool Ties(long double a, long double b, long double exactLevel) {
    return std::fabs(a - b) <= TieTolerance * std::max(a, b) ||
           (a <= exactLevel && b <= exactLevel);
}

// The best of the model's limiting curves, the simpler and earlier winning ties.
std::optional<ModelOptimum> BestLimit(const IsothermModel& model, const FitData& data) {
    std::optional<ModelOptimum> best;
    int bestParameters = 0;
    const long double exactLevel = ExactFitLevel(data);
    for (const Face& face : model.faces) {
        std::optional<FaceFit> fit = FitFace(face.kind, data);
        if (!fit || !std::isfinite(fit->sse))
            continue;
        // On a tie the face with fewer curve parameters wins; with equal counts the earlier face
        // stays, as the comparison is strict.
        const bool better =
            !best || (Ties(fit->sse, best->sse, exactLevel) ? fit->curveParameters < bestParameters
                                                            : fit->sse < best->sse);
        if (better) {
            bestParameters = fit->curveParameters;
            // A limit optimum has no θ and no inverse normal, so its fit gets no parameter
            // figures.
            best = ModelOptimum{&model,      {},       face.limit(*fit), fit->curve,
                                fit->fitted, fit->sse, std::nullopt};
        }
    }
    return best;
}

bool BeatsLimit(const ModelOptimum& interior, const std::optional<ModelOptimum>& limit,
                const FitData& data) {
    if (!limit)
        return true;
    // E.g. a limit SSE of 1 with a smaller exact level needs an interior SSE below 1 − 1e-12.
    const long double margin = std::max(InteriorMargin * limit->sse, ExactFitLevel(data));
    return interior.sse < limit->sse - margin;
}

ModelOptimum Interior(const IsothermModel& model, const FitData& data,
                      std::vector<long double> theta, std::optional<Matrix> inverseNormal) {
    FittedCurve curve{CurveKind::Model, &model, theta};
    std::vector<long double> fitted = ValuesOf(curve, data);
    const long double sse = SumOfSquares(data, fitted);
    return {&model, std::move(theta),        {}, std::move(curve), std::move(fitted),
            sse,    std::move(inverseNormal)};
}

// The sum of squares from residuals without the rounding of Ĝ, and Ĝ = G − residual.
void UseExactResiduals(const IsothermModel& model, const FitData& data, ModelOptimum& optimum) {
    // Called only for models that give a residual function, after the family's values are set.
    long double sse = 0;
    for (std::size_t i = 0; i < data.Size(); ++i) {
        const long double residual = model.residual(optimum.theta, data.c[i], data.g[i]);
        optimum.fitted[i] = data.g[i] - residual;
        sse += residual * residual;
    }
    optimum.sse = sse;
}

ModelOptimum HenryOptimum(const IsothermModel& model, const FitData& data) {
    // The slope through the origin minimising Σ(G − K·C)² is K = ΣCG/ΣC²; e.g. C = 1, 2 and G = 2,
    // 4 give 10/5 = 2.
    long double cg = 0, cc = 0;
    for (std::size_t i = 0; i < data.Size(); ++i) {
        cg += data.c[i] * data.g[i];
        cc += data.c[i] * data.c[i];
    }
    return Interior(model, data, {cg / cc}, InverseNormalMatrix({data.c}, {{1}}, {1}));
}

// The least-squares line G = a + B·ln C; AT = exp(a/B). A slope ≤ 0 leaves the constant.
std::optional<ModelOptimum> TemkinOptimum(const IsothermModel& model, const FitData& data) {
    // Equal ln C everywhere would leave Σ(ln C − mean)² at 0 and no line.
    if (data.lnSpan <= 0)
        return std::nullopt;
    long double meanL = 0, meanG = 0;
    for (std::size_t i = 0; i < data.Size(); ++i) {
        meanL += data.lnC[i];
        meanG += data.g[i];
    }
    meanL /= data.Size();
    meanG /= data.Size();
    long double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < data.Size(); ++i) {
        sxy += (data.lnC[i] - meanL) * (data.g[i] - meanG);
        sxx += (data.lnC[i] - meanL) * (data.lnC[i] - meanL);
    }
    const long double b = sxy / sxx;
    // A non-positive slope yields no interior, leaving FitModel the best limit.
    if (!(b > 0))
        return std::nullopt;
    // From the intercept a = Ḡ − B·mean ln C, ln AT = a/B; e.g. G = 2 + ln C gives B = 1 and ln AT
    // = 2.
    const long double lnAT = (meanG - b * meanL) / b;
    // In (B, ln AT) the columns are ln AT + ln C and B: [ln C, 1]·[[1, 0], [ln AT, B]].
    std::vector<long double> ones(data.Size(), 1);
    ModelOptimum optimum =
        Interior(model, data, {b, std::exp(lnAT)},
                 InverseNormalMatrix({data.lnC, ones}, {{1, 0}, {lnAT, b}}, {1, std::exp(lnAT)}));
    // Ĝ from the line itself, which stays finite where AT does not.
    for (std::size_t i = 0; i < data.Size(); ++i)
        optimum.fitted[i] = b * (lnAT + data.lnC[i]);
    optimum.sse = SumOfSquares(data, optimum.fitted);
    return optimum;
}

// The parameters' factors ∂θ_j/∂v_j from the searched coordinates (the amplitude of the
// scaled shape, then the coordinates) to θ.
std::vector<long double> ParameterFactors(const IsothermModel& model, const ProfileFit& fit,
                                          const std::vector<long double>& theta) {
    const long double lnAmplitude = std::log(fit.amplitude) - fit.logScale;
    std::vector<long double> factors{std::exp(-fit.logScale)};
    // For each further coordinate, a step of 1e-3 shows whether θ_j rises with it, and the factor
    // is θ_j with that sign.
    for (int j = 1; j < model.ParameterCount(); ++j) {
        Coordinates moved = fit.u;
        moved[j - 1] += 1e-3L;
        const bool rising = model.parameters(lnAmplitude, moved)[j] > theta[j];
        factors.push_back(rising ? theta[j] : -theta[j]);
    }
    return factors;
}

std::optional<Matrix> ProfileInverseNormal(const IsothermModel& model, const ShapeFamily& family,
                                           const ProfileFit& fit,
                                           const std::vector<long double>& theta) {
    const int p = model.ParameterCount();
    // Column 0 is the shape φ_i, exp(log shape − logScale); each further column is the amplitude
    // times φ_i times a log slope of coordinate j − 1, and T's first row puts back the offset
    // LogSlopes returns, times the amplitude.
    std::vector<long double> shape(family.Data().Size());
    family.LogShape(fit.u, std::span<long double>(shape));
    for (long double& value : shape)
        value = std::exp(value - fit.logScale);
    Matrix columns{shape};
    Matrix t(p, std::vector<long double>(p, 0));
    for (int j = 0; j < p; ++j)
        t[j][j] = 1;
    for (int j = 1; j < p; ++j) {
        std::vector<long double> slopes(shape.size());
        const long double offset = family.LogSlopes(fit.u, j - 1, slopes);
        for (std::size_t i = 0; i < shape.size(); ++i)
            slopes[i] *= fit.amplitude * shape[i];
        columns.push_back(std::move(slopes));
        t[0][j] = fit.amplitude * offset;
    }
    return InverseNormalMatrix(columns, t, ParameterFactors(model, fit, theta));
}

std::optional<ModelOptimum> ProfileOptimum(const IsothermModel& model, const FitData& data) {
    // The minima are tried in the order SquaresMinima gives; the first whose θ is all finite and
    // positive is taken, and none gives no interior.
    const std::unique_ptr<ShapeFamily> family = model.shape(data);
    const std::vector<ProfileFit> minima = SquaresMinima(*family);
    for (const ProfileFit& fit : minima) {
        const std::vector<long double> theta =
            model.parameters(std::log(fit.amplitude) - fit.logScale, fit.u);
        if (!std::ranges::all_of(theta, [](long double x) { return std::isfinite(x) && x > 0; }))
            continue;
        ModelOptimum optimum =
            Interior(model, data, theta, ProfileInverseNormal(model, *family, fit, theta));
        // The family's own values, scaled as searched, where the formula would round more.
        optimum.fitted = FittedValues(*family, fit);
        optimum.sse = SumOfSquares(data, optimum.fitted);
        // A model's own residual function, where present, overrides both Ĝ and SSE once more.
        if (model.residual)
            UseExactResiduals(model, data, optimum);
        return optimum;
    }
    return std::nullopt;
}

} // namespace

ModelOptimum FitModel(const IsothermModel& model, const FitData& data) {
    std::optional<ModelOptimum> interior;
    // Henry returns without comparing limits; the other methods fall through to BestLimit.
    switch (model.method) {
    case FitMethod::Henry:
        return HenryOptimum(model, data);
    case FitMethod::Temkin:
        interior = TemkinOptimum(model, data);
        break;
    case FitMethod::Profile:
        interior = ProfileOptimum(model, data);
        break;
    }
    std::optional<ModelOptimum> limit = BestLimit(model, data);
    if (interior && BeatsLimit(*interior, limit, data))
        return std::move(*interior);
    // When no interior survives or it does not beat the limit, the best limit is returned.
    if (limit)
        return std::move(*limit);
    return std::move(*interior);
}

} // namespace sorbix::report
