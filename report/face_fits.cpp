/*
 * Fits each limiting curve by least squares and returns it with its fitted values and SSE. FitFace
 * dispatches by kind. The constant and the line through the origin have closed forms. The power
 * and decay forms take the first minimum that SquaresMinima finds over a one-coordinate shape
 * family. The step, broken-line and line-drop forms try every split at or between the distinct
 * concentrations from LevelsOf, solve each split exactly, and keep through Best the candidate with
 * the lowest finite SSE.
 */
#include "face_fits.h"

#include "profile_search.h"
#include "shape_families.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace sorbix::report {
namespace {

// curveParameters is passed through as given; the SSE is taken over every point of the data.
FaceFit FaceOf(FaceKind kind, const FitData& data, FittedCurve curve, int curveParameters) {
    std::vector<long double> fitted;
    for (const long double c : data.c)
        fitted.push_back(curve.At(c));
    const long double sse = SumOfSquares(data, fitted);
    return {kind, std::move(curve), std::move(fitted), sse, curveParameters};
}

// A curve defined piecewise around the levels of C: the points at each level, in order.
struct Level {
    long double c;                  // the level's concentration
    std::vector<std::size_t> point; // the points at it
};

std::vector<Level> LevelsOf(const FitData& data) {
    std::vector<std::size_t> order(data.Size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Only equal concentrations need to end up adjacent, so an unstable sort is enough. Levels are
    // split on exact equality of C.
    std::ranges::sort(order, {}, [&](std::size_t i) { return data.c[i]; });
    std::vector<Level> levels;
    for (const std::size_t i : order) {
        if (levels.empty() || data.c[i] != levels.back().c)
            levels.push_back({data.c[i], {}});
        levels.back().point.push_back(i);
    }
    return levels;
}

long double MeanAt(const FitData& data, const Level& level) {
    long double sum = 0;
    for (const std::size_t i : level.point)
        sum += data.g[i];
    // A level is created together with its first point, so it is never empty here.
    return sum / level.point.size();
}

// The best of candidate curves.
struct Best {
    std::optional<FaceFit> fit;
    void Offer(FaceFit candidate) {
        // A NaN or infinite SSE never wins. Because the test is strict, a tie keeps the candidate
        // offered first.
        if (std::isfinite(candidate.sse) && (!fit || candidate.sse < fit->sse))
            fit = std::move(candidate);
    }
};

// A step up from 0 to Qm between levels j − 1 and j, or at level j with the value there free
// between 0 and Qm.
std::optional<FaceFit> StepFit(const FitData& data) {
    const std::vector<Level> levels = LevelsOf(data);
    Best best;
    // Sums over the levels above j, gathered from the top.
    long double upper = 0;
    int upperCount = 0;
    // The condition j-- > 0 runs j from the top level down to 0 without wrapping the unsigned
    // index.
    for (std::size_t j = levels.size(); j-- > 0;) {
        const long double at = MeanAt(data, levels[j]);
        // Qm is the mean of G over all levels above j. At the top level there is none, so the
        // level's own mean is used.
        const long double qm = upperCount > 0 ? upper / upperCount : at;
        best.Offer(FaceOf(FaceKind::Step, data,
                          {CurveKind::Step, nullptr, {qm, levels[j].c, std::min(at, qm)}}, 3));
        for (const std::size_t i : levels[j].point) {
            upper += data.g[i];
            ++upperCount;
        }
        // Level j's points have just been added, so above is now the mean over levels j and up. A
        // step between j − 1 and j sits at the geometric mean of their concentrations: levels at 1
        // and 4 give 2. No point lies there, so the value at the step is arbitrary.
        if (j > 0) {
            const long double above = upper / upperCount;
            const long double middle = std::sqrt(levels[j - 1].c * levels[j].c);
            best.Offer(FaceOf(FaceKind::Step, data,
                              {CurveKind::Step, nullptr, {above, middle, above}}, 2));
        }
    }
    return best.fit;
}

// min(s·C, Qm) with its corner at s = Qm/c*: for a corner between two levels the best c* has
// a closed form (the points below are fitted by s·C, those above by s·c*); at a level, any
// corner there.
std::optional<FaceFit> BrokenLineFit(const FitData& data) {
    const std::vector<Level> levels = LevelsOf(data);
    Best best;
    // The shape is min(C, corner) and the slope is its closed-form Σφ·G / Σφ². Qm is the slope
    // times the corner.
    const auto offer = [&](long double corner) {
        long double shapeTimesAds = 0, shapeSquared = 0;
        for (std::size_t i = 0; i < data.Size(); ++i) {
            const long double shape = std::min(data.c[i], corner);
            shapeTimesAds += shape * data.g[i];
            shapeSquared += shape * shape;
        }
        const long double slope = shapeTimesAds / shapeSquared;
        best.Offer(FaceOf(FaceKind::BrokenLine, data,
                          {CurveKind::BrokenLine, nullptr, {slope, slope * corner}}, 2));
    };
    // The top level is never used as a corner, because every point would then lie on s·C, which is
    // the Line face.
    for (std::size_t j = 0; j + 1 < levels.size(); ++j) {
        offer(levels[j].c);
        long double belowTimesAds = 0, belowSquared = 0, aboveAds = 0;
        int aboveCount = 0;
        for (std::size_t i = 0; i < data.Size(); ++i) {
            if (data.c[i] <= levels[j].c) {
                belowTimesAds += data.c[i] * data.g[i];
                belowSquared += data.c[i] * data.c[i];
            } else {
                aboveAds += data.g[i];
                ++aboveCount;
            }
        }
        // For example, with points (1, 1), (2, 2) and (4, 2) and j = 1, this gives 2·5 / (5·1) =
        // 2. That is level j itself, already offered above, so the strict test below skips it.
        const long double corner = aboveAds * belowSquared / (belowTimesAds * aboveCount);
        if (corner > levels[j].c && corner < levels[j + 1].c)
            offer(corner);
    }
    return best.fit;
}

// s·C below c*, 0 above, and at a level c* any value up to s·c*.
std::optional<FaceFit> LineDropFit(const FitData& data) {
    const std::vector<Level> levels = LevelsOf(data);
    Best best;
    long double belowTimesAds = 0, belowSquared = 0;
    for (std::size_t j = 0; j < levels.size(); ++j) {
        // Before level j's points are added, these sums cover only the levels below j. At j = 0
        // they are empty and the slope is 0.
        const long double slope = belowSquared > 0 ? belowTimesAds / belowSquared : 0;
        const long double at = MeanAt(data, levels[j]);
        // With no points below, the value at the drop is the plain mean of the level.
        const long double value = belowSquared > 0 ? std::min(at, slope * levels[j].c) : at;
        best.Offer(FaceOf(FaceKind::LineDrop, data,
                          {CurveKind::LineDrop, nullptr, {slope, levels[j].c, value}}, 3));
        for (const std::size_t i : levels[j].point) {
            belowTimesAds += data.c[i] * data.g[i];
            belowSquared += data.c[i] * data.c[i];
        }
        // After level j is added, s fits levels up to j. The drop is placed at the geometric mean
        // of the next gap, where no point lies, so its value there is simply s·middle.
        if (j + 1 < levels.size()) {
            const long double s = belowTimesAds / belowSquared;
            const long double middle = std::sqrt(levels[j].c * levels[j + 1].c);
            best.Offer(FaceOf(FaceKind::LineDrop, data,
                              {CurveKind::LineDrop, nullptr, {s, middle, s * middle}}, 2));
        }
    }
    return best.fit;
}

// The best interior fit of a family with one coordinate, as the curve `make` gives of it.
std::optional<FaceFit> SearchedFit(FaceKind kind, const FitData& data, const ShapeFamily& family,
                                   const std::function<FittedCurve(const ProfileFit&)>& make) {
    // When SquaresMinima finds none, there is no interior best, and the fit is none.
    const std::vector<ProfileFit> minima = SquaresMinima(family);
    if (minima.empty())
        return std::nullopt;
    return FaceOf(kind, data, make(minima.front()), 2);
}

// The fit's amplitude is on a scaled axis, so subtracting logScale puts it back into ln A.
long double LogAmplitude(const ProfileFit& fit) {
    return std::log(fit.amplitude) - fit.logScale;
}

} // namespace

std::optional<FaceFit> FitFace(FaceKind kind, const FitData& data) {
    switch (kind) {
    case FaceKind::Constant: {
        long double sum = 0;
        for (const long double g : data.g)
            sum += g;
        return FaceOf(kind, data, {CurveKind::Constant, nullptr, {sum / data.Size()}}, 1);
    }
    case FaceKind::Line: {
        long double cg = 0, cc = 0;
        for (std::size_t i = 0; i < data.Size(); ++i) {
            cg += data.c[i] * data.g[i];
            cc += data.c[i] * data.c[i];
        }
        return FaceOf(kind, data, {CurveKind::Line, nullptr, {cg / cc}}, 1);
    }
    case FaceKind::Power:
        // exp keeps the exponent positive for Power and Decay, and LowPower's 1 − exp keeps it
        // below 1.
        return SearchedFit(kind, data, *PowerShape(data), [](const ProfileFit& fit) {
            return FittedCurve{CurveKind::Power, nullptr, {LogAmplitude(fit), std::exp(fit.u[0])}};
        });
    case FaceKind::UnitPower:
        return SearchedFit(kind, data, *UnitPowerShape(data), [](const ProfileFit& fit) {
            return FittedCurve{CurveKind::Power, nullptr, {LogAmplitude(fit), Logistic(fit.u[0])}};
        });
    case FaceKind::LowPower:
        return SearchedFit(kind, data, *LowPowerShape(data), [](const ProfileFit& fit) {
            return FittedCurve{
                CurveKind::Power, nullptr, {LogAmplitude(fit), 1 - std::exp(fit.u[0])}};
        });
    case FaceKind::Decay:
        return SearchedFit(kind, data, *DecayShape(data), [](const ProfileFit& fit) {
            return FittedCurve{CurveKind::Decay, nullptr, {LogAmplitude(fit), std::exp(fit.u[0])}};
        });
    case FaceKind::Step:
        return StepFit(data);
    case FaceKind::BrokenLine:
        return BrokenLineFit(data);
    case FaceKind::LineDrop:
        return LineDropFit(data);
    }
    // The switch names every FaceKind, so this is reached only for a value outside the enum.
    return std::nullopt;
}

} // namespace sorbix::report
