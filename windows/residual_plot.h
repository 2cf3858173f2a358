#pragma once

#include <QList>
#include <QWidget>

namespace sorbix {

// One point of a residual plot: its C, its residual (standardised or as it is), and whether it
// is an outlier or left out of the fit.
struct PlottedResidual {
    double c;
    double value;
    bool outlier;
    bool leftOut;
};

// The residuals of a fit plotted against C: a point for each, on a line from the zero axis,
// with the range of each axis written at its end. Standardised residuals get the lines at
// ±2.5 beyond which a point is an outlier, drawn in red; points left out of the fit are hollow.
// A curve that fits well leaves them scattered about zero without a pattern.
class ResidualPlot : public QWidget {
    Q_OBJECT
public:
    ResidualPlot(QList<PlottedResidual> residuals, bool standardised, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Draw();

    QList<PlottedResidual> residuals_;
    bool standardised_;
};

} // namespace sorbix
