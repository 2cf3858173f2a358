#pragma once

#include "window_layer.h"

#include <array>
#include <cstdint>
#include <string>

namespace sorbix {

// The window layer held in memory: what the headless tool, the tests and the benchmarks run
// the calculation against. It records what the run did to the windows so it can be checked.
class MemoryWindowLayer final : public WindowLayer {
public:
    // The pump with this number (counted from 1 within each run) acts like a click on the
    // progress window's button; 0 means nothing interrupts.
    void InterruptAtPump(std::uint64_t pump) { interruptAtPump_ = pump; }
    void BeginRun() { pumps_ = 0; }

    void ShowProgress() override { progressShown = true; }
    void HideProgress() override { progressShown = false; }
    void SetWindowEnabled(Window window, bool enabled) override {
        (window == Window::Main ? mainEnabled : graphEnabled) = enabled;
    }
    void FocusMain() override { ++focusRequests; }
    void PumpMessages() override {
        if (++pumps_ == interruptAtPump_)
            interruptFlag = 1;
    }
    int InterruptFlag() const override { return interruptFlag; }
    void ClearInterruptFlag() override { interruptFlag = 0; }
    void SetResultsReady() override { resultsReady = 1; }
    void SetCell(Cell cell, const std::string& text) override {
        cells[static_cast<std::size_t>(cell)] = text;
    }
    LineList& DataLines() override { return lines; }
    StringList& ConcentrationTexts() override { return concentrationTexts; }
    StringList& AdsorptionTexts() override { return adsorptionTexts; }
    void DrawGraph() override { ++graphDrawings; }

    const std::string& CellText(Cell cell) const { return cells[static_cast<std::size_t>(cell)]; }
    std::uint64_t Pumps() const { return pumps_; }

    VectorLineList lines;
    StringList concentrationTexts;
    StringList adsorptionTexts;
    std::array<std::string, 12> cells{};
    int interruptFlag = 0;
    int resultsReady = 0;
    bool progressShown = false;
    bool mainEnabled = true;
    bool graphEnabled = true;
    int focusRequests = 0;
    int graphDrawings = 0;

private:
    std::uint64_t interruptAtPump_ = 0;
    std::uint64_t pumps_ = 0;
};

} // namespace sorbix
