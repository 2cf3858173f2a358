// The SVG picture: what a painter draws on it is read back as XML, and SVG renderers draw it
// where the same painting lands on a raster picture.
#include "svg_picture.h"
#include "svg_values.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#ifdef SORBIX_HAVE_QT_SVG
#include <QSvgRenderer>
#endif

namespace {

using sorbix::PictureSize;
using sorbix::SvgPicture;

// A journal column at a resolution whose fonts have a fractional pixel size (9 pt = 18.75 px).
const PictureSize Column{PictureSize::JournalColumn, 150};

// The parts of a small figure, each in a colour of its own.
enum class Part {
    Markers,
    DashedCurve,
    CosmeticCurve,
    ClippedCurve,
    Band,
    Axes,
    Legend,
    AxisTitle,
    RotatedTitle,
    TickLabels,
    Picture
};
// AllParts holds every Part in declaration order, and Draw paints them in that order, so in the
// whole figure each part is drawn over the parts before it.
const QList<Part> AllParts{Part::Markers,      Part::DashedCurve, Part::CosmeticCurve,
                           Part::ClippedCurve, Part::Band,        Part::Axes,
                           Part::Legend,       Part::AxisTitle,   Part::RotatedTitle,
                           Part::TickLabels,   Part::Picture};

// Latin and Cyrillic letters in one line make the painter lay the title out as two runs, which
// runsOfALineAreOneTextWhereThePainterPutsThem relies on.
const QString AxisTitle = QStringLiteral("C, ммоль/л");
const QString RotatedTitle = QStringLiteral("G, мг/г");
const QStringList TickLabels{QStringLiteral("0"), QStringLiteral("0.5"), QStringLiteral("1.0")};

// The plot's frame in pixels, and the data (C from 0 to 10, G from 0 to 1) mapped into it.
const QRectF Plot(70, 20, 380, 270);
// C runs along x at 38 px per unit and G runs up from the bottom at 270 px per unit, since pixel y
// grows downward: data (0, 0) maps to (70, 290) and data (10, 1) maps to (450, 20), the plot's top
// right.
QTransform DataToPixels() {
    return QTransform(Plot.width() / 10, 0, 0, -Plot.height(), Plot.left(), Plot.bottom());
}

// Rises from 0 toward 0.95 without reaching it, so it stays inside G's range: c = 0.5 gives 0.38 /
// 1.4 ≈ 0.271, and c = 10 gives 7.6 / 9 ≈ 0.844.
double Isotherm(double c) {
    return 0.95 * 0.8 * c / (1 + 0.8 * c);
}

// Returns count + 1 points in data coordinates, with both ends included, so count = 40 samples c =
// 0, 0.25, …, 10; callers map them to pixels or set the data transform themselves.
QPolygonF Curve(const std::function<double(double)>& g, int count) {
    QPolygonF points;
    for (int i = 0; i <= count; ++i) {
        const double c = 10.0 * i / count;
        points << QPointF(c, g(c));
    }
    return points;
}

// A dark square on a transparent border.
QImage Stamp() {
    // Only pixels 2 to 5 on each axis are opaque, and their blue goes 140, 150, 160, 170 across x,
    // so a copy taken from the wrong columns or flipped compares unequal.
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            image.setPixel(x, y, qRgb(20, 40, 120 + 10 * x));
    return image;
}

// At the column's 150 dpi, 9 pt is 9 × 150 / 72 = 18.75 px, the font-size the written text
// elements are expected to carry.
QFont LabelFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    return font;
}

// The rotated title needs a bold italic face that the system really has; SystemHasTheFaceOf checks
// this before the renderers are compared.
QFont TitleFont() {
    QFont font = LabelFont();
    font.setBold(true);
    font.setItalic(true);
    return font;
}

