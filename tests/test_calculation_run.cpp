/*
 * Tests RunCalculation end to end against an in-memory window layer wrapped by RecordingWindows,
 * which logs each window operation except message pumps, which it counts. Each test fills the data
 * box through the fixture's Run, which clears the log, runs on the fixture's lasting state and
 * turns a ProgramError into the error box's text. The tests cover the order of window operations,
 * the twelve cells, search evaluation counts, interrupts at chosen pumps, state carried between
 * runs, and six failing texts that must leave the program idle with no results.
 */
#include "calculation_run.h"
#include "memory_window_layer.h"
#include "model.h"
#include "number_format.h"
#include "test_support.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sorbix {
namespace {

using Lines = std::vector<std::string>;
using testing::MessageOf;

const Lines OnTheCurve = {"1 0.2", "2 0.3", "4 0.4"};
const Lines Decreasing = {"1 0.4", "2 0.3", "4 0.2"};
const Lines HelpExample = {"0,023 1,3", "0,051 1,8", "0,092 2,3"};

// Records every window operation the run makes, in order, and otherwise behaves like the
// in-memory window layer.
class RecordingWindows final : public WindowLayer {
public:
    // The comma operator logs before forwarding, so the log order is the call order.
    void ShowProgress() override { Log("show progress"), memory.ShowProgress(); }
    void HideProgress() override { Log("hide progress"), memory.HideProgress(); }
    void SetWindowEnabled(Window window, bool enabled) override {
        Log(std::string(enabled ? "unlock " : "lock ") +
            (window == Window::Main ? "main" : "graph"));
        memory.SetWindowEnabled(window, enabled);
    }
    void FocusMain() override { Log("focus main"), memory.FocusMain(); }
    // Pumps are counted but not logged, so the log stays the same however many pumps a search
    // takes.
    void PumpMessages() override {
        ++pumps;
        memory.PumpMessages();
    }
    int InterruptFlag() const override { return memory.InterruptFlag(); }
    void ClearInterruptFlag() override { Log("clear interrupt"), memory.ClearInterruptFlag(); }
    void SetResultsReady() override { Log("results ready"), memory.SetResultsReady(); }
    void SetCell(Cell cell, const std::string& text) override {
        Log(CellName(cell));
        memory.SetCell(cell, text);
    }
    LineList& DataLines() override { return memory.DataLines(); }
    StringList& ConcentrationTexts() override { return memory.ConcentrationTexts(); }
    StringList& AdsorptionTexts() override { return memory.AdsorptionTexts(); }
    void DrawGraph() override { Log("draw graph"), memory.DrawGraph(); }

    void Log(const std::string& operation) { log.push_back(operation); }

    MemoryWindowLayer memory;
    std::vector<std::string> log;
    int pumps = 0;
};

class CalculationRun : public ::testing::Test {
protected:
    // One run on `text`; returns the error box's text, or "" when the run did not fail.
    std::string Run(const Lines& text) {
        // The lines and BeginRun are set up before the log is cleared, so the log holds only
        // RunCalculation's own operations; only ProgramError is caught, and any other exception
        // fails the test.
        windows.memory.lines.Assign(text);
        windows.memory.BeginRun();
        windows.log.clear();
        try {
            outcome = RunCalculation(state, windows, statistics);
        } catch (const ProgramError& error) {
            return ErrorBoxText(error.what());
        }
        return "";
    }
    std::string CellText(Cell cell) const { return windows.memory.CellText(cell); }
    // Cells come in the order Label3 to Label6, Label11 to Label14, Label16 to Label19, so index 3
    // is Label6 and index 7 is Label14.
    std::array<std::string, 12> Cells() const { return windows.memory.cells; }
    void ExpectIdle() const {
        EXPECT_FALSE(windows.memory.progressShown);
        EXPECT_EQ(windows.memory.interruptFlag, 0);
        EXPECT_TRUE(windows.memory.mainEnabled);
        EXPECT_TRUE(windows.memory.graphEnabled);
    }

