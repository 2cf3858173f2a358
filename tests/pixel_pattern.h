#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

namespace sorbix::testing {

// One letter per colour the graph uses, so that a piece of a picture reads as text.
inline QChar ColorLetter(QRgb pixel) {
    switch (pixel & 0xffffff) {
    case 0xffffff:
        return '.';
    case 0x000000:
        return '#';
    case 0xff0000:
        return 'r';
    case 0x0000ff:
        return 'b';
    case 0x008000:
        return 'g';
    default:
        return '?';
    }
}

// The pixels of a region, a row of letters per line of the list.
inline QStringList PixelPattern(const QImage& image, const QRect& region) {
    QStringList rows;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        QString row;
        for (int x = region.left(); x <= region.right(); ++x)
            row += ColorLetter(image.pixel(x, y));
        rows << row;
    }
    return rows;
}

inline int CountPixels(const QImage& image, QRgb color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (color & 0xffffff);
    return count;
}

} // namespace sorbix::testing
