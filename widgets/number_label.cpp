#include "number_label.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QToolTip>

namespace sorbix {
namespace {

const QString Ellipsis = QStringLiteral("…");

// A number as the result patterns write it: sign and digits before the point, the digits
// after it, and an exponent. Text of another form counts as digits before the point alone.
struct NumberParts {
    QString leading;
    QString fraction;
    QString exponent;
    bool hasPoint = false;
};

NumberParts PartsOf(const QString& number) {
    static const QRegularExpression form(
        QStringLiteral("^([+-]?[0-9]*)(?:(\\.)([0-9]*))?([eE][+-]?[0-9]+)?$"));
    const QRegularExpressionMatch match = form.match(number);
    if (!match.hasMatch())
        return {number, {}, {}, false};
    return {match.captured(1), match.captured(3), match.captured(4), match.capturedLength(2) > 0};
}

} // namespace

ShownNumber NumberInRoom(const QString& number, const QFontMetricsF& metrics, qreal room) {
    const auto fits = [&](const QString& text) { return metrics.horizontalAdvance(text) <= room; };
    if (fits(number))
        return {number};
    const NumberParts parts = PartsOf(number);
    if (parts.hasPoint)
        for (qsizetype kept = parts.fraction.size() - 1; kept >= 0; --kept) {
            const QString shown = parts.leading + QLatin1Char('.') + parts.fraction.left(kept) +
                                  Ellipsis + parts.exponent;
            if (fits(shown))
                return {shown};
        }
    for (qsizetype kept = parts.leading.size() - 1; kept > 0; --kept)
        if (const QString shown = parts.leading.left(kept) + Ellipsis; fits(shown))
            return {shown, true};
    return {Ellipsis, true};
}

// A dark red that reads on the window's grey as well as on white.
const QColor NumberLabel::WarningColour(176, 0, 0);

ShownNumber NumberLabel::Shown() const {
    return NumberInRoom(text(), QFontMetricsF(font()), contentsRect().width());
}

// The whole number as the tooltip of a number that is cut; a tooltip the label was given
// otherwise stays its own.
bool NumberLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (Shown().text != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void NumberLabel::paintEvent(QPaintEvent* event) {
    const ShownNumber shown = Shown();
    if (shown.text == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPalette colours = palette();
    if (shown.leadingDigitsCut)
        colours.setColor(foregroundRole(), WarningColour);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()), colours,
                          isEnabled(), shown.text, foregroundRole());
}

} // namespace sorbix
