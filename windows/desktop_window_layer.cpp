#include "desktop_window_layer.h"

#include "Sorbix_graf.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"

#include <QCoreApplication>

namespace sorbix {

void DesktopWindowLayer::ShowProgress() {
    progress_.ShowInFront();
}

void DesktopWindowLayer::HideProgress() {
    progress_.hide();
}

void DesktopWindowLayer::SetWindowEnabled(Window window, bool enabled) {
    if (window == Window::Graph) {
        graph_.setEnabled(enabled);
        return;
    }
    if (!enabled)
        mainFocus_ = main_.focusWidget();
    main_.setEnabled(enabled);
}

void DesktopWindowLayer::FocusMain() {
    main_.raise();
    main_.activateWindow();
    if (mainFocus_)
        mainFocus_->setFocus();
}

// The search pumps before every Г step, thousands of times a second, and handling the queue
// costs microseconds even when nothing is in it. Handling it at most once per interval keeps
// the search at the speed of its arithmetic; a click still waits no more than the interval,
// and the flag it sets is read right after the pump that handled it. Even reading the clock
// costs more than a step of a small search, so it is read only every few pumps.
void DesktopWindowLayer::PumpMessages() {
    if (pumped_ && ++pumpsSinceClockRead_ < PumpsPerClockRead)
        return;
    pumpsSinceClockRead_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (pumped_ && now - lastPump_ < PumpInterval)
        return;
    pumped_ = true;
    lastPump_ = now;
    QCoreApplication::processEvents();
}

int DesktopWindowLayer::InterruptFlag() const {
    return progress_.Tag;
}

void DesktopWindowLayer::ClearInterruptFlag() {
    progress_.Tag = 0;
}

void DesktopWindowLayer::SetResultsReady() {
    graph_.Tag = 1;
}

void DesktopWindowLayer::SetCell(Cell cell, const std::string& text) {
    main_.SetCellText(cell, text);
}

LineList& DesktopWindowLayer::DataLines() {
    return main_.DataLines();
}

StringList& DesktopWindowLayer::ConcentrationTexts() {
    return main_.ListBox1;
}

StringList& DesktopWindowLayer::AdsorptionTexts() {
    return main_.ListBox2;
}

void DesktopWindowLayer::DrawGraph() {
    graph_.PaintBox1Paint();
}

} // namespace sorbix
