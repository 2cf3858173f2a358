#include "report_section_view.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace sorbix {
namespace {

QLabel* Value(const QString& text, const QString& description, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleName(text);
    label->setAccessibleDescription(description);
    return label;
}

QGridLayout* SectionGrid(const ReportSection& section, QWidget* parent) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    const QStringList& header = section.table.header;
    for (qsizetype column = 0; column < header.size(); ++column)
        grid->addWidget(WordsLabel(header[column], parent), 0, static_cast<int>(column),
                        Qt::AlignBottom);
    for (qsizetype row = 0; row < section.table.rows.size(); ++row) {
        const QStringList& cells = section.table.rows[row];
        grid->addWidget(WordsLabel(cells.value(0), parent), static_cast<int>(row + 1), 0);
        for (qsizetype column = 1; column < cells.size(); ++column) {
            const QString description =
                QStringLiteral("%1, %2 (%3)").arg(cells[0], header.value(column), section.title);
            grid->addWidget(Value(cells[column], description, parent), static_cast<int>(row + 1),
                            static_cast<int>(column));
        }
    }
    grid->setColumnStretch(static_cast<int>(header.size()), 1);
    return grid;
}

} // namespace

QLabel* WordsLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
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

void AddReportSection(QVBoxLayout& layout, const ReportSection& section, QWidget* parent) {
    layout.addSpacing(8);
    layout.addWidget(TitleLabel(section.title, parent));
    if (!section.lead.isEmpty())
        layout.addWidget(WordsLabel(section.lead, parent));
    if (!section.table.rows.isEmpty())
        layout.addLayout(SectionGrid(section, parent));
    if (!section.note.isEmpty())
        layout.addWidget(WordsLabel(section.note, parent));
}

} // namespace sorbix
