#pragma once

#include "fp_checks.h"
#include "state.h"

#include <cmath>

namespace sorbix {

// These functions are the search's hot path: they are inline, allocate nothing and read the
// point table in place. Intermediates are extended; what the formulas store is a double.

// The model G = Г·К·C / (1 + К·C), evaluated as (Г·C·К) / (К·C + 1): the written order decides
// the last bit, and the graph draws its curves with the same expression.
inline double IsothermValue(double gamma, double k, double c) {
    const long double numerator = (static_cast<long double>(gamma) * c) * k;
    const long double denominator = static_cast<long double>(k) * c + 1;
    return StoreDouble(Divide(numerator, denominator));
}

// Model minus measurement at one point, kept extended.
inline long double Deviation(double gamma, double k, double c, double g) {
    return static_cast<long double>(IsothermValue(gamma, k, c)) - g;
}

// Chebyshev accumulation: only a strictly larger |d| replaces the largest so far.
inline double TakeLarger(double largest, long double deviation) {
    const long double magnitude = std::fabs(deviation);
    return magnitude > largest ? StoreDouble(magnitude) : largest;
}

// Squares accumulation: d·d + sum, stored after every point.
inline double AddSquare(double sum, long double deviation) {
    return StoreDouble(deviation * deviation + sum);
}

// The Chebyshev criterion: the largest absolute deviation of the model from the points
// (method 2 minimises it); 0 with no points.
inline double MaxDeviation(const CalculationState& state, double gamma, double k) {
    const auto points = state.CurrentPoints();
    double largest = 0;
    for (int i = 0; i < points.count; ++i)
        largest = TakeLarger(largest, Deviation(gamma, k, points.conc[i], points.ads[i]));
    return largest;
}

// The sum of squared deviations of the model from the points (method 3 minimises it);
// 0 with no points.
inline double SquaredDeviations(const CalculationState& state, double gamma, double k) {
    const auto points = state.CurrentPoints();
    double sum = 0;
    for (int i = 0; i < points.count; ++i)
        sum = AddSquare(sum, Deviation(gamma, k, points.conc[i], points.ads[i]));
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
        const long double deviation = Deviation(gamma, k, points.conc[i], points.ads[i]);
        values.maxDeviation = TakeLarger(values.maxDeviation, deviation);
        values.squaredDeviations = AddSquare(values.squaredDeviations, deviation);
    }
    return values;
}

// Method 1: least squares on the linearised curve 1/G = 1/Г + (1/(Г·К))·(1/C); stores Г into
// GammaFit[1] and then К into KFit[1]. Degenerate data stop it with a floating-point fault.
void LinearisedEstimate(CalculationState& state);

} // namespace sorbix
