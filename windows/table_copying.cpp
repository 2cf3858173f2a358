/*
 * Turns a CopiedTable into the two clipboard forms and puts them there together. TableText writes
 * the header and then each row as tab-separated lines; TableHtml writes the same rows as an HTML
 * table, which HtmlPage wraps in a UTF-8 page. PutOnClipboard takes both texts so one copy offers
 * plain text and HTML at once.
 */
#include "table_copying.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace sorbix {
namespace {

QString HtmlCell(const char* tag, const QString& text) {
    // Escaping keeps a "<" or "&" in a cell from being read as markup.
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), text.toHtmlEscaped());
}

QString HtmlRow(const QStringList& cells, bool allHeaders) {
    QString row = QStringLiteral("<tr>");
    for (qsizetype index = 0; index < cells.size(); ++index)
        row += HtmlCell(allHeaders || index == 0 ? "th" : "td", cells[index]);
    return row + QStringLiteral("</tr>\n");
}

} // namespace

QString TableText(const CopiedTable& table) {
    QString text = table.header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList& row : table.rows)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString TableHtml(const CopiedTable& table) {
    QString html = QStringLiteral("<table>\n") + HtmlRow(table.header, true);
    for (const QStringList& row : table.rows)
        html += HtmlRow(row, false);
    return html + QStringLiteral("</table>");
}

QString HtmlPage(const QString& body) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>") + body +
           QStringLiteral("</body></html>\n");
}

void PutOnClipboard(const QString& text, const QString& html) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
}

} // namespace sorbix
