#include "result_copying.h"

#include "Sorbix_main.h"
#include "error_box.h"
#include "table_copying.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <iterator>

namespace sorbix {
namespace {

constexpr int RowCount = 4;
constexpr int ColumnCount = 3;

// AllCells goes column by column, each column in the order of the rows.
Cell CellAt(int row, int column) {
    return AllCells[column * RowCount + row];
}

// The grid with its captions: the header's first cell stands empty over the row captions.
CopiedTable CopiedResults(const ResultTable& table) {
    CopiedTable copied{QStringList{QString()} + table.columnCaptions, {}};
    for (qsizetype row = 0; row < std::ssize(table.rows); ++row)
        copied.rows << (QStringList{table.rowCaptions[row]} + table.rows[row]);
    return copied;
}

} // namespace

ResultTable ShownResults(const TForm1& window) {
    ResultTable table{{window.Label1->text(), window.Label2->text(), window.Label15->text()},
                      {window.Label7->text(), window.Label8->text(), window.Label9->text(),
                       window.Label10->text()},
                      {}};
    for (int row = 0; row < RowCount; ++row) {
        QStringList texts;
        for (int column = 0; column < ColumnCount; ++column)
            texts << window.CellLabel(CellAt(row, column))->text();
        table.rows << texts;
    }
    return table;
}

QString ResultTableText(const ResultTable& table) {
    return TableText(CopiedResults(table));
}

QString ResultTableHtml(const ResultTable& table) {
    return HtmlPage(TableHtml(CopiedResults(table)));
}

void CopyResults(const TForm1& window) {
    const ResultTable table = ShownResults(window);
    PutOnClipboard(ResultTableText(table), ResultTableHtml(table));
}

bool IsCopyResultsKey(const QKeyEvent& event) {
    return event.matches(QKeySequence::Copy);
}

void OfferResultCopying(TForm1& window, const QContextMenuEvent& event) {
    if (!window.Bevel9->geometry().contains(event.pos()))
        return;
    auto* menu = new QMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // After a tab QMenu shows the text as the action's shortcut, which the window itself
    // handles.
    const QString shortcut = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    menu->addAction(QCoreApplication::translate("TForm1", "Копировать результаты") +
                        QLatin1Char('\t') + shortcut,
                    &window, [&window] { RunHandler([&window] { CopyResults(window); }); });
    menu->popup(event.globalPos());
}

} // namespace sorbix
