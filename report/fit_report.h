#pragma once

// The fit report: how well the points of a finished run determine Г and К, beside the three
// methods' results and without touching the calculation's state.
//
// Design, from the bottom up:
// - isotherm_models.h: the model as one table entry: its shape φ(C; К) in G = Г·φ, the
//   derivative ∂φ/∂К, its limiting curves at К → ∞ and К → 0, and where on the К axis the data
//   lie. Nothing else knows the formula.
// - amplitude_fits: for a fixed К the model is linear in Г, and both criteria have an exact best
//   Г: closed form for the sum of squares, an exact convex piecewise-linear minimisation for the
//   largest deviation.
// - optimum_search: the one remaining dimension, ln К: a scan relative to the data, Brent's
//   minimiser (Boost.Math) around the best step, a root-finding polish to full precision, and
//   the comparison with the two edges, where the best fit may lie instead.
// - fit_statistics: standard errors and confidence intervals from the Jacobian at the
//   least-squares optimum (Student's t from Boost.Math), correlation, R², χ², the linearised
//   line's R².
// - this file: the whole report of one run, the methods' rows beside the optima. How it is
//   shown (the window, the clipboard, the headless tool's lines) belongs to those showing it.
// Every figure is computed in long double from the points as stored; a figure that the data
// leave undefined (no degrees of freedom, a zero denominator) is empty rather than infinite.
// An optimum that fits the points to the rounding of their own last digits is exact: its
// criterion is 0, and so are its standard errors.

#include "calculation_run.h"
#include "isotherm_models.h"
#include "optimum_search.h"
#include "state.h"

#include <optional>
#include <vector>

namespace sorbix::report {

// A figure of the report; empty where the data leave it undefined.
using Figure = std::optional<long double>;

// What the report is made from: the points of a run and the fits of the methods it reached.
struct MethodFit {
    int method;   // 1, 2 or 3 (sorbix::Method)
    double gamma; // Г found by the method
    double k;     // К found by the method
};
struct FitReportInput {
    std::vector<double> conc; // equilibrium concentrations, in data order
    std::vector<double> ads;  // adsorptions measured at them
    std::vector<MethodFit> methods;
};

// The points and the fits of a run that finished, completed or interrupted.
FitReportInput ReportInputOfRun(const CalculationState& state, const RunStatistics& statistics);

// The report needs positive concentrations and adsorptions, where the model and its edges are
// defined; a run may have read other numbers.
bool CanReport(const FitReportInput& input);

struct Parameter {
    long double value;    // the estimate
    Figure standardError; // its standard error
    Figure low, high;     // its 95 % confidence interval
};

// The least-squares optimum with its statistics. At an edge only `edge`, `sse` and the curve
// (in the residuals) mean anything.
struct SquaresSummary {
    Edge edge;
    Parameter gamma;    // limiting adsorption Г
    Parameter k;        // isotherm constant К
    Figure correlation; // correlation of the estimates of Г and К
    long double sse;    // sum of squared deviations Σ (G_i − Ĝ_i)²
    Figure s;           // standard deviation of a point about the curve, √(SSE/(n−2))
    Figure r2;          // coefficient of determination 1 − SSE/Σ (G_i − Ḡ)²
    Figure adjustedR2;  // R² for the two parameters fitted
    Figure chi2;        // nonlinear χ², Σ (G_i − Ĝ_i)²/Ĝ_i
};

// A point where the minimax curve's deviation reaches the largest.
struct Extreme {
    int index;  // 0-based, in data order
    bool above; // the curve lies above the point there
};

struct ChebyshevSummary {
    Edge edge;
    long double gamma;             // Г of the optimum (the edge curve's factor at an edge)
    long double k;                 // К of the optimum
    long double largest;           // the least possible largest deviation |Ĝ_i − G_i|
    std::vector<Extreme> extremes; // within a relative 1e-9 of `largest`, in data order; none
                                   // for an exact fit
};

// One method of the run beside the optimum of its own criterion.
struct MethodRow {
    MethodFit fit;
    Figure largest; // largest deviation |Ĝ_i − G_i| of its curve
    Figure sse;     // sum of squared deviations of its curve
    Figure r2;      // R² of its curve
    Figure ratio;   // methods 1 and 3: SSE / optimum SSE; method 2: largest / optimum largest;
                    // undefined for an exact optimum
};

struct Residual {
    double c;           // the point's concentration
    double g;           // its adsorption
    long double fitted; // the least-squares curve's value Ĝ at C
    long double residual() const { return g - fitted; }
};

struct FitReport {
    int pointCount;
    SquaresSummary squares;
    ChebyshevSummary chebyshev;
    std::vector<MethodRow> methods; // only those the run reached, in method order
    Figure linearisedR2;            // R² of the straight line 1/G against 1/C
    std::vector<Residual> residuals;
};

// Requires CanReport(input).
FitReport MakeFitReport(const FitReportInput& input, const IsothermModel& model = Monolayer);

} // namespace sorbix::report
