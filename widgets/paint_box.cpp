#include "paint_box.h"

#include "image_canvas.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace sorbix {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers every pixel of the box
}

void PaintBox::SetColor(const QColor& color) {
    color_ = color;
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

QImage PaintBox::Picture(const std::function<void(Canvas&)>& draw) const {
    const qreal ratio = devicePixelRatio();
    QImage picture(QSize(qCeil(width() * ratio), qCeil(height() * ratio)), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(color_);
    // A locked window repaints too; its labels keep the window-text colour, not the grey of a
    // disabled widget.
    ImageCanvas canvas(picture, font(), palette().color(QPalette::Active, QPalette::WindowText));
    canvas.SetBrushColor(color_);
    if (draw)
        draw(canvas);
    return picture;
}

// Drawn anew at every paint into an image the size of the box, which then covers it whole.
void PaintBox::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(QPoint(0, 0), Picture(OnPaint));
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
