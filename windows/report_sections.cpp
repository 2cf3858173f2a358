#include "report_sections.h"

#include "report_messages.h"
#include "report_numbers.h"

namespace sorbix {
namespace {

using report::Edge;
using report::FitReport;

constexpr int RatioDigits = 9; // a search that stops short differs from 1 in the sixth digit

QString EdgeNote(Edge edge, long double factor) {
    if (edge == Edge::KInfinite)
        return ReportTexts::tr("Лучшая кривая лежит на краю: К → ∞, постоянная G = %1 (ступенька "
                               "при C = 0). Конечных Г и К с таким оптимумом нет.")
            .arg(FigureText(factor));
    return ReportTexts::tr("Лучшая кривая лежит на краю: К → 0, прямая через начало координат "
                           "G = %1·C. Конечных Г и К с таким оптимумом нет.")
        .arg(FigureText(factor));
}

QStringList ParameterRow(const QString& caption, const report::Parameter& parameter) {
    return {caption, FigureText(parameter.value), FigureText(parameter.standardError),
            FigureText(parameter.low), FigureText(parameter.high)};
}

ReportSection SquaresSection(const report::SquaresSummary& squares) {
    ReportSection section{
        ReportTexts::tr("Точный оптимум по квадратам отклонений"),
        {{QString(), ReportTexts::tr("Значение"), ReportTexts::tr("Стандартная ошибка"),
          ReportTexts::tr("95% интервал: от"), ReportTexts::tr("до")},
         {}},
        {},
        {}};
    if (squares.edge == Edge::None)
        section.table.rows = {ParameterRow(Letters("Г"), squares.gamma),
                              ParameterRow(Letters("К"), squares.k)};
    else
        section.note = EdgeNote(squares.edge, squares.gamma.value);
    return section;
}

ReportSection FitQualitySection(const FitReport& report) {
    const report::SquaresSummary& squares = report.squares;
    return {ReportTexts::tr("Качество подгонки"),
            {{QString(), ReportTexts::tr("Значение")},
             {{ReportTexts::tr("Сумма квадратов ошибок"), FigureText(squares.sse)},
              {ReportTexts::tr("Стандартное отклонение точки s"), FigureText(squares.s)},
              {Letters("R²"), FigureText(squares.r2)},
              {ReportTexts::tr("Скорректированный R²"), FigureText(squares.adjustedR2)},
              {ReportTexts::tr("χ² (сумма квадратов ошибок, деленных на G расч.)"),
               FigureText(squares.chi2)},
              {ReportTexts::tr("Корреляция оценок Г и К"), FigureText(squares.correlation)},
              {ReportTexts::tr("R² прямой 1/G от 1/C (метод наим. квадратов)"),
               FigureText(report.linearisedR2)}}},
            {},
            {}};
}

// Points are numbered from 1, as the lines of the data box.
QString ExtremePoints(const std::vector<report::Extreme>& extremes) {
    QStringList points;
    for (const report::Extreme& extreme : extremes)
        points << (extreme.above ? ReportTexts::tr("%1 выше") : ReportTexts::tr("%1 ниже"))
                      .arg(extreme.index + 1);
    return points.join(QStringLiteral(", "));
}

ReportSection ChebyshevSection(const report::ChebyshevSummary& chebyshev) {
    ReportSection section{ReportTexts::tr("Точный оптимум по критерию Чебышева"),
                          {{QString(), ReportTexts::tr("Значение")}, {}},
                          {},
                          {}};
    if (chebyshev.edge == Edge::None)
        section.table.rows = {{Letters("Г"), FigureText(chebyshev.gamma)},
                              {Letters("К"), FigureText(chebyshev.k)}};
    else
        section.note = EdgeNote(chebyshev.edge, chebyshev.gamma);
    section.table.rows << QStringList{ReportTexts::tr("Критерий Чебышева"),
                                      FigureText(chebyshev.largest)}
                       << QStringList{ReportTexts::tr("Точки, где он достигается (кривая выше или "
                                                      "ниже точки)"),
                                      ExtremePoints(chebyshev.extremes)};
    return section;
}

ReportSection MethodsSection(const FitReport& report, const QStringList& methodCaptions) {
    ReportSection section{
        ReportTexts::tr("Сравнение методов с точными оптимумами"),
        {{QString(), Letters("К"), Letters("Г"), ReportTexts::tr("Критерий Чебышева"),
          ReportTexts::tr("Сумма квадратов ошибок"), Letters("R²"),
          ReportTexts::tr("Во сколько раз больше оптимума")},
         {}},
        ReportTexts::tr("Методы 1 и 3 сравниваются с оптимумом по сумме квадратов ошибок, "
                        "метод 2 - с оптимумом по критерию Чебышева."),
        {}};
    for (const report::MethodRow& row : report.methods)
        section.table.rows << QStringList{methodCaptions.value(row.fit.method - 1),
                                          FigureText(row.fit.k),
                                          FigureText(row.fit.gamma),
                                          FigureText(row.largest),
                                          FigureText(row.sse),
                                          FigureText(row.r2),
                                          FigureText(row.ratio, RatioDigits)};
    if (report.methods.size() < MethodCount)
        section.note += QLatin1Char(' ') + ReportTexts::tr("Расчет был прерван: здесь только "
                                                           "методы, до которых он дошел.");
    return section;
}

ReportContents ContentsOfReport(const FitReport& report, const QStringList& methodCaptions) {
    return {ReportTexts::tr("Отчет по последнему расчету. Точек: %1.").arg(report.pointCount),
            {SquaresSection(report.squares), FitQualitySection(report),
             ChebyshevSection(report.chebyshev), MethodsSection(report, methodCaptions)}};
}

} // namespace

ReportContents ReportOf(const ReportedRun& run, const QStringList& methodCaptions) {
    if (std::holds_alternative<NoRunYet>(run))
        return {ReportTexts::tr("Расчетов еще не было: отчета пока нет."), {}};
    if (std::holds_alternative<FailedRun>(run))
        return {ReportTexts::tr("Последний расчет закончился ошибкой: отчета нет."), {}};
    const auto& input = std::get<report::FitReportInput>(run);
    if (!report::CanReport(input))
        return {QCoreApplication::translate(report::NonPositiveDataMessage.context,
                                            report::NonPositiveDataMessage.text),
                {}};
    return ContentsOfReport(report::MakeFitReport(input), methodCaptions);
}

} // namespace sorbix
