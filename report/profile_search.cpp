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
constexpr std::size_t MaxLineCandidates = 8;
// A lattice's local minima polished: each basin shows as one, and the polish follows a valley
// from wherever in it its node lies, so more are flat stretches towards the limits.
constexpr std::size_t MaxPlaneCandidates = 6;
// The valleys that run out to a limit followed from their lattice's end, at most.
constexpr std::size_t MaxValleyEnds = 2;
// How far the ends of a one-dimensional scan are extended, at most, while the fit has not
// settled.
constexpr int MaxExtensions = 64;
// Polished minima whose sums in double lie within this of the least are finished in long
// double: the rest cannot be the least.
constexpr double Contender = 1e-6;

// The least-squares fit at u in precision T: the amplitude exact, G times `scale`.
template <typename T> struct Evaluation {
    T sse;
    T amplitude;
    T logScale;
};

template <typename T>
Evaluation<T> Evaluate(const ShapeFamily& family, const Coordinates& u, std::vector<T>& shape,
                       T scale = 1) {
    constexpr T infinity = std::numeric_limits<T>::infinity();
    const FitData& data = family.Data();
    shape.resize(data.Size());
    const T logScale = family.ScaledShape(u, std::span<T>(shape));
    if (!std::isfinite(logScale))
        return {infinity, 0, 0};
    T shapeTimesAds = 0;
    T shapeSquared = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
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
        return {infinity, 0, 0};
    return {sse, amplitude, logScale};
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

// A one-dimensional scan ends where the fit no longer changes towards the family's limit:
// until then its ends move outward.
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

// The scan: S in double at every node of the family's lattice.
struct Lattice {
    std::vector<long double> rows;
    std::vector<std::vector<long double>> columns;
    std::vector<std::vector<double>> values;
};

Lattice Scan(const ShapeFamily& family) {
    Lattice lattice{family.Rows(), {}, {}};
    for (const long double u1 : lattice.rows) {
        std::vector<long double> columns = family.Columns(u1);
        if (family.Dimensions() == 1)
            ExtendEnds(family, columns);
        std::vector<double> values(columns.size());
        family.ScanRow(u1, columns, values);
        lattice.columns.push_back(std::move(columns));
        lattice.values.push_back(std::move(values));
    }
    return lattice;
}

// The nodes lower than their left neighbour and not higher than their right one nor than the
// three nearest nodes of each neighbouring row, the lowest first; ends of rows excluded, but
// for a two-dimensional lattice the few lowest ends of rows that fall towards them and lie
// below the ends of the neighbouring rows follow: the valleys that run out to a limit, where
// an optimum may still lie just short of it.
std::vector<Coordinates> LatticeMinima(const Lattice& lattice, std::size_t most,
                                       std::size_t mostEnds) {
    struct Found {
        double value;
        Coordinates u;
    };
    const auto below = [&](std::size_t r, std::size_t k, double value) {
        bool lowest = true;
        for (const std::size_t next : {r - 1, r + 1}) {
            if (next >= lattice.rows.size())
                continue;
            const std::vector<double>& row = lattice.values[next];
            for (std::size_t m = k == 0 ? 0 : k - 1; m <= k + 1 && m < row.size(); ++m)
                lowest = lowest && !(row[m] < value);
        }
        return lowest;
    };
    std::vector<Found> inner, ends;
    for (std::size_t r = 0; r < lattice.rows.size(); ++r) {
        const std::vector<double>& values = lattice.values[r];
        const std::vector<long double>& columns = lattice.columns[r];
        for (std::size_t k = 1; k + 1 < values.size(); ++k) {
            const double value = values[k];
            if (std::isfinite(value) && value < values[k - 1] && value <= values[k + 1] &&
                below(r, k, value))
                inner.push_back({value, {columns[k], lattice.rows[r]}});
        }
        if (values.size() < 2 || mostEnds == 0)
            continue;
        for (const bool last : {false, true}) {
            const std::size_t k = last ? values.size() - 1 : 0;
            // the nearest node inward that the domain did not clip onto the end
            std::size_t inward = k;
            while (inward + 1 < values.size() + 1 && columns[inward] == columns[k]) {
                if (last ? inward == 0 : inward + 1 == values.size())
                    break;
                inward = last ? inward - 1 : inward + 1;
            }
            if (std::isfinite(values[k]) && values[k] < values[inward] && below(r, k, values[k]))
                ends.push_back({values[k], {columns[k], lattice.rows[r]}});
        }
    }
    std::ranges::sort(inner, {}, &Found::value);
    std::ranges::sort(ends, {}, &Found::value);
    std::vector<Coordinates> minima;
    for (std::size_t k = 0; k < inner.size() && k < most; ++k)
        minima.push_back(inner[k].u);
    for (std::size_t k = 0; k < ends.size() && k < mostEnds; ++k)
        minima.push_back(ends[k].u);
    return minima;
}

Coordinates Clipped(Coordinates u) {
    for (long double& x : u)
        x = std::clamp(x, -DomainLog, DomainLog);
    return u;
}

// Levenberg–Marquardt on the residuals r = G − A·φ with A exact: the columns of their
// Jacobian are −A times the part of φ_i·∂ln φ_i/∂u_j across φ (Kaufman's form of variable
// projection), which a Gauss–Newton step follows along narrow curved valleys where steps
// along the gradient would zigzag. Each step solves its least squares by orthogonalising the
// columns rather than by the normal equations, which would square their condition: near a
// limit the two columns differ by little more than the rounding.
template <typename T> struct Polished {
    Coordinates u;
    T sse;
    bool known = false; // on its way into the basin of a minimum found before
};

// Whether u lies close to a minimum found before, above it: the polish would end there too.
template <typename T>
bool Joins(const std::vector<Polished<T>>& found, const Coordinates& u, T sse) {
    return std::ranges::any_of(found, [&](const Polished<T>& other) {
        return std::fabs(u[0] - other.u[0]) <= 1e-3L * (1 + std::fabs(other.u[0])) &&
               std::fabs(u[1] - other.u[1]) <= 1e-3L * (1 + std::fabs(other.u[1])) &&
               sse >= other.sse;
    });
}

// The step δ minimising ‖J·δ + r‖² + damping·Σ (|J_j|·δ_j)², by Gram–Schmidt (twice) on the
// columns of J stacked over the damping's rows.
template <typename T>
Coordinates DampedStep(const std::array<std::vector<T>, 2>& columns, int dimensions,
                       const std::vector<T>& residual, T damping) {
    const std::size_t n = residual.size();
    std::array<std::vector<T>, 2> q;
    T r[2][2] = {{0, 0}, {0, 0}};
    for (int j = 0; j < dimensions; ++j) {
        T norm = 0;
        for (const T x : columns[j])
            norm += x * x;
        q[j] = columns[j];
        for (int k = 0; k < dimensions; ++k)
            q[j].push_back(k == j ? std::sqrt(damping * norm) : 0);
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 0; k < j; ++k) {
                T dot = 0;
                for (std::size_t i = 0; i < q[j].size(); ++i)
                    dot += q[k][i] * q[j][i];
                r[k][j] += dot;
                for (std::size_t i = 0; i < q[j].size(); ++i)
                    q[j][i] -= dot * q[k][i];
            }
        T length = 0;
        for (const T x : q[j])
            length += x * x;
        length = std::sqrt(length);
        r[j][j] = length;
        for (T& x : q[j])
            x /= length;
    }
    T b[2] = {0, 0};
    for (int j = 0; j < dimensions; ++j)
        for (std::size_t i = 0; i < n; ++i)
            b[j] -= q[j][i] * residual[i];
    Coordinates step{0, 0};
    if (dimensions == 2)
        step[1] = b[1] / r[1][1];
    step[0] = (b[0] - (dimensions == 2 ? r[0][1] * static_cast<T>(step[1]) : 0)) / r[0][0];
    return step;
}

