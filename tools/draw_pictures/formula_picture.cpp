#include "drawings.h"
#include "sixteen_colours.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <array>
#include <stdexcept>

namespace {

constexpr int PictureWidth = 241, PictureHeight = 33;
constexpr int BarRow = PictureHeight / 2; // the fraction bar, and the middle legend line
constexpr int FormulaLeft = 3;
constexpr int BarOverhang = 2;       // how far the bar reaches past the wider of its two terms
constexpr int GapAboutBar = 3;       // between the bar and the letters above and below it
constexpr int LegendRowSpacing = 11; // three rows in the picture's 33 pixels
constexpr int LegendLineLength = 18;
constexpr int LegendTextGap = 5;
constexpr int RightMargin = 4;

// At 33 pixels the fraction's terms are only nine pixels tall: glyphs drawn with
// antialiasing would blur into grey smudges, so they are drawn as one-bit, fully hinted
// outlines that snap to the pixel grid.
QFont CrispFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (QFontInfo(font).family() != font.family())
        throw std::runtime_error("Liberation Sans is not installed (fonts-liberation)");
    return font;
}

// Draws text with its left end at x and its capitals centred on the given row.
void DrawCentredOnRow(QPainter& painter, int x, int row, const QString& text) {
    const int capHeight = QFontMetrics(painter.font()).capHeight();
    painter.drawText(x, row + (capHeight + 1) / 2, text);
}

// "G =" and the fraction Г*К*C over 1+К*C; returns the column just right of the bar.
int DrawFormula(QPainter& painter) {
    const QString lhs = QStringLiteral("G = ");
    const QString numerator = QStringLiteral("Г*К*C");
    const QString denominator = QStringLiteral("1+К*C");
    const QFontMetrics metrics(painter.font());

    DrawCentredOnRow(painter, FormulaLeft, BarRow, lhs);
    const int barLeft = FormulaLeft + metrics.horizontalAdvance(lhs);
    const int termWidth =
        std::max(metrics.horizontalAdvance(numerator), metrics.horizontalAdvance(denominator));
    const int barWidth = termWidth + 2 * BarOverhang;
    painter.fillRect(barLeft, BarRow, barWidth, 1, palette::Black);

    const auto centredLeft = [&](const QString& term) {
        return barLeft + (barWidth - metrics.horizontalAdvance(term) + 1) / 2;
    };
    painter.drawText(centredLeft(numerator), BarRow - GapAboutBar, numerator);
    painter.drawText(centredLeft(denominator), BarRow + 1 + GapAboutBar + metrics.capHeight(),
                     denominator);
    return barLeft + barWidth;
}

// One row per method, in the graph's colours: least squares, Chebyshev fit, squares fit.
void DrawLegend(QPainter& painter) {
    struct Entry {
        QColor colour;
        QString label;
    };
    const std::array<Entry, 3> entries = {{
        {palette::Black, QStringLiteral("МНК")},
        {palette::Blue, QStringLiteral("по Чебышеву")},
        {palette::Lime, QStringLiteral("квадр.откл")},
    }};
    const QFontMetrics metrics(painter.font());
    int widestLabel = 0;
    for (const Entry& entry : entries)
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(entry.label));
    const int lineLeft =
        PictureWidth - RightMargin - widestLabel - LegendTextGap - LegendLineLength;

    int row = BarRow - LegendRowSpacing;
    for (const Entry& entry : entries) {
        // Two pixels thick: a one-pixel green line is hard to tell from the grey behind it.
        painter.fillRect(lineLeft, row, LegendLineLength, 2, entry.colour);
        DrawCentredOnRow(painter, lineLeft + LegendLineLength + LegendTextGap, row, entry.label);
        row += LegendRowSpacing;
    }
}

} // namespace

QImage DrawFormulaPicture() {
    QImage picture = BlankCanvas(PictureWidth, PictureHeight, palette::Silver);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(palette::Black);
    painter.setFont(CrispFont(12));
    DrawFormula(painter);
    painter.setFont(CrispFont(11));
    DrawLegend(painter);
    return picture;
}
