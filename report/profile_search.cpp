#include "profile_search.h"

#include "line_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorbix::report {
namespace {

constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();
// The local minima of a scan that are polished, the lowest first; more are rounding in flat
// stretches rather than basins.
constexpr std::size_t MaxCandidates = 8;
// In two dimensions the envelope of the lines' best is smooth, and more local minima of it
// than these are rounding in flat stretches.
constexpr std::size_t MaxPlaneCandidates = 4;
// How far the ends of a scan are extended, at most, while the fit has not settled.
constexpr int MaxExtensions = 64;

// The least-squares fit at u in precision T, with scratch space for the shape.
template <typename T> struct Evaluation {
    T sse;
    T amplitude;
    T logScale;
};

// `scale` multiplies every G: the scans in double take G relative to the largest, so that
// neither G near 1e-200 nor near 1e200 underflows or overflows in their squares.
template <typename T>
Evaluation<T> Evaluate(const ShapeFamily& family, const Coordinates& u, std::vector<T>& shape,
                       T scale = 1) {
    const FitData& data = family.Data();
    shape.resize(data.Size());
    family.LogShape(u, std::span<T>(shape));
    T largest = -std::numeric_limits<T>::infinity();
    for (const T value : shape) {
        if (!std::isfinite(value))
            return {std::numeric_limits<T>::infinity(), 0, 0};
        largest = std::max(largest, value);
    }
    T shapeTimesAds = 0;
    T shapeSquared = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        shape[i] = std::exp(shape[i] - largest);
        shapeTimesAds += shape[i] * static_cast<T>(data.g[i] * scale);
        shapeSquared += shape[i] * shape[i];
    }
    const T amplitude = shapeTimesAds / shapeSquared;
    T sse = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const T residual = static_cast<T>(data.g[i] * scale) - amplitude * shape[i];
        sse += residual * residual;
    }
    if (!std::isfinite(sse) || !(amplitude > 0))
        return {std::numeric_limits<T>::infinity(), 0, 0};
    return {sse, amplitude, largest};
}

// The scan's values in double.
std::vector<double> ScanValues(const ShapeFamily& family, const std::vector<long double>& nodes,
                               const Coordinates& at, int j) {
    std::vector<double> shape;
    std::vector<double> values;
    Coordinates u = at;
    const double scale = static_cast<double>(1 / family.Data().largestG);
    for (const long double node : nodes) {
        u[j] = node;
        values.push_back(Evaluate<double>(family, u, shape, scale).sse);
    }
    return values;
}

// Whether the fitted values at a and b agree to the rounding of long double.
bool SameFit(const ShapeFamily& family, const Coordinates& a, const Coordinates& b) {
    const std::vector<long double> first = FittedValues(family, ProfileAt(family, a));
    const std::vector<long double> second = FittedValues(family, ProfileAt(family, b));
    const long double rounding = 16 * Epsilon * family.Data().largestG;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (!(std::fabs(first[i] - second[i]) <= rounding))
            return false;
    return true;
}

// A scan ends where the fit no longer changes towards the family's limit: until then its ends
// move outward.
void ExtendEnds(const ShapeFamily& family, std::vector<long double>& nodes) {
    if (nodes.size() < 2)
        return;
    for (int direction : {-1, 1}) {
        for (int extension = 0; extension < MaxExtensions; ++extension) {
            const long double end = direction < 0 ? nodes.front() : nodes.back();
            const long double next = std::clamp(end + direction * 2.0L, -DomainLog, DomainLog);
            if (next == end || SameFit(family, {end, 0}, {next, 0}))
                break;
            if (direction < 0)
                nodes.insert(nodes.begin(), next);
            else
                nodes.push_back(next);
        }
    }
}

// The nodes lower than their left neighbour and not higher than their right one, ends
// excluded, the lowest first.
std::vector<std::size_t> LocalMinima(const std::vector<double>& values) {
    std::vector<std::size_t> minima;
    for (std::size_t k = 1; k + 1 < values.size(); ++k)
        if (std::isfinite(values[k]) && values[k] < values[k - 1] && values[k] <= values[k + 1])
            minima.push_back(k);
    std::ranges::sort(minima, {}, [&](std::size_t k) { return values[k]; });
    if (minima.size() > MaxCandidates)
        minima.resize(MaxCandidates);
    return minima;
}

