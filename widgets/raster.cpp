#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace sorbix {
namespace {

// A line's coordinate along one axis: its start, how far the line goes, and how many pixels
// the surface has along that axis.
struct AxisSpan {
    std::int64_t start;
    std::int64_t delta;
    std::int64_t limit;
};

// Products of a coordinate difference and a step count need up to 65 bits.
using Wide = __int128;

Wide FloorDivide(Wide numerator, Wide denominator) {
    const Wide quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// The integer nearest to numerator / denominator (denominator > 0), a half going down.
std::int64_t NearestHalfDown(Wide numerator, Wide denominator) {
    // ceil((2n - d) / 2d)
    return static_cast<std::int64_t>(-FloorDivide(denominator - 2 * numerator, 2 * denominator));
}

// The first i in [low, high) for which `holds` is true, or high; `holds` must turn from false
// to true at most once along the range.
template <typename Predicate>
std::int64_t FirstWhere(std::int64_t low, std::int64_t high, Predicate holds) {
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (holds(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The steps i in [0, steps) whose coordinate start + i·sign(delta) lies on the surface.
std::pair<std::int64_t, std::int64_t> StepsOnSurface(const AxisSpan& axis, std::int64_t steps) {
    const std::int64_t last = axis.limit - 1;
    if (axis.delta > 0)
        return {std::max<std::int64_t>(0, -axis.start), std::min(steps - 1, last - axis.start)};
    return {std::max<std::int64_t>(0, axis.start - last), std::min(steps - 1, axis.start)};
}

// An interval of columns; empty when first > last.
struct Span {
    std::int64_t first;
    std::int64_t last;
    bool Empty() const { return first > last; }
};
constexpr Span NoSpan{1, 0};

void AddRun(std::vector<PixelRun>& runs, std::int64_t y, Span span, PixelArea area) {
    const std::int64_t first = std::max<std::int64_t>(span.first, 0);
    const std::int64_t last = std::min<std::int64_t>(span.last, area.width - 1);
    if (first <= last)
        runs.push_back({static_cast<int>(y), static_cast<int>(first), static_cast<int>(last)});
}

// One row of a figure, given its span and those of the rows above and below it: inside are
// the pixels whose four side-neighbours all belong to the figure, the rest is outline.
void AddRow(FigureRuns& runs, std::int64_t y, Span above, Span row, Span below, PixelArea area) {
    if (row.Empty())
        return;
    Span inside = NoSpan;
    if (!above.Empty() && !below.Empty())
        inside = {std::max({row.first + 1, above.first, below.first}),
                  std::min({row.last - 1, above.last, below.last})};
    if (inside.Empty()) {
        AddRun(runs.outline, y, row, area);
        return;
    }
    AddRun(runs.outline, y, {row.first, inside.first - 1}, area);
    AddRun(runs.inside, y, inside, area);
    AddRun(runs.outline, y, {inside.last + 1, row.last}, area);
}

// The runs of a figure described row by row: rowSpan(y) is the figure's span on row y, empty
// outside its rows. Only the rows on the surface are visited, and each row's span is worked
// out once.
template <typename RowSpan>
FigureRuns FigureByRows(const CanvasRect& rect, PixelArea area, RowSpan rowSpan) {
    FigureRuns runs;
    const std::int64_t firstRow = std::max<std::int64_t>(rect.top, 0);
    const std::int64_t endRow = std::min<std::int64_t>(rect.bottom, area.height);
    Span above = rowSpan(firstRow - 1);
    Span row = rowSpan(firstRow);
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        const Span below = rowSpan(y + 1);
        AddRow(runs, y, above, row, below, area);
        above = row;
        row = below;
    }
    return runs;
}

bool HasNoPixels(const CanvasRect& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

} // namespace

CanvasRect CanvasRect::FromCorners(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                   std::int64_t y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

std::optional<QRect> VisiblePart(const CanvasRect& rect, PixelArea area) {
    const CanvasRect visible{std::max<std::int64_t>(rect.left, 0),
                             std::max<std::int64_t>(rect.top, 0),
                             std::min<std::int64_t>(rect.right, area.width),
                             std::min<std::int64_t>(rect.bottom, area.height)};
    if (HasNoPixels(visible))
        return std::nullopt;
    return QRect(static_cast<int>(visible.left), static_cast<int>(visible.top),
                 static_cast<int>(visible.right - visible.left),
                 static_cast<int>(visible.bottom - visible.top));
}

std::vector<QPoint> LinePixels(QPoint from, QPoint to, PixelArea area) {
    const AxisSpan xAxis{from.x(), std::int64_t{to.x()} - from.x(), area.width};
    const AxisSpan yAxis{from.y(), std::int64_t{to.y()} - from.y(), area.height};
    const bool alongX = std::llabs(xAxis.delta) >= std::llabs(yAxis.delta);
    const AxisSpan& major = alongX ? xAxis : yAxis;
    const AxisSpan& minor = alongX ? yAxis : xAxis;
    const std::int64_t steps = std::llabs(major.delta);
    if (steps == 0 || area.width <= 0 || area.height <= 0)
        return {};

    const auto minorAt = [&](std::int64_t i) {
        return minor.start + NearestHalfDown(Wide{minor.delta} * i, steps);
    };
    const auto [lowest, highest] = StepsOnSurface(major, steps);
    if (lowest > highest)
        return {};
    // The minor coordinate moves one way only, so the steps that keep it on the surface are
    // one interval, found by halving.
    std::int64_t begin = lowest;
    std::int64_t end = highest + 1;
    if (minor.delta >= 0) {
        begin = FirstWhere(begin, end, [&](std::int64_t i) { return minorAt(i) >= 0; });
        end = FirstWhere(begin, end, [&](std::int64_t i) { return minorAt(i) >= minor.limit; });
    } else {
        begin = FirstWhere(begin, end, [&](std::int64_t i) { return minorAt(i) < minor.limit; });
        end = FirstWhere(begin, end, [&](std::int64_t i) { return minorAt(i) < 0; });
    }

    std::vector<QPoint> pixels;
    pixels.reserve(static_cast<std::size_t>(end - begin));
    const std::int64_t direction = major.delta > 0 ? 1 : -1;
    for (std::int64_t i = begin; i < end; ++i) {
        const int along = static_cast<int>(major.start + direction * i);
        const int across = static_cast<int>(minorAt(i));
        pixels.push_back(alongX ? QPoint(along, across) : QPoint(across, along));
    }
    return pixels;
}

FigureRuns RectangleRuns(const CanvasRect& rect, PixelArea area) {
    if (HasNoPixels(rect))
        return {};
    return FigureByRows(rect, area, [&rect](std::int64_t y) {
        return (y >= rect.top && y < rect.bottom) ? Span{rect.left, rect.right - 1} : NoSpan;
    });
}

FigureRuns EllipseRuns(const CanvasRect& rect, PixelArea area) {
    if (HasNoPixels(rect))
        return {};
    // In doubled coordinates, so that pixel centres and the centre of the ellipse are whole
    // numbers: a pixel x lies on row y's span when |2x + 1 - (left + right)| does not exceed
    // the half-width of the ellipse at that row's centre line. Both the row's half-width and
    // the test are symmetric, so the figure is symmetric about both of its axes.
    const long double width = static_cast<long double>(rect.right - rect.left);
    const long double height = static_cast<long double>(rect.bottom - rect.top);
    const long double sum = static_cast<long double>(rect.left + rect.right);
    return FigureByRows(rect, area, [&](std::int64_t y) {
        if (y < rect.top || y >= rect.bottom)
            return NoSpan;
        const long double across = static_cast<long double>(2 * y + 1 - (rect.top + rect.bottom));
        const long double halfWidth = width * std::sqrt(1 - (across / height) * (across / height));
        return Span{static_cast<std::int64_t>(std::ceil((sum - halfWidth - 1) / 2)),
                    static_cast<std::int64_t>(std::floor((sum + halfWidth - 1) / 2))};
    });
}

} // namespace sorbix
