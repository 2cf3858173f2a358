/*
 * Builds the dialog that asks which numeric columns of an imported table are C and G, and wraps it
 * as the question an import puts to the user. The constructor lays out the question, a read-only
 * preview of the table's first rows and two combo boxes listing only the numeric columns. A
 * combo's index is a position in numericColumns_, not a column number of the table; Chosen maps
 * both indices back. Every change of either combo reruns AllowOnlyTwoColumns, so OK stays disabled
 * while both name the same entry. ColumnQuestionInDialog gives no pair when the dialog is not
 * accepted.
 */
#include "column_dialog.h"

#include "error_box.h"
#include "fonts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace sorbix {
namespace {

// At most this many rows go into the preview; a shorter table shows all of its rows.
constexpr int PreviewRows = 8;
constexpr int MinimumColumnWidth = 60; // room for a number of a few digits and its title
constexpr int MinimumQuestionWidth = 360;

// "2: Ce" for a named column, "Столбец 2" for one the header does not name.
QString ColumnTitle(const DelimitedTable& table, std::size_t column) {
    const QString name = QString::fromStdString(table.names[column]);
    // Columns count from 0 in the table and from 1 for the user, so index 1 named "Ce" reads "2:
    // Ce".
    const QString number = QString::number(column + 1);
    return name.isEmpty() ? ColumnDialog::tr("Столбец %1").arg(number)
                          : QStringLiteral("%1: %2").arg(number, name);
}

QTableWidget* NewPreview(const DelimitedTable& table, QWidget* parent) {
    // A table of 20 rows shows 8; one of 3 rows shows 3.
    const int rows = static_cast<int>(std::min<std::size_t>(table.rows.size(), PreviewRows));
    auto* preview = new QTableWidget(rows, static_cast<int>(table.ColumnCount()), parent);
    for (std::size_t column = 0; column < table.ColumnCount(); ++column)
        preview->setHorizontalHeaderItem(static_cast<int>(column),
                                         new QTableWidgetItem(ColumnTitle(table, column)));
    for (int row = 0; row < rows; ++row) {
        const std::vector<std::string>& fields = table.rows[static_cast<std::size_t>(row)];
        // Each row fills only as many cells as it has fields; cells past its last field stay
        // empty.
        for (std::size_t column = 0; column < fields.size(); ++column)
            preview->setItem(row, static_cast<int>(column),
                             new QTableWidgetItem(QString::fromStdString(fields[column])));
    }
    // The preview only shows the file, so it takes no edits, selection or keyboard focus, which
    // goes to the choices and buttons.
    preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview->setSelectionMode(QAbstractItemView::NoSelection);
    preview->setFocusPolicy(Qt::NoFocus);
    preview->verticalHeader()->hide();
    preview->horizontalHeader()->setMinimumSectionSize(MinimumColumnWidth);
    // Columns fit their titles and fields but are never narrower than MinimumColumnWidth; the last
    // then takes whatever width is left.
    preview->resizeColumnsToContents();
    preview->horizontalHeader()->setStretchLastSection(true);
    preview->resizeRowsToContents();
    // The preview rows whole, without scrolling.
    preview->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    preview->setAccessibleName(ColumnDialog::tr("Первые строки файла"));
    preview->setAccessibleDescription(ColumnDialog::tr("Столбцы файла с их именами"));
    return preview;
}

} // namespace

ColumnDialog::ColumnDialog(const DelimitedTable& table, ColumnPair guess, const QString& fileName,
                           QWidget* parent)
    : QDialog(parent), numericColumns_(table.numericColumns) {
    setWindowTitle(tr("Sorbix - столбцы C и G"));
    setFont(SansSerifFont(11));
    Question = new QLabel(tr("В файле «%1» больше двух столбцов чисел. Выберите столбец "
                             "концентрации C и столбец адсорбции G.")
                              .arg(fileName),
                          this);
    Question->setWordWrap(true);
    Question->setMinimumWidth(MinimumQuestionWidth);
    Preview = NewPreview(table, this);
    // Each choice starts at the guessed column, or at the first numeric column when the guess is
    // not among them.
    ConcentrationColumn = NumericColumnChoice(table, guess.c);
    AdsorptionColumn = NumericColumnChoice(table, guess.g);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Plain buttons, as every other button of the program.
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    for (QAbstractButton* button : Buttons->buttons())
        button->setIcon({});

    auto* choices = new QFormLayout;
    choices->addRow(tr("C (концентрация):"), ConcentrationColumn);
    choices->addRow(tr("G (адсорбция):"), AdsorptionColumn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Question);
    layout->addWidget(Preview);
    layout->addLayout(choices);
    layout->addWidget(Buttons);
    // Named by what they show, as their labels read.
    ConcentrationColumn->setAccessibleName(tr("C (концентрация)"));
    ConcentrationColumn->setAccessibleDescription(tr("Столбец файла, из которого берется C"));
    AdsorptionColumn->setAccessibleName(tr("G (адсорбция)"));
    AdsorptionColumn->setAccessibleDescription(tr("Столбец файла, из которого берется G"));

    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Either choice changing re-checks the pair, through RunHandler like the program's other
    // handlers.
    for (QComboBox* choice : {ConcentrationColumn, AdsorptionColumn})
        connect(choice, &QComboBox::currentIndexChanged, this,
                [this] { RunHandler([this] { AllowOnlyTwoColumns(); }); });
    // Run once now as well: the guess may put both choices on one column, and setting the start
    // index fired no check yet.
    AllowOnlyTwoColumns();
}

QComboBox* ColumnDialog::NumericColumnChoice(const DelimitedTable& table, std::size_t chosen) {
    auto* choice = new QComboBox(this);
    // Item i of the combo stands for numericColumns_[i], which keeps combo indices and Chosen's
    // lookup in step.
    for (const std::size_t column : numericColumns_)
        choice->addItem(ColumnTitle(table, column));
    // With numericColumns_ {0, 2, 3}, a guess of 3 selects index 2; a guess of 1 is not found and
    // selects index 0.
    const auto at = std::find(numericColumns_.begin(), numericColumns_.end(), chosen);
    choice->setCurrentIndex(
        at == numericColumns_.end() ? 0 : static_cast<int>(at - numericColumns_.begin()));
    return choice;
}

void ColumnDialog::AllowOnlyTwoColumns() {
    // Equal indices mean the same entry of numericColumns_, so OK is enabled only for two
    // different entries.
    Buttons->button(QDialogButtonBox::Ok)
        ->setEnabled(ConcentrationColumn->currentIndex() != AdsorptionColumn->currentIndex());
}

ColumnPair ColumnDialog::Chosen() const {
    // Turns each combo's index back into the table's column number.
    return {numericColumns_[static_cast<std::size_t>(ConcentrationColumn->currentIndex())],
            numericColumns_[static_cast<std::size_t>(AdsorptionColumn->currentIndex())]};
}

ColumnQuestion ColumnQuestionInDialog(QWidget* parent, const QString& fileName) {
    // The question captures parent and fileName by value, so it can be called after this function
    // returns; each call builds and shows a fresh modal dialog.
    return [parent, fileName](const DelimitedTable& table,
                              ColumnPair guess) -> std::optional<ColumnPair> {
        ColumnDialog dialog(table, guess, fileName, parent);
        // Cancel, or closing the dialog any other way, yields no pair, so nothing is imported.
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Chosen();
    };
}

} // namespace sorbix
