// The graph window's picture, drawn without a window: into an image of the designed paint box
// size for its pixels, and onto a canvas that writes down every drawing call for its order.
#include "errors.h"
#include "graph_drawing.h"
#include "graph_picture.h"
#include "image_canvas.h"
#include "pixel_pattern.h"
#include "state.h"
#include "test_support.h"

#include <QTest>
#include <functional>
#include <initializer_list>
#include <utility>

using sorbix::CalculationState;
using sorbix::testing::CountPixels;
using sorbix::testing::PixelPattern;

namespace {

// The scales are checked against this paint box size: the x axis spans 492 − 60 = 432 pixels from
// x 40, and the y scale uses 266 − 70 = 196 pixels.
constexpr int DesignWidth = 492;
constexpr int DesignHeight = 266;
// The x axis lies 40 pixels above the bottom edge, at row 226 for the design height; with a height
// of 70 it is row 30, as a fault row below expects.
constexpr int AxisRow = DesignHeight - 40;

// These colours carry no alpha, so they compare directly with PixelAt's masked pixels; Green is
// #008000, the name the recording canvas writes for the green curve.
constexpr QRgb White = 0xffffff;
constexpr QRgb Black = 0x000000;
constexpr QRgb Red = 0xff0000;
constexpr QRgb Blue = 0x0000ff;
constexpr QRgb Green = 0x008000;

// Writes every drawing call down as a line of text, with the colour it draws in.
class RecordingCanvas final : public sorbix::Canvas {
public:
    // Every drawing call, kept in the order made; the fault tests read its last entry to see where
    // drawing stopped.
    QStringList calls;

    // The calls of one kind ("line", "ellipse", "text", ...).
    QStringList Calls(const QString& kind) const {
        QStringList found;
        // Matching the kind plus a space keeps one kind's name from matching a longer kind that
        // starts with it.
        for (const QString& call : calls)
            if (call.startsWith(kind + ' '))
                found << call;
        return found;
    }

