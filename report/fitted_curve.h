#pragma once

#include <span>
#include <vector>

namespace sorbix::report {

struct IsothermModel;

// The kinds of curve a fit can end on: a model's own, or one of the limiting curves its
// parameters tend to at the edges of their domain.
enum class CurveKind {
    Model,      // the model's formula at its parameters
    Constant,   // a
    Line,       // s·C
    Power,      // e^lnA·C^e
    Step,       // 0 below c*, Qm above, v at c*
    BrokenLine, // min(s·C, Qm)
    LineDrop,   // s·C below c*, 0 above, v at c*
    Decay,      // e^lnS·C·exp(−λ·C)
};

// A curve that can be drawn at any C: the kind and its own parameters, in the order of the
// comments above (for Model, the model's parameters in the table's order).
struct FittedCurve {
    CurveKind kind = CurveKind::Constant;
    const IsothermModel* model = nullptr; // for CurveKind::Model
    std::vector<long double> parameters;

    long double At(long double c) const;
};

} // namespace sorbix::report
