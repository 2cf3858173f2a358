// The figure of points and models' curves, drawn without a window: the round ticks of its axes
// on a table of ranges, the curves' looks, and its pixels in images of two resolutions.
#include "axis_ticks.h"
#include "isotherm_figure.h"
#include "isotherm_models.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

using sorbix::AxisTicks;
using sorbix::FigureDescription;
using sorbix::report::CurveKind;
using sorbix::report::FittedCurve;

namespace {

constexpr QRgb White = 0xffffff;

QImage Drawn(const FigureDescription& figure, QSize size, int dotsPerInch = 96) {
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerInch / 0.0254)));
    image.fill(Qt::black); // the figure must paint its own paper
    QPainter painter(&image);
    sorbix::DrawFigure(painter, image.rect(), figure);
    return image;
}

sorbix::FigureFrame Frame(const FigureDescription& figure, const QImage& image) {
    QImage canvas(image.size(), QImage::Format_RGB32);
    canvas.setDotsPerMeterX(image.dotsPerMeterX());
    canvas.setDotsPerMeterY(image.dotsPerMeterY());
    QPainter painter(&canvas);
    return sorbix::LayOutFigure(painter, canvas.rect(), figure);
}

// Ten points on G = 3·C/(1 + C), from C = 0.5 to 5.
FigureDescription TenPoints() {
    FigureDescription figure{
        {}, QStringLiteral("points"), {}, QStringLiteral("C"), QStringLiteral("G")};
    for (int i = 1; i <= 10; ++i) {
        const double c = 0.5 * i;
        figure.points << QPointF(c, 3 * c / (1 + c));
    }
    return figure;
}

FittedCurve Langmuir(long double gamma, long double k) {
    return {CurveKind::Model, sorbix::report::ModelNamed("langmuir"), {gamma, k}};
}

double Luma(const QColor& color) {
    return 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue();
}

} // namespace

class IsothermFigureTest : public QObject {
    Q_OBJECT

private slots:
    void ticksAreRoundAndCoverTheRange_data();
    void ticksAreRoundAndCoverTheRange();
    void tickLabels_data();
    void tickLabels();
    void everyCurveHasItsOwnDashesAndAColourThatShowsOnWhite();
    void curvesAreDrawnWhereTheyLieAndClippedToThePlot();
    void pointsAreMarkedWhereTheyLie();
    void figureKeepsItsProportionsAtPrintResolution();
};

void IsothermFigureTest::ticksAreRoundAndCoverTheRange_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<double>("axisLow");
    QTest::addColumn<double>("axisHigh");
    QTest::addColumn<double>("step");
    QTest::newRow("example's G") << 0.0 << 2.86 << 5 << 0.0 << 3.0 << 1.0;
    QTest::newRow("example's C") << 0.0 << 0.3 << 6 << 0.0 << 0.3 << 0.1;
    QTest::newRow("noisy data's C") << 0.0 << 18.883 << 6 << 0.0 << 20.0 << 5.0;
    QTest::newRow("tenths") << 0.0 << 1.0 << 5 << 0.0 << 1.0 << 0.2;
    QTest::newRow("huge") << 0.0 << 552542685.9 << 6 << 0.0 << 6e8 << 2e8;
    QTest::newRow("tiny") << 0.0 << 3.2e-6 << 5 << 0.0 << 4e-6 << 1e-6;
    QTest::newRow("both signs") << -3.0 << 7.0 << 5 << -4.0 << 8.0 << 2.0;
    QTest::newRow("one value") << 5.0 << 5.0 << 5 << 2.0 << 8.0 << 1.0;
    QTest::newRow("zero") << 0.0 << 0.0 << 5 << -1.0 << 1.0 << 0.5;
}

