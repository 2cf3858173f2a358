#include "report_copying.h"

namespace sorbix {
namespace {

// A row of one cell: a part's title as a header cell, words as a plain one.
QString TextRow(const QString& text, const char* cell) {
    return QStringLiteral("<tr><%1>%2</%1></tr>\n").arg(QLatin1String(cell), text.toHtmlEscaped());
}

} // namespace

QString ReportText(const ReportContents& contents) {
    QString text = contents.heading + QLatin1Char('\n');
    for (const ReportSection& section : contents.sections) {
        text += QLatin1Char('\n') + section.title + QLatin1Char('\n');
        if (!section.lead.isEmpty())
            text += section.lead + QLatin1Char('\n');
        if (!section.table.rows.isEmpty())
            text += TableText(section.table);
        if (!section.note.isEmpty())
            text += section.note + QLatin1Char('\n');
    }
    return text;
}

// One table, each part a block of its rows with an empty row before it. Calc lays a page's
// tables and paragraphs out on one grid of columns, from the widths it gives each of them, and
// merges cells to fit them into it; the rows of a single table paste cell for cell.
QString ReportHtml(const ReportContents& contents) {
    QString rows = TextRow(contents.heading, "td");
    for (const ReportSection& section : contents.sections) {
        rows += QStringLiteral("<tr></tr>\n") + TextRow(section.title, "th");
        if (!section.lead.isEmpty())
            rows += TextRow(section.lead, "td");
        if (!section.table.rows.isEmpty())
            rows += TableRowsHtml(section.table);
        if (!section.note.isEmpty())
            rows += TextRow(section.note, "td");
    }
    return HtmlPage(QStringLiteral("<table>\n") + rows + QStringLiteral("</table>"));
}

void CopyReport(const ReportContents& contents) {
    PutOnClipboard(ReportText(contents), ReportHtml(contents));
}

} // namespace sorbix
