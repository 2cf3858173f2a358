#pragma once

#include "fit_report.h"

#include <string>
#include <vector>

namespace sorbix {

// The report of one file in the line format of `sorbix-headless --report`, from "points" and the
// points left out to the residuals and the models' lines, each line ending in "\n"; other programs
// parse it, so it never changes shape. Every number prints with "%.17Lg" of the long double, an
// undefined one as "undefined". `pointNotes` are the lines that say how the points were read, which
// follow "points".
std::string FitReportLines(const report::FitReport& report,
                           const std::vector<report::ModelFit>& models,
                           const std::string& pointNotes = {});

// The name of an edge in that format and in the table.
const char* EdgeName(report::Edge edge);

// "%.17Lg" of the value, or "undefined".
std::string ReportNumber(const report::Figure& value);

} // namespace sorbix
