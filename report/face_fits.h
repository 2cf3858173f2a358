#pragma once

#include "fit_data.h"
#include "fitted_curve.h"

#include <optional>
#include <vector>

namespace sorbix::report {

// The limiting curves the models tend to where their parameters run to 0 or infinity.
enum class FaceKind {
    Constant,   // a
    Line,       // s·C through the origin
    Power,      // A·C^e, e > 0
    UnitPower,  // A·C^e, 0 < e < 1
    LowPower,   // A·C^e, e < 1
    Step,       // a step at some C, any value at that C
    BrokenLine, // min(s·C, Qm)
    LineDrop,   // s·C up to some C, 0 beyond, any value up to s·C at that C
    Decay,      // s·C·exp(−λ·C)
};

struct FaceFit {
    FaceKind kind;
    FittedCurve curve;               // the limiting curve
    std::vector<long double> fitted; // its values at the points
    long double sse;                 // Σ (G_i − Ĝ_i)²
    int curveParameters;             // how many parameters the curve itself has
};

// The least-squares fit of a limiting curve over its own range, found like the models' (exact
// where the curve is linear; over every position of a step or a corner between the points,
// each exact; by the same scan and polish where it has a shape exponent). Nothing where it
// has no best inside its range (a power law best as a constant, say: that is another face).
std::optional<FaceFit> FitFace(FaceKind kind, const FitData& data);

} // namespace sorbix::report
