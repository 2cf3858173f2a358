#pragma once

// The fit report: how well the points of a finished run determine Г and К, beside the three
// methods' results and without touching the calculation's state.
//
// Design, from the bottom up:
// - fit_data: the points as the searches use them (ln C, the levels of C, the largest G).
// - shape_family, shape_families: a family of curves G = A·φ(C; u) with one amplitude A, exact
//   for fixed u, and one or two searched coordinates u (logarithms of the nonlinear
//   parameters); ln φ in a form that neither overflows nor cancels, its slopes in u less the
//   constant they tend to at a limit, and the nodes of its scan, which reach as far as the
//   curves still differ from their limits to the rounding of long double.
// - profile_search: every local minimum of the least squares over a family: a scan of the
//   nodes in double, extended while the fit still changes, and each local minimum polished in
//   long double (Brent, then a root of the slope; Newton steps in two dimensions).
// - face_fits: the limiting curves (constant, line, power law, step, broken line, ...), each
//   fitted over its own range exactly or by the same search.
// - isotherm_models: the table of models: names, formulas, parameters, families, curves and
//   gradients, and the limiting curves with the parameters that run off to reach them.
// - model_fits: one model's optimum: closed form, or the best of its family's minima and its
//   limits; normal_matrix: (JᵀJ)⁻¹ from well-conditioned columns.
// - model_figures: each model's figures and the ranking of all of them.
// - amplitude_fits, optimum_search: the monolayer's minimax optimum, exact for fixed К and
//   placed exactly at its corner from the active pairs of points.
// - fit_statistics: R² and the linearised line's R².
// - this file: the report of one run: the monolayer's least-squares optimum (the model table's
//   `langmuir`), its minimax optimum and the methods' rows beside them; and the comparison of
//   all models, made on its own so that a window can compute it in the background.
// Every figure is computed in long double from the points as stored; a figure that the data
// leave undefined (no degrees of freedom, a zero denominator) is empty rather than infinite.
// A fit within n·(1e-13·max G)² of the points is exact: its criterion is 0, and so are its
// standard errors.

#include "calculation_run.h"
#include "model_figures.h"
#include "optimum_search.h"
#include "state.h"

#include <optional>
#include <vector>

namespace sorbix::report {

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

// The points the report's fits may leave out, by their 0-based places in data order. The run,
// its grid and its graph always take every point.
using LeftOut = std::vector<int>;

// The input without those points, in data order: what the report's fits are made from.
FitReportInput WithoutPoints(const FitReportInput& input, const LeftOut& leftOut);

// The report's fits need at least two points, as a run does.
bool CanLeaveOut(const FitReportInput& input, const LeftOut& leftOut);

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
    int pointCount; // every point of the run
    SquaresSummary squares;
    ChebyshevSummary chebyshev;
    std::vector<MethodRow> methods;  // only those the run reached, in method order
    Figure linearisedR2;             // R² of the straight line 1/G against 1/C
    std::vector<Residual> residuals; // of every point, those left out too
    LeftOut leftOut;                 // ascending
};

// The report with its optima, criteria and ratios from the points kept; requires
// CanReport(input) and CanLeaveOut(input, leftOut).
FitReport MakeFitReport(const FitReportInput& input, const LeftOut& leftOut = {});

// Every model of the table fitted to the input's points, in the table's order, ranked.
// Requires CanReport(input).
std::vector<ModelFit> CompareModels(const FitReportInput& input);

// A method whose Г and К are both positive is a curve of the model, so its criterion can never
// beat the optimum's: a ratio below 1 − 1e-12 means that the optimum was missed. False then.
bool OptimaHold(const FitReport& report);

} // namespace sorbix::report
