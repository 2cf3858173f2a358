#pragma once

#include "isotherm_models.h"

#include <span>
#include <vector>

namespace sorbix::report {

// Where a best fit lies: inside the model's range, or at one of its ends, where no finite
// К > 0 attains it and the fit is the edge's limiting curve.
enum class Edge {
    None,      // at finite Г > 0, К > 0
    KInfinite, // a constant G, a step at C = 0
    KZero,     // a straight line through the origin
};

struct Optimum {
    Edge edge;
    long double amplitude; // Г; at an edge the factor of the edge's curve (G, or the slope)
    long double k;         // К; 0 or infinity at an edge
    long double value;     // the criterion there: the SSE, or the largest deviation
};

// The points a report is made for: positive concentrations and adsorptions, in data order.
struct Points {
    std::span<const double> conc;
    std::span<const double> ads;
};

// The exact optima over Г > 0, К > 0. Neither depends on a start value: for a fixed К the best
// Г is exact (amplitude_fits.h), which leaves one dimension, ln К. A scan over the model's
// range relative to the data finds the best grid step; Brent's minimiser refines it between
// its neighbours. Its answer is then polished to the precision of long double, since a
// minimiser places a smooth minimum only to the square root of it:
// - least squares: the derivative of the SSE crosses zero there, and a root is found to full
//   precision (TOMS 748);
// - minimax: the largest deviation has a corner at its minimum, where the two pairs of points
//   that are extreme on either side give equal deviations; that crossing is found as a root.
// A best value not below both edges' values means that no finite К beats the edge.
Optimum SquaresOptimum(const IsothermModel& model, const Points& points);
Optimum ChebyshevOptimum(const IsothermModel& model, const Points& points);

// The optimum's curve at each point: the model, or the edge's limiting curve.
std::vector<long double> CurveValues(const IsothermModel& model, const Optimum& optimum,
                                     std::span<const double> conc);

} // namespace sorbix::report