template <typename T>
Polished<T> LevenbergMarquardt(const ShapeFamily& family, Coordinates u, int iterations,
                               const std::vector<Polished<T>>& found = {}) {
    constexpr T epsilon = std::numeric_limits<T>::epsilon();
    const FitData& data = family.Data();
    const int dimensions = family.Dimensions();
    const T scale = static_cast<T>(1 / data.largestG);
    const std::size_t n = data.Size();
    std::vector<T> shape, trialShape, slopes(n), residual(n);
    Evaluation<T> fit = Evaluate<T>(family, u, shape, scale);
    T damping = T(1e-3);
    std::array<std::vector<T>, 2> columns;
    for (int iteration = 0; iteration < iterations && std::isfinite(fit.sse); ++iteration) {
        T shapeSquared = 0;
        for (std::size_t i = 0; i < n; ++i) {
            shapeSquared += shape[i] * shape[i];
            residual[i] = static_cast<T>(data.g[i] * scale) - fit.amplitude * shape[i];
        }
        for (int j = 0; j < dimensions; ++j) {
            family.LogSlopes(u, j, std::span<T>(slopes));
            columns[j].resize(n);
            T across = 0;
            for (std::size_t i = 0; i < n; ++i) {
                columns[j][i] = shape[i] * slopes[i];
                across += shape[i] * columns[j][i];
            }
            for (std::size_t i = 0; i < n; ++i)
                columns[j][i] = -fit.amplitude * (columns[j][i] - shape[i] * across / shapeSquared);
        }
        bool improved = false;
        bool settled = false;
        for (int attempt = 0; attempt < 24 && !improved && !settled; ++attempt) {
            const Coordinates step = DampedStep(columns, dimensions, residual, damping);
            if (!std::isfinite(step[0]) || !std::isfinite(step[1])) {
                damping *= 10;
                continue;
            }
            if (std::fabs(step[0]) <= 4 * epsilon * (1 + std::fabs(u[0])) &&
                std::fabs(step[1]) <= 4 * epsilon * (1 + std::fabs(u[1]))) {
                settled = true;
                break;
            }
            // The step, then shorter ones along it: a curved valley bends away from the
            // longer ones, where more damping would turn the step across the valley instead.
            for (const T fraction : {T(1), T(0.5), T(0.25), T(0.125)}) {
                const Coordinates next =
                    Clipped({u[0] + fraction * step[0], u[1] + fraction * step[1]});
                const Evaluation<T> trial = Evaluate<T>(family, next, trialShape, scale);
                if (!(trial.sse < fit.sse))
                    continue;
                improved = true;
                settled = fit.sse - trial.sse <= 4 * epsilon * fit.sse;
                const Coordinates moved{next[0] - u[0], next[1] - u[1]};
                u = next;
                fit = trial;
                std::swap(shape, trialShape);
                // Along a long valley the steps stay short: go on while the sum falls.
                for (int stretch = 0; stretch < 8 && !settled; ++stretch) {
                    const Coordinates further = Clipped({u[0] + moved[0], u[1] + moved[1]});
                    const Evaluation<T> beyond = Evaluate<T>(family, further, trialShape, scale);
                    if (!(beyond.sse < fit.sse))
                        break;
                    u = further;
                    fit = beyond;
                    std::swap(shape, trialShape);
                }
                break;
            }
            damping = improved ? std::max(damping / 10, epsilon * epsilon) : damping * 10;
        }
        if (settled || !improved)
            break;
        if (Joins(found, u, fit.sse))
            return {u, fit.sse, true};
    }
    return {u, fit.sse};
}

