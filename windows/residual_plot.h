#pragma once

#include <QList>
#include <QPointF>
#include <QWidget>

namespace sorbix {

// The residuals G − G calculated of a fit plotted against C: a point for each, on a line
// from the zero axis, with the range of each axis written at its end. A curve that fits well
// leaves them scattered about zero without a pattern.
class ResidualPlot : public QWidget {
    Q_OBJECT
public:
    explicit ResidualPlot(QList<QPointF> residuals, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw();

    QList<QPointF> residuals_; // (C, G − G calculated)
};

} // namespace sorbix
