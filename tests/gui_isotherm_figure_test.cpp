// The figure of points and models' curves, drawn without a window: the round ticks of its axes
// on a table of ranges, linear and logarithmic, the curves' looks, the confidence band, the
// legend, and its pixels in images of two resolutions.
#include "axis_ticks.h"
#include "fit_report.h"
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

// The band of a model fitted to the ten points pushed about by a few per cent.
sorbix::FigureBand BandOf(const char* model) {
    sorbix::report::FitReportInput input;
    const double noise[] = {0.03, -0.04, 0.02, 0.05, -0.03, -0.02, 0.04, -0.05, 0.01, 0.03};
    for (int i = 1; i <= 10; ++i) {
        input.conc.push_back(0.5 * i);
        input.ads.push_back(3 * 0.5 * i / (1 + 0.5 * i) * (1 + noise[i - 1]));
    }
    for (const sorbix::report::ModelFit& fit : sorbix::report::CompareModels(input))
        if (fit.model->key == std::string(model))
            return {*sorbix::report::ConfidenceBand::Of(fit), QStringLiteral("band"),
                    sorbix::CurveStyles()[1].color};
    qFatal("no model %s", model);
}

// Pixels that differ between two drawings of the same size.
QList<QPoint> Changed(const QImage& a, const QImage& b) {
    QList<QPoint> changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed << QPoint(x, y);
    return changed;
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
    void logTicks_data();
    void logTicks();
    void everyCurveHasItsOwnDashesAndAColourThatShowsOnWhite();
    void bandFillsBetweenItsEdgesWithinThePlot();
    void logAxesPlacePointsByTheirLogarithmsAndClipWhatIsNotAboveZero();
    void legendEntriesTakeALineEach();
    void legendGoesWhereItHidesNoPoint();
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

void IsothermFigureTest::logTicks_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("within two decades") << 0.3 << 9.0 << QList<double>{0.2, 0.5, 1, 2, 5, 10}
                                        << QStringList{"0.2", "0.5", "1", "2", "5", "10"};
    QTest::newRow("from a power of ten") << 1.0 << 50.0 << QList<double>{1, 2, 5, 10, 20, 50}
                                         << QStringList{"1", "2", "5", "10", "20", "50"};
    QTest::newRow("five decades") << 1e-6 << 3.2e-2
                                  << QList<double>{1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1}
                                  << QStringList{"1×10⁻⁶", "1×10⁻⁵", "0.0001",
                                                 "0.001",  "0.01",   "0.1"};
    QTest::newRow("twelve decades, every other")
        << 3.0 << 5e11 << QList<double>{1, 1e2, 1e4, 1e6, 1e8, 1e10, 1e12}
        << QStringList{"1", "100", "10000", "1×10⁶", "1×10⁸", "1×10¹⁰", "1×10¹²"};
    QTest::newRow("one value") << 2.0 << 2.0 << QList<double>{1, 2, 5}
                               << QStringList{"1", "2", "5"};
}

void IsothermFigureTest::logTicks() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, labels);
    const AxisTicks ticks = sorbix::LogTicks(low, high);
    QVERIFY(ticks.logarithmic);
    QCOMPARE(ticks.values.size(), values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        QVERIFY2(std::fabs(ticks.values[i] / values[i] - 1) < 1e-12,
                 qPrintable(QString::number(ticks.values[i])));
        QCOMPARE(sorbix::TickLabel(ticks.values[i], ticks), labels[i]);
    }
    QCOMPARE(ticks.low, ticks.values.front());
    QCOMPARE(ticks.high, ticks.values.back());
    QVERIFY(ticks.low <= low && ticks.high >= high);
    // The ends at the plot's edges, and a value halfway by its logarithm halfway between.
    QCOMPARE(ticks.Fraction(ticks.low), 0.0);
    QCOMPARE(ticks.Fraction(ticks.high), 1.0);
    QVERIFY(std::fabs(ticks.Fraction(std::sqrt(ticks.low * ticks.high)) - 0.5) < 1e-12);
    QVERIFY(std::fabs(ticks.ValueAt(0.5) / std::sqrt(ticks.low * ticks.high) - 1) < 1e-12);
    QVERIFY(std::isnan(ticks.Fraction(0)));
    QVERIFY(std::isnan(ticks.Fraction(-1)));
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

