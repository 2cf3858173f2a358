#pragma once

#include <QPoint>
#include <QRect>
#include <cstdint>
#include <optional>
#include <vector>

namespace sorbix {

// A rectangle given by two opposite corners in the order the drawing calls name them. Once
// normalised its pixels are the columns left..right-1 and the rows top..bottom-1: the right
// and bottom edges are outside, as the drawing calls of the original platform have them.
// The edges are 64-bit so that a corner plus a size never overflows.
struct CanvasRect {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;

    static CanvasRect FromCorners(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                  std::int64_t y2);
};

// The pixels of a drawing surface: columns 0..width-1, rows 0..height-1.
struct PixelArea {
    int width;
    int height;
};

// The pixels first..last of row y, both included.
struct PixelRun {
    int y;
    int first;
    int last;
};

// The part of a normalised rectangle that lies on the surface, in Qt's terms; nothing when
// none of it does.
std::optional<QRect> VisiblePart(const CanvasRect& rect, PixelArea area);

// The pixels a one-pixel pen lights on the line from `from` to `to`, in order from the start:
// the start pixel is lit and the end pixel is not, so that a polyline lights every joint once
// and a line to the pen's own position lights nothing. A pixel lies on the line when it is
// the nearest to the line along the axis the line runs less along; a pixel exactly halfway
// goes to the smaller coordinate, so the pixels in between do not depend on the direction.
// Only the pixels on the surface are returned, and the work does not grow with the part of a
// long line that lies off it.
std::vector<QPoint> LinePixels(QPoint from, QPoint to, PixelArea area);

// A closed figure drawn with a one-pixel pen and filled with a brush: the outline is every
// pixel of the figure with a side-neighbour outside it, the inside is the rest. Both are cut
// to the surface.
struct FigureRuns {
    std::vector<PixelRun> outline;
    std::vector<PixelRun> inside;
};

// The rectangle's pixels: a frame along its four edges around the inside.
FigureRuns RectangleRuns(const CanvasRect& rect, PixelArea area);

// The ellipse inscribed in the rectangle: the pixels whose centres lie inside it or on it.
// A 4 × 4 rectangle gives the small ring the graph draws its points with.
FigureRuns EllipseRuns(const CanvasRect& rect, PixelArea area);

} // namespace sorbix