    // The lines of one colour drawn after the tick labels: the curves.
    QStringList CurveLines(const QString& color) const {
        // Curves come after the last text call, so the axes and ticks before it are skipped; with
        // no text call at all, every line of the colour counts.
        qsizetype first = 0;
        for (qsizetype i = 0; i < calls.size(); ++i)
            if (calls[i].startsWith(QStringLiteral("text ")))
                first = i + 1;
        QStringList found;
        for (qsizetype i = first; i < calls.size(); ++i)
            if (calls[i].startsWith(QStringLiteral("line ")) && calls[i].endsWith(color))
                found << calls[i];
        return found;
    }

protected:
    // Lines record only the pen colour and fills only the brush; rectangles and ellipses record
    // both, pen then brush.
    void PaintLine(QPoint from, QPoint to) override {
        calls << QStringLiteral("line %1 %2 %3").arg(Point(from), Point(to), PenColor().name());
    }
    void PaintFill(const sorbix::CanvasRect& rect) override {
        calls << QStringLiteral("fill %1 %2").arg(Rect(rect), BrushColor().name());
    }
    void PaintRectangle(const sorbix::CanvasRect& rect) override {
        calls << QStringLiteral("rectangle %1 %2 %3")
                     .arg(Rect(rect), PenColor().name(), BrushColor().name());
    }
    void PaintEllipse(const sorbix::CanvasRect& rect) override {
        calls << QStringLiteral("ellipse %1 %2 %3")
                     .arg(Rect(rect), PenColor().name(), BrushColor().name());
    }
    // Text records no colour, only its top-left corner and the string.
    void PaintText(QPoint topLeft, const QString& text) override {
        calls << QStringLiteral("text %1 %2").arg(Point(topLeft), text);
    }

private:
    static QString Point(QPoint p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }
    // Rectangles are written as passed, left,top-right,bottom, so a ring centred at 256,128 reads
    // 254,126-258,130 although its pixels stop one short of the right and bottom.
    static QString Rect(const sorbix::CanvasRect& r) {
        return QStringLiteral("%1,%2-%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    }
};

// One read point: the concentration C and the adsorption G.
struct Point {
    double conc;
    double ads;
};

// The state a run leaves after reading these points: the scales are their largest values.
CalculationState WithPoints(std::initializer_list<Point> points) {
    CalculationState state;
    // Points are stored from index 1, and the first point sets both maxima, so all-negative points
    // give negative scales, as the negative-scale test needs.
    state.SetPointCount(static_cast<int>(points.size()));
    int i = 0;
    for (const Point& point : points) {
        ++i;
        state.Conc[i] = point.conc;
        state.Ads[i] = point.ads;
        state.ConcMax = i == 1 ? point.conc : std::max(state.ConcMax, point.conc);
        state.AdsMax = i == 1 ? point.ads : std::max(state.AdsMax, point.ads);
    }
    return state;
}

// Fit pairs go to methods 1, 2 and 3 in order; the fault rows show method 1 drawn in black and
// method 2 in blue.
void SetFits(CalculationState& state, std::initializer_list<std::pair<double, double>> fits) {
    int method = 0;
    for (const auto& [gamma, k] : fits) {
        ++method;
        state.GammaFit[method] = gamma;
        state.KFit[method] = k;
    }
}

QImage Render(const CalculationState& state, int resultsReady, int width = DesignWidth,
              int height = DesignHeight) {
    // The pixel picture at the given size, the design size by default.
    return sorbix::testing::RenderGraph(state, resultsReady, QSize(width, height));
}

RecordingCanvas Record(const CalculationState& state, int resultsReady, int width = DesignWidth,
                       int height = DesignHeight) {
    // The canvas comes back by value holding its list of calls.
    RecordingCanvas canvas;
    sorbix::DrawGraph(canvas, state, resultsReady, width, height);
    return canvas;
}

QRgb PixelAt(const QImage& image, int x, int y) {
    // Drops the alpha byte so a pixel compares with the 24-bit colours above.
    return image.pixel(x, y) & 0xffffff;
}

// Puts a test case's state in place.
using Setup = std::function<void(CalculationState&)>;

} // namespace

// Lets a Setup be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Setup)

class GraphDrawingTest : public QObject {
    Q_OBJECT

private slots:
    void axesRunAlongTheirLines();
    void frameRunsAlongTheEdges();
    void pointIsARedRingAroundItsPlace_data();
    void pointIsARedRingAroundItsPlace();
    void startUpPictureHasOnlyAxesAndZeroTicks();
    void helpExampleHasItsTicks();
    void xTicksComeEverySixtyUpToConcMax();
    void offsetsRoundHalfToEven();
    void scalesAreSinglePrecision();

    void curvesFollowTheFlag_data();
    void curvesFollowTheFlag();
    void curveHasItsVertices_data();
    void curveHasItsVertices();
    void curvesAreDrawnInTheirColours();
    void zeroFitPairRunsAlongTheXAxis();
    void negativeScalesDrawNoTicksAndNoCurves();

