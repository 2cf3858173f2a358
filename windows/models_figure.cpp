/*
 * Builds the isotherm figure of the fitted models. The input points are split into those used in
 * the fits and those left out, and each chosen model gets a curve in rank order, with a legend
 * name and the style of its place in the model table. One model may also get a confidence band, or
 * a note saying why it has none. Drawn picks the ranked fits to draw, and both ModelsFigure and
 * DrawnModelNames go through it, so the names come in the curves' order. DefaultModels gives the
 * keys drawn before the user ticks any.
 */
#include "models_figure.h"

#include "model_comparison.h"
#include "report_numbers.h"

#include <algorithm>

namespace sorbix {
namespace {

using report::ModelFit;

QString Key(const ModelFit& fit) {
    return QString::fromUtf8(fit.model->key);
}

// The model's place in the table of models, which gives its curve's look.
int TablePlace(const report::IsothermModel& model) {
    const auto& models = report::IsothermModels();
    // This is pointer arithmetic, so `model` must refer to an element of the array
    // IsothermModels() returns; for example, its third entry gives place 2.
    return static_cast<int>(&model - models.data());
}

QString CurveName(const ModelFit& fit) {
    // A fit that ended at a limit gets ", предел" after its name, so its curve can be told apart
    // in the legend.
    return fit.limit.empty() ? ModelName(*fit.model)
                             : ReportTexts::tr("%1, предел").arg(ModelName(*fit.model));
}

// The parameters as the report's table shows them, and R², on the lines after the name.
QString CurveNameWithParameters(const ModelFit& fit, const Units& units) {
    QStringList parameters;
    for (const ParameterText& text : ParameterTexts(fit, units))
        parameters << text.shown;
    // The name, a line break, then the parameters joined by commas, in the same form as the
    // comparison's table.
    QString name = CurveName(fit) + QLatin1Char('\n') + parameters.join(QStringLiteral(", "));
    // The R² line is added only when fit.r2 tests true.
    if (fit.r2)
        name += QStringLiteral("\nR² = ") + FigureText(fit.r2, 4);
    return name;
}

std::vector<const ModelFit*> Drawn(const std::vector<ModelFit>& fits, const FigureChoice& choice) {
    std::vector<const ModelFit*> drawn;
    // A fit with too few points is never drawn, even when its key is chosen; InRankOrder puts the
    // best first in the legend.
    for (const ModelFit* fit : InRankOrder(fits))
        if (!fit->tooFewPoints && choice.models.contains(Key(*fit)))
            drawn.push_back(fit);
    return drawn;
}

void AddBand(FigureDescription& figure, const ModelFit& fit) {
    const QString name = ModelName(*fit.model);
    // A band only when ConfidenceBand::Of yields one; otherwise the note says whether the fit is
    // at a limit or its standard errors are undefined.
    if (const std::optional<report::ConfidenceBand> band = report::ConfidenceBand::Of(fit)) {
        // Its tint names its curve: the model's name would make the legend wider than a column.
        figure.band = FigureBand{*band, ReportTexts::tr("95% доверительная полоса"),
                                 CurveStyles().value(TablePlace(*fit.model)).color};
    } else if (!fit.limit.empty()) {
        figure.notes << ReportTexts::tr("Нет полосы: %1 у предела").arg(name);
    } else {
        figure.notes
            << ReportTexts::tr("Нет полосы: стандартные ошибки модели %1 не определены").arg(name);
    }
}

} // namespace

bool DrawnByDefault(const ModelFit& fit) {
    // Both conditions are tested on each fit, so a best model keyed "langmuir" still gives one
    // key, not two.
    return !fit.tooFewPoints && (fit.rank == 1 || Key(fit) == QStringLiteral("langmuir"));
}

QStringList DefaultModels(const std::vector<ModelFit>& fits) {
    QStringList keys;
    for (const ModelFit& fit : fits)
        if (DrawnByDefault(fit))
            keys << Key(fit);
    return keys;
}

QString DefaultAxisTitle(const char* letter, const QString& unit) {
    // The letter "C" with unit "мг/л" gives "C, мг/л"; an empty unit gives the letter alone.
    return unit.isEmpty() ? Letters(letter) : Letters(letter) + QStringLiteral(", ") + unit;
}

FigureDescription ModelsFigure(const std::vector<ModelFit>& fits,
                               const report::FitReportInput& input, const report::LeftOut& leftOut,
                               const Units& units, const FigureChoice& choice) {
    FigureDescription figure{
        {},
        ReportTexts::tr("точки"),
        {},
        choice.xTitle.isEmpty() ? DefaultAxisTitle("C", units.concentration) : choice.xTitle,
        choice.yTitle.isEmpty() ? DefaultAxisTitle("G", units.adsorption) : choice.yTitle,
        {},
        ReportTexts::tr("точки вне расчета отчета")};
    figure.logC = choice.logC;
    figure.logG = choice.logG;
    // Point i goes to asidePoints when its index is in leftOut and to points otherwise; for
    // example, leftOut {2} sets the third point aside. input.ads is read at every index of
    // input.conc.
    for (std::size_t i = 0; i < input.conc.size(); ++i) {
        const QPointF point(input.conc[i], input.ads[i]);
        if (std::ranges::find(leftOut, static_cast<int>(i)) == leftOut.end())
            figure.points << point;
        else
            figure.asidePoints << point;
    }
    for (const ModelFit* fit : Drawn(fits, choice))
        figure.curves << FigureCurve{fit->curve,
                                     choice.legendParameters ? CurveNameWithParameters(*fit, units)
                                                             : CurveName(*fit),
                                     CurveStyles().value(TablePlace(*fit->model))};
    // The band model is looked up among all fits, not only the drawn ones, so a band can appear
    // without its curve being ticked.
    for (const ModelFit& fit : fits)
        if (!fit.tooFewPoints && Key(fit) == choice.bandModel)
            AddBand(figure, fit);
    return figure;
}

// Goes through Drawn, so the names follow the figure's curve order.
QStringList DrawnModelNames(const std::vector<ModelFit>& fits, const FigureChoice& choice) {
    QStringList names;
    for (const ModelFit* fit : Drawn(fits, choice))
        names << ModelName(*fit->model);
    return names;
}

} // namespace sorbix
