#pragma once

#include <span>

namespace sorbix::report {

// The inner problems of both optima: with the shape φ_i of every point fixed (К fixed), the
// model A·φ_i is linear in the amplitude A, and the best A has an exact solution.

struct SquaresAmplitude {
    long double amplitude; // the A that minimises Σ (A·φ_i − G_i)²
    long double sse;       // that minimum
};

// Closed form: A = Σ φ_i·G_i / Σ φ_i².
SquaresAmplitude BestSquaresAmplitude(std::span<const long double> shape,
                                      std::span<const double> ads);

struct ChebyshevAmplitude {
    long double amplitude; // the A that minimises max |A·φ_i − G_i|
    long double largest;   // that minimum
    int above;             // a point whose curve value lies `largest` above it at the optimum
    int below;             // a point whose curve value lies `largest` below it
};

// Exact, for positive shapes and adsorptions. The largest deviation is the larger of
// U(A) = max (φ_i·A − G_i), rising, and D(A) = max (G_i − φ_i·A), falling, so its minimum lies
// where they cross. U − D is piecewise linear and rising: a Newton step from any A lands on the
// crossing of the two lines active there, and exactly on the answer once those are the lines
// active at the answer; a bracket that each step narrows, with bisection whenever the step
// leaves it, makes that happen after a handful of steps. No library offers this small problem,
// hence by hand.
ChebyshevAmplitude BestChebyshevAmplitude(std::span<const long double> shape,
                                          std::span<const double> ads);

} // namespace sorbix::report