// The band changes the pixels between its edges, tinted lighter than its curve, and none
// outside the plot but its legend entry's; on a logarithmic G axis, where its lower edge falls
// to 0 and below, it reaches down to the plot's bottom.
void IsothermFigureTest::bandFillsBetweenItsEdgesWithinThePlot() {
    for (const bool logG : {false, true}) {
        FigureDescription bare = TenPoints();
        bare.logG = logG;
        FigureDescription figure = bare;
        figure.band = BandOf("langmuir");
        const QSize size(600, 400);
        const QImage without = Drawn(bare, size);
        const QImage with = Drawn(figure, size);
        const sorbix::FigureFrame frame = Frame(figure, with);
        QCOMPARE(frame.plot, Frame(bare, without).plot);
        const QRectF legend = frame.legend.adjusted(-2, -2, 2, 2);
        for (const QPoint& at : Changed(without, with))
            QVERIFY2(frame.plot.adjusted(-1, -1, 1, 1).contains(at) || legend.contains(at),
                     qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        const sorbix::report::ConfidenceBand& band = figure.band->band;
        const QColor tint =
            with.pixelColor(frame.ToDevice(2.25, static_cast<double>(band.Mean(2.25))).toPoint());
        QVERIFY(tint != Qt::white && Luma(tint) > Luma(figure.band->color));
        int tinted = 0;
        for (int x = static_cast<int>(frame.plot.left()) + 3; x < frame.legend.left() - 3; ++x) {
            const double c = frame.CAtDevice(x + 0.5);
            const double high = frame.ToDevice(c, static_cast<double>(band.High(c))).y();
            const double low = frame.ToDevice(c, static_cast<double>(band.Low(c))).y();
            if (!(std::min(low, frame.plot.bottom()) - high > 6))
                continue;
            const int middle = static_cast<int>((high + std::min(low, frame.plot.bottom())) / 2);
            tinted += with.pixelColor(x, middle) != Qt::white;
            QCOMPARE(with.pixelColor(x, static_cast<int>(high) - 3), QColor(Qt::white));
        }
        QVERIFY2(tinted > frame.plot.width() / 3, qPrintable(QString::number(tinted)));
    }
    // Temkin's G = AT·ln(B·C) falls to 0 and below at small C, its band's lower edge first.
    FigureDescription log = TenPoints();
    log.logC = log.logG = true;
    log.points << QPointF(0.01, 0.01);
    log.band = BandOf("temkin");
    const QImage image = Drawn(log, QSize(600, 400));
    const sorbix::FigureFrame frame = Frame(log, image);
    const sorbix::report::ConfidenceBand& band = log.band->band;
    double c = frame.x.low;
    while (c < frame.x.high && !(band.Low(c) <= 0 && band.High(c) > 1.5 * frame.y.low))
        c *= 1.01;
    QVERIFY(c < frame.x.high);
    const QPoint bottom(static_cast<int>(frame.ToDevice(c, 1).x()),
                        static_cast<int>(frame.plot.bottom()) - 2);
    QVERIFY(image.pixelColor(bottom) != Qt::white);
    QCOMPARE(image.pixelColor(bottom + QPoint(0, 4)), QColor(Qt::white));
}

// On logarithmic axes a point lies by the logarithms of its C and G; a point at G = 0 has no
// place and is left out, and a curve that falls to 0 is cut there, with nothing drawn outside
// the plot.
void IsothermFigureTest::logAxesPlacePointsByTheirLogarithmsAndClipWhatIsNotAboveZero() {
    FigureDescription figure = TenPoints();
    figure.logC = figure.logG = true;
    figure.points << QPointF(0.02, 0.05) << QPointF(1, 0);
    const QImage image = Drawn(figure, QSize(600, 400));
    const sorbix::FigureFrame frame = Frame(figure, image);
    QVERIFY(frame.x.logarithmic && frame.y.logarithmic);
    // Three decades and more: from the power of ten below the least value.
    QCOMPARE(frame.x.low, 0.01);
    QCOMPARE(frame.y.low, 0.01);
    for (const QPointF& point : figure.points.mid(0, figure.points.size() - 1)) {
        const double x = frame.plot.left() + std::log(point.x() / frame.x.low) /
                                                 std::log(frame.x.high / frame.x.low) *
                                                 frame.plot.width();
        const double y = frame.plot.bottom() - std::log(point.y() / frame.y.low) /
                                                   std::log(frame.y.high / frame.y.low) *
                                                   frame.plot.height();
        QCOMPARE(image.pixel(QPointF(x, y).toPoint()) & 0xffffff, 0u);
    }
    QVERIFY(std::isnan(frame.ToDevice(1, 0).y()));

    // G = 2·C up to C = 1, then 0.
    FigureDescription dropping = figure;
    dropping.curves << sorbix::FigureCurve{FittedCurve{CurveKind::LineDrop, nullptr, {2, 1, 1}},
                                           QStringLiteral("drop"), sorbix::CurveStyles()[0]};
    const QImage with = Drawn(dropping, QSize(600, 400));
    // The legend, grown by an entry, may have moved to another corner.
    const QRectF legend = Frame(dropping, with).legend.adjusted(-2, -2, 2, 2);
    const QRectF before = frame.legend.adjusted(-2, -2, 2, 2);
    int right = 0;
    for (const QPoint& at : Changed(image, with)) {
        const bool inLegend = legend.contains(at) || before.contains(at);
        QVERIFY2(frame.plot.adjusted(-1, -1, 1, 1).contains(at) || inLegend,
                 qPrintable(QStringLiteral("%1, %2").arg(at.x()).arg(at.y())));
        if (!inLegend)
            right = std::max(right, at.x());
    }
    QVERIFY2(std::abs(right - frame.ToDevice(1, 1).x()) < 4, qPrintable(QString::number(right)));
}

// An entry of several lines takes a line of the legend for each, and the notes one each.
void IsothermFigureTest::legendEntriesTakeALineEach() {
    FigureDescription figure = TenPoints();
    figure.curves << sorbix::FigureCurve{Langmuir(3, 1), QStringLiteral("Langmuir"),
                                         sorbix::CurveStyles()[0]};
    QImage image(600, 400, QImage::Format_RGB32);
    const double one = Frame(figure, image).legend.height();
    figure.curves[0].name = QStringLiteral("Langmuir\nГ = 3, К = 1\nR² = 0.99");
    const double three = Frame(figure, image).legend.height();
    figure.notes << QStringLiteral("no band");
    const double four = Frame(figure, image).legend.height();
    QVERIFY(three > one);
    QVERIFY(std::fabs((three - one) - 2 * (four - three)) < 0.01);
}

// Rising points leave the lower right corner free, falling ones another; points everywhere
// leave none.
void IsothermFigureTest::legendGoesWhereItHidesNoPoint() {
    QImage image(600, 400, QImage::Format_RGB32);
    FigureDescription rising = TenPoints();
    FigureDescription falling = rising;
    for (QPointF& point : falling.points)
        point.setY(3.2 - point.y());
    for (const FigureDescription& figure : {rising, falling}) {
        const sorbix::FigureFrame frame = Frame(figure, image);
        QVERIFY(frame.plot.contains(frame.legend));
        for (const QPointF& point : figure.points)
            QVERIFY(!frame.legend.contains(frame.ToDevice(point.x(), point.y())));
    }
    const sorbix::FigureFrame first = Frame(rising, image);
    QVERIFY(first.legend.right() > first.plot.center().x());
    QVERIFY(first.legend.bottom() > first.plot.center().y());
    // Points all over the plot: the legend stands beside it, the plot narrower.
    FigureDescription everywhere = rising;
    everywhere.points.clear();
    for (int i = 0; i <= 50; ++i)
        for (int j = 0; j <= 30; ++j)
            everywhere.points << QPointF(0.1 * i, 0.1 * j);
    const sorbix::FigureFrame beside = Frame(everywhere, image);
    QVERIFY(!beside.plot.intersects(beside.legend));
    QVERIFY(QRectF(image.rect()).contains(beside.legend));
    QVERIFY(beside.plot.width() < first.plot.width());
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
