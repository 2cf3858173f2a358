#pragma once

#include "fit_data.h"

#include <vector>

namespace sorbix::report {

// Where a minimax optimum lies: inside the model's range, or at one of its ends, where no
// finite К > 0 attains it and the fit is the edge's limiting curve.
enum class Edge {
    None,      // at finite Г > 0, К > 0
    KInfinite, // a constant G, a step at C = 0
    KZero,     // a straight line through the origin
};

struct Optimum {
    Edge edge;
    long double amplitude; // Г; at an edge the factor of the edge's curve (G, or the slope)
    long double k;         // К; 0 or infinity at an edge
    long double value;     // the largest deviation there
};

// The exact minimax optimum of the monolayer isotherm over Г > 0, К > 0, without a start
// value: for a fixed К the best Г is exact (amplitude_fits.h), which leaves ln К, scanned
// over the monolayer family's nodes (extended while the fit still changes towards an edge).
// Each local minimum of the scan is refined by Brent's minimiser and then placed exactly: the
// largest deviation is the upper envelope of the deviations that each pair of points forces
// (one above the curve, one below), and its minimum is either where the active pair with the
// most negative slope meets the one with the most positive slope, or the smooth minimum of a
// single pair. The best of them must beat both edges by more than rounding.
Optimum ChebyshevOptimum(const FitData& data);

// The optimum's curve at each point: the model, or the edge's limiting curve.
std::vector<long double> ChebyshevCurve(const Optimum& optimum, const FitData& data);

} // namespace sorbix::report
