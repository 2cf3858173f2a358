#pragma once

#include "shape_family.h"

#include <vector>

namespace sorbix::report {

// A least-squares fit of a family at one place: the amplitude is exact there.
struct ProfileFit {
    Coordinates u;         // the coordinates
    long double amplitude; // A of the shape scaled so that its largest φ_i is 1
    long double logScale;  // the largest ln φ_i: the model's own amplitude is A·e^−logScale
    long double sse;       // Σ (G_i − Ĝ_i)²
};

// The fit at u, in long double; its sse is infinite where the shape is not finite there.
ProfileFit ProfileAt(const ShapeFamily& family, const Coordinates& u);

// Ĝ_i of a fit.
std::vector<long double> FittedValues(const ShapeFamily& family, const ProfileFit& fit);

// Every local minimum of Σ (G_i − A·φ_i)² inside the family's coordinates, best first, none
// where the sum only falls towards the ends of the scan (the family's limits, fitted on their
// own). No start value: the coordinates are scanned over the nodes the family gives (extended
// where the fitted values have not yet settled to their limit), and each local minimum of the
// scan is polished to the precision of long double: in one dimension by Brent's minimiser and
// a root of the slope (TOMS 748, Boost.Math); in two by Newton steps on the slopes.
std::vector<ProfileFit> SquaresMinima(const ShapeFamily& family);

// ∂Σ(G_i − Ĝ_i)²/∂u_j at the best amplitude, up to the positive factor 2·A: −Σ r_i·φ_i·λ_ij
// with λ the family's slopes; r_i·φ_i sums to 0, so the constant the family leaves out of λ
// does not count.
long double SquaresSlope(const ShapeFamily& family, const Coordinates& u, int j);

} // namespace sorbix::report
