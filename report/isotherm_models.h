#pragma once

namespace sorbix::report {

// An isotherm as the report fits it: G = A·φ(C; К), linear in its amplitude A (Г for the
// monolayer isotherm) and with one shape parameter К > 0. Everything the report needs to know
// about a model is in one entry of this kind, so that another isotherm of the same build
// (Freundlich's C^(1/n), a Langmuir with a fixed exponent) is one more entry, not new searches.
struct IsothermModel {
    const char* name;

    long double (*shape)(long double c, long double k);      // φ(C; К)
    long double (*shapeSlope)(long double c, long double k); // ∂φ/∂К, for the standard errors

    // The curves the model tends to at the two ends of К's range, up to the factor that the
    // amplitude absorbs there: the fit at an edge is amplitude × this shape.
    long double (*largeKShape)(long double c); // К → ∞
    long double (*smallKShape)(long double c); // К → 0

    // The К at which the curve turns at concentration C. The searches scan К over
    // ScanDecades on either side of the turns of all points, which holds every curve the data
    // can tell from the two edge curves.
    long double (*turningK)(long double c);
};

// How far beyond the data's own range of К the scan goes, in decades, and how finely: the
// scan only has to land in the basin of the best К, which is wide on this scale.
inline constexpr long double ScanDecades = 6;
inline constexpr int ScanStepsPerDecade = 8;

// The monolayer isotherm G = Г·К·C/(1+К·C): a step (Г for every C) as К → ∞, the line through
// the origin Г·К·C as К → 0.
inline constexpr IsothermModel Monolayer{
    "monolayer",
    [](long double c, long double k) { return k * c / (1 + k * c); },
    [](long double c, long double k) {
        const long double denominator = 1 + k * c;
        return c / (denominator * denominator);
    },
    [](long double) -> long double { return 1; },
    [](long double c) { return c; },
    [](long double c) { return 1 / c; },
};

} // namespace sorbix::report
