/*
 * Shows a figure as it will be saved. Show stores the figure and its paper size and schedules a
 * repaint, and paintEvent rasterises the figure with FigureImage at a resolution that fits the
 * paper into the widget, centred on the window's background. Errors raised while painting go
 * through RunHandler.
 */
#include "figure_preview.h"

#include "error_box.h"
#include "figure_export.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sorbix {

FigurePreview::FigurePreview(QWidget* parent) : QWidget(parent) {
    setMinimumSize(320, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize FigurePreview::sizeHint() const {
    return {640, 480};
}

void FigurePreview::Show(FigureDescription figure, PictureSize size) {
    figure_ = std::move(figure);
    size_ = size;
    update();
}

void FigurePreview::paintEvent(QPaintEvent*) {
    RunHandler([this] {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        const QSizeF paper = size_.millimetres;
        // A paper with no positive width and height, NaN included, shows only the background.
        if (!(paper.width() > 0 && paper.height() > 0))
            return;
        // The widget's pixels per millimetre on the tighter side: a 640 × 480 widget and 80 × 60
        // mm paper give 8.
        const double fit = std::min(width() / paper.width(), height() / paper.height());
        const int dotsPerInch =
            std::max(1, static_cast<int>(std::floor(fit * PictureSize::MillimetresPerInch *
                                                    devicePixelRatioF())));
        QImage image = FigureImage(figure_, {paper, dotsPerInch});
        // Drawn at its logical size on high-density screens; shown is that size, used for
        // centring.
        image.setDevicePixelRatio(devicePixelRatioF());
        const QSizeF shown = QSizeF(image.size()) / devicePixelRatioF();
        painter.drawImage(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                          image);
    });
}

} // namespace sorbix