// How much a sum of squares can move by the rounding of its residuals alone: near a minimum
// it is that flat, so comparing sums decides nothing there.
long double SumRounding(const FitData& data, long double sse) {
    return 64 * Epsilon * data.largestG * std::sqrt(data.Size() * sse);
}

// The last digits in one dimension: the root of the slope near the polished minimum, which
// stands unless its sum is worse by more than the sum's own rounding.
ProfileFit FinishLine(const ShapeFamily& family, long double x) {
    const Bracket near{std::max(x - 1, -DomainLog), std::min(x + 1, DomainLog)};
    const long double root = RootNear(
                                 [&](long double at) {
                                     return SquaresSlope(family, {at, 0}, 0);
                                 },
                                 x, near)
                                 .value_or(x);
    const ProfileFit atRoot = ProfileAt(family, {root, 0});
    const ProfileFit atStart = ProfileAt(family, {x, 0});
    return atRoot.sse <= atStart.sse + SumRounding(family.Data(), atStart.sse) ? atRoot : atStart;
}

struct Gradient {
    long double d0, d1;
};

Gradient SlopesAt(const ShapeFamily& family, const Coordinates& u) {
    return {SquaresSlope(family, u, 0), SquaresSlope(family, u, 1)};
}

// The last digits in two dimensions: Newton steps on the two slopes, their derivatives by
// differences, damped towards steepest descent wherever a step does not lower the sum.
ProfileFit FinishPlane(const ShapeFamily& family, Coordinates u) {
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
            if (!(determinant > 0 && da > 0)) {
                damping = std::max(damping * 10, 1e-6L);
                continue;
            }
            const Coordinates step{-(dc * g.d0 - b * g.d1) / determinant,
                                   -(da * g.d1 - b * g.d0) / determinant};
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

} // namespace

