#pragma once

#include "window_layer.h"

#include <QPointer>
#include <QWidget>
#include <chrono>

class TForm1;
class TForm2;
class TForm3;

namespace sorbix {

// What a calculation run does to the program's real windows: the progress window, the locks
// on the main and graph windows, the message pump, the two flags, the result cells, the data
// box with its column stores, and the graph's drawing.
class DesktopWindowLayer final : public WindowLayer {
public:
    DesktopWindowLayer(TForm1& main, TForm2& graph, TForm3& progress)
        : main_(main), graph_(graph), progress_(progress) {}

    void ShowProgress() override;
    void HideProgress() override;
    void SetWindowEnabled(Window window, bool enabled) override;
    void FocusMain() override;
    void PumpMessages() override;
    int InterruptFlag() const override;
    void ClearInterruptFlag() override;
    void SetResultsReady() override;
    void SetCell(Cell cell, const std::string& text) override;
    LineList& DataLines() override;
    StringList& ConcentrationTexts() override;
    StringList& AdsorptionTexts() override;
    void DrawGraph() override;

private:
    TForm1& main_;
    TForm2& graph_;
    TForm3& progress_;
    // Locking a window takes the focus from its controls; the unlocked window gets it back.
    QPointer<QWidget> mainFocus_;

    // Pending events are handled at most this often during a search: a click on the progress
    // window's button waits no longer than this.
    static constexpr std::chrono::milliseconds PumpInterval{2};
    bool pumped_ = false; // the first pump of a run always handles the queue
    std::chrono::steady_clock::time_point lastPump_;
    static constexpr int PumpsPerClockRead = 32; // a few microseconds of search at most
    int pumpsSinceClockRead_ = 0;
};

} // namespace sorbix
