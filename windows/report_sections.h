#pragma once

#include "fit_report.h"
#include "table_copying.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <optional>
#include <variant>

namespace sorbix {

// What the report window reports on: the last run as it ended.
struct NoRunYet {};
struct FailedRun {};
using ReportedRun = std::variant<NoRunYet, FailedRun, report::FitReportInput>;

// One part of the report as the window shows it and the clipboard takes it.
struct ReportSection {
    QString title;
    CopiedTable table; // the header's first cell stands over the row captions
    QString note;      // words under the table, such as where an optimum lies; may be empty
};

// The report in words and numbers: a line that says what it is about, then its parts (none
// when there is no report). Numbers show six significant digits, the ratios to the optima
// nine; an undefined one shows as words.
struct ReportContents {
    QString heading;
    QList<ReportSection> sections;
    // The residuals of the least-squares optimum's curve: their plot, (C, G − G calculated),
    // and their table, which comes last.
    QList<QPointF> residuals;
    std::optional<ReportSection> residualTable;
};

// `methodCaptions` are the result grid's captions of methods 1, 2 and 3.
ReportContents ReportContentsOf(const ReportedRun& run, const QStringList& methodCaptions);

// The whole report as tab-separated text and as an HTML page.
QString ReportText(const ReportContents& contents);
QString ReportHtml(const ReportContents& contents);

} // namespace sorbix
