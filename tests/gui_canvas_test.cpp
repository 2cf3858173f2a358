// The canvas layer: which pixels lines, rectangles, ellipses and text take, and how the
// canvas puts them on an image.
#include "graph_drawing.h"
#include "image_canvas.h"
#include "pixel_pattern.h"
#include "raster.h"

#include <QFontMetrics>
#include <QSet>
#include <QTest>
#include <QtMath>
#include <climits>
#include <cstdlib>
#include <utility>

using sorbix::CanvasRect;
using sorbix::PixelArea;
using sorbix::testing::PixelPattern;

namespace {

// Twenty by twenty pixels, so valid coordinates run from 0 to 19; most line tests keep both ends
// inside it so that nothing is cut.
constexpr PixelArea SmallArea{20, 20};
// Large enough for every line of these tests once it is moved away from negative coordinates.
constexpr PixelArea LargeArea{30000, 30000};

// Compares pixel lists as sets, so a test does not depend on the order in which a line or figure
// lists its pixels, or on which end it starts from.
QSet<QPoint> AsSet(const std::vector<QPoint>& pixels) {
    return QSet<QPoint>(pixels.begin(), pixels.end());
}

// The letters a figure's runs put into a surface of the area's size.
QStringList FigurePattern(const sorbix::FigureRuns& figure, PixelArea area) {
    // Every cell starts as '.', then outline runs write '#' and inside runs write 'o'; each run
    // covers first to last inclusive on row y.
    QStringList rows(area.height, QString(area.width, '.'));
    const auto paint = [&rows](const std::vector<sorbix::PixelRun>& runs, QChar letter) {
        for (const auto& run : runs)
            for (int x = run.first; x <= run.last; ++x) {
                // Outline and inside runs must not share a pixel, and no run may repeat one.
                QVERIFY2(rows[run.y][x] == '.', "a pixel belongs to two runs");
                rows[run.y][x] = letter;
            }
    };
    paint(figure.outline, '#');
    paint(figure.inside, 'o');
    return rows;
}

// Takes the rows by value, so the caller's pattern stays as it was; reversing the row order flips
// top to bottom, and reversing each string flips left to right.
QStringList Mirrored(QStringList rows, bool leftRight, bool topBottom) {
    if (topBottom)
        std::reverse(rows.begin(), rows.end());
    if (leftRight)
        for (QString& row : rows)
            std::reverse(row.begin(), row.end());
    return rows;
}

// Format_RGB32 keeps every pixel opaque, so the tests compare only the low 24 bits against plain
// RGB values.
QImage BlankImage(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace

// The slots fall into three groups: the pixels a line takes, the runs of rectangles and ellipses,
// and what ImageCanvas actually paints on a QImage.
class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void lineLightsStartButNotEnd_data();
    void lineLightsStartButNotEnd();
    void lineLightsTheSamePixelsBothWays_data();
    void lineLightsTheSamePixelsBothWays();
    void lineToItsOwnStartLightsNothing();
    void cutLineKeepsThePixelsOfTheWholeLine_data();
    void cutLineKeepsThePixelsOfTheWholeLine();
    void lineFromFarOffEndsAtTheSurfacesEdges();

    void rectangleLeavesOutRightAndBottomEdges();
    void smallEllipseIsARing();
    void ellipseIsSymmetricAndFillsItsRectangle_data();
    void ellipseIsSymmetricAndFillsItsRectangle();
    void figureOffTheSurfaceIsCut();

    void paintedLineLightsExactlyItsPixels_data();
    void paintedLineLightsExactlyItsPixels();
    void paintedFiguresLightExactlyTheirRuns();
    void pixelIsABlockOnADenserImage_data();
    void pixelIsABlockOnADenserImage();
    void canvasLineMovesThePen();
    void canvasNormalisesCorners_data();
    void canvasNormalisesCorners();
    void textIsWrittenOnTheBrushColour();
    void textFarOffTheSurfaceIsLeftOut();
};

// Every target lies inside SmallArea, so no row is cut; the rows cover the four axis directions,
// shallow and steep slopes both ways, and an exact diagonal.
void CanvasTest::lineLightsStartButNotEnd_data() {
    QTest::addColumn<QPoint>("to");
    QTest::newRow("right") << QPoint(18, 10);
    QTest::newRow("left") << QPoint(2, 10);
    QTest::newRow("down") << QPoint(10, 18);
    QTest::newRow("up") << QPoint(10, 2);
    QTest::newRow("right, shallow") << QPoint(18, 13);
    QTest::newRow("left, shallow") << QPoint(2, 7);
    QTest::newRow("down, steep") << QPoint(13, 18);
    QTest::newRow("up, steep") << QPoint(7, 2);
    QTest::newRow("diagonal") << QPoint(4, 16);
}

void CanvasTest::lineLightsStartButNotEnd() {
    QFETCH(QPoint, to);
    const QPoint from(10, 10);
    const std::vector<QPoint> pixels = sorbix::LinePixels(from, to, SmallArea);

    // One pixel per step of the longer axis, counting the start and leaving out the end: for (18,
    // 13) that is max(8, 3) = 8 pixels.
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    QCOMPARE(static_cast<int>(pixels.size()), steps);
    QCOMPARE(pixels.front(), from);
    QVERIFY(!AsSet(pixels).contains(to));
    // One pixel per step along the longer axis, each touching the one before.
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const QPoint move = pixels[i] - pixels[i - 1];
        QVERIFY(std::abs(move.x()) <= 1 && std::abs(move.y()) <= 1 && move != QPoint());
    }
    // The line stops one step short, so its last pixel touches the end point.
    QVERIFY(std::abs((pixels.back() - to).x()) <= 1 && std::abs((pixels.back() - to).y()) <= 1);
}

