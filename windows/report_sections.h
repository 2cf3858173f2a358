#pragma once

#include "fit_report.h"
#include "report_contents.h"
#include "session_units.h"

#include <QStringList>
#include <variant>

namespace sorbix {

// What the report window reports on: the last run as it ended.
struct NoRunYet {};
struct FailedRun {};
using ReportedRun = std::variant<NoRunYet, FailedRun, report::FitReportInput>;

// The report's heading (the points, those its fits leave out, the units) and its parts on the
// monolayer isotherm: its least-squares optimum and how well it fits, its minimax optimum, and
// the methods beside them, all from the points kept. Numbers show six significant digits, the
// ratios to the optima nine, the parameters rounded to their standard errors (every digit in
// what is copied); an undefined one shows as words. `methodCaptions` are the result grid's
// captions of methods 1, 2 and 3; `leftOut` requires report::CanLeaveOut.
ReportContents ReportOf(const ReportedRun& run, const QStringList& methodCaptions,
                        const Units& units, const report::LeftOut& leftOut);

} // namespace sorbix
