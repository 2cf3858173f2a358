/*
 * Turns a drawing into an indexed bitmap of the sixteen colours plus one transparent entry, and
 * makes the 32-bit canvases drawings start from. ToSixteenColours builds the colour table, then
 * looks each pixel up through IndexOf, which throws on any colour outside it.
 */
#include "sixteen_colours.h"

#include <QVector>
#include <stdexcept>
#include <string>

namespace {

QVector<QRgb> SixteenColoursAndTransparent() {
    QVector<QRgb> table = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
    };
    // The transparent entry goes last, at index 16, after the sixteen opaque ones.
    table.append(qRgba(0, 0, 0, 0));
    return table;
}

int IndexOf(const QVector<QRgb>& table, QRgb pixel) {
    // Any fully transparent pixel maps to that last entry, whatever its RGB; a partly transparent
    // one throws.
    if (qAlpha(pixel) == 0)
        return static_cast<int>(table.size()) - 1;
    const int index = static_cast<int>(table.indexOf(pixel));
    if (qAlpha(pixel) != 255 || index < 0)
        throw std::runtime_error("a pixel outside the sixteen colours: #" + std::to_string(pixel));
    return index;
}

} // namespace

QImage BlankCanvas(int width, int height, const QColor& background) {
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(background);
    return canvas;
}

QImage ToSixteenColours(const QImage& drawing) {
    // Converted first so that pixel() gives unpremultiplied ARGB values that can compare equal to
    // the table's entries.
    const QImage source = drawing.convertToFormat(QImage::Format_ARGB32);
    const QVector<QRgb> table = SixteenColoursAndTransparent();
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            indexed.setPixel(x, y, static_cast<uint>(IndexOf(table, source.pixel(x, y))));
    return indexed;
}