// The first two rows pass exactly halfway between two pixels: from (2, 3) to (6, 5), y is 3.5 at x
// = 3, so both directions must round such ties alike.
void CanvasTest::lineLightsTheSamePixelsBothWays_data() {
    QTest::addColumn<QPoint>("a");
    QTest::addColumn<QPoint>("b");
    QTest::newRow("halfway pixels, shallow") << QPoint(2, 3) << QPoint(6, 5);
    QTest::newRow("halfway pixels, steep") << QPoint(3, 2) << QPoint(6, 12);
    QTest::newRow("no halfway pixels") << QPoint(1, 1) << QPoint(18, 7);
    QTest::newRow("rising") << QPoint(1, 15) << QPoint(15, 4);
}

void CanvasTest::lineLightsTheSamePixelsBothWays() {
    QFETCH(QPoint, a);
    QFETCH(QPoint, b);
    // Drawing forward lights a but not b, and drawing backward lights b but not a; removing each
    // start leaves the pixels that must be the same both ways.
    QSet<QPoint> forward = AsSet(sorbix::LinePixels(a, b, SmallArea));
    QSet<QPoint> backward = AsSet(sorbix::LinePixels(b, a, SmallArea));
    forward.remove(a);
    backward.remove(b);
    QCOMPARE(forward, backward);
}

void CanvasTest::lineToItsOwnStartLightsNothing() {
    // With start and end equal, the start is also the excluded end, so no pixel is lit.
    QVERIFY(sorbix::LinePixels(QPoint(5, 5), QPoint(5, 5), SmallArea).empty());
}

// The far ends lie thousands of pixels off the surface on different sides. "Passing by" has y
// between about 25.5 and 23.8 for x from 0 to 19, so it stays below the 20-pixel surface and both
// sets are empty.
void CanvasTest::cutLineKeepsThePixelsOfTheWholeLine_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("through, shallow") << QPoint(-300, -40) << QPoint(500, 61);
    QTest::newRow("through, steep, upwards") << QPoint(3, 900) << QPoint(15, -700);
    QTest::newRow("from inside outwards") << QPoint(10, 10) << QPoint(-7000, 2500);
    QTest::newRow("from outside inwards") << QPoint(9000, -3000) << QPoint(11, 4);
    QTest::newRow("passing by") << QPoint(-50, 30) << QPoint(50, 21);
}

