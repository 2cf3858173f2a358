#pragma once

#include "fit_report.h"
#include "report_contents.h"
#include "session_units.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace sorbix {

// The isotherm models compared, in words and numbers, as the report shows and copies them.

// Points (0-based) as the data box and the residual table number them, from 1: "3, 7".
QString PointNumbers(const std::vector<int>& indexes);

// A model's name for people, in the interface's language.
QString ModelName(const report::IsothermModel& model);

// The limit a fit ended at, in words: the parameters that run off and the curve they reach,
// with its figures ("К → ∞: постоянная G = 2.71").
QString LimitWords(const report::ModelFit& fit);

// A parameter's letter with its unit where there is one: "К, л/мг".
QString ParameterCaption(const report::IsothermModel& model, int parameter, const Units& units);

// What a fit gives for a parameter, as the table shows it ("Г = 3.244 ± 0.068 мг/г") and with
// every digit; or, at a limit or with too few points, one entry in words.
struct ParameterText {
    QString shown;
    QString full;
};
QList<ParameterText> ParameterTexts(const report::ModelFit& fit, const Units& units);

// The figures of the comparison's table after the parameters, and their captions; `pointCount`
// the points fitted.
QStringList FigureCaptions();
QStringList FigureTexts(const report::ModelFit& fit, int pointCount);

// The rank, or a dash for a model not fitted.
QString RankText(const report::ModelFit& fit);

// The fits in rank order, those with too few points last, in the table's order.
std::vector<const report::ModelFit*> InRankOrder(const std::vector<report::ModelFit>& fits);

// Which model the data support best and how strongly, which are as good, and which the
// criterion cannot judge and why.
QString ModelsVerdict(const std::vector<report::ModelFit>& fits, int pointCount);

// What was fitted, said plainly: the model's equation, the method, and the degrees of freedom
// with Student's t of the intervals.
QString FitSummary(const report::IsothermModel& model, int pointCount);

// The parts of the report: the ranking with its figures; the parameters of every model with
// value, standard error and interval in cells of their own; and of one model its parameters
// and the residuals of every point, the standardised ones too, outliers marked.
ReportSection RankingSection(const std::vector<report::ModelFit>& fits, int pointCount);
ReportSection AllParametersSection(const std::vector<report::ModelFit>& fits, const Units& units);
ReportSection ParametersSection(const report::ModelFit& fit, const Units& units, int pointCount);
ReportSection ResidualsSection(const report::ModelFit& fit, const report::FitReportInput& input,
                               const report::LeftOut& leftOut);

// A parameter's row of a table: its caption, then value, error and interval with every digit,
// and as the window shows them, rounded to the error.
struct ParameterRow {
    QStringList copied;
    QStringList shown;
};
ParameterRow ParameterRowOf(const QString& caption, const report::Parameter& parameter);

// The title of the models' part of the report.
QString ModelsTitle();

} // namespace sorbix
