#pragma once

#include "axis_ticks.h"
#include "confidence_band.h"
#include "fitted_curve.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

namespace sorbix {

// How a curve is drawn: its colour and its dashes, in widths of the line (none: solid).
struct CurveStyle {
    QColor color;
    QList<qreal> dashes;
};

// One style for each place in the table of models, so that a model keeps its look whichever
// others are drawn beside it. Each differs from every other in its dashes as well as in its
// colour, and every colour is dark enough to show on white, so that the curves stay apart
// printed in grey.
const QList<CurveStyle>& CurveStyles();

// A curve of the figure: what it draws, its legend entry (lines apart by "\n") and its look.
struct FigureCurve {
    report::FittedCurve curve;
    QString name;
    CurveStyle style;
};

// The confidence band of a curve, filled in a light tint of the curve's colour.
struct FigureBand {
    report::ConfidenceBand band;
    QString name; // its legend entry
    QColor color; // the curve's
};

// What a figure shows, in plain terms, so that one routine draws it on any device.
struct FigureDescription {
    QList<QPointF> points; // the measured (C, G)
    QString pointsName;    // their legend entry
    QList<FigureCurve> curves;
    QString xTitle; // the axes' titles
    QString yTitle;
    QList<QPointF> asidePoints = {}; // measured but left out of the fits: hollow markers
    QString asideName = {};          // their legend entry
    std::optional<FigureBand> band = {};
    QStringList notes = {}; // lines of the legend under its entries, such as why there is no band
    bool logC = false;      // the axes' scales
    bool logG = false;
};

// Where a figure's plot and legend lie in the area it is drawn in, and what its axes span:
// from 0 to round values past the largest C and G, or on a logarithmic axis from a round value
// below the least positive one.
struct FigureFrame {
    QRectF plot;
    QRectF legend; // in the plot's corner where it hides least, the lower right one first
    AxisTicks x;
    AxisTicks y;

    QPointF ToDevice(double c, double g) const; // NaN where a logarithmic axis has no place
    double CAtDevice(double x) const;
};

FigureFrame LayOutFigure(const QPainter& painter, const QRectF& area,
                         const FigureDescription& figure);

// Draws the figure with the painter's font into `area` of whatever device the painter paints
// on (a window, a picture, a page): on white, the curves clipped to the plot over its whole
// width, the plot framed with round ticks on both axes, their labels and the axes' titles, the
// points over them all (hollow those left aside), and a legend in the corner where it hides least.
// The band lies under the curves; on a logarithmic axis what does not lie above 0 is left out, the
// band's lower edge running off the plot there. Sizes are set in points, so that the figure keeps
// its proportions at any resolution.
void DrawFigure(QPainter& painter, const QRectF& area, const FigureDescription& figure);

} // namespace sorbix