// Cutting at the edges must not move a pixel: the line cut to the small surface lights the
// same pixels as the whole line drawn on a surface that holds all of it.
void CanvasTest::cutLineKeepsThePixelsOfTheWholeLine() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    // Shifting by 15000 brings every end of these rows inside LargeArea: the lowest coordinate,
    // -7000, becomes 8000, and the highest, 9000, becomes 24000.
    const QPoint shift(15000, 15000);
    QSet<QPoint> expected;
    for (const QPoint& pixel : sorbix::LinePixels(from + shift, to + shift, LargeArea)) {
        // Only pixels that fall on the small surface after the shift is undone are expected.
        const QPoint back = pixel - shift;
        if (back.x() >= 0 && back.x() < SmallArea.width && back.y() >= 0 &&
            back.y() < SmallArea.height)
            expected.insert(back);
    }
    QCOMPARE(AsSet(sorbix::LinePixels(from, to, SmallArea)), expected);
}

// The far end sits at the int extremes, so the direction is almost exactly 45° up and right.
// Starting at y = 226, the line reaches y = 0 after 226 steps at about x = 266, which is within
// the width of 492, so it leaves through the top edge.
void CanvasTest::lineFromFarOffEndsAtTheSurfacesEdges() {
    const PixelArea area{492, 266};
    const std::vector<QPoint> pixels =
        sorbix::LinePixels(QPoint(40, 226), QPoint(INT_MAX, INT_MIN), area);
    QCOMPARE(pixels.front(), QPoint(40, 226));
    QCOMPARE(pixels.back().y(), 0);
    for (const QPoint& pixel : pixels)
        QVERIFY(pixel.x() >= 0 && pixel.x() < area.width && pixel.y() >= 0 &&
                pixel.y() < area.height);
}

void CanvasTest::rectangleLeavesOutRightAndBottomEdges() {
    // CanvasRect{1, 1, 7, 5} covers x from 1 to 6 and y from 1 to 4; the outline is a one-pixel
    // ring and the inside is the 4 × 2 block within it.
    const auto figure = sorbix::RectangleRuns(CanvasRect{1, 1, 7, 5}, PixelArea{8, 6});
    const QStringList expected = {
        "........", //
        ".######.", //
        ".#oooo#.", //
        ".#oooo#.", //
        ".######.", //
        "........",
    };
    QCOMPARE(FigurePattern(figure, PixelArea{8, 6}), expected);
}

void CanvasTest::smallEllipseIsARing() {
    // A 4 × 4 rectangle, x and y from 1 to 4, whose corners are left out, so the outline forms a
    // ring around a 2 × 2 inside.
    const auto figure = sorbix::EllipseRuns(CanvasRect{1, 1, 5, 5}, PixelArea{6, 6});
    const QStringList expected = {
        "......", //
        "..##..", //
        ".#oo#.", //
        ".#oo#.", //
        "..##..", //
        "......",
    };
    QCOMPARE(FigurePattern(figure, PixelArea{6, 6}), expected);
}

void CanvasTest::ellipseIsSymmetricAndFillsItsRectangle_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("5 × 5") << 5 << 5;
    QTest::newRow("6 × 6") << 6 << 6;
    QTest::newRow("9 × 9") << 9 << 9;
    QTest::newRow("10 × 7") << 10 << 7;
    QTest::newRow("3 × 12") << 3 << 12;
    QTest::newRow("1 × 4") << 1 << 4;
}

