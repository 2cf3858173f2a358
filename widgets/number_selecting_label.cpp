/*
 * Lets a double click select a whole number in a label's text: after QLabel selects the word,
 * NumberAround finds the number that covers the selection's start, and the selection is widened to
 * it.
 */
#include "number_selecting_label.h"

#include <QRegularExpression>

namespace sorbix {

std::pair<int, int> NumberAround(const QString& text, int position) {
    static const QRegularExpression number(
        QStringLiteral("[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    for (auto matches = number.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        // The match's end is excluded, so in "3.5 kg" position 3, the space, finds no number, and
        // the selection stays as QLabel made it.
        if (position >= match.capturedStart() && position < match.capturedEnd())
            return {static_cast<int>(match.capturedStart()),
                    static_cast<int>(match.capturedLength())};
    }
    return {position, 0};
}

NumberSelectingLabel::NumberSelectingLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

// The label selects the word under the pointer first; the number is found around its start.
void NumberSelectingLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    const int start = selectionStart();
    if (start < 0)
        return;
    const auto [numberStart, length] = NumberAround(text(), start);
    if (length > 0)
        setSelection(numberStart, length);
}

} // namespace sorbix
