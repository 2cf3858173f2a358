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
constexpr int LegendLineWidth = 2; // a one-pixel green line is hard to tell from the grey
constexpr int LegendTextGap = 5;
constexpr int RightMargin = 4;
constexpr int FormulaFontSize = 12, LegendFontSize = 11;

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

// "G =" and the fraction Г*К*C over 1+К*C, every length `scale` times the picture's own.
void DrawFormula(QPainter& painter, int scale) {
    const QString lhs = QStringLiteral("G = ");
    const QString numerator = QStringLiteral("Г*К*C");
    const QString denominator = QStringLiteral("1+К*C");
    const QFontMetrics metrics(painter.font());
    const int barRow = BarRow * scale;
    const int gap = GapAboutBar * scale;

    DrawCentredOnRow(painter, FormulaLeft * scale, barRow, lhs);
    const int barLeft = FormulaLeft * scale + metrics.horizontalAdvance(lhs);
    const int termWidth =
        std::max(metrics.horizontalAdvance(numerator), metrics.horizontalAdvance(denominator));
    const int barWidth = termWidth + 2 * BarOverhang * scale;
    painter.fillRect(barLeft, barRow, barWidth, scale, palette::Black);

    const auto centredLeft = [&](const QString& term) {
        return barLeft + (barWidth - metrics.horizontalAdvance(term) + 1) / 2;
    };
    painter.drawText(centredLeft(numerator), barRow - gap, numerator);
    painter.drawText(centredLeft(denominator), barRow + scale + gap + metrics.capHeight(),
                     denominator);
}

// One row per method, in the graph's colours: least squares, Chebyshev fit, squares fit.
void DrawLegend(QPainter& painter, const LegendLabels& labels, int scale) {
    const std::array<QColor, 3> colours = {palette::Black, palette::Blue, palette::Lime};
    const QFontMetrics metrics(painter.font());
    int widestLabel = 0;
    for (const QString& label : labels)
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(label));
    const int lineLeft =
        (PictureWidth - RightMargin - LegendTextGap - LegendLineLength) * scale - widestLabel;

    int row = (BarRow - LegendRowSpacing) * scale;
    for (std::size_t method = 0; method < labels.size(); ++method) {
        painter.fillRect(lineLeft, row, LegendLineLength * scale, LegendLineWidth * scale,
                         colours[method]);
        DrawCentredOnRow(painter, lineLeft + (LegendLineLength + LegendTextGap) * scale, row,
                         labels[method]);
        row += LegendRowSpacing * scale;
    }
}

} // namespace

QImage DrawFormulaPicture(const LegendLabels& labels, int scale) {
    QImage picture = BlankCanvas(PictureWidth * scale, PictureHeight * scale, palette::Silver);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(palette::Black);
    painter.setFont(CrispFont(FormulaFontSize * scale));
    DrawFormula(painter, scale);
    painter.setFont(CrispFont(LegendFontSize * scale));
    DrawLegend(painter, labels, scale);
    return picture;
}
