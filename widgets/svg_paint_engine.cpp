#include "svg_paint_engine.h"

#include "svg_values.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace sorbix {
namespace {

using Attributes = SvgPaintEngine::Attributes;
using svg::Number;

// What is drawn natively; the painter draws the rest into a picture it hands over.
QPaintEngine::PaintEngineFeatures Features() {
    return QPaintEngine::PrimitiveTransform | QPaintEngine::PixmapTransform |
           QPaintEngine::PainterPaths | QPaintEngine::AlphaBlend | QPaintEngine::Antialiasing |
           QPaintEngine::ConstantOpacity | QPaintEngine::PaintOutsidePaintEvent;
}

void AddOpacity(Attributes& attributes, const QString& name, double opacity) {
    if (opacity < 1)
        attributes.emplace_back(name, Number(opacity, 3));
}

void AddPaint(Attributes& attributes, const QString& name, const QColor& color, double opacity) {
    attributes.emplace_back(name, color.name(QColor::HexRgb));
    AddOpacity(attributes, name + QStringLiteral("-opacity"), color.alphaF() * opacity);
}

void AddTransform(Attributes& attributes, const QTransform& transform) {
    const QString value = svg::TransformValue(transform);
    if (!value.isEmpty())
        attributes.emplace_back(QStringLiteral("transform"), value);
}

QString LineCap(Qt::PenCapStyle cap) {
    switch (cap) {
    case Qt::SquareCap:
        return QStringLiteral("square");
    case Qt::RoundCap:
        return QStringLiteral("round");
    default:
        return {}; // butt, the default
    }
}

QString LineJoin(Qt::PenJoinStyle join) {
    switch (join) {
    case Qt::BevelJoin:
        return QStringLiteral("bevel");
    case Qt::RoundJoin:
        return QStringLiteral("round");
    default:
        return {}; // miter, the default
    }
}

// A pen's width, dashes and miter limit are in units of its width; a zero width is one pixel.
void AddStroke(Attributes& attributes, const QPen& pen, double opacity, int decimals) {
    AddPaint(attributes, QStringLiteral("stroke"), pen.color(), opacity);
    const double width = pen.widthF() > 0 ? pen.widthF() : 1;
    if (width != 1)
        attributes.emplace_back(QStringLiteral("stroke-width"), Number(width, decimals));
    if (const QString cap = LineCap(pen.capStyle()); !cap.isEmpty())
        attributes.emplace_back(QStringLiteral("stroke-linecap"), cap);
    if (const QString join = LineJoin(pen.joinStyle()); !join.isEmpty())
        attributes.emplace_back(QStringLiteral("stroke-linejoin"), join);
    else // Qt measures the limit from the joint, SVG across the whole miter
        attributes.emplace_back(QStringLiteral("stroke-miterlimit"),
                                Number(std::max(1.0, 2 * pen.miterLimit()), 3));
    if (pen.style() == Qt::SolidLine)
        return;
    QStringList dashes;
    for (const double dash : pen.dashPattern())
        dashes << Number(dash * width, decimals);
    attributes.emplace_back(QStringLiteral("stroke-dasharray"), dashes.join(QLatin1Char(' ')));
    if (pen.dashOffset() != 0)
        attributes.emplace_back(QStringLiteral("stroke-dashoffset"),
                                Number(pen.dashOffset() * width, decimals));
}

// An unquoted CSS family name is a run of identifiers; any other name is quoted.
QString FamilyName(const QString& family) {
    static const QRegularExpression identifiers(
        QStringLiteral("^-?[A-Za-z_\\x{80}-\\x{FFFF}][A-Za-z0-9_\\-\\x{80}-\\x{FFFF}]*"
                       "( +-?[A-Za-z_\\x{80}-\\x{FFFF}][A-Za-z0-9_\\-\\x{80}-\\x{FFFF}]*)*$"));
    if (identifiers.match(family).hasMatch())
        return family;
    QString quoted = family;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The family the painter found for the font, then the kind of font a viewer lacking it should
// take instead.
QString FontFamilies(const QFont& font) {
    const QString family = QFontInfo(font).family();
    QString generic = QStringLiteral("sans-serif");
    if (font.styleHint() == QFont::Serif)
        generic = QStringLiteral("serif");
    else if (font.styleHint() == QFont::Monospace || font.styleHint() == QFont::TypeWriter ||
             QFontDatabase::isFixedPitch(family))
        generic = QStringLiteral("monospace");
    return FamilyName(family) + QStringLiteral(", ") + generic;
}

// The painter lays the text out at the font's pixel size on this picture's resolution; the
// document sets it in that size, so that the text spans what the painter measured.
void AddFont(Attributes& attributes, const QFont& font, int dotsPerInch) {
    const double size =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dotsPerInch / 72;
    attributes.emplace_back(QStringLiteral("font-family"), FontFamilies(font));
    attributes.emplace_back(QStringLiteral("font-size"), Number(size, 2));
    const int weight = font.weight();
    if (weight == QFont::Bold)
        attributes.emplace_back(QStringLiteral("font-weight"), QStringLiteral("bold"));
    else if (weight != QFont::Normal)
        attributes.emplace_back(QStringLiteral("font-weight"),
                                QString::number(std::clamp((weight + 50) / 100 * 100, 100, 900)));
    if (font.style() == QFont::StyleItalic)
        attributes.emplace_back(QStringLiteral("font-style"), QStringLiteral("italic"));
    else if (font.style() == QFont::StyleOblique)
        attributes.emplace_back(QStringLiteral("font-style"), QStringLiteral("oblique"));
}

// Without it a viewer drops the spaces at the ends and runs of spaces inside, which the
// painter's layout counted.
bool SpacesMatter(const QString& text) {
    return text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')) ||
           text.contains(QStringLiteral("  ")) || text.contains(QLatin1Char('\t'));
}

QString PngDataUri(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QPainterPath PathThrough(const QPointF* points, int count) {
    QPainterPath path;
    if (count == 0)
        return path;
    path.moveTo(points[0]);
    for (int i = 1; i < count; ++i)
        path.lineTo(points[i]);
    return path;
}

QString ClipName(int id) {
    return QStringLiteral("clip") + QString::number(id);
}

QString ClipReference(int id) {
    return QStringLiteral("url(#") + ClipName(id) + QLatin1Char(')');
}

} // namespace

SvgPaintEngine::SvgPaintEngine() : QPaintEngine(Features()) {}

SvgPaintEngine::~SvgPaintEngine() = default;

bool SvgPaintEngine::begin(QPaintDevice* device) {
    painting_.clear();
    xml_ = std::make_unique<QXmlStreamWriter>(&painting_);
    pen_ = QPen();
    brush_ = QBrush();
    transform_ = QTransform();
    opacity_ = 1;
    smoothPictures_ = false;
    clip_ = 0;
    clipEnabled_ = false;
    openClip_ = 0;
    openLook_.reset();
    text_.reset();
    dotsPerInch_ = device->logicalDpiY();
    return true;
}

bool SvgPaintEngine::end() {
    WriteText();
    CloseLookGroup();
    CloseClipGroup();
    xml_.reset();
    body_ += painting_;
    if (!body_.isEmpty() && !body_.endsWith('\n'))
        body_ += '\n';
    painting_.clear();
    return true;
}

void SvgPaintEngine::updateState(const QPaintEngineState& state) {
    WriteText(); // in the clip it was drawn in
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen)
        pen_ = state.pen();
    if (dirty & DirtyBrush)
        brush_ = state.brush();
    if (dirty & DirtyOpacity)
        opacity_ = state.opacity();
    if (dirty & DirtyHints)
        smoothPictures_ = state.renderHints().testFlag(QPainter::SmoothPixmapTransform);
    // A clip comes in the coordinates of the transform that comes with it.
    if (dirty & DirtyTransform)
        transform_ = state.transform();
    if (dirty & DirtyClipEnabled)
        clipEnabled_ = state.isClipEnabled();
    if (dirty & DirtyClipPath)
        SetClip(state.clipPath(), state.clipOperation());
    if (dirty & DirtyClipRegion) {
        QPainterPath path;
        path.addRegion(state.clipRegion());
        SetClip(path, state.clipOperation());
    }
}

void SvgPaintEngine::drawPath(const QPainterPath& path) {
    WriteOutline(path, Filling::Brush);
}

void SvgPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    QPainterPath path = PathThrough(points, count);
    if (mode == PolylineMode) {
        WriteOutline(path, Filling::None);
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    WriteOutline(path, mode == ConvexMode ? Filling::ConvexBrush : Filling::Brush);
}

void SvgPaintEngine::drawLines(const QLineF* lines, int count) {
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
        path.moveTo(lines[i].p1());
        path.lineTo(lines[i].p2());
    }
    WriteOutline(path, Filling::None);
}

