#include "close_on_escape.h"

#include "error_box.h"

#include <QKeyEvent>
#include <QWidget>

namespace sorbix {
namespace {

// Sees the keys that reach the window itself: those pressed while nothing in it has the focus,
// and those its controls leave alone. A control that takes Escape for itself keeps it. A
// shortcut would not do: a window's shortcuts stay live while a tool window of its own, such as
// its help, is active, and there Escape must close only that one.
class EscapeCloses final : public QObject {
public:
    explicit EscapeCloses(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return false;
        RunHandler([this] { window_.close(); });
        return true;
    }

private:
    QWidget& window_;
};

} // namespace

void CloseOnEscape(QWidget& window) {
    window.installEventFilter(new EscapeCloses(window));
}

} // namespace sorbix
