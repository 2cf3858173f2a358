#include "optimum_search.h"

#include "amplitude_fits.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace sorbix::report {
namespace {

constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();
constexpr std::uintmax_t MaxIterations = 200;
// Boost caps the minimiser at half of these bits, the most a smooth minimum allows.
constexpr int MinimiserBits = std::numeric_limits<long double>::digits;
// An interior fit must beat the better edge by more than rounding to count as its own.
constexpr long double EdgeMargin = 1 - 1e-12L;
// The polishing looks for its bracket this far from the minimiser's answer at first, beyond
// what the minimiser leaves uncertain, and widens it by doubling.
constexpr long double FirstPolishWidth = 1e-8L;
constexpr int PolishWidenings = 40;

long double CriterionOf(const SquaresAmplitude& fit) {
    return fit.sse;
}
long double CriterionOf(const ChebyshevAmplitude& fit) {
    return fit.largest;
}

// One of the two optimisation problems over x = ln К, with its inner problem solved exactly.
template <typename InnerFit> class Problem {
public:
    Problem(const IsothermModel& model, const Points& points,
            InnerFit (*inner)(std::span<const long double>, std::span<const double>))
        : model_(model), points_(points), inner_(inner), shape_(points.conc.size()) {}

    InnerFit AtK(long double k) const {
        for (std::size_t i = 0; i < shape_.size(); ++i)
            shape_[i] = model_.shape(points_.conc[i], k);
        return inner_(shape_, points_.ads);
    }
    InnerFit AtLnK(long double x) const { return AtK(std::exp(x)); }
    long double Value(long double x) const { return CriterionOf(AtLnK(x)); }

    InnerFit AtEdge(long double (*edgeShape)(long double)) const {
        for (std::size_t i = 0; i < shape_.size(); ++i)
            shape_[i] = edgeShape(points_.conc[i]);
        return inner_(shape_, points_.ads);
    }

    const IsothermModel& Model() const { return model_; }
    const Points& Data() const { return points_; }
    // The shapes of the last fit, valid until the next one.
    std::span<const long double> Shape() const { return shape_; }

private:
    const IsothermModel& model_;
    Points points_;
    InnerFit (*inner_)(std::span<const long double>, std::span<const double>);
    mutable std::vector<long double> shape_;
};

// The neighbours of the scan's best grid point, in ln К: the best value lies between them.
struct Bracket {
    long double low, high;
};

// The best step of an even scan over ln К; nothing when it is an end of the scan, where the
// fit only tends to an edge.
template <typename InnerFit> std::optional<Bracket> ScanBracket(const Problem<InnerFit>& problem) {
    const auto [lowest, highest] = std::minmax_element(
        problem.Data().conc.begin(), problem.Data().conc.end(), [&](double a, double b) {
            return problem.Model().turningK(a) < problem.Model().turningK(b);
        });
    const long double spread = std::log(10.0L) * ScanDecades;
    const long double low = std::log(problem.Model().turningK(*lowest)) - spread;
    const long double high = std::log(problem.Model().turningK(*highest)) + spread;
    const int steps =
        static_cast<int>(std::ceil((high - low) / std::log(10.0L) * ScanStepsPerDecade));
    const long double step = (high - low) / steps;
    int best = 0;
    long double bestValue = std::numeric_limits<long double>::infinity();
    for (int index = 0; index <= steps; ++index) {
        const long double value = problem.Value(low + index * step);
        if (value < bestValue) {
            bestValue = value;
            best = index;
        }
    }
    if (best == 0 || best == steps)
        return std::nullopt;
    const long double middle = low + best * step;
    return Bracket{middle - step, middle + step};
}

template <typename InnerFit>
long double MinimiserAnswer(const Problem<InnerFit>& problem, const Bracket& bracket) {
    std::uintmax_t iterations = MaxIterations;
    return boost::math::tools::brent_find_minima([&](long double x) { return problem.Value(x); },
                                                 bracket.low, bracket.high, MinimiserBits,
                                                 iterations)
        .first;
}

// A root of `f` near x, where f rises through zero, to the last bits of ln К; nothing when no
// window around x within the bracket shows that rise.
template <typename Function>
std::optional<long double> RootNear(Function f, long double x, const Bracket& bracket) {
    long double width = FirstPolishWidth * (1 + std::fabs(x));
    for (int widening = 0; widening < PolishWidenings; ++widening, width *= 2) {
        const long double low = std::max(x - width, bracket.low);
        const long double high = std::min(x + width, bracket.high);
        const long double atLow = f(low);
        const long double atHigh = f(high);
        if (atLow <= 0 && atHigh >= 0) {
            std::uintmax_t iterations = MaxIterations;
            const auto root = boost::math::tools::toms748_solve(
                f, low, high, atLow, atHigh,
                [](long double a, long double b) {
                    return std::fabs(a - b) <= 8 * Epsilon * std::max(1.0L, std::fabs(a));
                },
                iterations);
            return root.first + (root.second - root.first) / 2;
        }
        if (low == bracket.low && high == bracket.high)
            break;
    }
    return std::nullopt;
}

// The SSE's derivative along ln К, up to the positive factor 2·Г·К: −Σ ∂φ_i/∂К·(G_i − Г·φ_i).
long double SquaresSlope(const Problem<SquaresAmplitude>& problem, long double x) {
    const long double k = std::exp(x);
    const SquaresAmplitude fit = problem.AtK(k);
    const auto shape = problem.Shape();
    const Points& points = problem.Data();
    long double slope = 0;
    for (std::size_t i = 0; i < shape.size(); ++i)
        slope -= problem.Model().shapeSlope(points.conc[i], k) *
                 (points.ads[i] - fit.amplitude * shape[i]);
    return slope;
}

long double RefineSquares(const Problem<SquaresAmplitude>& problem, const Bracket& bracket) {
    const long double x = MinimiserAnswer(problem, bracket);
    return RootNear([&](long double at) { return SquaresSlope(problem, at); }, x, bracket)
        .value_or(x);
}

// The largest deviation that the pair (point above, point below) alone forces at ln К: the
// deviation where the pair's two lines cross.
long double PairDeviation(const Problem<ChebyshevAmplitude>& problem, std::pair<int, int> pair,
                          long double x) {
    const long double k = std::exp(x);
    const Points& points = problem.Data();
    const long double shapeAbove = problem.Model().shape(points.conc[pair.first], k);
    const long double shapeBelow = problem.Model().shape(points.conc[pair.second], k);
    return (shapeAbove * points.ads[pair.second] - shapeBelow * points.ads[pair.first]) /
           (shapeAbove + shapeBelow);
}

std::pair<int, int> ExtremePair(const Problem<ChebyshevAmplitude>& problem, long double x) {
    const ChebyshevAmplitude fit = problem.AtLnK(x);
    return {fit.above, fit.below};
}

// At a corner the pair of extreme points differs on either side, and the corner is where the
// two pairs' deviations are equal. A smooth minimum keeps one pair; there the minimiser's
// answer stands, since the largest deviation hardly changes near it.
long double RefineChebyshev(const Problem<ChebyshevAmplitude>& problem, const Bracket& bracket) {
    const long double x = MinimiserAnswer(problem, bracket);
    long double width = FirstPolishWidth * (1 + std::fabs(x));
    for (int widening = 0;
         widening < PolishWidenings && x + width < bracket.high && x - width > bracket.low;
         ++widening, width *= 2) {
        const auto left = ExtremePair(problem, x - width);
        const auto right = ExtremePair(problem, x + width);
        if (left == right)
            continue;
        const auto difference = [&](long double at) {
            return PairDeviation(problem, right, at) - PairDeviation(problem, left, at);
        };
        const auto corner = RootNear(difference, x, {x - width, x + width});
        if (corner && problem.Value(*corner) <= problem.Value(x))
            return *corner;
        break;
    }
    return x;
}

template <typename InnerFit>
Optimum FindOptimum(const Problem<InnerFit>& problem,
                    long double (*refine)(const Problem<InnerFit>&, const Bracket&)) {
    const InnerFit large = problem.AtEdge(problem.Model().largeKShape);
    const InnerFit small = problem.AtEdge(problem.Model().smallKShape);
    const Optimum edge =
        CriterionOf(large) <= CriterionOf(small)
            ? Optimum{Edge::KInfinite, large.amplitude,
                      std::numeric_limits<long double>::infinity(), CriterionOf(large)}
            : Optimum{Edge::KZero, small.amplitude, 0, CriterionOf(small)};
    const std::optional<Bracket> bracket = ScanBracket(problem);
    if (!bracket)
        return edge;
    const long double x = refine(problem, *bracket);
    const InnerFit fit = problem.AtLnK(x);
    if (!(CriterionOf(fit) < EdgeMargin * edge.value))
        return edge;
    return {Edge::None, fit.amplitude, std::exp(x), CriterionOf(fit)};
}

} // namespace

Optimum SquaresOptimum(const IsothermModel& model, const Points& points) {
    return FindOptimum(Problem(model, points, &BestSquaresAmplitude), &RefineSquares);
}

Optimum ChebyshevOptimum(const IsothermModel& model, const Points& points) {
    return FindOptimum(Problem(model, points, &BestChebyshevAmplitude), &RefineChebyshev);
}

std::vector<long double> CurveValues(const IsothermModel& model, const Optimum& optimum,
                                     std::span<const double> conc) {
    std::vector<long double> values;
    for (const double c : conc) {
        switch (optimum.edge) {
        case Edge::None:
            values.push_back(optimum.amplitude * model.shape(c, optimum.k));
            break;
        case Edge::KInfinite:
            values.push_back(optimum.amplitude * model.largeKShape(c));
            break;
        case Edge::KZero:
            values.push_back(optimum.amplitude * model.smallKShape(c));
            break;
        }
    }
    return values;
}

} // namespace sorbix::report