// Without clipping for a renderer that has no clip paths.
void DrawPart(QPainter& painter, Part part, bool clipping) {
    // Saving and restoring around each part keeps its pen, brush, clip, transform, font and
    // opacity from reaching the parts drawn after it.
    painter.save();
    painter.setFont(LabelFont());
    const QTransform data = DataToPixels();
    switch (part) {
    case Part::Markers:
        painter.setPen(QPen(Qt::red, 1.5));
        painter.setBrush(Qt::white);
        // Six circles of radius 4, set 0.03 above the isotherm, each expected back as its own path
        // element.
        for (const double c : {0.5, 1.0, 2.0, 4.0, 6.0, 9.0})
            painter.drawEllipse(data.map(QPointF(c, Isotherm(c) + 0.03)), 4.0, 4.0);
        break;
    case Part::DashedCurve:
        // Qt's dash line is 4 widths on and 2 off, so at width 2 the expected dasharray is "8 4";
        // this pen constructor's default square cap and bevel join are expected as well.
        painter.setPen(QPen(Qt::blue, 2, Qt::DashLine));
        painter.drawPolyline(data.map(Curve(Isotherm, 40)));
        break;
    // The painter maps data to pixels here, so the points are in data units, while the cosmetic
    // pen keeps 1.5 px whatever the transform: the pattern 6 2 1 2 scaled by the width gives "9 3
    // 1.5 3".
    case Part::CosmeticCurve: { // drawn in the data's own coordinates
        QPen pen(QColor(0, 128, 0), 1.5, Qt::CustomDashLine, Qt::RoundCap);
        pen.setDashPattern({6, 2, 1, 2});
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setTransform(data);
        painter.drawPolyline(Curve([](double c) { return 0.08 * c + 0.05; }, 10));
        break;
    }
    case Part::ClippedCurve: {
        // The control points overshoot the plot above and below, so the curve leaves the clip
        // rectangle, which covers x 90 to 340 and y 30 to 210.
        QPainterPath path(QPointF(100, 60));
        path.cubicTo(200, 300, 300, -100, 430, 200);
        // With clipping off, the raster reference matches what a renderer without clip paths draws
        // from the same document.
        if (clipping)
            painter.setClipRect(QRectF(90, 30, 250, 180));
        painter.setPen(QPen(Qt::magenta, 2));
        painter.drawPath(path);
        break;
    }
    case Part::Band: {
        // The upper edge followed by the lower edge reversed makes one outline around a strip 0.06
        // above and below the isotherm.
        QPolygonF band = Curve([](double c) { return Isotherm(c) + 0.06; }, 20);
        const QPolygonF below = Curve([](double c) { return Isotherm(c) - 0.06; }, 20);
        std::copy(below.rbegin(), below.rend(), std::back_inserter(band));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 255, 80));
        // The written fill-opacity is the brush alpha times this opacity: 80 / 255 × 0.75 ≈ 0.235;
        // drawPolygon's default odd-even rule is written as "evenodd".
        painter.setOpacity(0.75);
        painter.drawPolygon(data.map(band));
        break;
    }
    case Part::Axes: {
        // Each axis is a separate drawLine, and the six ticks go in one drawLines call, so three
        // paths are expected.
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(Plot.bottomLeft(), Plot.bottomRight());
        painter.drawLine(Plot.bottomLeft(), Plot.topLeft());
        QList<QLineF> ticks;
        for (int c = 0; c <= 10; c += 2)
            ticks << QLineF(data.map(QPointF(c, 0)), data.map(QPointF(c, 0)) + QPointF(0, 5));
        painter.drawLines(ticks);
        break;
    }
    case Part::Legend:
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.setBrush(QColor(255, 255, 230));
        painter.drawRect(QRectF(330, 200, 100, 60));
        painter.setPen(QPen(Qt::darkCyan, 4, Qt::SolidLine, Qt::RoundCap));
        // Four points drawn with a 4 px round-capped pen; together with the frame the legend is
        // expected as two paths.
        painter.drawPoints(QPolygonF{{345, 215}, {360, 215}, {375, 215}, {390, 215}});
        break;
    case Part::AxisTitle:
        painter.setPen(QColor(140, 70, 0));
        // A 30 px high box under the plot, as wide as the plot, with the title centred across it.
        painter.drawText(QRectF(Plot.left(), 318, Plot.width(), 30),
                         Qt::AlignHCenter | Qt::AlignTop, AxisTitle);
        break;
    case Part::RotatedTitle:
        painter.setPen(QColor(255, 128, 0));
        painter.setFont(TitleFont());
        // Translating to (18, 155) and then rotating by −90° gives the matrix (0 −1 1 0 18 155)
        // that the written text is expected to carry; the text then runs up the left margin.
        painter.translate(18, Plot.center().y());
        painter.rotate(-90);
        // The box is centred on the rotated origin, 270 px long (the plot's height) and 24 px
        // high.
        painter.drawText(QRectF(-Plot.height() / 2, -12, Plot.height(), 24), Qt::AlignCenter,
                         RotatedTitle);
        break;
    case Part::Picture:
        // The 8×8 stamp is stretched into a 40×40 square, so the image must be written with
        // preserveAspectRatio none to fill it.
        painter.drawImage(QRectF(380, 110, 40, 40), Stamp());
        break;
    case Part::TickLabels:
        painter.setPen(QColor(0, 128, 128));
        for (int i = 0; i < TickLabels.size(); ++i) {
            // Labels for G = 0, 0.5 and 1.0 land at y = 290, 155 and 20; each box is 24 px high
            // around that y and ends 6 px left of the axis.
            const double y = data.map(QPointF(0, 0.5 * i)).y();
            painter.drawText(QRectF(0, y - 12, Plot.left() - 6, 24),
                             Qt::AlignRight | Qt::AlignVCenter, TickLabels[i]);
        }
        break;
    }
    painter.restore();
}

// One painter draws every part, and it ends when Draw returns, so a caller reads a picture only
// after its painting has finished; only RasterOf turns clipping off.
void Draw(QPaintDevice& device, const QList<Part>& parts, bool clipping = true) {
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Part part : parts)
        DrawPart(painter, part, clipping);
}

