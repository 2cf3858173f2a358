#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

// How values are spelt in an SVG document. Numbers have a point before the decimals whatever the
// user's locale, no more decimals than the picture needs and no trailing zeros, so that the
// files stay small and read alike everywhere.
namespace sorbix::svg {

// At most `decimals` decimals, rounded; a value that rounds to zero is "0", never "-0".
QString Number(double value, int decimals);

// The decimals that keep a coordinate drawn under `transform` within a hundredth of a pixel.
int CoordinateDecimals(const QTransform& transform);

// Path data (the "d" attribute) of a painter path. A subpath that ends where it began is closed
// with "Z", so that it is joined there as the painter's stroker joins it.
QString PathData(const QPainterPath& path, int decimals);

// The ellipse inscribed in the rectangle as two arcs, starting at its right end and running
// through its top first, as a painter path's ellipse does.
QString EllipseData(const QRectF& rect, int decimals);

// The rectangle from its top-left corner, right, down and back, as a painter path's
// rectangle runs.
QString RectangleData(const QRectF& rect, int decimals);

// The "transform" attribute's value; empty for the identity. Translations are spelt as such.
QString TransformValue(const QTransform& transform);

// The text without the characters XML cannot hold (control characters but tab and line breaks,
// unpaired surrogates, U+FFFE and U+FFFF), which would make the whole document unreadable.
QString XmlText(const QString& text);

} // namespace sorbix::svg