// How much a sum of squares can move by the rounding of its residuals alone: near a minimum
// it is that flat, so comparing sums decides nothing there.
long double SumRounding(const FitData& data, long double sse) {
    return 64 * Epsilon * data.largestG * std::sqrt(data.Size() * sse);
}

ProfileFit PolishLine(const ShapeFamily& family, const Bracket& bracket) {
    std::vector<long double> shape;
    const long double x = MinimiserAnswer(
        [&](long double at) {
            return Evaluate<long double>(family, {at, 0}, shape).sse;
        },
        bracket);
    const long double root = RootNear(
                                 [&](long double at) {
                                     return SquaresSlope(family, {at, 0}, 0);
                                 },
                                 x, bracket)
                                 .value_or(x);
    // Near the minimum the sum is flat to below its own rounding, so the root, exact in its
    // slope, stands unless its sum is worse by more than that rounding.
    const ProfileFit atRoot = ProfileAt(family, {root, 0});
    const ProfileFit atMinimiser = ProfileAt(family, {x, 0});
    return atRoot.sse <= atMinimiser.sse + SumRounding(family.Data(), atMinimiser.sse)
               ? atRoot
               : atMinimiser;
}

std::vector<ProfileFit> LineMinima(const ShapeFamily& family) {
    std::vector<long double> nodes = family.Nodes(0, {0, 0});
    ExtendEnds(family, nodes);
    const std::vector<double> values = ScanValues(family, nodes, {0, 0}, 0);
    std::vector<ProfileFit> minima;
    for (const std::size_t k : LocalMinima(values))
        minima.push_back(PolishLine(family, {nodes[k - 1], nodes[k + 1]}));
    return minima;
}

// The best interior node of the scan of u0 at u1, refined by a parabola through it and its
// neighbours; nothing when the scan only falls towards an end.
struct LineBest {
    long double u0;
    double value;
};

std::optional<LineBest> BestAlongLine(const ShapeFamily& family, long double u1) {
    const std::vector<long double> nodes = family.Nodes(0, {0, u1});
    const std::vector<double> values = ScanValues(family, nodes, {0, u1}, 0);
    const std::vector<std::size_t> minima = LocalMinima(values);
    if (minima.empty())
        return std::nullopt;
    const std::size_t k = minima.front();
    const long double a = nodes[k - 1], b = nodes[k], c = nodes[k + 1];
    const long double fa = values[k - 1], fb = values[k], fc = values[k + 1];
    const long double denominator = (b - a) * (fb - fc) - (b - c) * (fb - fa);
    long double vertex = b;
    if (denominator != 0)
        vertex =
            b - ((b - a) * (b - a) * (fb - fc) - (b - c) * (b - c) * (fb - fa)) / (2 * denominator);
    if (!(vertex > a && vertex < c))
        vertex = b;
    return LineBest{vertex, values[k]};
}

struct Gradient {
    long double d0, d1;
};

Gradient SlopesAt(const ShapeFamily& family, const Coordinates& u) {
    return {SquaresSlope(family, u, 0), SquaresSlope(family, u, 1)};
}

Coordinates Clipped(Coordinates u) {
    for (long double& x : u)
        x = std::clamp(x, -DomainLog, DomainLog);
    return u;
}

