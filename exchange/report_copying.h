#pragma once

#include "report_contents.h"

#include <QString>

namespace sorbix {

// The whole report as tab-separated text and as an HTML page of one table, each part under its
// title.
QString ReportText(const ReportContents& contents);
QString ReportHtml(const ReportContents& contents);

// Puts the report on the clipboard in both forms, as the result grid's copy does.
void CopyReport(const ReportContents& contents);

} // namespace sorbix