void SvgPaintEngine::drawRects(const QRectF* rects, int count) {
    for (int i = 0; i < count; ++i) {
        if (StrokeNeedsPictureCoordinates()) {
            QPainterPath path;
            path.addRect(rects[i]);
            WriteOutline(path, Filling::ConvexBrush);
        } else {
            WritePath(svg::RectangleData(rects[i], svg::CoordinateDecimals(transform_)),
                      Filling::ConvexBrush, Qt::WindingFill);
        }
    }
}

void SvgPaintEngine::drawEllipse(const QRectF& rect) {
    if (StrokeNeedsPictureCoordinates()) {
        QPainterPath path;
        path.addEllipse(rect);
        WriteOutline(path, Filling::ConvexBrush);
    } else {
        WritePath(svg::EllipseData(rect, svg::CoordinateDecimals(transform_)), Filling::ConvexBrush,
                  Qt::WindingFill);
    }
}

// A point is what the pen's cap makes of a line of no length: a disc for a round cap, else a
// square (the painter draws flat caps square here). Writing that shape rather than a line of
// no length makes every viewer draw it.
void SvgPaintEngine::drawPoints(const QPointF* points, int count) {
    if (pen_.style() == Qt::NoPen || count == 0)
        return;
    const QTransform placement = Placement();
    const QTransform mapping = StrokeNeedsPictureCoordinates() ? transform_ : QTransform();
    const int decimals = svg::CoordinateDecimals(placement);
    const double size = pen_.widthF() > 0 ? pen_.widthF() : 1;
    QString data;
    for (int i = 0; i < count; ++i) {
        const QPointF centre = mapping.map(points[i]);
        const QRectF dot(centre - QPointF(size, size) / 2, QSizeF(size, size));
        data += pen_.capStyle() == Qt::RoundCap ? svg::EllipseData(dot, decimals)
                                                : svg::RectangleData(dot, decimals);
    }
    Attributes look;
    AddTransform(look, placement);
    AddPaint(look, QStringLiteral("fill"), pen_.color(), opacity_);
    Enter(look);
    NewLine();
    xml_->writeEmptyElement(QStringLiteral("path"));
    xml_->writeAttribute(QStringLiteral("d"), data);
}