QImage WhiteImage(const PictureSize& size) {
    QImage image(size.Pixels(), QImage::Format_ARGB32_Premultiplied);
    // 150 dpi is 150 / 0.0254 ≈ 5905.5 dots per metre, rounded to 5906; with this the image
    // reports the picture's DPI, so point-sized fonts come out at the same pixel size on both.
    const int dotsPerMetre = int(std::lround(size.dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // The image starts white because Ink measures darkness against white.
    image.fill(Qt::white);
    return image;
}

QImage RasterOf(const QList<Part>& parts, bool clipping) {
    QImage image = WhiteImage(Column);
    Draw(image, parts, clipping);
    return image;
}

// Draw's painter is gone by the time Document is called, just as the tests that paint directly
// close their painter's block before reading.
QByteArray SvgOf(const QList<Part>& parts) {
    SvgPicture picture(Column);
    Draw(picture, parts);
    return picture.Document();
}

// ---- The document read back ----

// An element that draws, with the attributes it has from its groups and of its own.
struct Drawn {
    // The element's tag, then the attributes of its enclosing groups overridden by its own, then
    // for text elements the text of all its runs.
    QString name;
    QMap<QString, QString> attributes;
    QString text;
};

struct ReadBack {
    QList<Drawn> drawn;
    // The svg element's attributes, plus its namespace under the key "xmlns".
    QMap<QString, QString> root;
    QString title;
    QString description;
    // Outlines of the paths inside clipPath elements; these paths are not counted as drawn.
    QStringList clipPaths; // the outlines of the clip paths, in order
    // The reader's error message, empty when the whole document parsed.
    QString error;
};

QMap<QString, QString> AttributesOf(const QXmlStreamReader& xml) {
    QMap<QString, QString> attributes;
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        attributes[attribute.qualifiedName().toString()] = attribute.value().toString();
    return attributes;
}

ReadBack Read(const QByteArray& document) {
    ReadBack result;
    QXmlStreamReader xml(document);
    // A stack of the attributes in force inside each open g: each entry is its parent's map with
    // the group's own attributes laid over it.
    QList<QMap<QString, QString>> groups;
    bool inClipPath = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            if (xml.name() == u"g")
                groups.removeLast();
            if (xml.name() == u"clipPath")
                inClipPath = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QString name = xml.name().toString();
        if (name == u"svg") {
            result.root = AttributesOf(xml);
            // QXmlStreamReader reports namespace declarations apart from attributes, so the root's
            // namespace is taken from the element itself.
            result.root[QStringLiteral("xmlns")] = xml.namespaceUri().toString();
        } else if (name == u"title") {
            // readElementText consumes the element up to its end, so its end tag never reaches the
            // loop.
            result.title = xml.readElementText();
        } else if (name == u"desc") {
            result.description = xml.readElementText();
        } else if (name == u"g") {
            QMap<QString, QString> inherited =
                groups.isEmpty() ? QMap<QString, QString>() : groups.last();
            // insert replaces keys already present, so a nested group's attribute wins over the
            // same attribute from an outer group.
            inherited.insert(AttributesOf(xml));
            groups << inherited;
        } else if (name == u"defs") {
            // Only the defs element itself is skipped; its children still pass through this loop.
            continue;
        } else if (name == u"clipPath") {
            inClipPath = true;
        } else if (inClipPath && name == u"path") {
            result.clipPaths << AttributesOf(xml).value(QStringLiteral("d"));
        } else {
            // Any other element counts as drawn and starts from the innermost group's attributes,
            // with its own attributes laid over them.
            Drawn element{name, groups.isEmpty() ? QMap<QString, QString>() : groups.last(), {}};
            element.attributes.insert(AttributesOf(xml));
            if (name == u"text")
                element.text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            result.drawn << element;
        }
    }
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

// ---- Pictures compared by their ink ----

// Where a picture on white is inked and how much: the darkness of every pixel summed, its
// centre, and the box of the pixels inked at least half as much as the darkest.
struct Ink {
    double total = 0;
    QPointF centre;
    QRect box;
};

// 0 for white and 1 for black, the mean of the three channels over 765 = 3 × 255: pure red (255,
// 0, 0) gives 1 − 255 / 765 ≈ 0.667.
double Darkness(QRgb pixel) {
    return 1 - (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 765.0;
}

Ink InkOf(const QImage& picture) {
    // Converting to RGB32 reads each pixel as an opaque colour, which holds because both the
    // raster and the rendered pictures are on white.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Ink ink;
    double peak = 0;
    QPointF moment;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double darkness = Darkness(image.pixel(x, y));
            ink.total += darkness;
            // Each pixel's weight sits at its centre, hence the 0.5, so the centre is the
            // darkness-weighted mean of the pixel centres.
            moment += darkness * QPointF(x + 0.5, y + 0.5);
            peak = std::max(peak, darkness);
        }
    }
    // An all-white picture has no ink and keeps its centre at (0, 0); its peak is 0, so the box
    // below then grows to the whole image.
    if (ink.total > 0)
        ink.centre = moment / ink.total;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Darkness(image.pixel(x, y)) >= peak / 2)
                ink.box |= QRect(x, y, 1, 1);
    return ink;
}

QString Describe(const Ink& ink) {
    return QStringLiteral("ink %1 centred at (%2, %3) in %4,%5 %6x%7")
        .arg(ink.total, 0, 'f', 1)
        .arg(ink.centre.x(), 0, 'f', 2)
        .arg(ink.centre.y(), 0, 'f', 2)
        .arg(ink.box.x())
        .arg(ink.box.y())
        .arg(ink.box.width())
        .arg(ink.box.height());
}

