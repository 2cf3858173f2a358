#pragma once

#include "isotherm_figure.h"
#include "picture_size.h"

#include <QWidget>

namespace sorbix {

// A figure as it will be saved: drawn at the paper size chosen, at the resolution that fits it
// into the widget, so that its text and lines keep the proportions of the file.
class FigurePreview : public QWidget {
    Q_OBJECT
public:
    explicit FigurePreview(QWidget* parent = nullptr);

    void Show(FigureDescription figure, PictureSize size);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FigureDescription figure_;
    PictureSize size_;
};

} // namespace sorbix
