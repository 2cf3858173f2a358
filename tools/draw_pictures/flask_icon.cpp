#include "drawings.h"
#include "sixteen_colours.h"

#include <cmath>

namespace {

constexpr int IconSize = 32;

// The flask is symmetric about the line between columns 15 and 16. Coordinates are those of
// pixel centres.
constexpr double AxisX = 16.0;
constexpr double BodyCentreY = 20.5;
constexpr double BodyRadius = 10.8;
constexpr int NeckLeft = 13, NeckRight = 18, NeckTop = 3;
constexpr int LipLeft = 11, LipRight = 20, LipTop = 1, LipBottom = 2;
constexpr int LiquidSurfaceRow = 18;

double DistanceFromBodyCentre(int x, int y) {
    return std::hypot(x + 0.5 - AxisX, y + 0.5 - BodyCentreY);
}

bool InBody(int x, int y) {
    return DistanceFromBodyCentre(x, y) <= BodyRadius;
}

bool InFlask(int x, int y) {
    if (x < 0 || y < 0 || x >= IconSize || y >= IconSize)
        return false;
    const bool inNeck = x >= NeckLeft && x <= NeckRight && y >= NeckTop;
    const bool inLip = x >= LipLeft && x <= LipRight && y >= LipTop && y <= LipBottom;
    return InBody(x, y) || inNeck || inLip;
}

bool OnOutline(int x, int y) {
    return !InFlask(x - 1, y) || !InFlask(x + 1, y) || !InFlask(x, y - 1) || !InFlask(x, y + 1);
}

// Light falls from the upper left: the liquid is lit along its left rim and darkens towards
// the lower right, which is what makes the body read as a sphere at this size.
QColor LiquidColour(int x, int y) {
    const double dx = x + 0.5 - AxisX, dy = y + 0.5 - BodyCentreY;
    const double rim = DistanceFromBodyCentre(x, y);
    if (y == LiquidSurfaceRow)
        return palette::Aqua;
    if (dx < -3 && dy > 0 && dy < 6 && rim > BodyRadius - 3.2 && rim <= BodyRadius - 2.2)
        return palette::Aqua;
    if (dx + dy > 9.5)
        return palette::Navy;
    return palette::Blue;
}

// The glass is in shadow along its right-hand rim.
QColor GlassColour(int x, int y) {
    const bool shadedNeck = x == NeckRight - 1 && !InBody(x, y);
    const bool shadedBody = x + 0.5 > AxisX && DistanceFromBodyCentre(x, y) > BodyRadius - 2.5;
    return shadedNeck || shadedBody ? palette::Silver : palette::White;
}

// A few bubbles rising through the liquid.
bool IsBubble(int x, int y) {
    return (x == 14 && y == 22) || (x == 17 && y == 25) || (x == 12 && y == 27) ||
           (x == 15 && y == 20);
}

QColor FlaskPixel(int x, int y) {
    if (OnOutline(x, y))
        return palette::Black;
    if (y >= LiquidSurfaceRow && InBody(x, y))
        return IsBubble(x, y) ? palette::White : LiquidColour(x, y);
    return GlassColour(x, y);
}

} // namespace

QImage DrawFlaskIcon() {
    QImage icon = BlankCanvas(IconSize, IconSize, Qt::transparent);
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x)
            if (InFlask(x, y))
                icon.setPixelColor(x, y, FlaskPixel(x, y));
    return icon;
}