// The renderers differ from Qt's raster engine in antialiasing and in the hinting of glyphs,
// which moves the centre of a line of text by up to a pixel, not in where things are: a part
// drawn elsewhere, in another size, with other dashes or unclipped moves its centre or box by
// more or changes its ink by a fifth or more.
QString InkDifference(const Ink& expected, const Ink& actual) {
    // The picture passes only if its centre moves by at most 1 px, every edge of the box moves by
    // at most 2 px, and the ink stays within 10 % either way: 1150 against 1000 gives a ratio of
    // 1.15 and fails.
    const double centreShift = QLineF(expected.centre, actual.centre).length();
    const int boxShift = std::max({std::abs(expected.box.left() - actual.box.left()),
                                   std::abs(expected.box.right() - actual.box.right()),
                                   std::abs(expected.box.top() - actual.box.top()),
                                   std::abs(expected.box.bottom() - actual.box.bottom())});
    const double inkRatio = actual.total / expected.total;
    if (centreShift <= 1 && boxShift <= 2 && inkRatio > 0.9 && inkRatio < 1.1)
        return {};
    return QStringLiteral("raster: %1\nrendered: %2").arg(Describe(expected), Describe(actual));
}

// A face the system lacks each renderer synthesises its own way, slanted or emboldened
// differently from Qt's raster engine.
bool SystemHasTheFaceOf(const QFont& font) {
    // QFontInfo gives the family that was actually matched, which may differ from the one asked
    // for.
    const QString family = QFontInfo(font).family();
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.cbegin(), styles.cend(), [&](const QString& style) {
        // A style counts when its weight matches and it is slanted exactly when the font is
        // italic, so an oblique face also serves for italic.
        const QFont face = QFontDatabase::font(family, style, 9);
        return face.weight() == font.weight() &&
               (face.style() != QFont::StyleNormal) == font.italic();
    });
}

struct Renderer {
    // Returns a null image and fills failure when the document cannot be drawn.
    std::function<QImage(const QByteArray& svg, QString& failure)> render;
    // Whether the renderer honours clip paths; it decides whether the raster reference is drawn
    // with its clip.
    bool drawsClipPaths;
};

#ifdef SORBIX_HAVE_QT_SVG
QImage RenderedByQtSvg(const QByteArray& svg, QString& failure) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        failure = QStringLiteral("Qt SVG cannot read the document");
        return {};
    }
    // The image has the picture's pixel size, and the renderer fits the viewBox to it, so one user
    // unit becomes one pixel.
    QImage image = WhiteImage(Column);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
#endif

QString RsvgConvert() {
    // The macro is fixed when the build is configured; empty, or ending in NOTFOUND, means the
    // program was not found.
    return QStringLiteral(SORBIX_RSVG_CONVERT);
}

QImage RenderedByRsvg(const QByteArray& svg, QString& failure) {
    if (RsvgConvert().isEmpty() || RsvgConvert().endsWith(QStringLiteral("NOTFOUND"))) {
        failure = QStringLiteral("rsvg-convert was not found when the build was configured: "
                                 "scripts/setup installs it (Debian's librsvg2-bin)");
        return {};
    }
    // The folder and its files are removed when the function returns, after QImage has read the
    // output.
    QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("picture.svg"));
    const QString output = folder.filePath(QStringLiteral("picture.png"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size()) {
        failure = file.errorString();
        return {};
    }
    file.close();
    const QSize pixels = Column.Pixels();
    QProcess rsvg;
    // Asking for the picture's own pixel size keeps one unit per pixel, and the white background
    // turns transparency into the white that Ink expects.
    rsvg.start(RsvgConvert(),
               {QStringLiteral("-w"), QString::number(pixels.width()), QStringLiteral("-h"),
                QString::number(pixels.height()), QStringLiteral("-b"), QStringLiteral("white"),
                QStringLiteral("-o"), output, input});
    // waitForFinished also returns false when the program could not start, so a launch error is
    // reported through errorString.
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0) {
        failure = QStringLiteral("rsvg-convert failed: ") +
                  QString::fromLocal8Bit(rsvg.readAllStandardError()) + rsvg.errorString();
        return {};
    }
    return QImage(output);
}

const char* PartName(Part part) {
    switch (part) {
    case Part::Markers:
        return "markers";
    case Part::DashedCurve:
        return "dashed curve";
    case Part::CosmeticCurve:
        return "cosmetic curve";
    case Part::ClippedCurve:
        return "clipped curve";
    case Part::Band:
        return "band";
    case Part::Axes:
        return "axes";
    case Part::Legend:
        return "legend";
    case Part::AxisTitle:
        return "axis title";
    case Part::RotatedTitle:
        return "rotated title";
    case Part::TickLabels:
        return "tick labels";
    case Part::Picture:
        return "picture";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// Attributes every drawn element of a part has; an empty value is one it must not have.
using Expected = QMap<QString, QString>;

// The family found, then the kind a viewer lacking it takes: where DejaVu Sans is missing (the
// Windows build's offscreen fonts are Liberation's) the family found may be a fixed-pitch one.
QString FamilyOfLabels() {
    const QFontInfo found(LabelFont());
    // The expected font-family is the family found, followed by a generic family chosen from
    // whether that family is fixed-pitch.
    return found.family() +
           (found.fixedPitch() ? QStringLiteral(", monospace") : QStringLiteral(", sans-serif"));
}

// The attributes whose values are numbers, or lists and functions of numbers.
const QStringList NumberAttributes{"d",
                                   "x",
                                   "y",
                                   "width",
                                   "height",
                                   "viewBox",
                                   "transform",
                                   "font-size",
                                   "stroke-width",
                                   "stroke-dasharray",
                                   "fill-opacity",
                                   "stroke-opacity",
                                   "opacity",
                                   "stroke-miterlimit",
                                   "stroke-dashoffset"};

} // namespace

// These declarations sit outside any namespace so that QTest data columns and QFETCH can hold
// these types.
Q_DECLARE_METATYPE(Part)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Renderer)
Q_DECLARE_METATYPE(std::function<void(QPainter&)>)

class SvgPictureTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs each private slot as a test; a slot named with _data supplies the rows for the
    // slot of the same name.
    void documentHasThePaperSizeAndTheTitle();
    void partsAreWrittenAsElements_data();
    void partsAreWrittenAsElements();
    void clipIsAClipPathInPictureCoordinates();
    void textIsEscapedAndKept_data();
    void textIsEscapedAndKept();
    void runsOfALineAreOneTextWhereThePainterPutsThem();
    void picturesAreEmbeddedAsPng_data();
    void picturesAreEmbeddedAsPng();
    void numbersAreShort_data();
    void numbersAreShort();
    void outlinesCloseWhereTheyBegan_data();
    void outlinesCloseWhereTheyBegan();
    void numbersKeepAPointInARussianLocale();
    void renderersDrawEachPartWhereTheRasterDoes_data();
    void renderersDrawEachPartWhereTheRasterDoes();
    void paintingsAddUp();
};

void SvgPictureTest::documentHasThePaperSizeAndTheTitle() {
    SvgPicture picture(Column);
    picture.SetTitle(QStringLiteral("Изотерма"));
    picture.SetDescription(QStringLiteral("Точки и кривые"));
    Draw(picture, AllParts);
    // 80 mm at 150 dpi is 80 / 25.4 × 150 ≈ 472.4 px and 60 mm is ≈ 354.3 px, rounded to 472 and
    // 354.
    QCOMPARE(picture.width(), 472);
    QCOMPARE(picture.height(), 354);
    QCOMPARE(picture.logicalDpiY(), 150);
    const ReadBack document = Read(picture.Document());
    QCOMPARE(document.error, QString());
    QCOMPARE(document.root.value("xmlns"), QStringLiteral("http://www.w3.org/2000/svg"));
    QCOMPARE(document.root.value("version"), QStringLiteral("1.1"));
    QCOMPARE(document.root.value("width"), QStringLiteral("80mm"));
    QCOMPARE(document.root.value("height"), QStringLiteral("60mm"));
    QCOMPARE(document.root.value("viewBox"), QStringLiteral("0 0 472 354"));
    QCOMPARE(document.title, QStringLiteral("Изотерма"));
    QCOMPARE(document.description, QStringLiteral("Точки и кривые"));

    const SvgPicture pixels(PictureSize::FromPixels({300, 200}, 300));
    QCOMPARE(QSize(pixels.width(), pixels.height()), QSize(300, 200));
    // 300 px at 300 dpi is one inch, 25.4 mm, and 200 px is 200 / 300 × 25.4 ≈ 16.933 mm, written
    // to three decimals.
    QCOMPARE(Read(pixels.Document()).root.value("width"), QStringLiteral("25.4mm"));
    QCOMPARE(Read(pixels.Document()).root.value("height"), QStringLiteral("16.933mm"));
}

void SvgPictureTest::partsAreWrittenAsElements_data() {
    QTest::addColumn<Part>("part");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("texts"); // the element's count for shapes
    QTest::addColumn<Expected>("expected");
    // Shapes have no text, so a list of empty strings gives both how many elements are expected
    // and the text each one reads back.
    const QStringList six(6, QString()), one(1, QString());
    QTest::newRow("markers: circles of two arcs") << Part::Markers << "path" << six
                                                  << Expected{{"stroke", "#ff0000"},
                                                              {"stroke-width", "1.5"},
                                                              {"fill", "#ffffff"},
                                                              {"transform", ""},
                                                              {"stroke-dasharray", ""}};
    QTest::newRow("dashed curve: dashes in units of the width")
        << Part::DashedCurve << "path" << one
        << Expected{{"stroke", "#0000ff"},        {"stroke-width", "2"},
                    {"stroke-dasharray", "8 4"},  {"stroke-linecap", "square"},
                    {"stroke-linejoin", "bevel"}, {"fill", "none"}};
    QTest::newRow("cosmetic curve: written in pixels, its width kept")
        << Part::CosmeticCurve << "path" << one << Expected{{"stroke", "#008000"},
                                                            {"stroke-width", "1.5"},
                                                            {"stroke-dasharray", "9 3 1.5 3"},
                                                            {"stroke-linecap", "round"},
                                                            {"transform", ""},
                                                            {"fill", "none"}};
    // The first clip in a document gets the id clip1.
    QTest::newRow("clipped curve")
        << Part::ClippedCurve << "path" << one
        << Expected{{"stroke", "#ff00ff"}, {"clip-path", "url(#clip1)"}, {"fill", "none"}};
    QTest::newRow("band: translucent fill, no outline") << Part::Band << "path" << one
                                                        << Expected{{"fill", "#0000ff"},
                                                                    {"fill-opacity", "0.235"},
                                                                    {"stroke", ""},
                                                                    {"fill-rule", "evenodd"}};
    QTest::newRow("axes: two lines and the ticks in one")
        << Part::Axes << "path" << QStringList(3, QString())
        << Expected{{"stroke", "#000000"}, {"fill", "none"}};
    QTest::newRow("legend: a frame and square dots")
        << Part::Legend << "path" << QStringList(2, QString()) << Expected{};
    // The font-weight and transform attributes are expected to be absent for a normal weight drawn
    // without a transform.
    QTest::newRow("axis title") << Part::AxisTitle << "text" << QStringList{AxisTitle}
                                << Expected{{"fill", "#8c4600"},
                                            {"font-size", "18.75"},
                                            {"font-family", FamilyOfLabels()},
                                            {"font-weight", ""},
                                            {"transform", ""}};
    QTest::newRow("rotated title") << Part::RotatedTitle << "text" << QStringList{RotatedTitle}
                                   << Expected{{"fill", "#ff8000"},
                                               {"transform", "matrix(0 -1 1 0 18 155)"},
                                               {"font-weight", "bold"},
                                               {"font-style", "italic"}};
    QTest::newRow("tick labels") << Part::TickLabels << "text" << TickLabels
                                 << Expected{{"fill", "#008080"}, {"font-size", "18.75"}};
    QTest::newRow("picture") << Part::Picture << "image" << one
                             << Expected{{"x", "380"},
                                         {"y", "110"},
                                         {"width", "40"},
                                         {"height", "40"},
                                         {"preserveAspectRatio", "none"},
                                         {"image-rendering", "optimizeSpeed"}};
}

