#pragma once

#include "isotherm_figure.h"

#include <QWidget>

namespace sorbix {

// A figure of the points and the curves of some models, drawn in a window by the figure's own
// routine.
class IsothermPlot : public QWidget {
    Q_OBJECT
public:
    explicit IsothermPlot(QWidget* parent = nullptr);

    void Show(FigureDescription figure);
    const FigureDescription& Figure() const { return figure_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FigureDescription figure_;
};

} // namespace sorbix
