#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

namespace sorbix {

class Canvas;

// A surface that keeps no picture, like the original platform's paint box: whenever it needs
// painting its paint handler draws everything anew on a canvas whose brush starts in the
// box's colour and whose text is written in the box's font and window-text colour; a click
// (left button pressed and released over the box) runs its click handler.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);

    // What the box shows at its present size, drawn by the given drawing onto the canvas the
    // paint handler gets; the paint event itself shows the paint handler's picture.
    QImage Picture(const std::function<void(Canvas&)>& draw) const;

    // Runs inside Qt's paint event, where no exception may escape and no modal box may open:
    // the handler deals with its own errors.
    std::function<void(Canvas&)> OnPaint;
    std::function<void()> OnClick;

protected:
    // Qt repaints a widget whenever it is locked or unlocked; the box looks the same either
    // way, and is spared the repaint that would otherwise come with every calculation run.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor color_{Qt::white};
    bool pressed_ = false;
};

} // namespace sorbix