void SvgPaintEngine::drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) {
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}

void SvgPaintEngine::drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                               Qt::ImageConversionFlags) {
    const QImage part = source == QRectF(image.rect()) ? image : image.copy(source.toRect());
    if (part.isNull() || target.isEmpty())
        return;
    Attributes look;
    AddTransform(look, transform_);
    Enter(look);
    const int decimals = svg::CoordinateDecimals(transform_);
    NewLine();
    xml_->writeEmptyElement(QStringLiteral("image"));
    xml_->writeAttribute(QStringLiteral("x"), Number(target.x(), decimals));
    xml_->writeAttribute(QStringLiteral("y"), Number(target.y(), decimals));
    xml_->writeAttribute(QStringLiteral("width"), Number(target.width(), decimals));
    xml_->writeAttribute(QStringLiteral("height"), Number(target.height(), decimals));
    xml_->writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
    if (!smoothPictures_) // the painter's pixels stay squares
        xml_->writeAttribute(QStringLiteral("image-rendering"), QStringLiteral("optimizeSpeed"));
    if (opacity_ < 1)
        xml_->writeAttribute(QStringLiteral("opacity"), Number(opacity_, 3));
    xml_->writeAttribute(QStringLiteral("xlink:href"), PngDataUri(part));
}