void IsothermFigureTest::ticksAreRoundAndCoverTheRange() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, wanted);
    QFETCH(double, axisLow);
    QFETCH(double, axisHigh);
    QFETCH(double, step);
    const AxisTicks ticks = sorbix::NiceTicks(low, high, wanted);
    QCOMPARE(ticks.step, step);
    QCOMPARE(ticks.low, axisLow);
    QCOMPARE(ticks.high, axisHigh);
    QVERIFY(ticks.low <= low && ticks.high >= high);
    QCOMPARE(ticks.values.size(), std::lround((axisHigh - axisLow) / step) + 1);
    QCOMPARE(ticks.values.front(), axisLow);
    QCOMPARE(ticks.values.back(), axisHigh);
    for (qsizetype i = 1; i < ticks.values.size(); ++i)
        QCOMPARE(ticks.values[i] - ticks.values[i - 1] + 1, step + 1); // even to rounding
    QStringList labels;
    for (const double value : ticks.values)
        labels << sorbix::TickLabel(value, ticks);
    QCOMPARE(QSet<QString>(labels.begin(), labels.end()).size(), labels.size());
}

void IsothermFigureTest::tickLabels_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("label");
    QTest::newRow("zero") << 0.0 << 0.1 << "0";
    QTest::newRow("tenths") << 0.30000000000000004 << 0.1 << "0.3";
    QTest::newRow("hundredths") << 0.05 << 0.05 << "0.05";
    QTest::newRow("halves") << 2.5 << 0.5 << "2.5";
    QTest::newRow("whole") << 20.0 << 5.0 << "20";
    QTest::newRow("negative") << -4.0 << 2.0 << "-4";
    QTest::newRow("hundred thousands") << 600000.0 << 200000.0 << "600000";
    QTest::newRow("hundred millions") << 6e8 << 2e8 << "6×10⁸";
    QTest::newRow("millionths") << 2e-6 << 1e-6 << "2×10⁻⁶";
    QTest::newRow("just short of its power") << 9.999999999999999e-6 << 5e-6 << "1×10⁻⁵";
    QTest::newRow("a digit more than its power") << 1.5e-5 << 5e-6 << "1.5×10⁻⁵";
    QTest::newRow("ten thousandths") << 3e-4 << 1e-4 << "0.0003";
}

void IsothermFigureTest::tickLabels() {
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, label);
    QCOMPARE(sorbix::TickLabel(value, AxisTicks{0, 0, step, {}}), label);
}

void IsothermFigureTest::everyCurveHasItsOwnDashesAndAColourThatShowsOnWhite() {
    const QList<sorbix::CurveStyle>& styles = sorbix::CurveStyles();
    QVERIFY(styles.size() >= static_cast<qsizetype>(sorbix::report::IsothermModels().size()));
    for (qsizetype i = 0; i < styles.size(); ++i) {
        // Printed in grey, a line lighter than this fades into the paper.
        QVERIFY2(Luma(styles[i].color) <= 160, qPrintable(styles[i].color.name()));
        QCOMPARE(styles[i].dashes.size() % 2, 0); // dash, gap, dash, gap...
        for (qsizetype j = 0; j < i; ++j) {
            QVERIFY2(styles[i].dashes != styles[j].dashes, qPrintable(QString::number(i)));
            QVERIFY2(styles[i].color != styles[j].color, qPrintable(QString::number(i)));
        }
    }
}

