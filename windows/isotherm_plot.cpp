#include "isotherm_plot.h"

#include "error_box.h"

#include <QPainter>

namespace sorbix {

// Room for the legend of every model beside a plot still easy to read; wider, a curve's shape
// flattens out of sight.
constexpr int PlotWidth = 640;
constexpr int PlotHeight = 360;

IsothermPlot::IsothermPlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(PlotWidth / 2, PlotHeight);
    setMaximumWidth(PlotWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize IsothermPlot::sizeHint() const {
    return {PlotWidth, PlotHeight};
}

void IsothermPlot::Show(FigureDescription figure) {
    figure_ = std::move(figure);
    update();
}

void IsothermPlot::paintEvent(QPaintEvent*) {
    RunHandler([this] {
        QPainter painter(this);
        DrawFigure(painter, rect(), figure_);
    });
}

} // namespace sorbix
