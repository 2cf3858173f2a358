/*
 * Makes a paint device whose painter draws through the SvgPaintEngine it owns, and wraps what that
 * engine has written into a whole SVG document. The root is sized in millimetres, while its
 * viewBox is in the device's pixels, so the painter's pixel coordinates stretch over the paper
 * size. Painting has to end before Document is called, because the engine's body only gains a
 * painting when that painting ends.
 */
#include "svg_picture.h"

#include "svg_paint_engine.h"
#include "svg_values.h"

#include <QXmlStreamWriter>
#include <climits>
#include <cmath>

namespace sorbix {

SvgPicture::SvgPicture(PictureSize size)
    : size_(size), pixels_(size.Pixels()), engine_(std::make_unique<SvgPaintEngine>()) {}

SvgPicture::~SvgPicture() = default;

QPaintEngine* SvgPicture::paintEngine() const {
    return engine_.get();
}

QByteArray SvgPicture::Document() const {
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(0);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("svg"));
    xml.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("xlink"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    xml.writeAttribute(QStringLiteral("width"), svg::Number(size_.millimetres.width(), 3) + "mm");
    xml.writeAttribute(QStringLiteral("height"), svg::Number(size_.millimetres.height(), 3) + "mm");
    // The viewBox spans the same pixel count that metric reports as the width and height, so
    // painted coordinates map straight onto it.
    xml.writeAttribute(QStringLiteral("viewBox"),
                       QStringLiteral("0 0 %1 %2").arg(pixels_.width()).arg(pixels_.height()));
    if (!title_.isEmpty())
        xml.writeTextElement(QStringLiteral("title"), svg::XmlText(title_));
    if (!description_.isEmpty())
        xml.writeTextElement(QStringLiteral("desc"), svg::XmlText(description_));
    // Writing no characters makes the writer close the start tag with ">", so that the engine's
    // raw bytes can follow as the root's content.
    xml.writeCharacters(QString()); // ends the start tag
    document += engine_->Body();
    // The writer never had the root ended, so the closing tag is added by hand after the body.
    document += "</svg>\n";
    return document;
}

int SvgPicture::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return pixels_.width();
    case PdmHeight:
        return pixels_.height();
    case PdmWidthMM:
        return int(std::lround(size_.millimetres.width()));
    case PdmHeightMM:
        return int(std::lround(size_.millimetres.height()));
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // The engine reads the logical resolution to size fonts given in points, so every
        // resolution reports the same value.
        return size_.dotsPerInch;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace sorbix