ProfileFit ProfileAt(const ShapeFamily& family, const Coordinates& u) {
    std::vector<long double> shape;
    const Evaluation<long double> fit = Evaluate<long double>(family, u, shape);
    return {u, fit.amplitude, fit.logScale, fit.sse};
}

std::vector<long double> FittedValues(const ShapeFamily& family, const ProfileFit& fit) {
    std::vector<long double> shape(family.Data().Size());
    family.ScaledShape(fit.u, std::span<long double>(shape));
    for (long double& value : shape)
        value *= fit.amplitude;
    return shape;
}

long double SquaresSlope(const ShapeFamily& family, const Coordinates& u, int j) {
    std::vector<long double> shape;
    const Evaluation<long double> fit = Evaluate<long double>(family, u, shape);
    if (!std::isfinite(fit.sse))
        return std::numeric_limits<long double>::quiet_NaN();
    std::vector<long double> slopes(shape.size());
    family.LogSlopes(u, j, std::span<long double>(slopes));
    const FitData& data = family.Data();
    long double slope = 0;
    for (std::size_t i = 0; i < shape.size(); ++i)
        slope -= (data.g[i] - fit.amplitude * shape[i]) * shape[i] * slopes[i];
    return slope;
}

std::vector<ProfileFit> SquaresMinima(const ShapeFamily& family) {
    const bool line = family.Dimensions() == 1;
    const Lattice lattice = Scan(family);
    std::vector<Polished<double>> polished;
    for (const Coordinates& start : LatticeMinima(
             lattice, line ? MaxLineCandidates : MaxPlaneCandidates, line ? 0 : MaxValleyEnds)) {
        const Polished<double> found = LevenbergMarquardt<double>(family, start, 60, polished);
        if (std::isfinite(found.sse) && !found.known && !Joins(polished, found.u, found.sse))
            polished.push_back(found);
    }
    std::ranges::sort(polished, {}, &Polished<double>::sse);
    std::vector<ProfileFit> minima;
    const FitData& data = family.Data();
    const double exactLevel = static_cast<double>(ExactFitLevel(data) / data.largestG) /
                              static_cast<double>(data.largestG);
    for (const Polished<double>& found : polished) {
        if (found.sse > polished.front().sse * (1 + Contender) + exactLevel)
            break;
        minima.push_back(
            line ? FinishLine(family, found.u[0])
                 : FinishPlane(family, LevenbergMarquardt<long double>(family, found.u, 40).u));
    }
    std::erase_if(minima, [](const ProfileFit& fit) { return !std::isfinite(fit.sse); });
    std::ranges::sort(minima, {}, &ProfileFit::sse);
    return minima;
}

} // namespace sorbix::report
