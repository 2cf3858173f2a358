#include "result_copying.h"

#include "Sorbix_main.h"
#include "error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <iterator>

namespace sorbix {
namespace {

constexpr int RowCount = 4;
constexpr int ColumnCount = 3;

// AllCells goes column by column, each column in the order of the rows.
Cell CellAt(int row, int column) {
    return AllCells[column * RowCount + row];
}

QString TabSeparatedLine(const QString& caption, const QStringList& texts) {
    return caption + QLatin1Char('\t') + texts.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

QString HtmlRow(const QString& caption, const QStringList& texts) {
    QString row = QStringLiteral("<tr><th>") + caption.toHtmlEscaped() + QStringLiteral("</th>");
    for (const QString& text : texts)
        row += QStringLiteral("<td>") + text.toHtmlEscaped() + QStringLiteral("</td>");
    return row + QStringLiteral("</tr>\n");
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
    QString text = TabSeparatedLine({}, table.columnCaptions);
    for (qsizetype row = 0; row < std::ssize(table.rows); ++row)
        text += TabSeparatedLine(table.rowCaptions[row], table.rows[row]);
    return text;
}

// The header row's column captions are header cells too, so that a word processor marks them.
QString ResultTableHtml(const ResultTable& table) {
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n"
                                  "<tr><th></th>");
    for (const QString& caption : table.columnCaptions)
        html += QStringLiteral("<th>") + caption.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (qsizetype row = 0; row < std::ssize(table.rows); ++row)
        html += HtmlRow(table.rowCaptions[row], table.rows[row]);
    return html + QStringLiteral("</table></body></html>\n");
}

void CopyResults(const TForm1& window) {
    const ResultTable table = ShownResults(window);
    auto* data = new QMimeData;
    data->setText(ResultTableText(table));
    data->setHtml(ResultTableHtml(table));
    QApplication::clipboard()->setMimeData(data);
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
