#pragma once

#include <QList>
#include <QStringList>

namespace sorbix {

// A table as it goes onto the clipboard: a header row, then rows, each led by its caption.
struct CopiedTable {
    QStringList header;      // the column captions, the first one standing over the row captions
    QList<QStringList> rows; // each row's caption, then its cells
};

// Tab-separated lines, the header first, so that the table pastes into a spreadsheet's cells.
QString TableText(const CopiedTable& table);

// The table in HTML, the header's cells and each row's caption marked as header cells, so that
// it pastes as a table into a word processor. A cell that shows a number also carries it in the
// attributes that spreadsheets read whatever their locale (sdval and sdnum, x:num), so that it
// pastes into a spreadsheet with a decimal comma as a number, not as text.
QString TableHtml(const CopiedTable& table);

// The rows of TableHtml alone, for a table that holds more than one such block of rows.
QString TableRowsHtml(const CopiedTable& table);

// A whole HTML page in UTF-8 around the body.
QString HtmlPage(const QString& body);

// Puts the text on the clipboard as plain text and as HTML at once.
void PutOnClipboard(const QString& text, const QString& html);

} // namespace sorbix
