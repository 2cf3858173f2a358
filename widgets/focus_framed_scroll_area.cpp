#include "focus_framed_scroll_area.h"

#include <QEvent>
#include <QPainter>

namespace sorbix {

// The frame of the style is one pixel wide in some styles: a margin inside it leaves room for
// the focus frame without covering the contents.
FocusFramedScrollArea::FocusFramedScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    const int margin = qMax(0, FocusFrameWidth - frameWidth());
    setViewportMargins(margin, margin, margin, margin);
}

// A scroll area paints its own frame from event(), not from paintEvent(), which paints its
// viewport; the focus frame goes over the style's frame.
bool FocusFramedScrollArea::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    case QEvent::Paint: {
        const bool handled = QScrollArea::event(event);
        if (hasFocus()) {
            QPainter painter(this);
            const qreal half = FocusFrameWidth / 2.0;
            painter.setPen(QPen(palette().color(QPalette::Highlight), FocusFrameWidth));
            painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
        }
        return handled;
    }
    default:
        break;
    }
    return QScrollArea::event(event);
}

} // namespace sorbix
