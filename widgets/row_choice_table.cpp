#include "row_choice_table.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace sorbix {

// Narrower than this the table is no use even scrolled.
constexpr int LeastWidth = 160;

RowChoiceTable::RowChoiceTable(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are chosen with the arrow keys; Tab goes on to the next control, as in a list.
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void RowChoiceTable::FitToContents() {
    resizeColumnsToContents();
    resizeRowsToContents();
    contents_ = QSize(2 * frameWidth(), 2 * frameWidth() + horizontalHeader()->sizeHint().height());
    for (int column = 0; column < columnCount(); ++column)
        contents_.rwidth() += columnWidth(column);
    for (int row = 0; row < rowCount(); ++row)
        contents_.rheight() += rowHeight(row);
    setMaximumWidth(contents_.width());
    updateGeometry();
    FitHeight();
}

QSize RowChoiceTable::sizeHint() const {
    return {contents_.width(), height()};
}

QSize RowChoiceTable::minimumSizeHint() const {
    return {std::min(LeastWidth, contents_.width()), height()};
}

// All the rows, and the scroll bar under them when the columns do not fit.
void RowChoiceTable::FitHeight() {
    const bool scrolls = width() < contents_.width();
    setFixedHeight(contents_.height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0));
}

void RowChoiceTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    FitHeight();
}

void RowChoiceTable::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        event->ignore();
        return;
    }
    QTableWidgetItem* box = checkColumn_ >= 0 ? item(currentRow(), checkColumn_) : nullptr;
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && box &&
        (box->flags() & Qt::ItemIsUserCheckable)) {
        box->setCheckState(box->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

} // namespace sorbix
