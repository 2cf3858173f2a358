#include "report_sections.h"

#include "number_text.h"
#include "report_messages.h"

#include <QCoreApplication>
#include <QPointF>

// The report's texts, translated in one context.
class ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)
};

namespace sorbix {
namespace {

using report::Edge;
using report::Figure;
using report::FitReport;

constexpr int Digits = 6;
constexpr int RatioDigits = 9; // a search that stops short differs from 1 in the sixth digit

// The letters of the quantities are the same in every language.
QString Letters(const char* letters) {
    return QString::fromUtf8(letters);
}

// From the long double itself, which a double would underflow or overflow.
QString Shown(const Figure& value, int digits = Digits) {
    return value ? QString::fromStdString(report::LongDoubleText(*value, digits))
                 : ReportTexts::tr("не определено");
}

// A measured number as entered: every digit it has.
QString Measured(double value) {
    return QString::number(value, 'g', 15);
}

QString EdgeNote(Edge edge, long double factor) {
    if (edge == Edge::KInfinite)
        return ReportTexts::tr("Лучшая кривая лежит на краю: К → ∞, постоянная G = %1 (ступенька "
                               "при C = 0). Конечных Г и К с таким оптимумом нет.")
            .arg(Shown(factor));
    return ReportTexts::tr("Лучшая кривая лежит на краю: К → 0, прямая через начало координат "
                           "G = %1·C. Конечных Г и К с таким оптимумом нет.")
        .arg(Shown(factor));
}

QStringList ParameterRow(const QString& caption, const report::Parameter& parameter) {
    return {caption, Shown(parameter.value), Shown(parameter.standardError), Shown(parameter.low),
            Shown(parameter.high)};
}

ReportSection SquaresSection(const report::SquaresSummary& squares) {
    ReportSection section{
        ReportTexts::tr("Точный оптимум по квадратам отклонений"),
        {{QString(), ReportTexts::tr("Значение"), ReportTexts::tr("Стандартная ошибка"),
          ReportTexts::tr("95% интервал: от"), ReportTexts::tr("до")},
         {}},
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
             {{ReportTexts::tr("Сумма квадратов ошибок"), Shown(squares.sse)},
              {ReportTexts::tr("Стандартное отклонение точки s"), Shown(squares.s)},
              {Letters("R²"), Shown(squares.r2)},
              {ReportTexts::tr("Скорректированный R²"), Shown(squares.adjustedR2)},
              {ReportTexts::tr("χ² (сумма квадратов ошибок, деленных на G расч.)"),
               Shown(squares.chi2)},
              {ReportTexts::tr("Корреляция оценок Г и К"), Shown(squares.correlation)},
              {ReportTexts::tr("R² прямой 1/G от 1/C (метод наим. квадратов)"),
               Shown(report.linearisedR2)}}},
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
                          {}};
    if (chebyshev.edge == Edge::None)
        section.table.rows = {{Letters("Г"), Shown(chebyshev.gamma)},
                              {Letters("К"), Shown(chebyshev.k)}};
    else
        section.note = EdgeNote(chebyshev.edge, chebyshev.gamma);
    section.table.rows << QStringList{ReportTexts::tr("Критерий Чебышева"),
                                      Shown(chebyshev.largest)}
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
                        "метод 2 - с оптимумом по критерию Чебышева.")};
    for (const report::MethodRow& row : report.methods)
        section.table.rows << QStringList{methodCaptions.value(row.fit.method - 1),
                                          Shown(row.fit.k),
                                          Shown(row.fit.gamma),
                                          Shown(row.largest),
                                          Shown(row.sse),
                                          Shown(row.r2),
                                          Shown(row.ratio, RatioDigits)};
    if (report.methods.size() < MethodCount)
        section.note += QLatin1Char(' ') + ReportTexts::tr("Расчет был прерван: здесь только "
                                                           "методы, до которых он дошел.");
    return section;
}

ReportSection ResidualsSection(const FitReport& report) {
    ReportSection section{ReportTexts::tr("Остатки оптимума по квадратам отклонений"),
                          {{ReportTexts::tr("№"), Letters("C"), Letters("G"),
                            ReportTexts::tr("G расч."), ReportTexts::tr("G - G расч.")},
                           {}},
                          {}};
    for (qsizetype i = 0; i < std::ssize(report.residuals); ++i) {
        const report::Residual& residual = report.residuals[i];
        section.table.rows << QStringList{QString::number(i + 1), Measured(residual.c),
                                          Measured(residual.g), Shown(residual.fitted),
                                          Shown(residual.residual())};
    }
    return section;
}

ReportContents ContentsOfReport(const FitReport& report, const QStringList& methodCaptions) {
    ReportContents contents{
        ReportTexts::tr("Отчет по последнему расчету. Точек: %1.").arg(report.pointCount),
        {SquaresSection(report.squares), FitQualitySection(report),
         ChebyshevSection(report.chebyshev), MethodsSection(report, methodCaptions)},
        {},
        ResidualsSection(report)};
    for (const report::Residual& residual : report.residuals)
        contents.residuals << QPointF(residual.c, static_cast<double>(residual.residual()));
    return contents;
}

QList<ReportSection> AllSections(const ReportContents& contents) {
    QList<ReportSection> sections = contents.sections;
    if (contents.residualTable)
        sections << *contents.residualTable;
    return sections;
}

} // namespace

ReportContents ReportContentsOf(const ReportedRun& run, const QStringList& methodCaptions) {
    if (std::holds_alternative<NoRunYet>(run))
        return {ReportTexts::tr("Расчетов еще не было: отчета пока нет."), {}, {}, {}};
    if (std::holds_alternative<FailedRun>(run))
        return {ReportTexts::tr("Последний расчет закончился ошибкой: отчета нет."), {}, {}, {}};
    const auto& input = std::get<report::FitReportInput>(run);
    if (!report::CanReport(input))
        return {QCoreApplication::translate(report::NonPositiveDataMessage.context,
                                            report::NonPositiveDataMessage.text),
                {},
                {},
                {}};
    return ContentsOfReport(report::MakeFitReport(input), methodCaptions);
}

QString ReportText(const ReportContents& contents) {
    QString text = contents.heading + QLatin1Char('\n');
    for (const ReportSection& section : AllSections(contents)) {
        text += QLatin1Char('\n') + section.title + QLatin1Char('\n');
        if (!section.table.rows.isEmpty())
            text += TableText(section.table);
        if (!section.note.isEmpty())
            text += section.note + QLatin1Char('\n');
    }
    return text;
}

QString ReportHtml(const ReportContents& contents) {
    QString body =
        QStringLiteral("<p>") + contents.heading.toHtmlEscaped() + QStringLiteral("</p>\n");
    for (const ReportSection& section : AllSections(contents)) {
        body += QStringLiteral("<h3>") + section.title.toHtmlEscaped() + QStringLiteral("</h3>\n");
        if (!section.table.rows.isEmpty())
            body += TableHtml(section.table) + QLatin1Char('\n');
        if (!section.note.isEmpty())
            body += QStringLiteral("<p>") + section.note.toHtmlEscaped() + QStringLiteral("</p>\n");
    }
    return HtmlPage(body);
}

} // namespace sorbix
