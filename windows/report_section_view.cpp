/*
 * Lays out report sections in a vertical layout. Each section gets spacing, a bold title, an
 * optional lead, a grid of labels for its table, and an optional note. Grid row 0 holds the
 * header, and each table row sits one grid row lower. Column 0 holds the row's caption, or a
 * widget the row leader makes from it. A value cell shows the section's shorter text where one is
 * given and keeps the full text for its tooltip and accessible description. Cells listed as marked
 * take the warning colour.
 */
#include "report_section_view.h"

#include "number_selecting_label.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorbix {
namespace {

QLabel* Value(const QString& shown, const QString& copied, const QString& description, bool marked,
              QWidget* parent) {
    auto* label = new NumberSelectingLabel(shown, parent);
    label->setAccessibleName(shown);
    // The full text joins the description only when it differs from what is shown, so the same
    // number is not read out twice.
    label->setAccessibleDescription(shown == copied ? description
                                                    : description + QStringLiteral(": ") + copied);
    if (shown != copied)
        label->setToolTip(copied);
    if (marked) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, WarningColor());
        label->setPalette(palette);
    }
    return label;
}

QString ShownText(const ReportSection& section, qsizetype row, qsizetype column) {
    // value() gives an empty string for a row or column that the shown texts lack, so a missing or
    // empty shown text falls back to the full cell.
    const QString shown = section.shown.value(row).value(column);
    return shown.isEmpty() ? section.table.rows[row][column] : shown;
}

QGridLayout* SectionGrid(const ReportSection& section, QWidget* parent, const RowLeader& leader) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const QStringList& header = section.table.header;
    for (qsizetype column = 0; column < header.size(); ++column)
        grid->addWidget(
            WordsLabel(column == 0 && leader.make ? leader.header : header[column], parent), 0,
            static_cast<int>(column), Qt::AlignBottom);
    for (qsizetype row = 0; row < section.table.rows.size(); ++row) {
        const QStringList& cells = section.table.rows[row];
        const int gridRow = static_cast<int>(row + 1);
        grid->addWidget(leader.make ? leader.make(static_cast<int>(row), cells.value(0), parent)
                                    : WordsLabel(cells.value(0), parent),
                        gridRow, 0);
        for (qsizetype column = 1; column < cells.size(); ++column) {
            const QString description =
                QStringLiteral("%1, %2 (%3)").arg(cells[0], header.value(column), section.title);
            const bool marked =
                section.marked.contains(QPoint(static_cast<int>(column), static_cast<int>(row)));
            grid->addWidget(
                Value(ShownText(section, row, column), cells[column], description, marked, parent),
                gridRow, static_cast<int>(column));
        }
    }
    // The stretch goes to the empty column past the last one, so the columns keep their natural
    // widths and spare width gathers at the right.
    grid->setColumnStretch(static_cast<int>(header.size()), 1);
    return grid;
}

} // namespace

QLabel* WordsLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // Units are typed by the user: "<мг>" is to show as it is, not as a tag.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QLabel* TitleLabel(const QString& text, QWidget* parent) {
    QLabel* label = WordsLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void AddReportSection(QVBoxLayout& layout, const ReportSection& section, QWidget* parent,
                      const RowLeader& leader) {
    layout.addSpacing(8);
    layout.addWidget(TitleLabel(section.title, parent));
    if (!section.lead.isEmpty())
        layout.addWidget(WordsLabel(section.lead, parent));
    if (!section.table.rows.isEmpty())
        layout.addLayout(SectionGrid(section, parent, leader));
    if (!section.note.isEmpty())
        layout.addWidget(WordsLabel(section.note, parent));
}

QColor WarningColor() {
    return {0xc0, 0x00, 0x00};
}

} // namespace sorbix
