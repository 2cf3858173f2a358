/*
 * Builds the Russian texts of the model-comparison report from fitted models: a verdict paragraph,
 * a ranking table, parameter tables and a residuals table. Every section walks the fits through
 * InRankOrder, so the rows and the verdict list models in the same order, with models that had too
 * few points last. Each section carries two tables: a copied one with every digit (FullDigits) and
 * a shown one rounded for reading. Models with too few points, or whose fit ran to a limit, get a
 * single explanatory text in place of parameter rows.
 */
#include "model_comparison.h"

#include "parameter_units.h"
#include "report_numbers.h"
#include "residual_diagnostics.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cmath>

namespace sorbix {
namespace {

using report::CurveKind;
using report::ModelFit;

// ΔAICc below this leaves two models practically equivalent.
constexpr long double EquivalentDelta = 2;
// The sentence rounds weights and differences to hundredths; the table has every digit.
constexpr int SentenceDecimals = 2;
// Student's t as tables print it.
constexpr int StudentDigits = 4;
// A standardised residual needs no more to be read against 2.5.
constexpr int StandardisedDigits = 3;

// The model's translated name in guillemets, the form every sentence uses to cite a model.
QString Quoted(const ModelFit& fit) {
    return ReportTexts::tr("«%1»").arg(ModelName(*fit.model));
}

QString QuotedNames(const std::vector<const ModelFit*>& fits) {
    QStringList names;
    for (const ModelFit* fit : fits)
        names << Quoted(*fit);
    return names.join(QStringLiteral(", "));
}

// Fixed to two decimals for the sentences, e.g. a weight of 0.4567 reads "0.46" and a ΔAICc of
// 1.995 reads "2.00".
QString Rounded(long double value) {
    return QString::number(static_cast<double>(value), 'f', SentenceDecimals);
}

QString Number(long double value) {
    return FigureText(value);
}

// One term per limit the fit reached, each parameter's letters followed by an arrow to infinity or
// to zero, joined with commas.
QString LimitTerms(const ModelFit& fit) {
    QStringList terms;
    for (const report::LimitTerm& term : fit.limit)
        terms << Letters(fit.model->letters[term.parameter]) +
                     (term.infinite ? QStringLiteral(" → ∞") : QStringLiteral(" → 0"));
    return terms.join(QStringLiteral(", "));
}

// The limiting curve with its own figures, in the order report::FittedCurve keeps them.
QString LimitCurve(const report::FittedCurve& curve) {
    // Each kind reads its figures from fixed places in parameters. Power and Decay keep the
    // coefficient as a logarithm, so it is exponentiated before printing. Step keeps the level
    // first and the position second, so the arguments are swapped.
    const std::vector<long double>& p = curve.parameters;
    switch (curve.kind) {
    // A curve that is the model itself has no limiting form to describe and yields an empty
    // string.
    case CurveKind::Model:
        break;
    case CurveKind::Constant:
        return ReportTexts::tr("постоянная G = %1").arg(Number(p[0]));
    case CurveKind::Line:
        return ReportTexts::tr("прямая через начало координат G = %1·C").arg(Number(p[0]));
    case CurveKind::Power:
        return ReportTexts::tr("степенная кривая G = %1·C^%2")
            .arg(Number(std::exp(p[0])), Number(p[1]));
    case CurveKind::Step:
        return ReportTexts::tr("ступенька при C = %1: G = 0 ниже, %2 выше")
            .arg(Number(p[1]), Number(p[0]));
    case CurveKind::BrokenLine:
        return ReportTexts::tr("ломаная G = min(%1·C, %2)").arg(Number(p[0]), Number(p[1]));
    case CurveKind::LineDrop:
        return ReportTexts::tr("прямая G = %1·C до C = %2, дальше G = 0")
            .arg(Number(p[0]), Number(p[1]));
    case CurveKind::Decay:
        return ReportTexts::tr("спадающая кривая G = %1·C·exp(−%2·C)")
            .arg(Number(std::exp(p[0])), Number(p[1]));
    }
    return {};
}

QString TooFewPoints() {
    return ReportTexts::tr("точек меньше, чем параметров: не подгонялась");
}

// One exact model gets a singular sentence; several get a plural one that names them all in rank
// order.
QString ExactSentence(const std::vector<const ModelFit*>& exact) {
    if (exact.size() == 1)
        return ReportTexts::tr("Точки лежат на кривой модели %1 без отклонений (сумма квадратов "
                               "0); AICc точной подгонки не определен и не может ее ранжировать.")
            .arg(Quoted(*exact.front()));
    return ReportTexts::tr("Точки лежат без отклонений (сумма квадратов 0) на кривых моделей: %1; "
                           "AICc точной подгонки не определен и не может их ранжировать, первой "
                           "из них стоит модель с меньшим числом параметров.")
        .arg(QuotedNames(exact));
}

// judged must not be empty, since front() is taken as the best model; the caller calls this only
// when it has one. afterExact changes the opening to "of the rest", because the exact fits were
// already named ahead of it.
QString BestSentence(const std::vector<const ModelFit*>& judged, bool afterExact) {
    const ModelFit& best = *judged.front();
    QString sentence = afterExact ? ReportTexts::tr("Из остальных лучше всего данные "
                                                    "поддерживают модель %1 (вес Акаике %2)")
                                  : ReportTexts::tr("Лучше всего данные поддерживают модель %1 "
                                                    "(вес Акаике %2)");
    // A missing weight prints as 0.00 rather than leaving a gap in the sentence.
    sentence = sentence.arg(Quoted(best), Rounded(best.weight.value_or(0)));
    if (!best.limit.empty())
        sentence += ReportTexts::tr(", ее подгонка – %1").arg(LimitWords(best));
    QStringList equivalents;
    // Every other judged model whose ΔAICc is present and below 2 is listed as practically
    // equivalent, with its own difference, e.g. "«B» (ΔAICc 1.37)".
    for (auto it = judged.begin() + 1; it != judged.end(); ++it)
        if ((*it)->deltaAicc && *(*it)->deltaAicc < EquivalentDelta)
            equivalents
                << ReportTexts::tr("%1 (ΔAICc %2)").arg(Quoted(**it), Rounded(*(*it)->deltaAicc));
    if (!equivalents.isEmpty())
        return sentence + ReportTexts::tr("; практически равноценны ей (ΔAICc < 2): %1.")
                              .arg(equivalents.join(QStringLiteral(", ")));
    // With no equivalents, the closing clause depends on whether any rivals exist: several models
    // say the rest are at least 2 behind, and a lone model just ends with a period.
    if (judged.size() > 1)
        return sentence + ReportTexts::tr("; у остальных ΔAICc не меньше 2.");
    return sentence + QLatin1Char('.');
}

// The sentence states the p + 3 rule and the actual point count, so a reader can see why these
// models got no AICc.
QString UnjudgedSentence(const std::vector<const ModelFit*>& unjudged, int pointCount) {
    return ReportTexts::tr("AICc не может оценить модели: %1; при p параметрах ему нужно не "
                           "меньше p + 3 точек, а их %2. Эти модели стоят после остальных, по "
                           "сумме квадратов.")
        .arg(QuotedNames(unjudged))
        .arg(pointCount);
}

QStringList ParameterCaptions() {
    return {ReportTexts::tr("Значение"), ReportTexts::tr("Стандартная ошибка"),
            ReportTexts::tr("95% интервал: от"), ReportTexts::tr("до")};
}

QString WithUnit(const QString& text, const QString& unit) {
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

// ν = n − p; for example, 7 points and a 3-parameter model give 4. It can be zero or negative,
// which callers handle separately.
int DegreesOfFreedom(const ModelFit& fit, int pointCount) {
    return pointCount - fit.model->ParameterCount();
}

// A point left out of the report's fit shows a phrase in place of its standardised residual, so it
// cannot be mistaken for an ordinary value.
QString StandardisedText(const report::PointResidual& point, bool leftOut) {
    if (leftOut)
        return ReportTexts::tr("не в расчете");
    return FigureText(point.standardised, StandardisedDigits);
}

QString ResidualsNote(const std::vector<report::PointResidual>& points,
                      const report::LeftOut& leftOut) {
    std::vector<int> outliers;
    bool anyStandardised = false;
    // One pass both records whether any point has a standardised residual and collects the 0-based
    // indexes of the outliers.
    for (std::size_t i = 0; i < points.size(); ++i) {
        anyStandardised = anyStandardised || points[i].standardised.has_value();
        if (report::IsOutlier(points[i]))
            outliers.push_back(static_cast<int>(i));
    }
    // The three-way choice is in this order: no standardised residuals at all, then no outliers,
    // then one or several outliers, so the wording always matches the count.
    QString note =
        !anyStandardised ? ReportTexts::tr("Стандартизованные остатки не определены: подгонка "
                                           "точная, на пределе или без степеней свободы.")
        : outliers.empty() ? ReportTexts::tr("Выбросов (|станд. остаток| > 2.5) нет.")
        : outliers.size() == 1 ? ReportTexts::tr("Выброс (|станд. остаток| > 2.5): точка %1.")
                                     .arg(PointNumbers(outliers))
                               : ReportTexts::tr("Выбросы (|станд. остаток| > 2.5): точки %1.")
                                     .arg(PointNumbers(outliers));
    // Left-out points add a singular or plural sentence explaining that their fitted G comes from
    // a curve fitted without them.
    if (leftOut.size() == 1)
        note += QLatin1Char(' ') + ReportTexts::tr("Точка %1 не в расчете отчета: ее G расч. – "
                                                   "по кривой, подогнанной без нее.")
                                       .arg(PointNumbers(leftOut));
    else if (!leftOut.empty())
        note += QLatin1Char(' ') + ReportTexts::tr("Точки %1 не в расчете отчета: их G расч. – "
                                                   "по кривой, подогнанной без них.")
                                       .arg(PointNumbers(leftOut));
    return note;
}

} // namespace

// Turns 0-based indexes into the 1-based numbers the tables show, e.g. {0, 4} gives "1, 5".
QString PointNumbers(const std::vector<int>& indexes) {
    QStringList numbers;
    for (const int index : indexes)
        numbers << QString::number(index + 1);
    return numbers.join(QStringLiteral(", "));
}

QString ModelName(const report::IsothermModel& model) {
    return QCoreApplication::translate(model.name.context, model.name.text);
}

QString LimitWords(const report::ModelFit& fit) {
    return ReportTexts::tr("предел %1: %2").arg(LimitTerms(fit), LimitCurve(fit.curve));
}

// The unit is added only when the model lists one for this parameter, e.g. "K, L/mg"; with no unit
// only the letters remain.
QString ParameterCaption(const report::IsothermModel& model, int parameter, const Units& units) {
    const QString unit = model.units.size() > static_cast<std::size_t>(parameter)
                             ? ParameterUnitText(model.units[parameter], units)
                             : QString();
    const QString letter = Letters(model.letters[parameter]);
    return unit.isEmpty() ? letter : letter + QStringLiteral(", ") + unit;
}

QList<ParameterText> ParameterTexts(const report::ModelFit& fit, const Units& units) {
    // Too few points, or a fit at a limit, gives a single entry whose shown and full texts are the
    // same, in place of one entry per parameter.
    if (fit.tooFewPoints)
        return {{TooFewPoints(), TooFewPoints()}};
    if (!fit.limit.empty())
        return {{LimitWords(fit), LimitWords(fit)}};
    QList<ParameterText> texts;
    for (std::size_t j = 0; j < fit.parameters.size(); ++j) {
        const report::Parameter& parameter = fit.parameters[j];
        const QString letter = Letters(fit.model->letters[j]);
        const QString unit =
            j < fit.model->units.size() ? ParameterUnitText(fit.model->units[j], units) : QString();
        // The full text keeps every digit of the value and its error. The shown text lets
        // ValueWithError round the pair together. Without a standard error both texts say it is
        // undefined.
        const QString full =
            parameter.standardError
                ? ReportTexts::tr("%1 = %2 ± %3")
                      .arg(letter, FullDigits(parameter.value), FullDigits(parameter.standardError))
                : ReportTexts::tr("%1 = %2 (ошибка не определена)")
                      .arg(letter, FullDigits(parameter.value));
        const QString shown =
            parameter.standardError
                ? ReportTexts::tr("%1 = %2").arg(
                      letter, ValueWithError(parameter.value, parameter.standardError))
                : ReportTexts::tr("%1 = %2 (ошибка не определена)")
                      .arg(letter, Number(parameter.value));
        texts << ParameterText{WithUnit(shown, unit), WithUnit(full, unit)};
    }
    return texts;
}

QStringList FigureCaptions() {
    return {Letters("ν"),
            Letters("t(0.975; ν)"),
            Letters("R²"),
            ReportTexts::tr("Скорр. R²"),
            Letters("χ²"),
            Letters("ARE, %"),
            Letters("AICc"),
            Letters("ΔAICc"),
            ReportTexts::tr("Вес Акаике")};
}

// A model with too few points still gets one empty cell per caption, so its row is as wide as the
// header.
QStringList FigureTexts(const report::ModelFit& fit, int pointCount) {
    if (fit.tooFewPoints)
        return QStringList(FigureCaptions().size(), QString());
    const int freedom = DegreesOfFreedom(fit, pointCount);
    return {QString::number(freedom), FigureText(StudentT(freedom), StudentDigits),
            FigureText(fit.r2),       FigureText(fit.adjustedR2),
            FigureText(fit.chi2),     FigureText(fit.are),
            FigureText(fit.aicc),     FigureText(fit.deltaAicc),
            FigureText(fit.weight)};
}

QString RankText(const report::ModelFit& fit) {
    return fit.tooFewPoints ? QStringLiteral("—") : QString::number(fit.rank);
}

// The returned pointers point into fits, which must outlive them and must not be resized while
// they are in use.
std::vector<const report::ModelFit*> InRankOrder(const std::vector<report::ModelFit>& fits) {
    std::vector<const ModelFit*> ordered;
    for (const ModelFit& fit : fits)
        ordered.push_back(&fit);
    // Too few points rank 0; the stable sort keeps the table's order among them.
    std::ranges::stable_sort(ordered, [](const ModelFit* a, const ModelFit* b) {
        // Mapping rank 0 to INT_MAX sends unranked models after every ranked one, e.g. ranks {0,
        // 2, 1} sort to {1, 2, 0}.
        return (a->rank == 0 ? INT_MAX : a->rank) < (b->rank == 0 ? INT_MAX : b->rank);
    });
    return ordered;
}

QString ModelsVerdict(const std::vector<report::ModelFit>& fits, int pointCount) {
    std::vector<const ModelFit*> exact, judged, unjudged, tooFew;
    // Sorting into groups in rank order keeps each group ranked, so judged.front() is the best
    // model with an AICc.
    for (const ModelFit* fit : InRankOrder(fits)) {
        if (fit->tooFewPoints)
            tooFew.push_back(fit);
        else if (fit->exact)
            exact.push_back(fit);
        else if (fit->aicc)
            judged.push_back(fit);
        else
            unjudged.push_back(fit);
    }
    // The sentences follow a fixed order: exact fits, the best judged model, models AICc cannot
    // rank, then models that were never fitted.
    QStringList sentences;
    if (!exact.empty())
        sentences << ExactSentence(exact);
    if (!judged.empty())
        sentences << BestSentence(judged, !exact.empty());
    if (!unjudged.empty())
        sentences << UnjudgedSentence(unjudged, pointCount);
    if (!tooFew.empty())
        sentences << ReportTexts::tr("Точек меньше, чем параметров, у моделей: %1; они не "
                                     "подгонялись.")
                         .arg(QuotedNames(tooFew));
    return sentences.join(QLatin1Char(' '));
}

QString FitSummary(const report::IsothermModel& model, int pointCount) {
    const QString method =
        Letters(model.formula) + QStringLiteral("; ") +
        ReportTexts::tr("невзвешенный нелинейный метод наименьших квадратов по G");
    // With ν < 1 there is no Student's t, so the summary states that intervals are undefined
    // instead of printing one.
    const int freedom = pointCount - model.ParameterCount();
    if (freedom < 1)
        return method + QStringLiteral("; ") +
               ReportTexts::tr("степеней свободы нет: интервалы не определены.");
    return method + QStringLiteral("; ") +
           ReportTexts::tr("степеней свободы %1, t(0.975; %1) = %2.")
               .arg(freedom)
               .arg(FigureText(StudentT(freedom), StudentDigits));
}

QString ModelsTitle() {
    return ReportTexts::tr("Сравнение изотерм");
}

// The header is Model, Rank and Formula followed by the nine figure captions. The method paragraph
// and the verdict sit beside the table.
ReportSection RankingSection(const std::vector<report::ModelFit>& fits, int pointCount) {
    ReportSection section{
        ModelsTitle(),
        {QStringList{ReportTexts::tr("Модель"), ReportTexts::tr("Ранг"),
                     ReportTexts::tr("Формула")} +
             FigureCaptions(),
         {}},
        ReportTexts::tr("Все модели подогнаны невзвешенным нелинейным методом наименьших "
                        "квадратов по G, без начальных значений; ν = n − p – степени свободы, "
                        "95% интервал – значение ± t·стандартная ошибка."),
        ModelsVerdict(fits, pointCount)};
    for (const ModelFit* fit : InRankOrder(fits))
        section.table.rows << QStringList{ModelName(*fit->model), RankText(*fit),
                                          Letters(fit->model->formula)} +
                                  FigureTexts(*fit, pointCount);
    return section;
}

ParameterRow ParameterRowOf(const QString& caption, const report::Parameter& parameter) {
    ParameterRow row{{caption, FullDigits(parameter.value), FullDigits(parameter.standardError),
                      FullDigits(parameter.low), FullDigits(parameter.high)},
                     {}};
    // The copied row always has every digit. The shown row is rounded to the paper's precision
    // only when RoundingFor finds one from the value and its error; otherwise each figure is
    // printed separately.
    if (const std::optional<PaperRounding> rounding =
            RoundingFor(parameter.value, parameter.standardError)) {
        row.shown = {caption, Rounded(parameter.value, *rounding),
                     Rounded(*parameter.standardError, *rounding)};
        // An interval end may be missing; only the ends that are present are rounded.
        for (const report::Figure& end : {parameter.low, parameter.high})
            row.shown << (end ? Rounded(*end, *rounding) : FigureText(end));
    } else {
        row.shown = {caption, Number(parameter.value), FigureText(parameter.standardError),
                     FigureText(parameter.low), FigureText(parameter.high)};
    }
    return row;
}

ReportSection AllParametersSection(const std::vector<report::ModelFit>& fits, const Units& units) {
    ReportSection section{ReportTexts::tr("Параметры моделей"),
                          {QStringList{ReportTexts::tr("Модель"), ReportTexts::tr("Параметр"),
                                       ReportTexts::tr("Единица")} +
                               ParameterCaptions(),
                           {}},
                          {},
                          {}};
    for (const ModelFit* fit : InRankOrder(fits)) {
        const QString name = ModelName(*fit->model);
        // These models fill a two-cell row, the name and the explanation, shorter than the
        // seven-column header.
        if (fit->tooFewPoints || !fit->limit.empty()) {
            section.table.rows << QStringList{name, ParameterTexts(*fit, units).front().full};
            continue;
        }
        for (std::size_t j = 0; j < fit->parameters.size(); ++j) {
            const ParameterRow row =
                ParameterRowOf(Letters(fit->model->letters[j]), fit->parameters[j]);
            const QString unit = j < fit->model->units.size()
                                     ? ParameterUnitText(fit->model->units[j], units)
                                     : QString();
            // The letters taken from the copied row sit before the unit, then the value, error and
            // interval ends follow, making seven cells to match the header.
            section.table.rows << QStringList{name, row.copied.front(), unit} + row.copied.mid(1);
        }
    }
    return section;
}

ReportSection ParametersSection(const report::ModelFit& fit, const Units& units, int pointCount) {
    ReportSection section{ReportTexts::tr("Параметры модели %1").arg(Quoted(fit)),
                          {QStringList{QString()} + ParameterCaptions(), {}},
                          {},
                          FitSummary(*fit.model, pointCount)};
    // A model with no parameters to tabulate gets its explanation as the section's note and an
    // empty table.
    if (fit.tooFewPoints || !fit.limit.empty()) {
        section.note = ParameterTexts(fit, units).front().shown;
        return section;
    }
    for (std::size_t j = 0; j < fit.parameters.size(); ++j) {
        const ParameterRow row = ParameterRowOf(
            ParameterCaption(*fit.model, static_cast<int>(j), units), fit.parameters[j]);
        // The copied and shown rows are added together, so index j names the same parameter in
        // both tables.
        section.table.rows << row.copied;
        section.shown << row.shown;
    }
    return section;
}

ReportSection ResidualsSection(const report::ModelFit& fit, const report::FitReportInput& input,
                               const report::LeftOut& leftOut) {
    ReportSection section{
        ReportTexts::tr("Остатки модели %1").arg(Quoted(fit)),
        {{ReportTexts::tr("№"), Letters("C"), Letters("G"), ReportTexts::tr("G расч."),
          ReportTexts::tr("G - G расч."), ReportTexts::tr("Станд. остаток")},
         {}},
        {},
        {}};
    if (fit.tooFewPoints) {
        section.note = TooFewPoints();
        return section;
    }
    const std::vector<report::PointResidual> points = report::PointResiduals(fit, input, leftOut);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const report::PointResidual& point = points[i];
        // A point is out of the calculation when its 0-based index appears in leftOut.
        const bool left = std::ranges::find(leftOut, static_cast<int>(i)) != leftOut.end();
        const QString standardised = StandardisedText(point, left);
        section.table.rows << QStringList{QString::number(i + 1),     MeasuredText(input.conc[i]),
                                          MeasuredText(input.ads[i]), Number(point.fitted),
                                          Number(point.residual),     standardised};
        // The shown row is as wide as the header and blank apart from a flagged outlier, which
        // replaces only the last cell with its value and the word for outlier.
        QStringList shown(section.table.header.size(), QString());
        if (report::IsOutlier(point)) {
            shown.back() = ReportTexts::tr("%1 – выброс").arg(standardised);
            // Marks are (column, row): with six columns an outlier at point i is marked at (5, i).
            section.marked << QPoint(static_cast<int>(shown.size() - 1), static_cast<int>(i));
        }
        section.shown << shown;
    }
    section.note = ResidualsNote(points, leftOut);
    return section;
}

} // namespace sorbix
