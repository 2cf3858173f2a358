#include "fit_report.h"

#include "fit_statistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sorbix::report {
namespace {

// Points whose deviation from the minimax curve is this close to the largest count as extreme.
constexpr long double ExtremeTolerance = 1e-9L;
// A method's criterion may fall short of the optimum's by rounding, never by more.
constexpr long double RatioFloor = 1 - 1e-12L;

bool IsLeftOut(const LeftOut& leftOut, std::size_t index) {
    return std::ranges::find(leftOut, static_cast<int>(index)) != leftOut.end();
}

Points PointsOf(const FitReportInput& input) {
    return {input.conc, input.ads};
}

// An exact fit has no extreme points: the curve passes through all of them.
std::vector<Extreme> Extremes(std::span<const long double> deviations, long double largest) {
    std::vector<Extreme> extremes;
    if (!(largest > 0))
        return extremes;
    for (std::size_t i = 0; i < deviations.size(); ++i)
        if (std::fabs(deviations[i]) >= largest * (1 - ExtremeTolerance))
            extremes.push_back({static_cast<int>(i), deviations[i] > 0});
    return extremes;
}

// Ĝ_i − G_i of the minimax curve: inside, from the model's residuals without the rounding of
// Ĝ, as the methods' deviations are, so that none can seem to beat it by rounding alone.
std::vector<long double> ChebyshevDeviations(const Optimum& optimum, const FitData& data) {
    const IsothermModel& monolayer = *ModelNamed("langmuir");
    const std::array<long double, 2> theta{optimum.amplitude, optimum.k};
    const std::vector<long double> fitted = ChebyshevCurve(optimum, data);
    std::vector<long double> deviations;
    for (std::size_t i = 0; i < data.Size(); ++i)
        deviations.push_back(optimum.edge == Edge::None
                                 ? -monolayer.residual(theta, data.c[i], data.g[i])
                                 : fitted[i] - data.g[i]);
    return deviations;
}

ChebyshevSummary SummariseChebyshev(const FitData& data) {
    const Optimum optimum = ChebyshevOptimum(data);
    const std::vector<long double> deviations = ChebyshevDeviations(optimum, data);
    long double largest = 0;
    for (const long double deviation : deviations)
        largest = std::max(largest, std::fabs(deviation));
    if (largest <= 1e-13L * data.largestG)
        largest = 0;
    return {optimum.edge, optimum.amplitude, optimum.k, largest, Extremes(deviations, largest)};
}

Edge EdgeOf(const ModelFit& fit) {
    if (fit.limit.empty())
        return Edge::None;
    return fit.curve.kind == CurveKind::Constant ? Edge::KInfinite : Edge::KZero;
}

// The monolayer's least-squares optimum as the model table's `langmuir` gives it.
SquaresSummary SummariseSquares(const ModelFit& fit) {
    const Edge edge = EdgeOf(fit);
    SquaresSummary summary{edge,           {},      {}, fit.correlation, fit.sse, fit.s, fit.r2,
                           fit.adjustedR2, fit.chi2};
    if (edge == Edge::None) {
        summary.gamma = fit.parameters[0];
        summary.k = fit.parameters[1];
    } else {
        const long double factor = fit.curve.parameters[0];
        summary.gamma = {factor, {}, {}, {}};
        summary.k = {
            edge == Edge::KInfinite ? std::numeric_limits<long double>::infinity() : 0, {}, {}, {}};
    }
    return summary;
}

// A ratio to an optimum's criterion; undefined for an exact optimum.
Figure Ratio(const Figure& value, long double optimum) {
    if (!value || !(optimum > 0))
        return std::nullopt;
    return *value / optimum;
}

Figure Finite(long double value) {
    return std::isfinite(value) ? Figure(value) : std::nullopt;
}

// The method's curve is the program's own model at its constants, which for method 1 may be
// negative; the criteria are computed from the same residuals as the optima's.
MethodRow CompareMethod(const FitData& data, const MethodFit& fit, long double total,
                        const FitReport& report) {
    const IsothermModel& monolayer = *ModelNamed("langmuir");
    const std::array<long double, 2> theta{fit.gamma, fit.k};
    long double largest = 0;
    long double sse = 0;
    for (std::size_t i = 0; i < data.Size(); ++i) {
        const long double deviation = monolayer.residual(theta, data.c[i], data.g[i]);
        largest = std::max(largest, std::fabs(deviation));
        sse += deviation * deviation;
    }
    MethodRow row{fit, Finite(largest), Finite(sse), {}, {}};
    if (row.sse)
        row.r2 = RSquared(*row.sse, total);
    row.ratio = fit.method == ChebyshevFit ? Ratio(row.largest, report.chebyshev.largest)
                                           : Ratio(row.sse, report.squares.sse);
    return row;
}

} // namespace

FitReportInput ReportInputOfRun(const CalculationState& state, const RunStatistics& statistics) {
    const auto points = state.CurrentPoints();
    FitReportInput input{
        {points.conc, points.conc + points.count}, {points.ads, points.ads + points.count}, {}};
    for (int method = 1; method <= statistics.methodsReached; ++method)
        input.methods.push_back({method, state.GammaFit[method], state.KFit[method]});
    return input;
}

bool CanReport(const FitReportInput& input) {
    const auto positive = [](double value) { return value > 0 && std::isfinite(value); };
    return !input.conc.empty() && std::ranges::all_of(input.conc, positive) &&
           std::ranges::all_of(input.ads, positive);
}

FitReportInput WithoutPoints(const FitReportInput& input, const LeftOut& leftOut) {
    FitReportInput kept{{}, {}, input.methods};
    for (std::size_t i = 0; i < input.conc.size(); ++i)
        if (!IsLeftOut(leftOut, i)) {
            kept.conc.push_back(input.conc[i]);
            kept.ads.push_back(input.ads[i]);
        }
    return kept;
}

bool CanLeaveOut(const FitReportInput& input, const LeftOut& leftOut) {
    return WithoutPoints(input, leftOut).conc.size() >= 2;
}

FitReport MakeFitReport(const FitReportInput& input, const LeftOut& leftOut) {
    const FitReportInput kept = WithoutPoints(input, leftOut);
    const FitData data(PointsOf(kept));
    const ModelFit squares = FitWithFigures(*ModelNamed("langmuir"), data);
    FitReport report{static_cast<int>(input.conc.size()),
                     SummariseSquares(squares),
                     SummariseChebyshev(data),
                     {},
                     LinearisedR2(PointsOf(kept)),
                     {},
                     leftOut};
    std::ranges::sort(report.leftOut);
    const long double total = TotalSumOfSquares(kept.ads);
    for (const MethodFit& fit : input.methods)
        report.methods.push_back(CompareMethod(data, fit, total, report));
    // The points kept have their fitted values as the fit left them, the rest the curve's.
    std::size_t next = 0;
    for (std::size_t i = 0; i < input.conc.size(); ++i) {
        const long double fitted =
            IsLeftOut(leftOut, i) ? squares.curve.At(input.conc[i]) : squares.fitted[next++];
        report.residuals.push_back({input.conc[i], input.ads[i], fitted});
    }
    return report;
}

std::vector<ModelFit> CompareModels(const FitReportInput& input) {
    return FitAllModels(FitData(PointsOf(input)));
}

bool OptimaHold(const FitReport& report) {
    return std::ranges::all_of(report.methods, [](const MethodRow& row) {
        return !(row.fit.gamma > 0 && row.fit.k > 0) || !row.ratio || *row.ratio >= RatioFloor;
    });
}

} // namespace sorbix::report
