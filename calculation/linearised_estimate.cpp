#include "model.h"

namespace sorbix {
namespace {

struct ReciprocalSums {
    double x = 0;  // sum of 1/C
    double y = 0;  // sum of 1/G
    double xy = 0; // sum of (1/C)/G
    double xx = 0; // sum of (1/C)/C
};

// Each sum is stored after its addition, in this order; (1/C)/G and (1/C)/C divide the
// extended reciprocal again rather than forming C·G or (1/C)², which differ in the last bit.
ReciprocalSums SumReciprocals(const CalculationState& state) {
    const auto points = state.CurrentPoints();
    ReciprocalSums sums;
    for (int i = 0; i < points.count; ++i) {
        const double c = points.conc[i];
        const double g = points.ads[i];
        sums.x = StoreDouble(Divide(1, c) + sums.x);
        sums.y = StoreDouble(Divide(1, g) + sums.y);
        sums.xy = StoreDouble(Divide(Divide(1, c), g) + sums.xy);
        sums.xx = StoreDouble(Divide(Divide(1, c), c) + sums.xx);
    }
    return sums;
}

} // namespace

void LinearisedEstimate(CalculationState& state) {
    const ReciprocalSums s = SumReciprocals(state);
    const long double n = state.PointCount;
    const long double b = n * s.xy - static_cast<long double>(s.x) * s.y;
    const long double a = n * s.xx - static_cast<long double>(s.x) * s.x;
    const long double slope = Divide(b, a);
    const long double d = s.y - slope * s.x; // n times the intercept 1/Г
    state.GammaFit[LeastSquares] = StoreDouble(Divide(n, d));
    state.KFit[LeastSquares] = StoreDouble(Divide(Divide(a * d, n), b));
}

} // namespace sorbix
