/*
 * Evaluates a fitted curve at a concentration by its kind, reading the parameters in the order
 * that FittedCurve's kinds list them.
 */
#include "fitted_curve.h"

#include "isotherm_models.h"

#include <algorithm>
#include <cmath>

namespace sorbix::report {

long double FittedCurve::At(long double c) const {
    const std::vector<long double>& p = parameters;
    switch (kind) {
    case CurveKind::Model:
        return model->curve(p, c);
    case CurveKind::Constant:
        return p[0];
    case CurveKind::Line:
        return p[0] * c;
    case CurveKind::Power:
        // e^(lnA + e·ln C) = e^lnA·C^e, which needs C > 0.
        return std::exp(p[0] + p[1] * std::log(c));
    case CurveKind::Step:
        // Exactly at c* the step takes v = p[2], the value of neither side.
        return c < p[1] ? 0 : c > p[1] ? p[0] : p[2];
    case CurveKind::BrokenLine:
        return std::min(p[0] * c, p[1]);
    case CurveKind::LineDrop:
        return c < p[1] ? p[0] * c : c > p[1] ? 0 : p[2];
    case CurveKind::Decay:
        return std::exp(p[0] + std::log(c) - p[1] * c);
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

} // namespace sorbix::report
