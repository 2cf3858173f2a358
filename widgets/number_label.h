#pragma once

#include <QLabel>

class QFontMetricsF;

namespace sorbix {

// What a number shows in a room too narrow for all of it. The digits after the point go
// first, from the last, and "…" marks the cut ("552542685.9…", or "552542685.…" once they are
// all gone); an exponent stays whole ("-1.7…E+308"). Where even the digits before the point do
// not fit, as many of them as fit are shown before the "…", and the number is marked as cut
// there, since it then no longer shows its magnitude.
struct ShownNumber {
    QString text;
    bool leadingDigitsCut = false;
};
ShownNumber NumberInRoom(const QString& number, const QFontMetricsF& metrics, qreal room);

// A label for a number in a box of fixed width, such as a cell of the result grid. A number
// too wide for the label is shown as NumberInRoom gives it, in a warning colour where its
// leading digits are cut; text() stays the whole number, and so do the label's accessible name
// and the tooltip it then shows.
class NumberLabel final : public QLabel {
    Q_OBJECT
public:
    explicit NumberLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    ShownNumber Shown() const;

    // The colour of a number whose leading digits are cut.
    static const QColor WarningColour;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sorbix
