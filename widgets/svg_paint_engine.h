#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QString>
#include <QTransform>
#include <QXmlStreamWriter>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace sorbix {

// Writes what a painter draws as the elements of an SVG document: every shape as a <path>, text
// as <text> in its font, pictures as embedded PNG. Drawings of one look share a group that
// carries the pen, the brush and the transform, and a clip is a <clipPath> the group refers
// to. What it does not draw itself (gradients, patterns, pens with a brush, composition modes)
// the painter draws for it into a picture of the area, which it then embeds. The elements of
// every painting since the engine was made add up to the document's body.
class SvgPaintEngine final : public QPaintEngine {
public:
    SvgPaintEngine();
    ~SvgPaintEngine() override;

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPoints;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;
    Type type() const override { return QPaintEngine::SVG; }

    // The elements of the paintings that have ended.
    QByteArray Body() const { return body_; }

    using Attributes = std::vector<std::pair<QString, QString>>;

private:
    enum class Filling { None, Brush, ConvexBrush };

    // A clip in the picture's coordinates, inside its parent's where it has one (ids count
    // from 1, 0 being none).
    struct Clip {
        QPainterPath path;
        int parent;
        bool written;
    };

    // A line of text waiting for its next run, which may go on with it: the runs with where
    // each begins, and where the last one ends.
    struct Text {
        Attributes look;
        QPointF origin;
        double end;
        std::vector<std::pair<double, QString>> runs;
        bool leftToRight;
        int decimals;
    };

    bool StrokeNeedsPictureCoordinates() const;
    QTransform Placement() const;
    bool Invisible(Filling filling) const;
    void WriteOutline(const QPainterPath& outline, Filling filling);
    void WritePath(const QString& data, Filling filling, Qt::FillRule rule);
    void WriteText();

    void SetClip(const QPainterPath& path, Qt::ClipOperation operation);
    void WriteClip(int id);
    // Opens the groups that give the next element its clip and its look.
    void Enter(const Attributes& look);
    void CloseLookGroup();
    void CloseClipGroup();
    void NewLine();

    QByteArray body_;
    QByteArray painting_;
    std::unique_ptr<QXmlStreamWriter> xml_;

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    double opacity_ = 1;
    bool smoothPictures_ = false;
    int dotsPerInch_ = 96;
    std::vector<Clip> clips_;
    int clip_ = 0;
    bool clipEnabled_ = false;

    int openClip_ = 0;
    std::optional<Attributes> openLook_;
    std::optional<Text> text_;
};

} // namespace sorbix
