#pragma once

#include "table_copying.h"

#include <QList>
#include <QString>

namespace sorbix {

// One part of the report as the window shows it and the clipboard takes it.
struct ReportSection {
    QString title;
    CopiedTable table; // the header's first cell stands over the row captions
    QString note;      // words under the table, such as where an optimum lies; may be empty
    QString lead;      // words before the table, such as what it shows; may be empty
};

// The report in words and numbers: a line that says what it is about, then its parts in the
// order the window shows them (none when there is no report).
struct ReportContents {
    QString heading;
    QList<ReportSection> sections;
};

} // namespace sorbix
