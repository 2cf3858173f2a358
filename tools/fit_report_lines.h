#pragma once

#include "fit_report.h"

#include <string>

namespace sorbix {

// The report of one file in the line format of `sorbix-headless --report`, from "points" to
// the residuals, each line ending in "\n"; other programs parse it, so it never changes
// shape. Every number prints with "%.17g", an undefined one as "undefined".
std::string FitReportLines(const report::FitReport& report);

// The name of an edge in that format and in the table.
const char* EdgeName(report::Edge edge);

// "%.17g" of the value as a double, or "undefined".
std::string ReportNumber(const report::Figure& value);

} // namespace sorbix