    void faultStopsTheDrawing_data();
    void faultStopsTheDrawing();
    void pictureBeforeAFaultStays();
};

void GraphDrawingTest::axesRunAlongTheirLines() {
    const QImage image = Render(CalculationState{}, 0);
    // x axis from (40, 226) to (472, 226), its end pixel left out
    for (int x = 40; x <= 471; ++x)
        QCOMPARE(PixelAt(image, x, AxisRow), Black);
    QCOMPARE(PixelAt(image, 472, AxisRow), White);
    QCOMPARE(PixelAt(image, 39, AxisRow), Black); // the y axis's tick at 0
    QCOMPARE(PixelAt(image, 35, AxisRow), White);
    // y axis from (40, 226) up to (40, 20), its end pixel left out
    for (int y = 21; y <= AxisRow; ++y)
        QCOMPARE(PixelAt(image, 40, y), Black);
    QCOMPARE(PixelAt(image, 40, 20), White);

    // The two axes are the first two line calls, the x axis before the y axis.
    const QStringList lines = Record(CalculationState{}, 0).Calls(QStringLiteral("line"));
    QCOMPARE(lines.value(0), QStringLiteral("line 40,226 472,226 #000000"));
    QCOMPARE(lines.value(1), QStringLiteral("line 40,226 40,20 #000000"));
}

// The frame rectangle 0,0-492,266 blackens only the outermost rows and columns; its white brush
// keeps the inside white.
void GraphDrawingTest::frameRunsAlongTheEdges() {
    const QImage image = Render(CalculationState{}, 0);
    for (int x = 0; x < DesignWidth; ++x) {
        QCOMPARE(PixelAt(image, x, 0), Black);
        QCOMPARE(PixelAt(image, x, DesignHeight - 1), Black);
    }
    for (int y = 0; y < DesignHeight; ++y) {
        QCOMPARE(PixelAt(image, 0, y), Black);
        QCOMPARE(PixelAt(image, DesignWidth - 1, y), Black);
    }
    QCOMPARE(PixelAt(image, 1, 1), White);
    QCOMPARE(PixelAt(image, DesignWidth - 2, DesignHeight - 2), White);
}

void GraphDrawingTest::pointIsARedRingAroundItsPlace_data() {
    QTest::addColumn<double>("conc");
    QTest::addColumn<double>("ads");
    QTest::addColumn<QPoint>("centre");
    // C 3.0 of ConcMax 3.0 gives x = 40 + 432 = 472; G 0.46 of AdsMax 0.46 gives y = 226 − 196 =
    // 30.
    QTest::newRow("(3.0, 0.46): the largest values") << 3.0 << 0.46 << QPoint(472, 30);
    // C 1.5 gives x = 40 + 216 = 256; G 0.23 gives y = 226 − 98 = 128.
    QTest::newRow("(1.5, 0.23): half of them") << 1.5 << 0.23 << QPoint(256, 128);
}

// At the design size with the start-up scales, 144 pixels per unit of C.
void GraphDrawingTest::pointIsARedRingAroundItsPlace() {
    QFETCH(double, conc);
    QFETCH(double, ads);
    QFETCH(QPoint, centre);
    CalculationState state = WithPoints({{conc, ads}});
    // The scales are set after WithPoints so that both rows use the same scales whatever the
    // point.
    state.ConcMax = 3.0;
    state.AdsMax = 0.46;

    const QImage image = Render(state, 0);
    // The ring takes the 4 × 4 pixels from (x − 2, y − 2) to (x + 1, y + 1), symmetric about
    // the point between them, its inside white.
    const QStringList ring = {
        "......", //
        "..rr..", //
        ".r..r.", //
        ".r..r.", //
        "..rr..", //
        "......",
    };
    QCOMPARE(PixelPattern(image, QRect(centre - QPoint(3, 3), QSize(6, 6))), ring);
    // Eight red pixels: two on each of the ring's four rows, and none anywhere else in the
    // picture.
    QCOMPARE(CountPixels(image, Red), 8);

    // The recorded rectangle runs to x + 2 and y + 2, one past its last pixel.
    const QString ellipse = QStringLiteral("ellipse %1,%2-%3,%4 #ff0000 #ffffff")
                                .arg(centre.x() - 2)
                                .arg(centre.y() - 2)
                                .arg(centre.x() + 2)
                                .arg(centre.y() + 2);
    QCOMPARE(Record(state, 0).Calls(QStringLiteral("ellipse")), QStringList{ellipse});
}

void GraphDrawingTest::startUpPictureHasOnlyAxesAndZeroTicks() {
    // The order is fill, frame, both axes, then for each axis its zero tick and that tick's label:
    // the x label starts 3 left of its tick and 15 below the axis, the y label starts at x 20 and
    // 5 above its tick.
    const QStringList expected = {
        "fill 0,0-492,266 #ffffff",    "rectangle 0,0-492,266 #000000 #ffffff",
        "line 40,226 472,226 #000000", "line 40,226 40,20 #000000",
        "line 40,226 40,231 #000000",  "text 37,241 0",
        "line 40,226 35,226 #000000",  "text 20,221 0",
    };
    QCOMPARE(Record(CalculationState{}, 0).calls, expected);

    // Pixels: black and white only, and black inside the frame only on the axes, the ticks
    // and the two labels.
    const QImage image = Render(CalculationState{}, 0);
    const QFontMetrics metrics(sorbix::GraphFont(), &image);
    // The boxes a single '0' takes in the graph font bound where label pixels may be black.
    const QSize label(metrics.horizontalAdvance('0'), metrics.height());
    const QRect xLabel(QPoint(37, 241), label);
    const QRect yLabel(QPoint(20, 221), label);
    // Only black and white pixels, so the drawing leaves no grey edge pixels.
    QCOMPARE(CountPixels(image, White) + CountPixels(image, Black), DesignWidth * DesignHeight);
    int labelPixels = 0;
    for (int y = 1; y < DesignHeight - 1; ++y)
        for (int x = 1; x < DesignWidth - 1; ++x) {
            if (PixelAt(image, x, y) != Black)
                continue;
            // The y tick at 0 covers x 36..39 on the axis row, and the x tick covers rows 227..230
            // on column 40.
            const bool onAxesOrTicks =
                (y == AxisRow && x >= 36 && x <= 471) || (x == 40 && y >= 21 && y <= AxisRow + 4);
            const bool inLabel = xLabel.contains(x, y) || yLabel.contains(x, y);
            QVERIFY2(onAxesOrTicks || inLabel, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            labelPixels += inLabel;
        }
    // More than 10 black pixels inside the label boxes shows that the zeros were actually drawn,
    // not merely allowed.
    QVERIFY(labelPixels > 10);
}

// The help window's example: C up to 0.092, G up to 2.3.
void GraphDrawingTest::helpExampleHasItsTicks() {
    // ConcMax 0.092 is below 60, so the x axis gets only its tick at 0.
    const CalculationState state = WithPoints({{0.023, 1.3}, {0.051, 1.8}, {0.092, 2.3}});
    // y scale 196 / 2.3: the y ticks lie 85 and 170 pixels above the axis.
    const QStringList expectedTexts = {"text 37,241 0", "text 20,221 0", "text 20,136 1",
                                       "text 20,51 2"};
    QCOMPARE(Record(state, 0).Calls(QStringLiteral("text")), expectedTexts);

    const QImage image = Render(state, 0);
    // The x tick: 5 pixels down from the axis, its end pixel left out.
    for (int y = AxisRow; y < AxisRow + 5; ++y)
        QCOMPARE(PixelAt(image, 40, y), Black);
    QCOMPARE(PixelAt(image, 40, AxisRow + 5), White);
    // The y ticks: 5 pixels left of the axis, their end pixels left out.
    for (int yt : {226, 141, 56}) {
        for (int x = 36; x <= 40; ++x)
            QCOMPARE(PixelAt(image, x, yt), Black);
        QCOMPARE(PixelAt(image, 35, yt), White);
        // Right of the axis only the axis row itself is black, since the x axis runs on there.
        QCOMPARE(PixelAt(image, 41, yt), yt == AxisRow ? Black : White);
    }
}

void GraphDrawingTest::xTicksComeEverySixtyUpToConcMax() {
    CalculationState state;
    state.ConcMax = 120; // exactly: the last tick falls on the end of the axis
    // 432 / 120 gives 3.6 pixels per unit: 60 lands at 40 + 216 = 256 with its label at 253, and
    // 120 lands at 472 with its label at 469.
    const QStringList expectedTexts = {"text 37,241 0", "text 253,241 60", "text 469,241 120",
                                       "text 20,221 0"};
    QCOMPARE(Record(state, 0).Calls(QStringLiteral("text")), expectedTexts);

    const QImage image = Render(state, 0);
    for (int xt : {40, 256, 472}) {
        for (int y = AxisRow; y < AxisRow + 5; ++y)
            QCOMPARE(PixelAt(image, xt, y), Black);
        QCOMPARE(PixelAt(image, xt, AxisRow + 5), White);
    }
}

// With 432 / 432 = 1 pixel per unit, offsets of 2.5 and 3.5 go to the even neighbours 2 and 4.
void GraphDrawingTest::offsetsRoundHalfToEven() {
    // ConcMax 432 comes from the third point. For 2.5, 40 + 2 = 42, less 2 gives a left edge of
    // 40. For 3.5, 40 + 4 = 44, less 2 gives 42. Rounding half up would give 41 for the first.
    const CalculationState state = WithPoints({{2.5, 0.1}, {3.5, 0.1}, {432, 0.1}});
    const QStringList ellipses = Record(state, 0).Calls(QStringLiteral("ellipse"));
    QCOMPARE(ellipses.value(0).section(' ', 1, 1).section(',', 0, 0), QStringLiteral("40"));
    QCOMPARE(ellipses.value(1).section(' ', 1, 1).section(',', 0, 0), QStringLiteral("42"));
}

// The y scale 196 / 0.46 is 426.0869565… as a double but 426.0869446 as a single; this G
// lies 100.5000025 pixels above the axis at the first and 100.4999997 at the second.
void GraphDrawingTest::scalesAreSinglePrecision() {
    const CalculationState state = WithPoints({{3.0, 0.46}, {1.0, 0.23586735280612245}});
    const QStringList ellipses = Record(state, 0).Calls(QStringLiteral("ellipse"));
    // C 1.0 lands at 40 + 144 = 184. The single's 100.4999997 rounds to 100, giving y 126 and a
    // rectangle from 124 to 128. The double's 100.5000025 would round to 101, giving 125 and a top
    // of 123.
    QCOMPARE(ellipses.value(1), QStringLiteral("ellipse 182,124-186,128 #ff0000 #ffffff"));
}

void GraphDrawingTest::curvesFollowTheFlag_data() {
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("curvesDrawn");
    QTest::newRow("0: no results yet") << 0 << false;
    QTest::newRow("1: results ready") << 1 << true;
    QTest::newRow("2: not exactly 1") << 2 << false;
    QTest::newRow("-1: not exactly 1") << -1 << false;
}

void GraphDrawingTest::curvesFollowTheFlag() {
    QFETCH(int, flag);
    QFETCH(bool, curvesDrawn);
    CalculationState state = WithPoints({{0.5, 0.2}, {1.0, 0.3}, {2.0, 0.4}});
    SetFits(state, {{0.6, 0.5}, {0.61, 0.48}, {0.59, 0.52}});

    const RecordingCanvas canvas = Record(state, flag);
    // With results the points are drawn a second time, after the ticks.
    QCOMPARE(canvas.Calls(QStringLiteral("ellipse")).size(), curvesDrawn ? 6 : 3);
    for (const char* color : {"#000000", "#0000ff", "#008000"})
        QCOMPARE(canvas.CurveLines(color).isEmpty(), !curvesDrawn);
}

void GraphDrawingTest::curveHasItsVertices_data() {
    QTest::addColumn<double>("concMax");
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("lastX");
    // C grows by ConcMax / 100 at a time and reaches ConcMax itself or falls just short of it.
    QTest::newRow("100: the step 1 is exact") << 100.0 << 101 << 472;
    QTest::newRow("3: the sum reaches 3") << 3.0 << 101 << 472;
    // C stops at 0.99 here, so the last x is 40 + 432 · 0.99 = 467.68, which rounds to 468; the
    // 0.092 row ends the same way.
    QTest::newRow("1: the sum of 0.01 passes 1") << 1.0 << 100 << 468;
    QTest::newRow("0.092: the help example") << 0.092 << 100 << 468;
}

void GraphDrawingTest::curveHasItsVertices() {
    QFETCH(double, concMax);
    QFETCH(int, vertices);
    QFETCH(int, lastX);
    CalculationState state;
    state.ConcMax = concMax;
    // AdsMax keeps its start-up value; only the count and the x positions of the vertices are
    // checked.
    SetFits(state, {{0.6, 0.5}, {0.61, 0.48}, {0.59, 0.52}});

    const RecordingCanvas canvas = Record(state, 1);
    for (const char* color : {"#000000", "#0000ff", "#008000"}) {
        const QStringList lines = canvas.CurveLines(color);
        QCOMPARE(lines.size(), vertices);
        // From the origin to itself first, since G is 0 at C = 0.
        QCOMPARE(lines.first(), QStringLiteral("line 40,226 40,226 %1").arg(color));
        // The third field is the line's end point, and its x is that of the last vertex.
        QCOMPARE(lines.last().section(' ', 2, 2).section(',', 0, 0).toInt(), lastX);
    }
}

void GraphDrawingTest::curvesAreDrawnInTheirColours() {
    CalculationState state = WithPoints({{0.023, 1.3}, {0.051, 1.8}, {0.092, 2.3}});
    // Three clearly different curves, so that none covers another.
    SetFits(state, {{4.0, 12}, {2.0, 40}, {8.0, 4}});
    const QImage image = Render(state, 1);
    QVERIFY(CountPixels(image, Blue) > 300);
    QVERIFY(CountPixels(image, Green) > 300);
    // The black curve: black well beyond the frame, axes, ticks and labels.
    QVERIFY(CountPixels(image, Black) > CountPixels(Render(state, 0), Black) + 300);
    // Each of the three rings keeps all 8 of its red pixels while the curves are drawn.
    QCOMPARE(CountPixels(image, Red), 3 * 8);
    // All curves leave the origin; the last one drawn, the green, covers it.
    QCOMPARE(PixelAt(image, 40, AxisRow), Green);
}

void GraphDrawingTest::zeroFitPairRunsAlongTheXAxis() {
    const CalculationState state; // fits 0.0: no run has reached them
    const RecordingCanvas canvas = Record(state, 1);
    for (const char* color : {"#000000", "#0000ff", "#008000"}) {
        const QStringList lines = canvas.CurveLines(color);
        // The start-up ConcMax gives 101 vertices, and every one of them lies on the axis row 226.
        QCOMPARE(lines.size(), 101);
        for (const QString& line : lines)
            QCOMPARE(line.section(' ', 2, 2).section(',', 1, 1), QStringLiteral("226"));
    }

    const QImage image = Render(state, 1);
    // The green curve, drawn last, covers the x axis pixels up to its own left-out end pixel.
    for (int x = 40; x <= 471; ++x)
        QCOMPARE(PixelAt(image, x, AxisRow), Green);
    QCOMPARE(PixelAt(image, 472, AxisRow), White);
}

void GraphDrawingTest::negativeScalesDrawNoTicksAndNoCurves() {
    // Both maxima come from the first point, -1.0 and -0.5, since the second point is smaller.
    CalculationState state = WithPoints({{-1.0, -0.5}, {-2.0, -0.7}});
    SetFits(state, {{0.6, 0.5}, {0.61, 0.48}, {0.59, 0.52}});
    QCOMPARE(state.ConcMax, -1.0);
    QCOMPARE(state.AdsMax, -0.5);

    const RecordingCanvas canvas = Record(state, 1);
    QVERIFY(canvas.Calls(QStringLiteral("text")).isEmpty());
    // Two points, each drawn twice because the flag is 1, while no tick label and no curve line
    // follow the axes.
    QCOMPARE(canvas.Calls(QStringLiteral("ellipse")).size(), 4);
    QCOMPARE(canvas.Calls(QStringLiteral("line")).size(), 2); // the axes only
}

void GraphDrawingTest::faultStopsTheDrawing_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastCall");
    QTest::addColumn<int>("ellipses");

    const QSize design(DesignWidth, DesignHeight);
    const QString yAxis = QStringLiteral("line 40,226 40,20 #000000");
    const QString division = sorbix::messages::DivisionByZero;
    const QString invalid = sorbix::messages::InvalidOperation;
    const QString range = sorbix::messages::RangeCheck;
    const QString overflow = sorbix::messages::Overflow;
    const auto points = [](std::initializer_list<Point> list) {
        const CalculationState read = WithPoints(list);
        // The setup replaces the whole state with the one WithPoints built.
        return Setup([read](CalculationState& state) { state = read; });
    };
    const auto concMax = [](double value) {
        return Setup([value](CalculationState& state) { state.ConcMax = value; });
    };
    const auto adsMax = [](double value) {
        return Setup([value](CalculationState& state) { state.AdsMax = value; });
    };
    // The scales of the design size with ConcMax 100: step 1, so C takes whole values.
    const auto fits = [](std::initializer_list<std::pair<double, double>> pairs) {
        // Copied into a vector because the initializer_list's array ends with this call, while the
        // Setup runs later.
        const std::vector<std::pair<double, double>> copy(pairs);
        return Setup([copy](CalculationState& state) {
            state.ConcMax = 100;
            for (int method = 1; method <= static_cast<int>(copy.size()); ++method) {
                state.GammaFit[method] = copy[method - 1].first;
                state.KFit[method] = copy[method - 1].second;
            }
        });
    };
    // The curve's vertex at C = 0; the curve rows below fault at the next vertex, C = 1, after
    // this one is drawn.
    const QString firstBlackVertex = QStringLiteral("line 40,226 40,226 #000000");

    // The ConcMax and AdsMax rows fault after both axes and before any tick.
    QTest::newRow("ConcMax 0") << concMax(0) << design << 0 << division << yAxis << 0;
    // Width 60 makes the x scale 0 / 0, which raises the invalid operation rather than division by
    // zero.
    QTest::newRow("ConcMax 0 and W - 60 = 0")
        << concMax(0) << QSize(60, DesignHeight) << 0 << invalid << yAxis << 0;
    QTest::newRow("AdsMax 0") << adsMax(0) << design << 0 << division << yAxis << 0;
    // With height 70 the axis row is 30, so the y axis, the last call, runs from 40,30 to 40,20.
    QTest::newRow("AdsMax 0 and H - 70 = 0")
        << adsMax(0) << QSize(DesignWidth, 70) << 0 << invalid << "line 40,30 40,20 #000000" << 0;
    // 432 / 1e-40 is too large for a single, hence the overflow.
    QTest::newRow("x scale beyond single precision")
        << concMax(1e-40) << design << 0 << overflow << yAxis << 0;
    QTest::newRow("negative concentration at the second point")
        << points({{1.0, 0.2}, {-1.0, 0.3}}) << design << 0 << range
        << "ellipse 470,93-474,97 #ff0000 #ffffff" << 1;
    QTest::newRow("negative adsorption at the first point")
        << points({{1.0, -0.2}, {1.0, 0.3}}) << design << 0 << range << yAxis << 0;
    // The scale turns negative (-1/4, -1/2): half a pixel still rounds to 0, a whole one does
    // not.
    QTest::newRow("paint box narrower than 60 pixels")
        << points({{2.0, 0.23}, {4.0, 0.46}}) << QSize(59, DesignHeight) << 0 << range
        << "ellipse 38,126-42,130 #ff0000 #ffffff" << 1;
    // Height 69 puts the axis at row 29 with a y scale of −1 / 0.5. G 0.25 is half a pixel, which
    // rounds to 0, so its rectangle spans rows 27 to 31. G 0.5 is a whole pixel and faults.
    QTest::newRow("paint box lower than 70 pixels")
        << points({{1.5, 0.25}, {3.0, 0.5}}) << QSize(DesignWidth, 69) << 0 << range
        << "ellipse 254,27-258,31 #ff0000 #ffffff" << 1;
    // All MaxPoints rings are drawn, at one place, before the count of MaxPoints + 1 raises the
    // fault.
    QTest::newRow("31 points counted") << Setup([](CalculationState& state) {
        for (int i = 1; i <= sorbix::MaxPoints; ++i) {
            state.Conc[i] = 1.0;
            state.Ads[i] = 0.1;
        }
        state.PointCount = sorbix::MaxPoints + 1;
    }) << design << 0 << range << "ellipse 182,181-186,185 #ff0000 #ffffff"
                                       << sorbix::MaxPoints;
    // 65520 is 1092 × 60, so the last label sits at the axis end, x 469, and the fault follows
    // that label.
    QTest::newRow("x tick values pass 65535")
        << concMax(65520) << design << 0 << range << "text 469,241 65520" << 0;
    // The 65535 tick lands at the top of the scale, 226 − 196 = 30, with its label at 25, and the
    // fault follows it.
    QTest::newRow("y tick values pass 65535")
        << adsMax(65535) << design << 0 << range << "text 20,25 65535" << 0;
    QTest::newRow("curve beyond 32-bit coordinates")
        << fits({{1e10, 1}}) << design << 1 << range << firstBlackVertex << 0;
    QTest::newRow("curve beyond 64-bit integers")
        << fits({{1e300, 1}}) << design << 1 << invalid << firstBlackVertex << 0;
    QTest::newRow("K·C + 1 = 0 at C = 1")
        << fits({{0.5, -1}}) << design << 1 << division << firstBlackVertex << 0;
    // Γ 0 over K·C + 1 = 0 is 0 / 0, hence the invalid operation.
    QTest::newRow("K·C + 1 = 0 with Г = 0")
        << fits({{0, -1}}) << design << 1 << invalid << firstBlackVertex << 0;
    // The black curve runs through all its vertices; the blue curve faults after its origin
    // vertex.
    QTest::newRow("K·C + 1 = 0 in the blue curve") << fits({{0.6, 0.5}, {0.5, -1}}) << design << 1
                                                   << division << "line 40,226 40,226 #0000ff" << 0;
}

void GraphDrawingTest::faultStopsTheDrawing() {
    QFETCH(Setup, setup);
    QFETCH(QSize, size);
    QFETCH(int, flag);
    QFETCH(QString, message);
    QFETCH(QString, lastCall);
    QFETCH(int, ellipses);
    CalculationState state;
    // Each row starts from a fresh state, so a setup changes only what it names.
    setup(state);

    RecordingCanvas canvas;
    // MessageOf runs the drawing and gives back the message it raised.
    const std::string raised = sorbix::testing::MessageOf(
        [&] { sorbix::DrawGraph(canvas, state, flag, size.width(), size.height()); });
    QCOMPARE(QString::fromStdString(raised), message);
    // The canvas keeps every call made before the fault, and the last one shows where drawing
    // stopped.
    QCOMPARE(canvas.calls.last(), lastCall);
    QCOMPARE(canvas.Calls(QStringLiteral("ellipse")).size(), ellipses);
}

// What was drawn before a fault stays: here the frame and the axes, and no tick.
void GraphDrawingTest::pictureBeforeAFaultStays() {
    CalculationState state;
    state.ConcMax = 0;
    QImage image(DesignWidth, DesignHeight, QImage::Format_RGB32);
    // Magenta first, so that any pixel the drawing did not reach would fail the final check.
    image.fill(Qt::magenta);
    sorbix::ImageCanvas canvas(image, sorbix::GraphFont(), Qt::black);
    QCOMPARE(sorbix::testing::MessageOf(
                 [&] { sorbix::DrawGraph(canvas, state, 1, DesignWidth, DesignHeight); }),
             std::string(sorbix::messages::DivisionByZero));

    QCOMPARE(PixelAt(image, 0, 0), Black);
    QCOMPARE(PixelAt(image, 471, AxisRow), Black);
    QCOMPARE(PixelAt(image, 40, 21), Black);
    // No x tick below the axis, because the fault came before the ticks.
    QCOMPARE(PixelAt(image, 40, AxisRow + 1), White);
    // Every pixel is white or black: the fill and the frame covered the whole image before the
    // fault.
    QCOMPARE(CountPixels(image, White) + CountPixels(image, Black), DesignWidth * DesignHeight);
}

// Builds the test application and runs each slot, with each _data slot feeding the rows of its
// test.
QTEST_MAIN(GraphDrawingTest)
#include "gui_graph_test.moc"
