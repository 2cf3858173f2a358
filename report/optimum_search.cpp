#include "optimum_search.h"

#include "amplitude_fits.h"
#include "line_search.h"
#include "shape_families.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace sorbix::report {
namespace {

constexpr long double Epsilon = std::numeric_limits<long double>::epsilon();
// An interior fit must beat the better edge by more than rounding to count as its own.
constexpr long double EdgeMargin = 1 - 1e-12L;
constexpr std::size_t MaxCandidates = 8;

// The minimax problem over ln К with the amplitude exact.
class Problem {
public:
    explicit Problem(const FitData& data)
        : data_(data), family_(LangmuirShape(data)), ads_(data.g.begin(), data.g.end()) {}

    const FitData& Data() const { return data_; }
    const ShapeFamily& Family() const { return *family_; }

    std::vector<long double> Shape(long double x) const {
        std::vector<long double> shape(data_.Size());
        family_->LogShape({x, 0}, std::span<long double>(shape));
        for (long double& value : shape)
            value = std::exp(value);
        return shape;
    }
    // ∂φ_i/∂ln К = φ_i/(1 + К·C_i).
    std::vector<long double> Slope(long double x, const std::vector<long double>& shape) const {
        std::vector<long double> slope(shape.size());
        for (std::size_t i = 0; i < shape.size(); ++i)
            slope[i] = shape[i] * Logistic(-(x + data_.lnC[i]));
        return slope;
    }
    ChebyshevAmplitude At(long double x) const { return Inner(Shape(x)); }
    ChebyshevAmplitude Inner(const std::vector<long double>& shape) const {
        return BestChebyshevAmplitude(shape, ads_);
    }
    long double Value(long double x) const { return At(x).largest; }

private:
    const FitData& data_;
    std::unique_ptr<ShapeFamily> family_;
    std::vector<double> ads_;
};

// The deviation the pair (a above, b below) forces where their two lines cross, and its slope.
struct PairDeviation {
    long double value;
    long double slope;
};

PairDeviation Deviation(const Problem& problem, const std::vector<long double>& shape,
                        const std::vector<long double>& slope, std::size_t a, std::size_t b) {
    const FitData& data = problem.Data();
    const long double numerator = shape[a] * data.g[b] - shape[b] * data.g[a];
    const long double denominator = shape[a] + shape[b];
    const long double numeratorSlope = slope[a] * data.g[b] - slope[b] * data.g[a];
    const long double denominatorSlope = slope[a] + slope[b];
    return {numerator / denominator, (numeratorSlope * denominator - numerator * denominatorSlope) /
                                         (denominator * denominator)};
}

struct Pair {
    std::size_t above, below;
};

long double PairValue(const Problem& problem, const Pair& pair, long double x) {
    const std::vector<long double> shape = problem.Shape(x);
    return Deviation(problem, shape, problem.Slope(x, shape), pair.above, pair.below).value;
}
long double PairSlope(const Problem& problem, const Pair& pair, long double x) {
    const std::vector<long double> shape = problem.Shape(x);
    return Deviation(problem, shape, problem.Slope(x, shape), pair.above, pair.below).slope;
}

// All pairs' deviations and slopes at x, and the top one.
struct Envelope {
    std::vector<PairDeviation> pairs; // pair (a, b) at a·n + b; a = b is the zero pair
    std::size_t top;                  // the largest deviation
};

Envelope EnvelopeAt(const Problem& problem, long double x) {
    const std::vector<long double> shape = problem.Shape(x);
    const std::vector<long double> slope = problem.Slope(x, shape);
    const std::size_t n = shape.size();
    Envelope envelope{std::vector<PairDeviation>(n * n, {0, 0}), 0};
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b) {
            if (a != b)
                envelope.pairs[a * n + b] = Deviation(problem, shape, slope, a, b);
            if (envelope.pairs[a * n + b].value > envelope.pairs[envelope.top].value)
                envelope.top = a * n + b;
        }
    return envelope;
}

Pair PairAt(std::size_t index, std::size_t n) {
    return {index / n, index % n};
}

// The pairs active at x (within rounding of the top) with the most negative and the most
// positive slope: the envelope's slopes to the left and to the right of x.
struct ActiveSlopes {
    std::size_t falling, rising;
};

ActiveSlopes ActiveAt(const Problem& problem, const Envelope& envelope, long double x) {
    long double steepest = 0;
    for (const PairDeviation& pair : envelope.pairs)
        steepest = std::max(steepest, std::fabs(pair.slope));
    const long double top = envelope.pairs[envelope.top].value;
    const long double tolerance =
        16 * Epsilon * (problem.Data().largestG + steepest * std::max(1.0L, std::fabs(x)));
    ActiveSlopes active{envelope.top, envelope.top};
    for (std::size_t k = 0; k < envelope.pairs.size(); ++k) {
        if (envelope.pairs[k].value < top - tolerance)
            continue;
        if (envelope.pairs[k].slope < envelope.pairs[active.falling].slope)
            active.falling = k;
        if (envelope.pairs[k].slope > envelope.pairs[active.rising].slope)
            active.rising = k;
    }
    return active;
}

