#pragma once

#include "fit_report.h"
#include "report_contents.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace sorbix {

// The isotherm models compared, in words and numbers, as the report shows and copies them.

// A model's name for people, in the interface's language.
QString ModelName(const report::IsothermModel& model);

// The limit a fit ended at, in words: the parameters that run off and the curve they reach,
// with its figures ("К → ∞: постоянная G = 2.71").
QString LimitWords(const report::ModelFit& fit);

// What a fit gives for each parameter as the table shows it, "Г = 3.24396 ± 0.0676224"; or,
// at a limit or with too few points, one entry in words.
QStringList ParameterTexts(const report::ModelFit& fit);

// The figures of the comparison's table after the parameters, and their captions.
QStringList FigureCaptions();
QStringList FigureTexts(const report::ModelFit& fit);

// The rank, or a dash for a model not fitted.
QString RankText(const report::ModelFit& fit);

// The fits in rank order, those with too few points last, in the table's order.
std::vector<const report::ModelFit*> InRankOrder(const std::vector<report::ModelFit>& fits);

// Which model the data support best and how strongly, which are as good, and which the
// criterion cannot judge and why.
QString ModelsVerdict(const std::vector<report::ModelFit>& fits, int pointCount);

// The parts of the report: the ranking with its figures, the parameters of every model with
// standard errors and intervals in cells of their own, and of one model its parameters and its
// residuals at the points.
ReportSection RankingSection(const std::vector<report::ModelFit>& fits, int pointCount);
ReportSection AllParametersSection(const std::vector<report::ModelFit>& fits);
ReportSection ParametersSection(const report::ModelFit& fit);
ReportSection ResidualsSection(const report::ModelFit& fit, const report::FitReportInput& input);

// The title of the models' part of the report.
QString ModelsTitle();

} // namespace sorbix