void CanvasTest::ellipseIsSymmetricAndFillsItsRectangle() {
    QFETCH(int, width);
    QFETCH(int, height);
    // A one-pixel margin on every side, so any pixel outside the rectangle would show in the first
    // or last row or column.
    const PixelArea area{width + 2, height + 2};
    const QStringList pattern =
        FigurePattern(sorbix::EllipseRuns(CanvasRect{1, 1, 1 + width, 1 + height}, area), area);

    QCOMPARE(Mirrored(pattern, true, false), pattern);
    QCOMPARE(Mirrored(pattern, false, true), pattern);
    // Nothing outside the rectangle, and the outline touches each of its four edges.
    QCOMPARE(pattern.first(), QString(area.width, '.'));
    QCOMPARE(pattern.last(), QString(area.width, '.'));
    // The rectangle spans rows 1 to height, so these are its top and bottom rows.
    QVERIFY(pattern[1].contains('#') && pattern[height].contains('#'));
    bool touchesLeft = false;
    for (const QString& row : pattern) {
        QCOMPARE(row.front(), QChar('.'));
        QCOMPARE(row.back(), QChar('.'));
        // Only the left edge is checked here; the right edge follows from the left-right symmetry
        // checked above, which maps column 1 to column width.
        touchesLeft = touchesLeft || row[1] == '#';
    }
    QVERIFY(touchesLeft);
}

void CanvasTest::figureOffTheSurfaceIsCut() {
    const PixelArea area{6, 6};
    // The left edge at -2 and the bottom at INT_MAX lie off the surface, so after cutting only the
    // top outline at y = 3 and the right outline at x = 2 remain, around an inside of columns 0 to
    // 1.
    const auto figure = sorbix::RectangleRuns(CanvasRect{-2, 3, 3, INT_MAX}, area);
    const QStringList expected = {
        "......", //
        "......", //
        "......", //
        "###...", //
        "oo#...", //
        "oo#...",
    };
    QCOMPARE(FigurePattern(figure, area), expected);
}

void CanvasTest::paintedLineLightsExactlyItsPixels_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("shallow, rightwards") << QPoint(1, 2) << QPoint(18, 7);
    QTest::newRow("shallow, leftwards") << QPoint(18, 7) << QPoint(1, 2);
    QTest::newRow("steep, upwards") << QPoint(4, 18) << QPoint(9, 1);
    QTest::newRow("diagonal") << QPoint(2, 2) << QPoint(15, 15);
    QTest::newRow("vertical") << QPoint(6, 1) << QPoint(6, 17);
    QTest::newRow("cut by the edges") << QPoint(-8, 25) << QPoint(30, -3);
}

// The canvas sets the line's pixels itself: those and no others.
void CanvasTest::paintedLineLightsExactlyItsPixels() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    // White background and red pen, so every red pixel afterwards was set by the line; the third
    // constructor argument is the text colour, as textIsWrittenOnTheBrushColour shows.
    QImage image = BlankImage(QSize(SmallArea.width, SmallArea.height), Qt::white);
    sorbix::ImageCanvas canvas(image, sorbix::GraphFont(), Qt::black);
    canvas.SetPenColor(Qt::red);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());

    // The expectation is the same LinePixels call on the same area, so the canvas may neither
    // light the end point nor blend edge pixels.
    const QSet<QPoint> expected = AsSet(sorbix::LinePixels(from, to, SmallArea));
    // Stops an empty line from passing the comparison trivially.
    QVERIFY(!expected.isEmpty());
    QSet<QPoint> painted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == 0xff0000)
                painted.insert(QPoint(x, y));
    QCOMPARE(painted, expected);
}

void CanvasTest::paintedFiguresLightExactlyTheirRuns() {
    const PixelArea area{24, 16};
    QImage image = BlankImage(QSize(area.width, area.height), Qt::white);
    sorbix::ImageCanvas canvas(image, sorbix::GraphFont(), Qt::black);
    canvas.SetPenColor(Qt::red);
    canvas.SetBrushColor(Qt::blue);
    // The ellipse spans x from 1 to 11 and the rectangle x from 14 to 21, so they never overlap
    // and their patterns can be merged cell by cell below.
    canvas.Ellipse(1, 1, 12, 14);
    canvas.Rectangle(14, 3, 22, 12);

    QStringList expected = FigurePattern(sorbix::EllipseRuns({1, 1, 12, 14}, area), area);
    const QStringList rectangle = FigurePattern(sorbix::RectangleRuns({14, 3, 22, 12}, area), area);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            if (rectangle[y][x] != '.')
                expected[y][x] = rectangle[y][x];
    for (QString& row : expected)
        row.replace('#', 'r').replace('o', 'b');
    QCOMPARE(PixelPattern(image, image.rect()), expected);
}

