/*
 * A plain widget filled with a settable colour. It hands painting to the OnPaint callback through
 * a PainterCanvas and reports clicks through OnClick. SetColor sets both the palette's window
 * colour, which the auto-filled background shows, and the brush colour given to the canvas. A
 * click counts only when a left press is followed by a left release inside the widget.
 */
#include "paint_box.h"

#include "painter_canvas.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace sorbix {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    // Makes the palette match the initial color_.
    SetColor(color_);
}

void PaintBox::SetColor(const QColor& color) {
    color_ = color;
    QPalette colors = palette();
    colors.setColor(QPalette::Window, color);
    setPalette(colors);
}

// Assistive technology still hears of the change.
void PaintBox::changeEvent(QEvent* event) {
    if (event->type() != QEvent::EnabledChange) {
        QWidget::changeEvent(event);
        return;
    }
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent notice(this, changed);
    QAccessible::updateAccessibility(&notice);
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
    // Any other button's press clears the pending click.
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
