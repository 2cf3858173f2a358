/*
 * Draws residuals against concentration: each residual is a point above or below a dashed zero
 * line, with a stem to that line. The axes are scaled to the largest C and the largest absolute
 * residual, stretched by 8 % so that no point sits on the frame. Standardised residuals also get
 * dotted lines at the outlier level, and their scale always reaches it. Outliers are drawn larger
 * and in red, and left-out points are hollow. Painting runs Draw through RunHandler.
 */
#include "residual_plot.h"

#include "error_box.h"
#include "residual_diagnostics.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace sorbix {
namespace {

// Room for the axes' numbers: left of the plot, under it, and a little on the other sides.
constexpr int LeftMargin = 56;
constexpr int BottomMargin = 18;
constexpr int Margin = 8;
constexpr int PointRadius = 3;
constexpr int OutlierRadius = 4;
constexpr double AxisReach = 1.08;
// The outlier threshold in standardised units; lines are drawn at both +Level and −Level.
constexpr double Level = static_cast<double>(report::OutlierLevel);

const QColor PointColor{0x1f, 0x4e, 0x79};
const QColor OutlierColor{0xc0, 0x00, 0x00};

QString AxisNumber(double value) {
    return QString::number(value, 'g', 3);
}

} // namespace

ResidualPlot::ResidualPlot(QList<PlottedResidual> residuals, bool standardised, QWidget* parent)
    : QWidget(parent), residuals_(std::move(residuals)), standardised_(standardised) {
    setMinimumHeight(160);
}

void ResidualPlot::paintEvent(QPaintEvent*) {
    RunHandler([this] { Draw(); });
}

void ResidualPlot::Draw() {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const QRect plot = rect().adjusted(LeftMargin, Margin, -Margin, -BottomMargin);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(plot);

    double largestC = 0;
    // For standardised residuals the vertical range starts at Level, so the outlier lines stay
    // inside the plot even when every residual is small.
    double largestResidual = standardised_ ? Level : 0;
    for (const PlottedResidual& point : residuals_) {
        largestC = std::max(largestC, point.c);
        largestResidual = std::max(largestResidual, std::fabs(point.value));
    }
    // With no points, or no positive C, nothing is placed and only the empty frame remains; this
    // also keeps x from dividing by zero.
    if (largestC <= 0)
        return;
    if (largestResidual <= 0)
        largestResidual = 1; // an exact fit: every point on the zero line
    // The axes reach a little beyond the points, so that none sits on the frame.
    largestC *= AxisReach;
    largestResidual *= AxisReach;
    // x maps 0…largestC onto the plot's width. y puts 0 at the vertical centre and
    // ±largestResidual at the top and bottom: with largestResidual 2.16 and a plot 200 high, r =
    // 1.08 sits 50 px above the centre.
    const auto x = [&](double c) { return plot.left() + c / largestC * plot.width(); };
    const auto y = [&](double r) {
        return plot.center().y() - r / largestResidual * (plot.height() / 2.0);
    };

    const QFontMetrics metrics(font());
    const int textRight = LeftMargin - 4;
    // The left numbers end 4 px short of the plot and are lowered by half the ascent, so each is
    // centred on its height.
    const auto leftNumber = [&](double value, double at) {
        const QString text = AxisNumber(value);
        painter.drawText(
            QPointF(textRight - metrics.horizontalAdvance(text), at + metrics.ascent() / 2.0),
            text);
    };
    leftNumber(largestResidual, plot.top());
    leftNumber(0, y(0));
    leftNumber(-largestResidual, plot.bottom());
    // The bottom numbers sit just under the frame: 0 at the left edge, and the largest C
    // right-aligned at the right.
    const int baseline = plot.bottom() + metrics.ascent() + 2;
    painter.drawText(QPointF(plot.left(), baseline), QStringLiteral("0"));
    const QString right = QStringLiteral("C = ") + AxisNumber(largestC);
    painter.drawText(QPointF(plot.right() - metrics.horizontalAdvance(right), baseline), right);

    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y(0)), QPointF(plot.right(), y(0)));
    if (standardised_) {
        painter.setPen(QPen(OutlierColor, 1, Qt::DotLine));
        for (const double level : {Level, -Level})
            painter.drawLine(QPointF(plot.left(), y(level)), QPointF(plot.right(), y(level)));
    }
    // Antialiasing is switched on only now, so the frame and guide lines stay sharp while the
    // round points are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const PlottedResidual& point : residuals_) {
        const QPointF at(x(point.c), y(point.value));
        painter.setPen(palette().color(QPalette::Mid));
        // The stem is drawn before its point, so the point covers the stem's end.
        painter.drawLine(QPointF(at.x(), y(0)), at);
        const QColor color = point.outlier ? OutlierColor : PointColor;
        painter.setPen(color);
        painter.setBrush(point.leftOut ? QBrush(Qt::NoBrush) : QBrush(color));
        const int radius = point.outlier ? OutlierRadius : PointRadius;
        painter.drawEllipse(at, radius, radius);
    }
}

} // namespace sorbix
