#pragma once

#include "fp_checks.h"
#include "state.h"

#include <cmath>

namespace sorbix {

// These functions are the search's hot path: they are inline, allocate nothing and read the
// point table in place. Intermediates are extended; what the formulas store is a double.

// The two ways of carrying out the same arithmetic: with every division and store tested as
// it happens, or bare, where a fault leaves an infinity or a NaN behind instead of stopping.
struct CheckedArithmetic {
    static long double Divide(long double n, long double d) { return sorbix::Divide(n, d); }
    static double Store(long double value) { return StoreDouble(value); }
};
struct BareArithmetic {
    static long double Divide(long double n, long double d) { return n / d; }
    static double Store(long double value) { return static_cast<double>(value); }
};

// The model G = Г·К·C / (1 + К·C), evaluated as (Г·C·К) / (К·C + 1): the written order decides
// the last bit, and the graph draws its curves with the same expression.
template <typename Arithmetic> double ModelValue(double gamma, double k, double c) {
    const long double numerator = (static_cast<long double>(gamma) * c) * k;
    const long double denominator = static_cast<long double>(k) * c + 1;
    return Arithmetic::Store(Arithmetic::Divide(numerator, denominator));
}

inline double IsothermValue(double gamma, double k, double c) {
    return ModelValue<CheckedArithmetic>(gamma, k, c);
}

namespace criteria_detail {

// Chebyshev accumulation: only a strictly larger |d| replaces the largest so far.
template <typename Arithmetic> double TakeLarger(double largest, long double deviation) {
    const long double magnitude = std::fabs(deviation);
    return magnitude > largest ? Arithmetic::Store(magnitude) : largest;
}

// Squares accumulation: d·d + sum, stored after every point. Any fault carries into the sum.
// The sum is handed on widened, though it always holds a stored double: kept on the extended
// side, the search's hottest loop narrows it through memory once per point, where a double
// variable made the compiler carry it through a second register file and back.
template <typename Arithmetic> long double AddSquare(long double sum, long double deviation) {
    return Arithmetic::Store(deviation * deviation + sum);
}

// `modelSum` adds up the model values so that a NaN, which never compares larger, still shows.
template <typename Arithmetic>
double LargestDeviation(const CalculationState::Points& p, double gamma, double k,
                        long double& modelSum) {
    double largest = 0;
    for (int i = 0; i < p.count; ++i) {
        const double model = ModelValue<Arithmetic>(gamma, k, p.conc[i]);
        modelSum += model;
        largest = TakeLarger<Arithmetic>(largest, static_cast<long double>(model) - p.ads[i]);
    }
    return largest;
}

template <typename Arithmetic>
double SumOfSquares(const CalculationState::Points& p, double gamma, double k) {
    long double sum = 0;
    for (int i = 0; i < p.count; ++i)
        sum = AddSquare<Arithmetic>(
            sum, static_cast<long double>(ModelValue<Arithmetic>(gamma, k, p.conc[i])) - p.ads[i]);
    return static_cast<double>(sum); // exact: the sum was stored as a double
}

} // namespace criteria_detail

// The criteria first run bare, which is exact whenever no fault occurs; a fault can only leave
// a non-finite value behind, and then the checked run repeats the evaluation to stop at the
// first faulting operation with its message.

// The Chebyshev criterion: the largest absolute deviation of the model from the points
// (method 2 minimises it); 0 with no points.
inline double MaxDeviation(const CalculationState& state, double gamma, double k) {
    using namespace criteria_detail;
    const auto points = state.CurrentPoints();
    long double modelSum = 0;
    const double largest = LargestDeviation<BareArithmetic>(points, gamma, k, modelSum);
    if (!std::isfinite(largest) || !std::isfinite(modelSum)) [[unlikely]]
        return LargestDeviation<CheckedArithmetic>(points, gamma, k, modelSum);
    return largest;
}

// The sum of squared deviations of the model from the points (method 3 minimises it);
// 0 with no points.
inline double SquaredDeviations(const CalculationState& state, double gamma, double k) {
    using namespace criteria_detail;
    const auto points = state.CurrentPoints();
    const double sum = SumOfSquares<BareArithmetic>(points, gamma, k);
    if (!std::isfinite(sum)) [[unlikely]]
        return SumOfSquares<CheckedArithmetic>(points, gamma, k);
    return sum;
}

struct CriteriaValues {
    double maxDeviation;      // Chebyshev criterion of the pair
    double squaredDeviations; // sum of squared deviations of the pair
};

// Both criteria in one walk over the points, so that a fault is met at the same point and in
// the same order as in a single loop that computes the model value once per point.
inline CriteriaValues BothCriteria(const CalculationState& state, double gamma, double k) {
    const auto points = state.CurrentPoints();
    CriteriaValues values{0, 0};
    for (int i = 0; i < points.count; ++i) {
        const long double deviation =
            static_cast<long double>(IsothermValue(gamma, k, points.conc[i])) - points.ads[i];
        using namespace criteria_detail;
        values.maxDeviation = TakeLarger<CheckedArithmetic>(values.maxDeviation, deviation);
        values.squaredDeviations =
            static_cast<double>(AddSquare<CheckedArithmetic>(values.squaredDeviations, deviation));
    }
    return values;
}

// Method 1: least squares on the linearised curve 1/G = 1/Г + (1/(Г·К))·(1/C); stores Г into
// GammaFit[1] and then К into KFit[1]. Degenerate data stop it with a floating-point fault.
void LinearisedEstimate(CalculationState& state);

} // namespace sorbix