void SvgPictureTest::partsAreWrittenAsElements() {
    QFETCH(Part, part);
    QFETCH(QString, element);
    QFETCH(QStringList, texts);
    QFETCH(Expected, expected);
    const ReadBack document = Read(SvgOf({part}));
    QCOMPARE(document.error, QString());
    QStringList names, read;
    for (const Drawn& drawn : document.drawn) {
        names << drawn.name;
        read << drawn.text;
        // Every drawn element must carry each expected value, and an empty value also matches a
        // missing attribute, because QMap::value returns an empty string for a key it lacks.
        for (auto wanted = expected.cbegin(); wanted != expected.cend(); ++wanted)
            QCOMPARE(drawn.attributes.value(wanted.key()), wanted.value());
    }
    // The names must be the expected tag repeated once per expected text, which checks both the
    // count and the kind of the elements.
    QCOMPARE(names, QStringList(texts.size(), element));
    QCOMPARE(read, texts);
}

void SvgPictureTest::clipIsAClipPathInPictureCoordinates() {
    SvgPicture picture(Column);
    {
        QPainter painter(&picture);
        painter.translate(10, 20);
        // Under translate(10, 20) this rectangle becomes (10.5, 20) to (110.5, 70), the first
        // outline expected.
        painter.setClipRect(QRectF(0.5, 0, 100, 50));
        painter.drawLine(0, 0, 200, 200);
        painter.scale(2, 2);
        // After the scale a point maps to (10 + 2x, 20 + 2y), so the rectangle becomes (10, 20) to
        // (30, 40), and the intersection is written as clip2, itself clipped by clip1.
        painter.setClipRect(QRectF(0, 0, 10, 10), Qt::IntersectClip);
        painter.drawLine(0, 0, 200, 200);
        painter.setClipping(false);
        // With clipping off, the third line must carry no clip-path at all.
        painter.drawLine(0, 0, 200, 200);
    }
    const ReadBack document = Read(picture.Document());
    QCOMPARE(document.clipPaths,
             (QStringList{"M10.5 20L110.5 20 110.5 70 10.5 70Z", "M10 20L30 20 30 40 10 40Z"}));
    QStringList clips;
    for (const Drawn& drawn : document.drawn)
        clips << drawn.attributes.value("clip-path");
    QCOMPARE(clips, (QStringList{"url(#clip1)", "url(#clip2)", ""}));
    QVERIFY(picture.Document().contains(R"x(<clipPath id="clip2" clip-path="url(#clip1)">)x"));
}

void SvgPictureTest::textIsEscapedAndKept_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("markup") << "<b>a & b</b>"
                            << "<b>a & b</b>";
    QTest::newRow("quotes") << R"("Г" и 'К')"
                            << R"("Г" и 'К')";
    QTest::newRow("spaces at the ends") << "  x  y "
                                        << "  x  y ";
    // The string is split after \x1b so that the following b is not read as one more hex digit of
    // the escape.
    QTest::newRow("control characters dropped") << QStringLiteral("a\x01\x1b"
                                                                  "b")
                                                << QStringLiteral("ab");
    // A character outside the basic plane is a surrogate pair in QString, and it must come back as
    // the same single character.
    QTest::newRow("beyond the basic plane")
        << QStringLiteral("x \U0001D465") << QStringLiteral("x \U0001D465");
}

// The text, the title and the description come back as they were given, however they must be
// spelt in XML; the text is the painter's single run at its own place.
void SvgPictureTest::textIsEscapedAndKept() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    SvgPicture picture(Column);
    picture.SetTitle(text);
    picture.SetDescription(text);
    {
        QPainter painter(&picture);
        painter.setFont(LabelFont());
        painter.drawText(QPointF(20, 40), text);
    }
    const ReadBack document = Read(picture.Document());
    QCOMPARE(document.error, QString());
    QCOMPARE(document.title, kept);
    QCOMPARE(document.description, kept);
    QString drawn;
    // The text of every drawn element is joined, so the check also holds if nothing but this one
    // run is drawn.
    for (const Drawn& element : document.drawn)
        drawn += element.text;
    QCOMPARE(drawn, kept);
}

// "C, " and "ммоль/л" are laid out as runs of two scripts; the second begins where the
// font's advance of the first ends.
void SvgPictureTest::runsOfALineAreOneTextWhereThePainterPutsThem() {
    SvgPicture picture(Column);
    {
        QPainter painter(&picture);
        painter.setFont(LabelFont());
        painter.drawText(QPointF(20, 40), AxisTitle);
    }
    const QByteArray document = picture.Document();
    const ReadBack read = Read(document);
    QCOMPARE(read.drawn.size(), 1);
    QCOMPARE(read.drawn.first().text, AxisTitle);
    QCOMPARE(read.drawn.first().attributes.value("x"), QStringLiteral("20"));
    QCOMPARE(read.drawn.first().attributes.value("y"), QStringLiteral("40"));
    // The metrics are taken on the picture, so the advance uses its 150 dpi; the tspan's x is
    // spelt as the picture spells numbers, with two decimals.
    const double second = 20 + QFontMetricsF(LabelFont(), &picture).horizontalAdvance("C, ");
    const QString tspan =
        QStringLiteral("<tspan x=\"%1\">ммоль/л</tspan>").arg(sorbix::svg::Number(second, 2));
    QVERIFY2(QString::fromUtf8(document).contains(tspan), document.constData());
}

using Painting = std::function<void(QPainter&)>;

void SvgPictureTest::picturesAreEmbeddedAsPng_data() {
    QTest::addColumn<Painting>("painting");
    QTest::addColumn<QImage>("embedded");
    QTest::newRow("image") << Painting([](QPainter& painter) {
        painter.drawImage(QRectF(10, 10, 40, 40), Stamp());
    }) << Stamp();
    QTest::newRow("part of a pixmap") << Painting([](QPainter& painter) {
        painter.drawPixmap(QRectF(0, 0, 5, 3), QPixmap::fromImage(Stamp()), QRectF(1, 2, 5, 3));
    }) << Stamp().copy(1, 2, 5, 3);
    // What the picture does not draw itself the painter draws into an image of the area.
    QImage gradient(10, 10, QImage::Format_ARGB32_Premultiplied);
    gradient.fill(Qt::transparent);
    const Painting gradientFill = [](QPainter& painter) {
        QLinearGradient fill(0, 0, 10, 0);
        fill.setColorAt(0, Qt::red);
        fill.setColorAt(1, Qt::blue);
        painter.fillRect(QRectF(0, 0, 10, 10), fill);
    };
    QPainter painter(&gradient);
    gradientFill(painter);
    painter.end();
    // The expected image is the same painting rasterised into a transparent 10×10 image, so the
    // embedded fallback must match it pixel for pixel.
    QTest::newRow("gradient") << gradientFill << gradient;
}

void SvgPictureTest::picturesAreEmbeddedAsPng() {
    QFETCH(Painting, painting);
    QFETCH(QImage, embedded);
    SvgPicture picture(Column);
    {
        QPainter painter(&picture);
        painting(painter);
    }
    const ReadBack document = Read(picture.Document());
    QCOMPARE(document.drawn.size(), 1);
    QCOMPARE(document.drawn.first().name, QStringLiteral("image"));
    const QString uri = document.drawn.first().attributes.value("xlink:href");
    const QString prefix = QStringLiteral("data:image/png;base64,");
    QVERIFY(uri.startsWith(prefix));
    const QImage read =
        QImage::fromData(QByteArray::fromBase64(uri.mid(prefix.size()).toLatin1()), "PNG");
    // Converting both images to one format makes the comparison depend on their pixels alone.
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
             embedded.convertToFormat(QImage::Format_ARGB32));
}