void CanvasTest::pixelIsABlockOnADenserImage_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("two device pixels to a pixel") << qreal(2)
                                                  << QStringList{
                                                         "rrrrrr......", //
                                                         "rrrrrr......", //
                                                         "............", //
                                                         "............", //
                                                         "rr......bbbb", //
                                                         "rr......bbbb", //
                                                         "rr......bbbb", //
                                                         "rr......bbbb",
                                                     };
    // Pixel n covers the device pixels from round(1.5·n) up to round(1.5·(n + 1)): blocks of
    // two and one by turns, with neither gaps nor overlaps.
    QTest::newRow("one and a half") << qreal(1.5)
                                    << QStringList{
                                           "rrrrr....", //
                                           "rrrrr....", //
                                           ".........", //
                                           "rr....bbb", //
                                           "rr....bbb", //
                                           "rr....bbb",
                                       };
}

// On a screen with more device pixels to a pixel, the picture keeps its shape, larger.
void CanvasTest::pixelIsABlockOnADenserImage() {
    QFETCH(qreal, ratio);
    QFETCH(QStringList, expected);
    // The image is sized in device pixels for a 6 × 4 pixel picture: 12 × 8 at ratio 2, and
    // ceil(9) × ceil(6) = 9 × 6 at ratio 1.5.
    QImage dense = BlankImage(QSize(qCeil(6 * ratio), qCeil(4 * ratio)), Qt::white);
    dense.setDevicePixelRatio(ratio);
    sorbix::ImageCanvas canvas(dense, sorbix::GraphFont(), Qt::black);
    canvas.SetPenColor(Qt::red);
    canvas.SetBrushColor(Qt::blue);
    canvas.MoveTo(0, 0);
    canvas.LineTo(3, 0);
    // FillRect(4, 2, 6, 4) covers pixels x 4 to 5 and y 2 to 3; at ratio 1.5 those become device
    // columns 6 to 8 and rows 3 to 5.
    canvas.FillRect(4, 2, 6, 4);
    canvas.MoveTo(0, 3);
    // Lights pixels (0, 3) and (0, 2) but not (0, 1), so device row 2 at ratio 1.5, which belongs
    // to pixel row 1, stays white.
    canvas.LineTo(0, 1);
    QCOMPARE(PixelPattern(dense, dense.rect()), expected);
}

void CanvasTest::canvasLineMovesThePen() {
    QImage image = BlankImage(QSize(12, 6), Qt::white);
    sorbix::ImageCanvas canvas(image, sorbix::GraphFont(), Qt::black);
    canvas.SetPenColor(Qt::blue);
    canvas.MoveTo(1, 1);
    canvas.LineTo(9, 1);
    // LineTo leaves the pen at its end point, so the next LineTo starts there and lights (9, 1),
    // which the first line left out.
    QCOMPARE(canvas.PenPos(), QPoint(9, 1));
    canvas.LineTo(9, 4);
    canvas.SetPenColor(Qt::red);
    // The pen colour is read when the line is drawn; this line lights x from 9 down to 2 and
    // leaves out its end (1, 4).
    canvas.LineTo(1, 4);
    const QStringList expected = {
        "............", //
        ".bbbbbbbbb..", //
        ".........b..", //
        ".........b..", //
        "..rrrrrrrr..", //
        "............",
    };
    QCOMPARE(PixelPattern(image, image.rect()), expected);
}

void CanvasTest::canvasNormalisesCorners_data() {
    QTest::addColumn<bool>("swapX");
    QTest::addColumn<bool>("swapY");
    QTest::newRow("top-left, bottom-right") << false << false;
    QTest::newRow("bottom-right, top-left") << true << true;
    QTest::newRow("bottom-left, top-right") << false << true;
    QTest::newRow("top-right, bottom-left") << true << false;
}

