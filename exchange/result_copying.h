#pragma once

#include <QList>
#include <QStringList>

class QContextMenuEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QWidget;

namespace sorbix {

// The result grid as the main window shows it: the captions of its columns and rows, and the
// texts of its cells row by row.
struct ResultTable {
    QStringList columnCaptions;
    QStringList rowCaptions;
    QList<QStringList> rows;
};

// The result grid's controls as a window lays them out: the frame around the grid, the labels
// of its column and row captions, and its cells row by row.
struct ResultGrid {
    const QFrame* frame;
    QList<const QLabel*> columnCaptions;
    QList<const QLabel*> rowCaptions;
    QList<QList<const QLabel*>> rows;
};

ResultTable ShownResults(const ResultGrid& grid);

// A header row with an empty first cell and the column captions, then one row per quantity
// led by its caption: tab-separated lines for plain text, a table in an HTML page in UTF-8.
QString ResultTableText(const ResultTable& table);
QString ResultTableHtml(const ResultTable& table);

// Puts the shown results on the clipboard in both forms, so that they paste as a table into a
// spreadsheet or a word processor and as text anywhere else.
void CopyResults(const ResultGrid& grid);

// Ctrl+C that reaches the main window itself, not taken by the data box on its way.
bool IsCopyResultsKey(const QKeyEvent& event);

// The context menu of the result grid (anywhere inside its frame), made when the window that
// shows the grid is asked for one. A locked window gets no such request.
void OfferResultCopying(QWidget& window, const ResultGrid& grid, const QContextMenuEvent& event);

} // namespace sorbix
