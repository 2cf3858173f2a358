/*
 * Reads the texts the result grid's labels show, adds a caption column and a header row, and puts
 * the table on the clipboard as tab-separated text and as an HTML page. Data goes from
 * ShownResults, which only reads labels, through CopiedResults to the shared table formatting and
 * then to PutOnClipboard. The context menu and the copy key both end in CopyResults, so both copy
 * what the grid shows at that moment.
 */
#include "result_copying.h"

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

QStringList Texts(const QList<const QLabel*>& labels) {
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

// The grid with its captions: the header's first cell stands empty over the row captions.
CopiedTable CopiedResults(const ResultTable& table) {
    // Row captions are indexed by row, so the grid needs a caption for each row; captions "K" and
    // "n" give the header "", "K", "n".
    CopiedTable copied{QStringList{QString()} + table.columnCaptions, {}};
    for (qsizetype row = 0; row < std::ssize(table.rows); ++row)
        copied.rows << (QStringList{table.rowCaptions[row]} + table.rows[row]);
    return copied;
}

} // namespace

ResultTable ShownResults(const ResultGrid& grid) {
    ResultTable table{Texts(grid.columnCaptions), Texts(grid.rowCaptions), {}};
    for (const QList<const QLabel*>& row : grid.rows)
        table.rows << Texts(row);
    return table;
}

QString ResultTableText(const ResultTable& table) {
    return TableText(CopiedResults(table));
}

QString ResultTableHtml(const ResultTable& table) {
    return HtmlPage(TableHtml(CopiedResults(table)));
}

void CopyResults(const ResultGrid& grid) {
    const ResultTable table = ShownResults(grid);
    PutOnClipboard(ResultTableText(table), ResultTableHtml(table));
}

bool IsCopyResultsKey(const QKeyEvent& event) {
    return event.matches(QKeySequence::Copy);
}

void OfferResultCopying(QWidget& window, const ResultGrid& grid, const QContextMenuEvent& event) {
    if (!grid.frame->geometry().contains(event.pos()))
        return;
    auto* menu = new QMenu(&window);
    // The menu is parented to the window and deleted when it closes, so repeated requests leave no
    // menus behind.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // After a tab QMenu shows the text as the action's shortcut, which the window itself
    // handles.
    const QString shortcut = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    menu->addAction(QCoreApplication::translate("TForm1", "Копировать результаты") +
                        QLatin1Char('\t') + shortcut,
                    &window, [grid] { RunHandler([&grid] { CopyResults(grid); }); });
    menu->popup(event.globalPos());
}

} // namespace sorbix
