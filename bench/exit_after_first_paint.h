#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace sorbix::bench {

// Ends the process as soon as `window` has been painted for the first time, so that a parent
// can time a start-up from process start to the first picture on the screen.
class ExitAfterFirstPaint final : public QObject {
public:
    explicit ExitAfterFirstPaint(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) // runs once the paint event has been handled
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

} // namespace sorbix::bench