// Newton steps on the two slopes, their derivatives by differences, damped towards steepest
// descent (Levenberg–Marquardt) wherever a step does not lower the sum.
ProfileFit PolishPlane(const ShapeFamily& family, Coordinates u) {
    ProfileFit best = ProfileAt(family, u);
    long double damping = 1e-6L;
    for (int iteration = 0; iteration < 40 && std::isfinite(best.sse); ++iteration) {
        const Gradient g = SlopesAt(family, u);
        const long double h0 = 1e-7L * std::max(1.0L, std::fabs(u[0]));
        const long double h1 = 1e-7L * std::max(1.0L, std::fabs(u[1]));
        const Gradient g0 = SlopesAt(family, {u[0] + h0, u[1]});
        const Gradient g1 = SlopesAt(family, {u[0], u[1] + h1});
        const long double a = (g0.d0 - g.d0) / h0;
        const long double c = (g1.d1 - g.d1) / h1;
        const long double b = ((g0.d1 - g.d1) / h0 + (g1.d0 - g.d0) / h1) / 2;
        if (!std::isfinite(a + b + c))
            break;
        bool improved = false;
        bool settled = false;
        for (int attempt = 0; attempt < 30 && !improved; ++attempt) {
            const long double da = a + damping * std::max(std::fabs(a), 1e-30L);
            const long double dc = c + damping * std::max(std::fabs(c), 1e-30L);
            const long double determinant = da * dc - b * b;
            Coordinates step{0, 0};
            if (da > 0 && determinant > 0) {
                step[0] = -(dc * g.d0 - b * g.d1) / determinant;
                step[1] = -(da * g.d1 - b * g.d0) / determinant;
            }
            if (!(determinant > 0 && da > 0)) {
                damping = std::max(damping * 10, 1e-6L);
                continue;
            }
            const Coordinates next = Clipped({u[0] + step[0], u[1] + step[1]});
            if (std::fabs(next[0] - u[0]) <= 4 * Epsilon * std::max(1.0L, std::fabs(u[0])) &&
                std::fabs(next[1] - u[1]) <= 4 * Epsilon * std::max(1.0L, std::fabs(u[1]))) {
                settled = true;
                break;
            }
            const ProfileFit trial = ProfileAt(family, next);
            if (trial.sse <= best.sse + SumRounding(family.Data(), best.sse)) {
                improved = true;
                best = trial;
                u = next;
                damping = std::max(damping / 10, 1e-12L);
                settled = std::fabs(step[0]) <= 1e-15L * std::max(1.0L, std::fabs(u[0])) &&
                          std::fabs(step[1]) <= 1e-15L * std::max(1.0L, std::fabs(u[1]));
            } else {
                damping *= 10;
            }
        }
        if (settled || !improved)
            break;
    }
    return best;
}

std::vector<ProfileFit> PlaneMinima(const ShapeFamily& family) {
    const std::vector<long double> outer = family.Nodes(1, {0, 0});
    std::vector<double> envelope;
    std::vector<long double> along;
    for (const long double u1 : outer) {
        const std::optional<LineBest> best = BestAlongLine(family, u1);
        envelope.push_back(best ? best->value : std::numeric_limits<double>::infinity());
        along.push_back(best ? best->u0 : 0);
    }
    std::vector<ProfileFit> minima;
    std::vector<std::size_t> candidates = LocalMinima(envelope);
    if (candidates.size() > MaxPlaneCandidates)
        candidates.resize(MaxPlaneCandidates);
    for (const std::size_t k : candidates)
        minima.push_back(PolishPlane(family, {along[k], outer[k]}));
    return minima;
}

} // namespace

ProfileFit ProfileAt(const ShapeFamily& family, const Coordinates& u) {
    std::vector<long double> shape;
    const Evaluation<long double> fit = Evaluate<long double>(family, u, shape);
    return {u, fit.amplitude, fit.logScale, fit.sse};
}

std::vector<long double> FittedValues(const ShapeFamily& family, const ProfileFit& fit) {
    std::vector<long double> shape(family.Data().Size());
    family.LogShape(fit.u, std::span<long double>(shape));
    for (long double& value : shape)
        value = fit.amplitude * std::exp(value - fit.logScale);
    return shape;
}

long double SquaresSlope(const ShapeFamily& family, const Coordinates& u, int j) {
    std::vector<long double> shape;
    const Evaluation<long double> fit = Evaluate<long double>(family, u, shape);
    if (!std::isfinite(fit.sse))
        return std::numeric_limits<long double>::quiet_NaN();
    std::vector<long double> slopes(shape.size());
    family.LogSlopes(u, j, slopes);
    const FitData& data = family.Data();
    long double slope = 0;
    for (std::size_t i = 0; i < shape.size(); ++i)
        slope -= (data.g[i] - fit.amplitude * shape[i]) * shape[i] * slopes[i];
    return slope;
}

std::vector<ProfileFit> SquaresMinima(const ShapeFamily& family) {
    std::vector<ProfileFit> minima =
        family.Dimensions() == 1 ? LineMinima(family) : PlaneMinima(family);
    std::erase_if(minima, [](const ProfileFit& fit) { return !std::isfinite(fit.sse); });
    std::ranges::sort(minima, {}, &ProfileFit::sse);
    return minima;
}

} // namespace sorbix::report