// Walks the upper envelope of the pairs' deviations downhill from x, from one crossing of its
// pair with the next to the next, until the envelope's pair turns (a smooth minimum) or the
// active pair with the most negative slope meets the one with the most positive (a corner).
// Each crossing is a root, so the minimum is placed exactly, however many pairs are active.
std::optional<long double> WalkToMinimum(const Problem& problem, long double x,
                                         const Bracket& bracket) {
    const std::size_t n = problem.Data().Size();
    for (std::size_t step = 0; step < 2 * n * n; ++step) {
        const Envelope envelope = EnvelopeAt(problem, x);
        const ActiveSlopes active = ActiveAt(problem, envelope, x);
        const bool downRight = envelope.pairs[active.rising].slope < 0;
        const bool downLeft = envelope.pairs[active.falling].slope > 0;
        if (!downRight && !downLeft)
            return x;
        const int direction = downRight ? 1 : -1;
        const std::size_t current = downRight ? active.rising : active.falling;
        const PairDeviation top = envelope.pairs[current];
        const Pair topPair = PairAt(current, n);
        // The first pair whose line meets the current one's in the downhill direction.
        std::optional<std::size_t> next;
        long double nearest = std::numeric_limits<long double>::infinity();
        for (std::size_t k = 0; k < envelope.pairs.size(); ++k) {
            const long double approach = direction * (envelope.pairs[k].slope - top.slope);
            if (k == current || !(approach > 0))
                continue;
            const long double distance =
                std::max(0.0L, (top.value - envelope.pairs[k].value) / approach);
            if (distance < nearest) {
                nearest = distance;
                next = k;
            }
        }
        const auto ownSlope = [&](long double at) { return PairSlope(problem, topPair, at); };
        if (!next)
            return RootNear(ownSlope, x, bracket);
        const Pair nextPair = PairAt(*next, n);
        const auto gap = [&](long double at) {
            return direction * (PairValue(problem, nextPair, at) - PairValue(problem, topPair, at));
        };
        const std::optional<long double> crossing = RootNear(gap, x + direction * nearest, bracket);
        // The current pair turning before the crossing is a smooth minimum.
        if (!crossing || direction * ownSlope(*crossing) > 0)
            return RootNear(ownSlope, x, bracket);
        if (*crossing == x)
            return x;
        x = *crossing;
    }
    return x;
}

long double Refine(const Problem& problem, const Bracket& bracket) {
    const long double x =
        MinimiserAnswer([&](long double at) { return problem.Value(at); }, bracket);
    const std::optional<long double> placed = WalkToMinimum(problem, x, bracket);
    if (placed && problem.Value(*placed) <= problem.Value(x))
        return *placed;
    return x;
}

// The scan ends where the fitted values no longer change towards an edge.
bool SameFit(const Problem& problem, long double a, long double b) {
    const std::vector<long double> first = problem.Shape(a), second = problem.Shape(b);
    const long double amplitudeA = problem.Inner(first).amplitude;
    const long double amplitudeB = problem.Inner(second).amplitude;
    const long double rounding = 16 * Epsilon * problem.Data().largestG;
    for (std::size_t i = 0; i < first.size(); ++i)
        if (!(std::fabs(amplitudeA * first[i] - amplitudeB * second[i]) <= rounding))
            return false;
    return true;
}

std::vector<long double> ScanNodes(const Problem& problem) {
    std::vector<long double> nodes = problem.Family().Columns(0);
    for (int direction : {-1, 1})
        for (int extension = 0; extension < 64; ++extension) {
            const long double end = direction < 0 ? nodes.front() : nodes.back();
            const long double next = std::clamp(end + direction * 2.0L, -DomainLog, DomainLog);
            if (next == end || SameFit(problem, end, next))
                break;
            nodes.insert(direction < 0 ? nodes.begin() : nodes.end(), next);
        }
    return nodes;
}

Optimum BestEdge(const Problem& problem) {
    const FitData& data = problem.Data();
    const ChebyshevAmplitude constant = problem.Inner(std::vector<long double>(data.Size(), 1.0L));
    const ChebyshevAmplitude line = problem.Inner(data.c);
    if (constant.largest <= line.largest)
        return {Edge::KInfinite, constant.amplitude, std::numeric_limits<long double>::infinity(),
                constant.largest};
    return {Edge::KZero, line.amplitude, 0, line.largest};
}

} // namespace

Optimum ChebyshevOptimum(const FitData& data) {
    const Problem problem(data);
    const Optimum edge = BestEdge(problem);
    const std::vector<long double> nodes = ScanNodes(problem);
    std::vector<long double> values;
    for (const long double x : nodes)
        values.push_back(problem.Value(x));
    std::vector<std::size_t> minima;
    for (std::size_t k = 1; k + 1 < values.size(); ++k)
        if (values[k] < values[k - 1] && values[k] <= values[k + 1])
            minima.push_back(k);
    std::ranges::sort(minima, {}, [&](std::size_t k) { return values[k]; });
    if (minima.size() > MaxCandidates)
        minima.resize(MaxCandidates);
    std::optional<Optimum> best;
    for (const std::size_t k : minima) {
        const long double x = Refine(problem, {nodes[k - 1], nodes[k + 1]});
        const ChebyshevAmplitude fit = problem.At(x);
        if (!best || fit.largest < best->value)
            best = Optimum{Edge::None, fit.amplitude, std::exp(x), fit.largest};
    }
    const long double exactLevel = 1e-13L * data.largestG;
    if (!best || !(best->value < EdgeMargin * edge.value - exactLevel))
        return edge;
    return *best;
}

std::vector<long double> ChebyshevCurve(const Optimum& optimum, const FitData& data) {
    std::vector<long double> values;
    for (std::size_t i = 0; i < data.Size(); ++i) {
        const long double c = data.c[i];
        switch (optimum.edge) {
        case Edge::None:
            values.push_back(optimum.amplitude * optimum.k * c / (1 + optimum.k * c));
            break;
        case Edge::KInfinite:
            values.push_back(optimum.amplitude);
            break;
        case Edge::KZero:
            values.push_back(optimum.amplitude * c);
            break;
        }
    }
    return values;
}

} // namespace sorbix::report
