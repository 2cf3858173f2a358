#include "table_copying.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMimeData>

namespace sorbix {
namespace {

QString HeaderCell(const QString& text) {
    return QStringLiteral("<th>") + text.toHtmlEscaped() + QStringLiteral("</th>");
}

// A spreadsheet reads a cell's text by its own locale, so that with a decimal comma "3.73" is
// text to it. A cell that shows a number also carries that number in attributes that are read
// alike under every locale: LibreOffice's sdval (with sdnum, the format General of a language
// whose decimal sign is the point) and Excel's x:num.
QString ValueAttributes(const QString& text) {
    bool isNumber = false;
    const double value = QLocale::c().toDouble(text, &isNumber);
    if (!isNumber)
        return {};
    const QString number = QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
    return QStringLiteral(" sdval=\"%1\" sdnum=\"1033;0;General\" x:num=\"%1\"").arg(number);
}

QString DataCell(const QString& text) {
    return QStringLiteral("<td") + ValueAttributes(text) + QStringLiteral(">") +
           text.toHtmlEscaped() + QStringLiteral("</td>");
}

QString HtmlRow(const QStringList& cells, bool allHeaders) {
    QString row = QStringLiteral("<tr>");
    for (qsizetype index = 0; index < cells.size(); ++index)
        row += allHeaders || index == 0 ? HeaderCell(cells[index]) : DataCell(cells[index]);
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
    return QStringLiteral("<table>\n") + TableRowsHtml(table) + QStringLiteral("</table>");
}

QString TableRowsHtml(const CopiedTable& table) {
    QString html = HtmlRow(table.header, true);
    for (const QStringList& row : table.rows)
        html += HtmlRow(row, false);
    return html;
}

// The namespace of x:num, so that Excel takes it for its own.
QString HtmlPage(const QString& body) {
    return QStringLiteral("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
                          "<meta charset=\"utf-8\"></head><body>") +
           body + QStringLiteral("</body></html>\n");
}

void PutOnClipboard(const QString& text, const QString& html) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    QApplication::clipboard()->setMimeData(data);
}

} // namespace sorbix