    CalculationState state;
    RecordingWindows windows;
    RunStatistics statistics;
    RunOutcome outcome = RunOutcome::Completed;
};

TEST_F(CalculationRun, CompletedRunWritesTheCellsAndFinishesInOrder) {
    ASSERT_EQ(Run(HelpExample), "");
    EXPECT_EQ(outcome, RunOutcome::Completed);
    // Label3 and Label4 are written twice: with Label5 before column 2, and again with Label6
    // before column 3.
    const std::vector<std::string> expected = {
        "show progress", "lock main",  "lock graph",      "Label3",        "Label4",
        "Label5",        "Label11",    "Label12",         "Label13",       "Label14",
        "Label3",        "Label4",     "Label6",          "Label16",       "Label17",
        "Label18",       "Label19",    "clear interrupt", "hide progress", "unlock main",
        "unlock graph",  "focus main", "results ready",   "draw graph"};
    EXPECT_EQ(windows.log, expected);
    // The run leaves the data box cleaned, with decimal commas turned into dots.
    EXPECT_EQ(windows.memory.lines.Lines(), (Lines{"0.023 1.3", "0.051 1.8", "0.092 2.3"}));
    // Per column: К in scientific form, Г with two decimals, then the two criteria with four.
    EXPECT_EQ(Cells(), (std::array<std::string, 12>{"3.411E+01", "2.94", "0.0727", "0.0096",
                                                    "3.445E+01", "2.93", "0.0698", "0.0097",
                                                    "2.999E+01", "3.09", "0.0672", "0.0072"}));
    EXPECT_EQ(windows.memory.resultsReady, 1);
    ExpectIdle();
}

TEST_F(CalculationRun, ColumnsShowTheFitTableAndTheCriteriaOfEachPair) {
    ASSERT_EQ(Run(HelpExample), "");
    const struct {
        int method;
        Cell k, gamma, chebyshev, squares;
    } columns[] = {{1, Cell::Label3, Cell::Label4, Cell::Label5, Cell::Label6},
                   {2, Cell::Label11, Cell::Label12, Cell::Label13, Cell::Label14},
                   {3, Cell::Label16, Cell::Label17, Cell::Label18, Cell::Label19}};
    for (const auto& column : columns) {
        // Each column must match the stored fit pair formatted and both criteria recomputed from
        // it, so cells and state cannot drift apart.
        const double gamma = state.GammaFit[column.method], k = state.KFit[column.method];
        EXPECT_EQ(CellText(column.k), FormatNumber(k, NumberPattern::Scientific));
        EXPECT_EQ(CellText(column.gamma), FormatNumber(gamma, NumberPattern::TwoDecimals));
        EXPECT_EQ(CellText(column.chebyshev),
                  FormatNumber(MaxDeviation(state, gamma, k), NumberPattern::FourDecimals));
        EXPECT_EQ(CellText(column.squares),
                  FormatNumber(SquaredDeviations(state, gamma, k), NumberPattern::FourDecimals));
    }
}

TEST_F(CalculationRun, EachSearchFromAnExactStartTakesSixteenEvaluations) {
    // Each run replaces the fits, so the KFit checks after the loop apply to Decreasing only.
    for (const Lines& text : {OnTheCurve, Decreasing}) {
        ASSERT_EQ(Run(text), "");
        EXPECT_EQ(statistics.evaluations[0], 16u);
        EXPECT_EQ(statistics.evaluations[1], 16u);
    }
    EXPECT_NEAR(state.KFit[2], 1.75, 1e-14);
    EXPECT_NEAR(state.KFit[3], 1.75, 1e-14);
}

TEST_F(CalculationRun, NegativeEstimateShowsTheSignedPairAndItsCriteria) {
    ASSERT_EQ(Run(Decreasing), "");
    const double gamma = state.GammaFit[1], k = state.KFit[1];
    // The estimate's negative К keeps its sign, while column 2 shows the positive 1.75.
    EXPECT_EQ(CellText(Cell::Label3), "-1.750E+00");
    EXPECT_EQ(CellText(Cell::Label5),
              FormatNumber(MaxDeviation(state, gamma, k), NumberPattern::FourDecimals));
    EXPECT_EQ(CellText(Cell::Label6),
              FormatNumber(SquaredDeviations(state, gamma, k), NumberPattern::FourDecimals));
    EXPECT_EQ(CellText(Cell::Label11), "1.750E+00");
}

TEST_F(CalculationRun, InterruptInTheFirstSearchLeavesOnlyTheFirstThreeCells) {
    // Marker values, so that any store by the searches would show.
    state.GammaFit[2] = state.KFit[2] = 22;
    state.GammaFit[3] = state.KFit[3] = 33;
    // Interrupting at the first pump stops the first search before any evaluation, yet the run
    // still ends with results ready and the graph drawn.
    windows.memory.InterruptAtPump(1);
    ASSERT_EQ(Run(HelpExample), "");
    EXPECT_EQ(outcome, RunOutcome::Interrupted);
    for (const Cell cell : AllCells) {
        const bool written = cell == Cell::Label3 || cell == Cell::Label4 || cell == Cell::Label5;
        EXPECT_EQ(CellText(cell).empty(), !written) << CellName(cell);
    }
    EXPECT_EQ(state.GammaFit[2], 22.0);
    EXPECT_EQ(state.KFit[3], 33.0);
    EXPECT_EQ(statistics.evaluations[0], 0u);
    EXPECT_EQ(windows.memory.resultsReady, 1);
    EXPECT_EQ(windows.log.back(), "draw graph");
    ExpectIdle();
}

TEST_F(CalculationRun, InterruptInTheSecondSearchLeavesColumnThree) {
    ASSERT_EQ(Run(HelpExample), "");
    // Pumps started at zero in this fixture, so this is the pump count of the whole completed run.
    const auto firstSearchPumps = static_cast<std::uint64_t>(windows.pumps);
    const std::array<std::string, 12> complete = Cells();
    // Old text in Label6 and column 3 shows which of them the interrupted run writes again.
    for (const Cell cell :
         {Cell::Label6, Cell::Label16, Cell::Label17, Cell::Label18, Cell::Label19})
        windows.memory.SetCell(cell, "old");
    state.GammaFit[3] = state.KFit[3] = 33;

    // Pumps of the first search plus a few of the second.
    CalculationState probe;
    MemoryWindowLayer count;
    count.lines.Assign(HelpExample);
    RunStatistics probeStatistics;
    // With the interrupt set at pump 1 << 30, the probe counts the pumps of a whole run from a
    // fresh state.
    count.InterruptAtPump(1u << 30);
    RunCalculation(probe, count, probeStatistics);
    ASSERT_GT(count.Pumps(), firstSearchPumps / 2);

    windows.pumps = 0;
    // Three pumps short of that total; columns 1 and 2 must end complete while column 3 keeps
    // "old".
    windows.memory.InterruptAtPump(count.Pumps() - 3);
    ASSERT_EQ(Run(HelpExample), "");
    EXPECT_EQ(outcome, RunOutcome::Interrupted);
    EXPECT_EQ(CellText(Cell::Label6), complete[3]) << "column 1 is complete";
    EXPECT_EQ(CellText(Cell::Label14), complete[7]) << "column 2 is complete";
    for (const Cell cell : {Cell::Label16, Cell::Label17, Cell::Label18, Cell::Label19})
        EXPECT_EQ(CellText(cell), "old") << CellName(cell);
    EXPECT_EQ(state.GammaFit[3], 33.0);
    EXPECT_GT(statistics.evaluations[1], 0u);
    ExpectIdle();
}

TEST_F(CalculationRun, FlagAlreadySetStopsAtTheFirstTest) {
    // With the flag set before the run, the first pump already finds it: one pump, Label5 written,
    // column 2 untouched.
    windows.memory.interruptFlag = 1;
    ASSERT_EQ(Run(OnTheCurve), "");
    EXPECT_EQ(outcome, RunOutcome::Interrupted);
    EXPECT_EQ(windows.pumps, 1);
    EXPECT_FALSE(CellText(Cell::Label5).empty());
    EXPECT_TRUE(CellText(Cell::Label11).empty());
}

TEST_F(CalculationRun, TwoRunsOnTheSameTextGiveTheSameCells) {
    ASSERT_EQ(Run(HelpExample), "");
    const auto first = Cells();
    ASSERT_EQ(Run(HelpExample), "");
    EXPECT_EQ(Cells(), first);
}

TEST_F(CalculationRun, FewerPointsThanBeforeKeepTheRestOfTheTableUnused) {
    Lines twelve;
    // Point i is (i, i / (1 + 0.5·i)) in std::to_string's six decimals, so i = 2 reads "2
    // 1.000000".
    for (int i = 1; i <= 12; ++i)
        twelve.push_back(std::to_string(i) + " " + std::to_string(i / (1.0 + 0.5 * i)));
    ASSERT_EQ(Run(twelve), "");
    Lines five(twelve.begin(), twelve.begin() + 5);
    ASSERT_EQ(Run(five), "");
    EXPECT_EQ(state.PointCount, 5);
    // Conc[12] from the twelve-point run stays in the table; the fresh-state comparison below
    // shows it has no effect on the cells.
    EXPECT_EQ(state.Conc[12], 12.0);
    CalculationState fresh;
    MemoryWindowLayer freshWindows;
    freshWindows.lines.Assign(five);
    RunStatistics freshStatistics;
    RunCalculation(fresh, freshWindows, freshStatistics);
    EXPECT_EQ(Cells(), freshWindows.cells) << "the older points take no part";
}

struct RunFailure {
    const char* name;
    Lines text;
    std::string boxText;
    Lines cleaned;
};

class CalculationRunFailure : public CalculationRun,
                              public ::testing::WithParamInterface<RunFailure> {};

TEST_P(CalculationRunFailure, ShowsItsMessageAndLeavesTheProgramIdle) {
    const RunFailure& failure = GetParam();
    // Besides the error box's text, the data box must hold the listed cleaned lines after the
    // failure.
    EXPECT_EQ(Run(failure.text), failure.boxText);
    EXPECT_EQ(windows.memory.lines.Lines(), failure.cleaned);
    ExpectIdle();
    EXPECT_EQ(windows.memory.resultsReady, 0) << "a failed run produced no results";
    EXPECT_EQ(windows.memory.graphDrawings, 0);
}

Lines ThirtyOnePoints() {
    Lines text;
    // Decimal commas and tabs; the cleaned form has dots and single spaces, "1,0\t1" becoming "1.0
    // 1".
    for (int i = 1; i <= 31; ++i)
        text.push_back(std::to_string(i) + ",0\t1");
    return text;
}

Lines ThirtyOnePointsCleaned() {
    Lines text;
    for (int i = 1; i <= 31; ++i)
        text.push_back(std::to_string(i) + ".0 1");
    return text;
}

// Each instance is named after RunFailure::name, which gtest requires to be letters, digits or
// underscores; BlankBox cleans to an empty box like EmptyBox, yet fails with another message.
INSTANTIATE_TEST_SUITE_P(
    Errors, CalculationRunFailure,
    ::testing::Values(
        RunFailure{"EmptyBox", {}, "Range check error.", {}},
        RunFailure{"ThirtyOnePoints", ThirtyOnePoints(), "Range check error.",
                   ThirtyOnePointsCleaned()},
        RunFailure{"BadNumber", {" 1,5 x"}, "'x' is not a valid floating point value.", {"1.5 x"}},
        RunFailure{"NoSpace", {"1;2"}, "List index out of bounds (0)", {"1;2"}},
        RunFailure{"BlankBox", {" ", ""}, "Invalid floating point operation.", {}},
        RunFailure{"ZeroConcentration",
                   {"0 1", "1 2"},
                   "Floating point division by zero.",
                   {"0 1", "1 2"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CalculationRun, ThirtyOnePointsFailBeforeAnyCellIsWritten) {
    EXPECT_EQ(Run(ThirtyOnePoints()), "Range check error.");
    for (const Cell cell : AllCells)
        EXPECT_EQ(CellText(cell), "") << CellName(cell);
}

TEST_F(CalculationRun, ErrorAfterTheEstimateKeepsTheCellsWrittenBeforeIt) {
    // Adsorptions all 1: Г is stored, then К divides by zero before any cell is written.
    EXPECT_EQ(Run({"1 1", "2 1", "4 1"}), "Floating point division by zero.");
    EXPECT_EQ(state.GammaFit[1], 1.0);
    EXPECT_EQ(CellText(Cell::Label3), "");
}

} // namespace
} // namespace sorbix