void CanvasTest::canvasNormalisesCorners() {
    QFETCH(bool, swapX);
    QFETCH(bool, swapY);
    // Gives the two coordinates in either order, so all four rows draw the same shapes from
    // different corner orders; the expected pattern is the same for every row.
    const auto ordered = [](int a, int b, bool swap) {
        return swap ? std::pair{b, a} : std::pair{a, b};
    };
    const auto [rectangleX1, rectangleX2] = ordered(1, 7, swapX);
    const auto [rectangleY1, rectangleY2] = ordered(1, 5, swapY);
    const auto [fillX1, fillX2] = ordered(2, 6, swapX);
    const auto [fillY1, fillY2] = ordered(6, 7, swapY);

    QImage image = BlankImage(QSize(10, 8), Qt::white);
    sorbix::ImageCanvas canvas(image, sorbix::GraphFont(), Qt::black);
    canvas.SetPenColor(Qt::red);
    canvas.SetBrushColor(Qt::blue);
    canvas.Rectangle(rectangleX1, rectangleY1, rectangleX2, rectangleY2);
    // FillRect(2, 6, 6, 7) covers x 2 to 5 on row 6 only, in the brush colour and with no outline.
    canvas.FillRect(fillX1, fillY1, fillX2, fillY2);

    const QStringList expected = {
        "..........", //
        ".rrrrrr...", //
        ".rbbbbr...", //
        ".rbbbbr...", //
        ".rrrrrr...", //
        "..........", //
        "..bbbb....", //
        "..........",
    };
    QCOMPARE(PixelPattern(image, image.rect()), expected);
}

void CanvasTest::textIsWrittenOnTheBrushColour() {
    QImage image = BlankImage(QSize(40, 30), Qt::blue);
    const QFont font = sorbix::GraphFont();
    // The text colour is dark green, which differs from both the brush and the pen, so each pixel
    // shows which colour set it.
    sorbix::ImageCanvas canvas(image, font, Qt::darkGreen);
    canvas.SetBrushColor(Qt::white);
    canvas.SetPenColor(Qt::red);
    canvas.TextOut(5, 6, QStringLiteral("20"));
    const QFontMetrics metrics(font, &image);

    // The text's top-left corner is at (5, 6); the box is as wide as the string's advance and as
    // tall as the font.
    const QRect box(5, 6, metrics.horizontalAdvance(QStringLiteral("20")), metrics.height());
    int glyphPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xffffff;
            if (!box.contains(x, y)) {
                // Outside the box the blue fill must stay, so neither the text nor its background
                // spills over.
                QCOMPARE(pixel, QRgb(0x0000ff));
                continue;
            }
            // Inside the box: the background in the brush colour, the glyphs in the text
            // colour, never the pen's.
            QVERIFY(pixel == 0xffffff || pixel == 0x008000);
            glyphPixels += pixel == 0x008000;
        }
    // More than 10 glyph pixels rules out a box filled with background alone.
    QVERIFY(glyphPixels > 10);
}

void CanvasTest::textFarOffTheSurfaceIsLeftOut() {
    QImage image = BlankImage(QSize(10, 10), Qt::white);
    sorbix::ImageCanvas canvas(image, sorbix::GraphFont(), Qt::black);
    canvas.SetBrushColor(Qt::blue);
    // Both origins lie far off the 10 × 10 surface, so neither the glyphs nor the blue background
    // may reach it; all 100 pixels must stay white.
    canvas.TextOut(INT_MAX - 3, 2, QStringLiteral("120"));
    canvas.TextOut(2, INT_MIN, QStringLiteral("7"));
    QCOMPARE(sorbix::testing::CountPixels(image, qRgb(255, 255, 255)), 100);
}

QTEST_MAIN(CanvasTest)
#include "gui_canvas_test.moc"