// The painter has laid the text out and hands it over a run at a time (a run per script, so
// "C, ммоль/л" comes as two), from the left end of its baseline. A run that goes on where the
// last one ended, in the same look, joins it as a <tspan> of the same <text>: a search finds
// the line whole, and each run still starts where the painter put it.
void SvgPaintEngine::drawTextItem(const QPointF& origin, const QTextItem& item) {
    if (item.text().isEmpty()) { // glyphs without their characters: drawn as outlines
        QPaintEngine::drawTextItem(origin, item);
        return;
    }
    const QString text = svg::XmlText(item.text());
    if (pen_.style() == Qt::NoPen || text.isEmpty())
        return;
    Attributes look;
    AddTransform(look, transform_);
    AddPaint(look, QStringLiteral("fill"), pen_.color(), opacity_);
    AddFont(look, item.font(), dotsPerInch_);
    const bool leftToRight = !(item.renderFlags() & QTextItem::RightToLeft);
    const bool goesOn = text_ && text_->leftToRight && leftToRight && text_->look == look &&
                        std::abs(origin.y() - text_->origin.y()) < 0.005 &&
                        std::abs(origin.x() - text_->end) < 0.005;
    if (!goesOn) {
        WriteText();
        text_ =
            Text{look, origin, origin.x(), {}, leftToRight, svg::CoordinateDecimals(transform_)};
    }
    text_->runs.emplace_back(origin.x(), text);
    text_->end = origin.x() + item.width();
}

void SvgPaintEngine::WriteText() {
    if (!text_)
        return;
    const Text text = *std::exchange(text_, std::nullopt);
    Enter(text.look);
    NewLine();
    xml_->writeStartElement(QStringLiteral("text"));
    xml_->writeAttribute(QStringLiteral("x"), Number(text.origin.x(), text.decimals));
    xml_->writeAttribute(QStringLiteral("y"), Number(text.origin.y(), text.decimals));
    QString whole;
    for (const auto& run : text.runs)
        whole += run.second;
    if (SpacesMatter(whole))
        xml_->writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    xml_->writeCharacters(text.runs.front().second);
    for (std::size_t i = 1; i < text.runs.size(); ++i) {
        xml_->writeStartElement(QStringLiteral("tspan"));
        xml_->writeAttribute(QStringLiteral("x"), Number(text.runs[i].first, text.decimals));
        xml_->writeCharacters(text.runs[i].second);
        xml_->writeEndElement();
    }
    xml_->writeEndElement();
}

// A cosmetic pen keeps its width in pixels whatever the transform. Only a translation leaves
// that width alone; under any other transform the outline is written in the picture's
// coordinates, where the pen's width is its own.
bool SvgPaintEngine::StrokeNeedsPictureCoordinates() const {
    return pen_.style() != Qt::NoPen && pen_.isCosmetic() &&
           transform_.type() > QTransform::TxTranslate;
}

QTransform SvgPaintEngine::Placement() const {
    return StrokeNeedsPictureCoordinates() ? QTransform() : transform_;
}

bool SvgPaintEngine::Invisible(Filling filling) const {
    return pen_.style() == Qt::NoPen && (filling == Filling::None || brush_.style() == Qt::NoBrush);
}

void SvgPaintEngine::WriteOutline(const QPainterPath& outline, Filling filling) {
    if (outline.isEmpty())
        return;
    const QPainterPath placed = StrokeNeedsPictureCoordinates() ? transform_.map(outline) : outline;
    WritePath(svg::PathData(placed, svg::CoordinateDecimals(Placement())), filling,
              outline.fillRule());
}

