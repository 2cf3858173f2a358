/*
 * Formats the values that SVG attributes carry. It turns numbers into fixed text with trimmed
 * decimals, chooses the decimals a transform calls for, and writes path data for painter paths,
 * ellipses and rectangles. It also builds transform values and strips characters that XML cannot
 * hold. Path data passes through PathDataWriter, which leaves out repeated command letters.
 */
#include "svg_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace sorbix::svg {
namespace {

// Room for any finite double in fixed notation (309 digits before the point) and its decimals.
using NumberBuffer = std::array<char, 340>;

// Trims trailing zeros and then a bare point: "1.500" becomes "1.5" and "2.000" becomes "2". The
// exponent check keeps "1.5e+10" from losing its final zero. "-0" is written "0", so -0.001 at 2
// decimals ends as "0".
QString TrimmedNumber(const NumberBuffer& buffer, const char* end) {
    QString text = QString::fromLatin1(buffer.data(), end - buffer.data());
    if (text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Matrix entries keep their significant digits, however small the scale.
QString Significant(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    NumberBuffer buffer;
    // Seven significant digits keep a tiny matrix entry such as a 0.0001 scale, which fixed
    // decimals would round to 0.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, 7);
    return TrimmedNumber(buffer, result.ptr);
}

// Path data: a command letter only where the command changes, as SVG allows.
class PathDataWriter {
public:
    explicit PathDataWriter(int decimals) : decimals_(decimals) {}

    void Add(char command, std::initializer_list<QPointF> points) {
        // M always gets its letter, since numbers after an M without one would be read as
        // line-tos. A repeated L or C is written with only a space.
        if (command != previous_ || command == 'M')
            data_ += QLatin1Char(command);
        else
            data_ += QLatin1Char(' ');
        previous_ = command;
        bool first = true;
        for (const QPointF& point : points) {
            if (!first)
                data_ += QLatin1Char(' ');
            first = false;
            data_ += Number(point.x(), decimals_) + QLatin1Char(' ') + Number(point.y(), decimals_);
        }
    }

    // H and V always carry their letter.
    void Add(char command, double value) {
        data_ += QLatin1Char(command) + Number(value, decimals_);
        previous_ = command;
    }

    void Close() {
        data_ += QLatin1Char('Z');
        previous_ = 'Z';
    }

    QString Data() const { return data_; }

private:
    int decimals_;
    char previous_ = 0;
    QString data_;
};

QPointF PointOf(const QPainterPath::Element& element) {
    return {element.x, element.y};
}

// The index one past the subpath that begins at `start`.
int SubpathEnd(const QPainterPath& path, int start) {
    int end = start + 1;
    while (end < path.elementCount() && !path.elementAt(end).isMoveTo())
        ++end;
    return end;
}

void AddSubpath(PathDataWriter& writer, const QPainterPath& path, int start, int end) {
    const QPointF origin = PointOf(path.elementAt(start));
    // A lone segment back to its start is a dot, not a closed figure.
    const bool closed = end - start >= 3 && PointOf(path.elementAt(end - 1)) == origin;
    writer.Add('M', {origin});
    for (int i = start + 1; i < end; ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        if (element.isLineTo()) {
            if (!(closed && i == end - 1))
                writer.Add('L', {PointOf(element)});
        } else if (element.isCurveTo() && i + 2 < end) {
            writer.Add('C', {PointOf(element), PointOf(path.elementAt(i + 1)),
                             PointOf(path.elementAt(i + 2))});
            i += 2;
        }
    }
    if (closed)
        writer.Close();
}

bool XmlAllows(char16_t c) {
    // Below 0x20, XML 1.0 allows only tab, newline and carriage return, and it excludes U+FFFE and
    // U+FFFF. Surrogates are handled by the caller.
    return c >= 0x20 ? c != 0xFFFE && c != 0xFFFF : c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

QString Number(double value, int decimals) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    NumberBuffer buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return TrimmedNumber(buffer, result.ptr);
}

// Decimals follow the larger axis scale, since a coordinate is magnified by it. Scale 1 gives 2,
// scale 10 gives 3, and scale 0.5 gives ceil(-0.30) = 0, plus 2, so 2. The 1e-9 keeps an exact
// power of ten such as 100 at log 2, giving 4. The result is clamped to 0 through 12.
int CoordinateDecimals(const QTransform& transform) {
    const double scale = std::max(std::hypot(transform.m11(), transform.m12()),
                                  std::hypot(transform.m21(), transform.m22()));
    if (!std::isfinite(scale) || scale <= 0)
        return 2;
    return std::clamp(2 + int(std::ceil(std::log10(scale) - 1e-9)), 0, 12);
}

QString PathData(const QPainterPath& path, int decimals) {
    PathDataWriter writer(decimals);
    for (int start = 0; start < path.elementCount();) {
        const int end = SubpathEnd(path, start);
        AddSubpath(writer, path, start, end);
        start = end;
    }
    return writer.Data();
}

// Two half arcs run from the right middle point to the left middle point and back, with the
// large-arc flag 1 and sweep 0. A single arc that ends where it starts would draw nothing.
QString EllipseData(const QRectF& rect, int decimals) {
    const QString radii = Number(rect.width() / 2, decimals) + QLatin1Char(' ') +
                          Number(rect.height() / 2, decimals) + QStringLiteral(" 0 1 0 ");
    const QString y = QLatin1Char(' ') + Number(rect.center().y(), decimals);
    const QString right = Number(rect.right(), decimals) + y;
    return QLatin1Char('M') + right + QLatin1Char('A') + radii + Number(rect.left(), decimals) + y +
           QLatin1Char('A') + radii + right + QLatin1Char('Z');
}

// QRectF(0,0,10,5) gives "M0 0H10V5H0Z".
QString RectangleData(const QRectF& rect, int decimals) {
    PathDataWriter writer(decimals);
    writer.Add('M', {rect.topLeft()});
    writer.Add('H', rect.right());
    writer.Add('V', rect.bottom());
    writer.Add('H', rect.left());
    writer.Close();
    return writer.Data();
}

// Only the offset is rounded, to 2 decimals. The matrix entries keep their significant digits
// through Significant.
QString TransformValue(const QTransform& transform) {
    const QString offset = Number(transform.dx(), 2) + QLatin1Char(' ') + Number(transform.dy(), 2);
    switch (transform.type()) {
    case QTransform::TxNone:
        return {};
    case QTransform::TxTranslate:
        return QStringLiteral("translate(") + offset + QLatin1Char(')');
    default:
        return QStringLiteral("matrix(") + Significant(transform.m11()) + QLatin1Char(' ') +
               Significant(transform.m12()) + QLatin1Char(' ') + Significant(transform.m21()) +
               QLatin1Char(' ') + Significant(transform.m22()) + QLatin1Char(' ') + offset +
               QLatin1Char(')');
    }
}

QString XmlText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid surrogate pair is kept whole. A lone surrogate is dropped, since XML cannot
        // carry it.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept += c;
            kept += text.at(++i);
        } else if (!c.isSurrogate() && XmlAllows(c.unicode())) {
            kept += c;
        }
    }
    return kept;
}

} // namespace sorbix::svg
