#pragma once

#include <QSize>
#include <QSizeF>
#include <cmath>

namespace sorbix {

// The size of a picture on paper and the resolution a painter draws it at: the painter's unit
// is a pixel of that resolution, and fonts given in points take their size from it.
struct PictureSize {
    // A journal column's width.
    static constexpr QSizeF JournalColumn{80.0, 60.0};
    static constexpr int ScreenDotsPerInch = 96;

    QSizeF millimetres = JournalColumn;
    int dotsPerInch = ScreenDotsPerInch;

    // The paper size that holds exactly `pixels` at the resolution.
    static PictureSize FromPixels(QSize pixels, int dotsPerInch) {
        return {QSizeF(pixels) * MillimetresPerInch / dotsPerInch, dotsPerInch};
    }

    // The whole pixels nearest to the paper size at the resolution.
    QSize Pixels() const {
        const QSizeF exact = millimetres * dotsPerInch / MillimetresPerInch;
        return {int(std::lround(exact.width())), int(std::lround(exact.height()))};
    }

    static constexpr double MillimetresPerInch = 25.4;
};

} // namespace sorbix
