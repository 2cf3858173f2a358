#include "drawings.h"
#include "sixteen_colours.h"

#include <QPainter>
#include <QPolygon>
#include <array>

namespace {

constexpr int EmblemSize = 65;
constexpr QPoint Origin(7, 57);   // where the axes meet
constexpr int AxisLength = 52;    // both axes, from the origin to the arrow tips
constexpr int MonolayerRise = 44; // height of the curve's asymptote above the x axis
constexpr double CurveSteepness = 0.12;
constexpr QPoint FlaskCorner(24, 25); // under the curve, standing just above the x axis

// The isotherm's height above the x axis at a distance c along it.
int IsothermRise(int c) {
    const double kc = CurveSteepness * c;
    return static_cast<int>(MonolayerRise * kc / (1.0 + kc) + 0.5);
}

QPoint CurvePoint(int c) {
    return {Origin.x() + c, Origin.y() - IsothermRise(c)};
}

void DrawGraphPaper(QPainter& painter) {
    painter.fillRect(0, 0, EmblemSize, EmblemSize, palette::White);
    painter.setPen(palette::Silver);
    for (int line = 8; line < EmblemSize - 1; line += 8) {
        painter.drawLine(line, 1, line, EmblemSize - 2);
        painter.drawLine(1, line, EmblemSize - 2, line);
    }
    painter.setPen(palette::Grey);
    painter.drawRect(0, 0, EmblemSize - 1, EmblemSize - 1);
}

void DrawAxes(QPainter& painter) {
    const QPoint xTip(Origin.x() + AxisLength, Origin.y());
    const QPoint yTip(Origin.x(), Origin.y() - AxisLength);
    painter.setPen(palette::Black);
    painter.setBrush(palette::Black);
    painter.drawLine(Origin, xTip);
    painter.drawLine(Origin, yTip);
    painter.drawPolygon(QPolygon({xTip, xTip + QPoint(-4, -2), xTip + QPoint(-4, 2)}));
    painter.drawPolygon(QPolygon({yTip, yTip + QPoint(-2, 4), yTip + QPoint(2, 4)}));
}

void DrawIsotherm(QPainter& painter) {
    painter.setPen(QPen(palette::Blue, 2));
    for (int c = 0; c < AxisLength - 4; ++c)
        painter.drawLine(CurvePoint(c), CurvePoint(c + 1));
}

// Measured points scatter a little about the curve, as real ones do.
void DrawMeasuredPoints(QPainter& painter) {
    struct Point {
        int c, scatter;
    };
    constexpr std::array<Point, 5> points = {{{4, 3}, {9, -3}, {16, 3}, {25, -3}, {38, -3}}};
    for (const Point& point : points) {
        const QPoint centre = CurvePoint(point.c) + QPoint(0, point.scatter);
        painter.fillRect(centre.x() - 1, centre.y() - 1, 3, 3, palette::Red);
    }
}

} // namespace

QImage DrawAboutEmblem() {
    QImage emblem = BlankCanvas(EmblemSize, EmblemSize, palette::White);
    QPainter painter(&emblem);
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawGraphPaper(painter);
    DrawAxes(painter);
    DrawIsotherm(painter);
    DrawMeasuredPoints(painter);
    painter.drawImage(FlaskCorner, DrawFlaskIcon());
    return emblem;
}
