#include "fit_report.h"

#include "fit_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sorbix::report {
namespace {

// Points whose deviation from the minimax curve is this close to the largest count as extreme.
constexpr long double ExtremeTolerance = 1e-9L;

Points PointsOf(const FitReportInput& input) {
    return {input.conc, input.ads};
}

// The deviations that the points' own rounding allows: they are doubles, each within half a
// unit in its last place of the value meant.
long double RoundingLevel(std::span<const double> ads) {
    long double largest = 0;
    for (const double g : ads)
        largest = std::max(largest, std::fabs(static_cast<long double>(g)));
    return std::numeric_limits<double>::epsilon() * largest;
}

// An optimum whose criterion does not exceed that rounding fits the points exactly: its
// criterion is 0, and so are the errors that follow from it, rather than the rounding, which
// would change with the optimum's last bits.
Optimum ExactWithinRounding(Optimum optimum, long double rounding) {
    if (optimum.value <= rounding)
        optimum.value = 0;
    return optimum;
}

// An exact fit has no extreme points: the curve passes through all of them.
std::vector<Extreme> Extremes(std::span<const double> ads, std::span<const long double> fitted,
                              long double largest) {
    std::vector<Extreme> extremes;
    if (!(largest > 0))
        return extremes;
    for (std::size_t i = 0; i < ads.size(); ++i) {
        const long double deviation = fitted[i] - ads[i];
        if (std::fabs(deviation) >= largest * (1 - ExtremeTolerance))
            extremes.push_back({static_cast<int>(i), deviation > 0});
    }
    return extremes;
}

ChebyshevSummary SummariseChebyshev(const IsothermModel& model, const Points& points,
                                    long double rounding) {
    const Optimum optimum = ExactWithinRounding(ChebyshevOptimum(model, points), rounding);
    const std::vector<long double> fitted = CurveValues(model, optimum, points.conc);
    return {optimum.edge, optimum.amplitude, optimum.k, optimum.value,
            Extremes(points.ads, fitted, optimum.value)};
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
// negative; the criteria are computed in long double like the optima's.
MethodRow CompareMethod(const IsothermModel& model, const Points& points, const MethodFit& fit,
                        long double total, const FitReport& report) {
    long double largest = 0;
    long double sse = 0;
    for (std::size_t i = 0; i < points.conc.size(); ++i) {
        const long double deviation =
            fit.gamma * model.shape(points.conc[i], fit.k) - points.ads[i];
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

FitReport MakeFitReport(const FitReportInput& input, const IsothermModel& model) {
    const Points points = PointsOf(input);
    const long double rounding = RoundingLevel(points.ads);
    const Optimum squares =
        ExactWithinRounding(SquaresOptimum(model, points), points.ads.size() * rounding * rounding);
    const std::vector<long double> fitted = CurveValues(model, squares, points.conc);

    FitReport report{static_cast<int>(input.conc.size()),
                     SummariseSquares(model, points, squares, fitted),
                     SummariseChebyshev(model, points, rounding),
                     {},
                     LinearisedR2(points),
                     {}};
    const long double total = TotalSumOfSquares(points.ads);
    for (const MethodFit& fit : input.methods)
        report.methods.push_back(CompareMethod(model, points, fit, total, report));
    for (std::size_t i = 0; i < fitted.size(); ++i)
        report.residuals.push_back({input.conc[i], input.ads[i], fitted[i]});
    return report;
}

} // namespace sorbix::report
