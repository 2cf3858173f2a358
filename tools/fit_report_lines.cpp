/*
 * Renders a fit report and the models' fits as text lines of space-separated words, each ending in
 * "\n". FitReportLines writes, in order, the point count, the caller's notes, the left-out points,
 * the squares and Chebyshev summaries, one line per method, the linearised r2, the residuals and
 * each model's lines. Derived figures go through ReportNumber, so a missing one prints
 * "undefined"; fitted parameters and input coordinates go through ExactDouble.
 */
#include "fit_report_lines.h"

#include "headless_run.h"
#include "number_text.h"

namespace sorbix {
namespace {

using report::Edge;
using report::Figure;

// A space goes in only once the line holds text, so an empty first word leaves no leading space,
// while an empty later word leaves two spaces in a row.
std::string Line(std::initializer_list<std::string> words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty())
            line += ' ';
        line += word;
    }
    return line + "\n";
}

std::string ParameterLine(const char* name, const report::Parameter& parameter) {
    return Line({"squares", name, ReportNumber(parameter.value),
                 ReportNumber(parameter.standardError), ReportNumber(parameter.low),
                 ReportNumber(parameter.high)});
}

std::string SquaresLines(const report::SquaresSummary& squares) {
    // At an edge the summary is the single line "squares none K-infinite" or "squares none
    // K-zero"; otherwise there are eight lines: gamma and K with value, standard error, low and
    // high, then six statistics.
    if (squares.edge != Edge::None)
        return Line({"squares", "none", EdgeName(squares.edge)});
    return ParameterLine("gamma", squares.gamma) + ParameterLine("K", squares.k) +
           Line({"squares", "correlation", ReportNumber(squares.correlation)}) +
           Line({"squares", "sse", ReportNumber(squares.sse)}) +
           Line({"squares", "s", ReportNumber(squares.s)}) +
           Line({"squares", "r2", ReportNumber(squares.r2)}) +
           Line({"squares", "adjusted_r2", ReportNumber(squares.adjustedR2)}) +
           Line({"squares", "chi2", ReportNumber(squares.chi2)});
}

std::string ChebyshevLines(const report::ChebyshevSummary& chebyshev) {
    if (chebyshev.edge != Edge::None)
        return Line({"chebyshev", "none", EdgeName(chebyshev.edge)});
    std::string extremes = "chebyshev extremes";
    // Each extreme is its stored index with its sign attached, no space between: index 4 above and
    // 9 below give "chebyshev extremes 4+ 9-"; with no extremes the line is just "chebyshev
    // extremes".
    for (const report::Extreme& extreme : chebyshev.extremes) {
        extremes += ' ';
        extremes += std::to_string(extreme.index);
        extremes += extreme.above ? '+' : '-';
    }
    return Line({"chebyshev", "gamma", ReportNumber(chebyshev.gamma)}) +
           Line({"chebyshev", "K", ReportNumber(chebyshev.k)}) +
           Line({"chebyshev", "max", ReportNumber(chebyshev.largest)}) + extremes + "\n";
}

std::string MethodLine(const report::MethodRow& row) {
    // Gamma and K print through ExactDouble of the double, the statistics through ReportNumber.
    return Line({"method", std::to_string(row.fit.method), "gamma", ExactDouble(row.fit.gamma), "K",
                 ExactDouble(row.fit.k), "max", ReportNumber(row.largest), "sse",
                 ReportNumber(row.sse), "r2", ReportNumber(row.r2), "ratio",
                 ReportNumber(row.ratio)});
}

} // namespace

const char* EdgeName(Edge edge) {
    // Any edge other than KInfinite and KZero prints as "none".
    return edge == Edge::KInfinite ? "K-infinite" : edge == Edge::KZero ? "K-zero" : "none";
}

std::string ReportNumber(const Figure& value) {
    return value ? report::LongDoubleText(*value, 17) : "undefined";
}

std::string ModelLines(const report::ModelFit& fit) {
    const std::string name = fit.model->key;
    // A model with too few points gets this one line and no parameter lines.
    if (fit.tooFewPoints)
        return Line({"model", name, "none", "too-few-points"});
    std::string lines = Line({"model",       name,
                              "parameters",  std::to_string(fit.model->ParameterCount()),
                              "sse",         ReportNumber(fit.sse),
                              "s",           ReportNumber(fit.s),
                              "r2",          ReportNumber(fit.r2),
                              "adjusted_r2", ReportNumber(fit.adjustedR2),
                              "chi2",        ReportNumber(fit.chi2),
                              "are",         ReportNumber(fit.are),
                              "rmse",        ReportNumber(fit.rmse),
                              "aicc",        ReportNumber(fit.aicc),
                              "bic",         ReportNumber(fit.bic),
                              "delta_aicc",  ReportNumber(fit.deltaAicc),
                              "weight",      ReportNumber(fit.weight),
                              "rank",        std::to_string(fit.rank)});
    // A fit at a limit gets one line naming each limiting parameter by its symbol followed by
    // "infinite" or "zero", e.g. "model M limit K infinite", and then no per-parameter lines.
    if (!fit.limit.empty()) {
        std::string limit = "model " + name + " limit";
        for (const report::LimitTerm& term : fit.limit)
            limit += std::string(" ") + fit.model->symbols[term.parameter] +
                     (term.infinite ? " infinite" : " zero");
        return lines + limit + "\n";
    }
    for (std::size_t j = 0; j < fit.parameters.size(); ++j) {
        const report::Parameter& parameter = fit.parameters[j];
        // The parameter's symbol is taken from the model's symbols at the parameter's own position
        // j.
        lines += Line({"model", name, "parameter", fit.model->symbols[j],
                       ReportNumber(parameter.value), ReportNumber(parameter.standardError),
                       ReportNumber(parameter.low), ReportNumber(parameter.high)});
    }
    return lines;
}

std::string FitReportLines(const report::FitReport& report,
                           const std::vector<report::ModelFit>& models,
                           const std::string& pointNotes) {
    // The notes follow verbatim, so they must carry their own line endings.
    std::string lines = Line({"points", std::to_string(report.pointCount)}) + pointNotes;
    if (!report.leftOut.empty()) {
        std::string leftOut = "left_out";
        for (const int index : report.leftOut)
            leftOut += ' ' + std::to_string(index + 1);
        lines += leftOut + "\n";
    }
    lines += SquaresLines(report.squares) + ChebyshevLines(report.chebyshev);
    for (const report::MethodRow& row : report.methods)
        lines += MethodLine(row);
    lines += Line({"linearised", "r2", ReportNumber(report.linearisedR2)});
    // Residuals are numbered from 0, unlike the left-out points.
    for (std::size_t i = 0; i < report.residuals.size(); ++i) {
        const report::Residual& residual = report.residuals[i];
        lines +=
            Line({"residual", std::to_string(i), ExactDouble(residual.c), ExactDouble(residual.g),
                  ReportNumber(residual.fitted), ReportNumber(residual.residual())});
    }
    for (const report::ModelFit& fit : models)
        lines += ModelLines(fit);
    return lines;
}

} // namespace sorbix
