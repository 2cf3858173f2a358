#include "report_copying.h"

namespace sorbix {
namespace {

QString Paragraph(const QString& text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>\n");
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

QString ReportHtml(const ReportContents& contents) {
    QString body = Paragraph(contents.heading);
    for (const ReportSection& section : contents.sections) {
        body += QStringLiteral("<h3>") + section.title.toHtmlEscaped() + QStringLiteral("</h3>\n");
        if (!section.lead.isEmpty())
            body += Paragraph(section.lead);
        if (!section.table.rows.isEmpty())
            body += TableHtml(section.table) + QLatin1Char('\n');
        if (!section.note.isEmpty())
            body += Paragraph(section.note);
    }
    return HtmlPage(body);
}

void CopyReport(const ReportContents& contents) {
    PutOnClipboard(ReportText(contents), ReportHtml(contents));
}

} // namespace sorbix