void SvgPaintEngine::WritePath(const QString& data, Filling filling, Qt::FillRule rule) {
    if (Invisible(filling) || data.isEmpty())
        return;
    const bool filled = filling != Filling::None && brush_.style() != Qt::NoBrush;
    Attributes look;
    AddTransform(look, Placement());
    if (filled)
        AddPaint(look, QStringLiteral("fill"), brush_.color(), opacity_);
    else
        look.emplace_back(QStringLiteral("fill"), QStringLiteral("none"));
    if (pen_.style() != Qt::NoPen)
        AddStroke(look, pen_, opacity_, svg::CoordinateDecimals(Placement()));
    Enter(look);
    NewLine();
    xml_->writeEmptyElement(QStringLiteral("path"));
    xml_->writeAttribute(QStringLiteral("d"), data);
    if (filled && filling == Filling::Brush && rule == Qt::OddEvenFill)
        xml_->writeAttribute(QStringLiteral("fill-rule"), QStringLiteral("evenodd"));
}

// Clips are kept in the picture's coordinates, so that one clip serves every transform; a
// clip like one already written is that one.
void SvgPaintEngine::SetClip(const QPainterPath& path, Qt::ClipOperation operation) {
    if (operation == Qt::NoClip) {
        clip_ = 0;
        return;
    }
    const Clip clip{transform_.map(path), operation == Qt::IntersectClip ? clip_ : 0, false};
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].parent == clip.parent && clips_[i].path == clip.path) {
            clip_ = int(i) + 1;
            return;
        }
    }
    clips_.push_back(clip);
    clip_ = int(clips_.size());
}

void SvgPaintEngine::WriteClip(int id) {
    Clip& clip = clips_[std::size_t(id) - 1];
    if (clip.written)
        return;
    if (clip.parent != 0)
        WriteClip(clip.parent);
    NewLine();
    xml_->writeStartElement(QStringLiteral("defs"));
    xml_->writeStartElement(QStringLiteral("clipPath"));
    xml_->writeAttribute(QStringLiteral("id"), ClipName(id));
    if (clip.parent != 0)
        xml_->writeAttribute(QStringLiteral("clip-path"), ClipReference(clip.parent));
    xml_->writeEmptyElement(QStringLiteral("path"));
    xml_->writeAttribute(QStringLiteral("d"), svg::PathData(clip.path, 2));
    if (clip.path.fillRule() == Qt::OddEvenFill)
        xml_->writeAttribute(QStringLiteral("clip-rule"), QStringLiteral("evenodd"));
    xml_->writeEndElement();
    xml_->writeEndElement();
    clip.written = true;
}

void SvgPaintEngine::Enter(const Attributes& look) {
    WriteText();
    const int clip = clipEnabled_ ? clip_ : 0;
    if (clip != openClip_) {
        CloseLookGroup();
        CloseClipGroup();
        if (clip != 0) {
            WriteClip(clip);
            NewLine();
            xml_->writeStartElement(QStringLiteral("g"));
            xml_->writeAttribute(QStringLiteral("clip-path"), ClipReference(clip));
        }
        openClip_ = clip;
    }
    if (openLook_ == look)
        return;
    CloseLookGroup();
    NewLine();
    xml_->writeStartElement(QStringLiteral("g"));
    for (const auto& [name, value] : look)
        xml_->writeAttribute(name, value);
    openLook_ = look;
}

void SvgPaintEngine::CloseLookGroup() {
    if (openLook_) {
        NewLine();
        xml_->writeEndElement();
        openLook_.reset();
    }
}

void SvgPaintEngine::CloseClipGroup() {
    if (openClip_ != 0) {
        NewLine();
        xml_->writeEndElement();
        openClip_ = 0;
    }
}

// Each element on a line of its own, for a reader of the file; never inside a <text>, where a
// line break would be part of the text.
void SvgPaintEngine::NewLine() {
    xml_->writeCharacters(QStringLiteral("\n"));
}

} // namespace sorbix
