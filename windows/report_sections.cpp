/*
 * Builds the report window's contents from the last run. Past the three cases with nothing to
 * report, it makes a fit report without the left-out points. It turns that report into a heading
 * and four sections in order: the monolayer model's least-squares optimum, fit quality, the
 * Chebyshev optimum, and the comparison of methods. Each section is a title, a table of header and
 * rows, and optional shown texts, lead and note. When an optimum lies on an edge, its parameter
 * rows give way to a note naming the limiting curve and its one finite factor.
 */
#include "report_sections.h"

#include "model_comparison.h"
#include "report_messages.h"
#include "report_numbers.h"

namespace sorbix {
namespace {

using report::Edge;
using report::FitReport;

constexpr int RatioDigits = 9; // a search that stops short differs from 1 in the sixth digit

QString EdgeNote(Edge edge, long double factor) {
    // The factor is the step height when К tends to infinity and the slope of the line through the
    // origin when К tends to zero. Both callers pass their gamma field as that factor.
    if (edge == Edge::KInfinite)
        return ReportTexts::tr("Лучшая кривая лежит на краю: К → ∞, постоянная G = %1 (ступенька "
                               "при C = 0). Конечных Г и К с таким оптимумом нет.")
            .arg(FigureText(factor));
    return ReportTexts::tr("Лучшая кривая лежит на краю: К → 0, прямая через начало координат "
                           "G = %1·C. Конечных Г и К с таким оптимумом нет.")
        .arg(FigureText(factor));
}

ReportSection SquaresSection(const report::SquaresSummary& squares, const Units& units,
                             int keptCount) {
    // ModelNamed must find "langmuir", because its result is dereferenced unchecked. Parameter
    // place 0 is Г and place 1 is К in the captions below.
    const report::IsothermModel& monolayer = *report::ModelNamed("langmuir");
    ReportSection section{
        ReportTexts::tr("Точный оптимум по квадратам отклонений"),
        {{QString(), ReportTexts::tr("Значение"), ReportTexts::tr("Стандартная ошибка"),
          ReportTexts::tr("95% интервал: от"), ReportTexts::tr("до")},
         {}},
        {},
        FitSummary(monolayer, keptCount)};
    // At an edge no finite Г and К exist, so the table gets no rows. No grid is laid out, and only
    // the note explains.
    if (squares.edge != Edge::None) {
        section.note = EdgeNote(squares.edge, squares.gamma.value);
        return section;
    }
    // One row for Г, then one for К. The table's copied cells keep every digit, while shown holds
    // the texts rounded to the standard error for display.
    for (const auto& [place, parameter] : {std::pair{0, squares.gamma}, {1, squares.k}}) {
        const ParameterRow row =
            ParameterRowOf(ParameterCaption(monolayer, place, units), parameter);
        section.table.rows << row.copied;
        section.shown << row.shown;
    }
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

// A row for each point where the criterion is reached, under it: the point's number, from 1 as
// the lines of the data box, in a cell of its own.
QList<QStringList> ExtremeRows(const std::vector<report::Extreme>& extremes) {
    QList<QStringList> rows;
    // extreme.index counts from 0, so 1 is added to match the numbering of the data box's lines.
    for (const report::Extreme& extreme : extremes)
        rows << QStringList{extreme.above ? ReportTexts::tr("Кривая выше точки")
                                          : ReportTexts::tr("Кривая ниже точки"),
                            QString::number(extreme.index + 1)};
    return rows;
}

ReportSection ChebyshevSection(const report::ChebyshevSummary& chebyshev, const Units& units) {
    const report::IsothermModel& monolayer = *report::ModelNamed("langmuir");
    ReportSection section{ReportTexts::tr("Точный оптимум по критерию Чебышева"),
                          {{QString(), ReportTexts::tr("Значение")}, {}},
                          {},
                          {}};
    if (chebyshev.edge == Edge::None)
        section.table.rows = {{ParameterCaption(monolayer, 0, units), FigureText(chebyshev.gamma)},
                              {ParameterCaption(monolayer, 1, units), FigureText(chebyshev.k)}};
    else
        section.note = EdgeNote(chebyshev.edge, chebyshev.gamma);
    // Unlike the squares section, the criterion row and the extreme points are listed even at an
    // edge, after the note.
    section.table.rows << QStringList{ReportTexts::tr("Критерий Чебышева"),
                                      FigureText(chebyshev.largest)}
                       << ExtremeRows(chebyshev.extremes);
    return section;
}

ReportSection MethodsSection(const FitReport& report, const QStringList& methodCaptions,
                             const Units& units) {
    const report::IsothermModel& monolayer = *report::ModelNamed("langmuir");
    ReportSection section{
        ReportTexts::tr("Сравнение методов с точными оптимумами"),
        {{QString(), ParameterCaption(monolayer, 1, units), ParameterCaption(monolayer, 0, units),
          ReportTexts::tr("Критерий Чебышева"), ReportTexts::tr("Сумма квадратов ошибок"),
          Letters("R²"), ReportTexts::tr("Во сколько раз больше оптимума")},
         {}},
        ReportTexts::tr("Методы 1 и 3 сравниваются с оптимумом по сумме квадратов ошибок, "
                        "метод 2 - с оптимумом по критерию Чебышева."),
        {}};
    // methodCaptions is indexed by method number minus one; value() gives an empty caption for a
    // number outside the list.
    for (const report::MethodRow& row : report.methods)
        section.table.rows << QStringList{methodCaptions.value(row.fit.method - 1),
                                          FigureText(row.fit.k),
                                          FigureText(row.fit.gamma),
                                          FigureText(row.largest),
                                          FigureText(row.sse),
                                          FigureText(row.r2),
                                          FigureText(row.ratio, RatioDigits)};
    // Fewer rows than MethodCount means the run stopped early. The sentence is added to the note
    // after a space.
    if (report.methods.size() < MethodCount)
        section.note += QLatin1Char(' ') + ReportTexts::tr("Расчет был прерван: здесь только "
                                                           "методы, до которых он дошел.");
    return section;
}

QString Heading(const FitReport& report, const Units& units) {
    QString heading =
        ReportTexts::tr("Отчет по последнему расчету. Точек: %1.").arg(report.pointCount);
    // ContentsOfReport works kept out the same way, so the heading and the squares section agree
    // on the count: 10 points with 2 left out gives 8.
    const int kept = report.pointCount - static_cast<int>(report.leftOut.size());
    // One point left out takes the singular sentence and several take the plural; none adds
    // nothing.
    if (report.leftOut.size() == 1)
        heading += QLatin1Char(' ') + ReportTexts::tr("В расчете отчета %1, без точки %2.")
                                          .arg(kept)
                                          .arg(PointNumbers(report.leftOut));
    else if (!report.leftOut.empty())
        heading += QLatin1Char(' ') + ReportTexts::tr("В расчете отчета %1, без точек %2.")
                                          .arg(kept)
                                          .arg(PointNumbers(report.leftOut));
    QStringList named;
    // Only the units the user has named are listed; if neither is named, no units sentence is
    // added.
    if (!units.concentration.isEmpty())
        named << QStringLiteral("C – ") + units.concentration;
    if (!units.adsorption.isEmpty())
        named << QStringLiteral("G – ") + units.adsorption;
    if (!named.isEmpty())
        heading += QLatin1Char(' ') +
                   ReportTexts::tr("Единицы: %1.").arg(named.join(QStringLiteral(", ")));
    return heading;
}

ReportContents ContentsOfReport(const FitReport& report, const QStringList& methodCaptions,
                                const Units& units) {
    const int kept = report.pointCount - static_cast<int>(report.leftOut.size());
    return {Heading(report, units),
            {SquaresSection(report.squares, units, kept), FitQualitySection(report),
             ChebyshevSection(report.chebyshev, units),
             MethodsSection(report, methodCaptions, units)}};
}

} // namespace

ReportContents ReportOf(const ReportedRun& run, const QStringList& methodCaptions,
                        const Units& units, const report::LeftOut& leftOut) {
    // The checks run in order: no run, a failed run, then data the report cannot use. Only past
    // all three is std::get sure to find a FitReportInput.
    if (std::holds_alternative<NoRunYet>(run))
        return {ReportTexts::tr("Расчетов еще не было: отчета пока нет."), {}};
    if (std::holds_alternative<FailedRun>(run))
        return {ReportTexts::tr("Последний расчет закончился ошибкой: отчета нет."), {}};
    const auto& input = std::get<report::FitReportInput>(run);
    if (!report::CanReport(input))
        return {QCoreApplication::translate(report::NonPositiveDataMessage.context,
                                            report::NonPositiveDataMessage.text),
                {}};
    // leftOut goes to MakeFitReport, so the sections' figures come from the kept points.
    return ContentsOfReport(report::MakeFitReport(input, leftOut), methodCaptions, units);
}

} // namespace sorbix
