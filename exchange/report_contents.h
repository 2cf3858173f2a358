#pragma once

#include "table_copying.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace sorbix {

// One part of the report as the window shows it and the clipboard takes it.
struct ReportSection {
    QString title;
    CopiedTable table; // the header's first cell stands over the row captions
    QString note;      // words under the table, such as where an optimum lies; may be empty
    QString lead;      // words before the table, such as what it shows; may be empty
    // What the window shows of the table's rows where it differs from what is copied (a value
    // rounded to its error, a number with a word of warning): rows of the same shape, empty
    // texts where the copied one shows; or none at all.
    QList<QStringList> shown = {};
    // Cells the window marks as a warning, such as outliers: (column, row) of the rows.
    QList<QPoint> marked = {};
};

// The report in words and numbers: a line that says what it is about, then its parts in the
// order the window shows them (none when there is no report).
struct ReportContents {
    QString heading;
    QList<ReportSection> sections;
};

} // namespace sorbix