// Drawn beside the same figure without it, a curve changes pixels along its own course, besides
// its entry in the legend, and none outside the plot.
void IsothermFigureTest::curvesAreDrawnWhereTheyLieAndClippedToThePlot() {
    const FigureDescription bare = TenPoints();
    for (const FittedCurve& curve :
         {Langmuir(3, 1), FittedCurve{CurveKind::Line, nullptr, {0.5L}},
          FittedCurve{CurveKind::Power, nullptr, {std::log(1.5L), 0.4L}}}) {
        FigureDescription figure = bare;
        figure.curves << sorbix::FigureCurve{curve, QStringLiteral("curve"),
                                             sorbix::CurveStyles()[1]};
        const QSize size(600, 400);
        const QImage without = Drawn(bare, size);
        const QImage with = Drawn(figure, size);
        const sorbix::FigureFrame frame = Frame(figure, with);
        QCOMPARE(frame.x.values.front(), 0.0);
        QCOMPARE(frame.y.values.front(), 0.0);
        QCOMPARE(frame.plot, Frame(bare, without).plot); // the curves stay within the axes
        const QRect plot = frame.plot.toAlignedRect();
        const QRectF legend = frame.legend.adjusted(-2, -2, 2, 2); // with its frame's line
        int columnsDrawn = 0, columnsOnCourse = 0;
        for (int x = plot.left() + 2; x < plot.right() - 2; ++x) {
            const double c = frame.CAtDevice(x + 0.5);
            const double y = frame.ToDevice(c, static_cast<double>(curve.At(c))).y();
            bool drawn = false, onCourse = false;
            for (int row = 0; row < size.height(); ++row)
                if (with.pixel(x, row) != without.pixel(x, row) &&
                    !legend.contains(x + 0.5, row + 0.5)) {
                    drawn = true;
                    // Where a point's marker covers the curve, its smoothed edge changes too.
                    onCourse = onCourse || std::fabs(row + 0.5 - y) <= 5;
                    QVERIFY2(plot.adjusted(-1, -1, 1, 1).contains(x, row),
                             qPrintable(QStringLiteral("%1, %2").arg(x).arg(row)));
                }
            columnsDrawn += drawn;
            columnsOnCourse += drawn && onCourse;
        }
        // Dashes leave gaps, but every column drawn in is on the curve's course.
        QVERIFY2(columnsDrawn > plot.width() / 3, qPrintable(QString::number(columnsDrawn)));
        QCOMPARE(columnsOnCourse, columnsDrawn);
    }

    // A steep line leaves the plot at its top: nothing drawn above it.
    FigureDescription steep = bare;
    steep.curves << sorbix::FigureCurve{FittedCurve{CurveKind::Line, nullptr, {1e6L}},
                                        QStringLiteral("steep"), sorbix::CurveStyles()[0]};
    const QImage image = Drawn(steep, QSize(600, 400));
    const QRect plot = Frame(steep, image).plot.toAlignedRect();
    for (int x = plot.left() + 1; x < plot.right(); ++x)
        QCOMPARE(image.pixel(x, plot.top() - 2) & 0xffffff, White);
}

void IsothermFigureTest::pointsAreMarkedWhereTheyLie() {
    const FigureDescription figure = TenPoints();
    const QImage image = Drawn(figure, QSize(600, 400));
    const sorbix::FigureFrame frame = Frame(figure, image);
    for (const QPointF& point : figure.points) {
        const QPoint at = frame.ToDevice(point.x(), point.y()).toPoint();
        QCOMPARE(image.pixel(at) & 0xffffff, 0u);
    }
    QCOMPARE(image.pixel(frame.ToDevice(1, 0.2).toPoint()) & 0xffffff, White);
}

// The sizes are in points: at 300 dots per inch an image of the same size in inches holds the
// same figure, its plot at the same place relative to the whole.
void IsothermFigureTest::figureKeepsItsProportionsAtPrintResolution() {
    FigureDescription figure = TenPoints();
    figure.curves << sorbix::FigureCurve{Langmuir(3, 1), QStringLiteral("Langmuir"),
                                         sorbix::CurveStyles()[0]};
    const QImage screen = Drawn(figure, QSize(480, 360), 96);
    const QImage print = Drawn(figure, QSize(1500, 1125), 300);
    const QRectF small = Frame(figure, screen).plot;
    const QRectF large = Frame(figure, print).plot;
    const double scale = 1500.0 / 480.0;
    // Fonts come in whole pixels at each resolution, so allow a pixel or two of the screen's.
    QVERIFY(std::fabs(large.left() / scale - small.left()) < 2);
    QVERIFY(std::fabs(large.top() / scale - small.top()) < 2);
    QVERIFY(std::fabs(large.width() / scale - small.width()) < 3);
    QVERIFY(std::fabs(large.height() / scale - small.height()) < 3);
    const sorbix::FigureFrame frame = Frame(figure, print);
    const QPoint first = frame.ToDevice(figure.points[0].x(), figure.points[0].y()).toPoint();
    // A marker 2.5 points in radius is about 10 pixels across at 300 dpi.
    QCOMPARE(print.pixel(first + QPoint(4, 0)) & 0xffffff, 0u);
    QCOMPARE(print.pixel(first + QPoint(0, -4)) & 0xffffff, 0u);
}

QTEST_MAIN(IsothermFigureTest)
#include "gui_isotherm_figure_test.moc"
