#pragma once

#include "table_import.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace sorbix {

// Which columns of a table with more than two numeric columns are C and G: a preview of the
// table's first rows under its column names, and a choice for each of the two among the
// numeric columns, set to the guess at first. OK takes the choice (never one column for both),
// Cancel imports nothing.
class ColumnDialog final : public QDialog {
    Q_OBJECT
public:
    ColumnDialog(const DelimitedTable& table, ColumnPair guess, const QString& fileName,
                 QWidget* parent);

    ColumnPair Chosen() const;

    QLabel* Question;
    QTableWidget* Preview;
    QComboBox* ConcentrationColumn;
    QComboBox* AdsorptionColumn;
    QDialogButtonBox* Buttons;

private:
    QComboBox* NumericColumnChoice(const DelimitedTable& table, std::size_t chosen);
    void AllowOnlyTwoColumns();

    std::vector<std::size_t> numericColumns_;
};

// The question an import asks when it cannot tell C and G apart, put to the user in the dialog
// over `parent`.
ColumnQuestion ColumnQuestionInDialog(QWidget* parent, const QString& fileName);

} // namespace sorbix