void SvgPictureTest::numbersAreShort_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("spelt");
    QTest::newRow("whole") << 2.0 << 2 << "2";
    QTest::newRow("trailing zeros go") << 1.5 << 2 << "1.5";
    QTest::newRow("rounded") << 12.3456 << 2 << "12.35";
    QTest::newRow("negative") << -0.257 << 2 << "-0.26";
    // −0.001 rounds to −0.00 and is written "0" without a sign, just as NaN is.
    QTest::newRow("negative zero") << -0.001 << 2 << "0";
    QTest::newRow("no decimals") << 12.7 << 0 << "13";
    // Large values are written out in full, without an exponent.
    QTest::newRow("large") << 1.0e20 << 2 << "100000000000000000000";
    QTest::newRow("not a number") << std::nan("") << 2 << "0";
}

void SvgPictureTest::numbersAreShort() {
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, spelt);
    QCOMPARE(sorbix::svg::Number(value, decimals), spelt);
}

void SvgPictureTest::outlinesCloseWhereTheyBegan_data() {
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QString>("data");
    QPainterPath open(QPointF(0, 0));
    open.lineTo(10, 0);
    open.lineTo(10, 10);
    QTest::newRow("open polyline") << open << "M0 0L10 0 10 10";
    QPainterPath closed = open;
    closed.closeSubpath();
    QTest::newRow("closed polygon") << closed << "M0 0L10 0 10 10Z";
    QPainterPath curve(QPointF(0, 0));
    curve.cubicTo(1, 2, 3, 4, 0, 0);
    // The curve keeps its end point, which its C segment needs, and still gets Z because it ends
    // where it began.
    QTest::newRow("curve back to its start") << curve << "M0 0C1 2 3 4 0 0Z";
    QPainterPath there(QPointF(5, 5));
    there.lineTo(8, 9);
    there.lineTo(5, 5);
    // A final line back to the start is dropped in favour of Z.
    QTest::newRow("there and back") << there << "M5 5L8 9Z";
    QPainterPath two = open;
    two.moveTo(20, 20);
    two.lineTo(30, 20.004);
    // 20.004 at two decimals becomes 20, and a subpath that does not return to its start gets no
    // Z.
    QTest::newRow("two subpaths, rounded") << two << "M0 0L10 0 10 10M20 20L30 20";
}

