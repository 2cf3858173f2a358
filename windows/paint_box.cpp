#include "paint_box.h"

#include "painter_canvas.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace sorbix {

bool HandleLockChangeWithoutRepaint(QWidget& widget, const QEvent& event) {
    if (event.type() != QEvent::EnabledChange)
        return false;
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent notice(&widget, changed);
    QAccessible::updateAccessibility(&notice);
    return true;
}

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    SetColor(color_);
}

void PaintBox::SetColor(const QColor& color) {
    color_ = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

// The locked box is drawn in the same colours as the unlocked one.
void PaintBox::changeEvent(QEvent* event) {
    if (!HandleLockChangeWithoutRepaint(*this, *event))
        QWidget::changeEvent(event);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A locked window repaints too; its labels keep the window-text colour, not the grey of
    // a disabled widget.
    PainterCanvas canvas(painter, palette().color(QPalette::Active, QPalette::WindowText));
    canvas.SetBrushColor(color_);
    if (OnPaint)
        OnPaint(canvas);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && OnClick)
        OnClick();
}

} // namespace sorbix
