#include "calculation_run.h"

#include "coordinate_search.h"
#include "data_text.h"
#include "model.h"
#include "number_format.h"

#include <algorithm>

namespace sorbix {
namespace {

// What differs between the two passes: the criterion the search minimises, where the result
// is stored and which cells show it.
struct PassLayout {
    int pass;                   // 1 or 2
    Cell leastSquaresCriterion; // column 1 cell for this pass's criterion of the start pair
    Cell k, gamma, maxDeviation, squaredDeviations; // this pass's own column
};

constexpr PassLayout ChebyshevPass{
    1, Cell::Label5, Cell::Label11, Cell::Label12, Cell::Label13, Cell::Label14};
constexpr PassLayout SquaresPass{
    2, Cell::Label6, Cell::Label16, Cell::Label17, Cell::Label18, Cell::Label19};

void ShowNumber(WindowLayer& windows, Cell cell, double value, NumberPattern pattern) {
    windows.SetCell(cell, FormatNumber(value, pattern));
}

// Returns false when the interrupt flag stopped the search.
template <typename Criterion>
bool RunPass(const PassLayout& layout, Criterion criterion, CalculationState& state,
             WindowLayer& windows, RunStatistics& statistics) {
    LinearisedEstimate(state);
    statistics.methodsReached = std::max(statistics.methodsReached, int{LeastSquares});
    ShowNumber(windows, Cell::Label3, state.KFit[LeastSquares], NumberPattern::Scientific);
    ShowNumber(windows, Cell::Label4, state.GammaFit[LeastSquares], NumberPattern::TwoDecimals);

    const double startGamma = state.GammaFit[LeastSquares];
    const double startK = state.KFit[LeastSquares];
    const double startValue = criterion(startGamma, startK); // of the signed pair
    ShowNumber(windows, layout.leastSquaresCriterion, startValue, NumberPattern::FourDecimals);

    const std::optional<FitPair> fit = CoordinateSearch(
        criterion, startGamma, startK, startValue, // the search starts from |Г|, |К|
        [&] { windows.PumpMessages(); }, [&] { return windows.InterruptFlag() == 1; },
        statistics.evaluations[layout.pass - 1]);
    if (!fit)
        return false;

    const int method = layout.pass + 1;
    state.GammaFit[method] = fit->gamma;
    state.KFit[method] = fit->k;
    statistics.methodsReached = method;
    ShowNumber(windows, layout.k, state.KFit[method], NumberPattern::Scientific);
    ShowNumber(windows, layout.gamma, state.GammaFit[method], NumberPattern::TwoDecimals);
    const CriteriaValues criteria = BothCriteria(state, state.GammaFit[method], state.KFit[method]);
    ShowNumber(windows, layout.maxDeviation, criteria.maxDeviation, NumberPattern::FourDecimals);
    ShowNumber(windows, layout.squaredDeviations, criteria.squaredDeviations,
               NumberPattern::FourDecimals);
    return true;
}

void ReturnToIdle(WindowLayer& windows) {
    windows.ClearInterruptFlag();
    windows.HideProgress();
    windows.SetWindowEnabled(Window::Main, true);
    windows.SetWindowEnabled(Window::Graph, true);
    windows.FocusMain();
}

RunOutcome FitAllMethods(CalculationState& state, WindowLayer& windows, RunStatistics& statistics) {
    NormaliseDataText(windows.DataLines());
    ReadDataPoints(state, windows.DataLines(), windows.ConcentrationTexts(),
                   windows.AdsorptionTexts());
    const auto chebyshev = [&state](double gamma, double k) {
        return MaxDeviation(state, gamma, k);
    };
    const auto squares = [&state](double gamma, double k) {
        return SquaredDeviations(state, gamma, k);
    };
    if (RunPass(ChebyshevPass, chebyshev, state, windows, statistics) &&
        RunPass(SquaresPass, squares, state, windows, statistics))
        return RunOutcome::Completed;
    return RunOutcome::Interrupted;
}

} // namespace

RunOutcome RunCalculation(CalculationState& state, WindowLayer& windows,
                          RunStatistics& statistics) {
    statistics = {};
    windows.ShowProgress();
    windows.SetWindowEnabled(Window::Main, false);
    windows.SetWindowEnabled(Window::Graph, false);
    RunOutcome outcome;
    try {
        outcome = FitAllMethods(state, windows, statistics);
    } catch (...) {
        // The user must get a usable program back before the error is shown; the graph keeps
        // its results-ready flag and repaints when the window system asks it to.
        ReturnToIdle(windows);
        throw;
    }
    ReturnToIdle(windows);
    windows.SetResultsReady();
    windows.DrawGraph();
    return outcome;
}

} // namespace sorbix