void SvgPictureTest::outlinesCloseWhereTheyBegan() {
    QFETCH(QPainterPath, path);
    QFETCH(QString, data);
    QCOMPARE(sorbix::svg::PathData(path, 2), data);
}

// ctest runs this once more with the environment of a Russian user, where the system locale
// writes a decimal comma; the default locale is made Russian here as well.
void SvgPictureTest::numbersKeepAPointInARussianLocale() {
#ifndef Q_OS_WIN
    // Under the Russian environment the system locale must really write a comma, or this run would
    // not test anything more than the usual one.
    if (qEnvironmentVariable("LANGUAGE") == u"ru")
        QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
#endif
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    const QByteArray svg = SvgOf(AllParts);
    // The default locale is Russian only while the document is written and is restored straight
    // after, so later tests keep the locale they had.
    QLocale::setDefault(before);
    const ReadBack document = Read(svg);
    QVERIFY(!document.drawn.isEmpty());
    int fractions = 0;
    for (const Drawn& drawn : document.drawn) {
        for (const QString& name : NumberAttributes) {
            const QString value = drawn.attributes.value(name);
            QVERIFY2(!value.contains(QLatin1Char(',')), qPrintable(name + "=" + value));
            fractions += value.contains(QLatin1Char('.'));
        }
    }
    // At least one fraction must appear, so the test cannot pass just because every number
    // happened to be whole.
    QVERIFY(fractions > 0);
}

void SvgPictureTest::renderersDrawEachPartWhereTheRasterDoes_data() {
    QTest::addColumn<Renderer>("renderer");
    QTest::addColumn<QString>("rendererName");
    QTest::addColumn<QList<Part>>("parts");
    QList<std::pair<const char*, Renderer>> renderers;
#ifdef SORBIX_HAVE_QT_SVG
    // Qt SVG draws SVG Tiny 1.2, which has no clip paths.
    renderers.append({"Qt SVG", {RenderedByQtSvg, false}});
#endif
    renderers.append({"rsvg-convert", {RenderedByRsvg, true}});
    // Each renderer gets one row per part drawn alone and a last row for the whole figure.
    for (const auto& [name, renderer] : renderers) {
        for (const Part part : AllParts)
            QTest::addRow("%s, %s", name, PartName(part)) << renderer << name << QList{part};
        QTest::addRow("%s, whole figure", name) << renderer << name << AllParts;
    }
}

// With SORBIX_SVG_RENDERS naming a folder, the whole figure's document and its pictures are
// kept there for a look.
void SvgPictureTest::renderersDrawEachPartWhereTheRasterDoes() {
    QFETCH(Renderer, renderer);
    QFETCH(QString, rendererName);
    QFETCH(QList<Part>, parts);
#ifdef Q_OS_WIN
    QSKIP("rsvg-convert does not run under Wine; the Linux build checks the renderers");
#endif
    // Without a real bold italic face each renderer synthesises one differently from the raster
    // engine, so the row fails with the setup hint rather than comparing.
    if (parts.contains(Part::RotatedTitle))
        QVERIFY2(SystemHasTheFaceOf(TitleFont()),
                 "DejaVu Sans has no bold oblique face here: scripts/setup installs it "
                 "(Debian's fonts-dejavu-extra)");
    QString failure;
    const QByteArray svg = SvgOf(parts);
    const QImage rendered = renderer.render(svg, failure);
    QVERIFY2(!rendered.isNull(), qPrintable(failure));
    // The reference is clipped only when this renderer draws clip paths, matching what it can
    // show.
    const QImage raster = RasterOf(parts, renderer.drawsClipPaths);
    const QString kept = qEnvironmentVariable("SORBIX_SVG_RENDERS");
    // figure.svg is written again by each renderer's row with the same content, since SvgOf does
    // not depend on the renderer.
    if (!kept.isEmpty() && parts == AllParts) {
        const QDir folder(kept);
        QFile file(folder.filePath(QStringLiteral("figure.svg")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(svg) == svg.size());
        QVERIFY(raster.save(folder.filePath(QStringLiteral("raster-%1.png").arg(rendererName))));
        QVERIFY(rendered.save(folder.filePath(rendererName + QStringLiteral(".png"))));
    }
    const QString difference = InkDifference(InkOf(raster), InkOf(rendered));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Each painting adds its elements to what earlier ones drew, as on any other picture.
void SvgPictureTest::paintingsAddUp() {
    SvgPicture picture(Column);
    // Two painters in turn: the second adds the three tick labels after the axes' three paths
    // instead of replacing them.
    Draw(picture, {Part::Axes});
    Draw(picture, {Part::TickLabels});
    QStringList names;
    for (const Drawn& drawn : Read(picture.Document()).drawn)
        names << drawn.name;
    QCOMPARE(names, (QStringList{"path", "path", "path", "text", "text", "text"}));
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(SvgPictureTest)
#include "gui_svg_picture_test.moc"
