#pragma once

#include <QLabel>
#include <utility>

namespace sorbix {

// The number written around `position` in `text`, sign, digits, point and exponent: its start
// and length; a length of 0 where no number is there.
std::pair<int, int> NumberAround(const QString& text, int position);

// A label whose text the mouse can select, where a double click selects a whole number rather
// than the word the platform finds, which stops at the point or the sign.
class NumberSelectingLabel : public QLabel {
    Q_OBJECT
public:
    explicit NumberSelectingLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace sorbix
