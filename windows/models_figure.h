#pragma once

#include "fit_report.h"
#include "isotherm_figure.h"
#include "session_units.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sorbix {

// What the user chose to show in a figure of the models.
struct FigureChoice {
    QStringList models;     // keys of the models whose curves are drawn
    QString bandModel = {}; // key of the model whose band is drawn; empty for none
    bool logC = false;      // the axes' scales
    bool logG = false;
    bool legendParameters = false; // each curve's parameters and R² in the legend
    QString xTitle = {};           // the axes' titles; empty for the default ones
    QString yTitle = {};
};

// A model drawn unless the user says otherwise: the best by AICc and the monolayer isotherm.
bool DrawnByDefault(const report::ModelFit& fit);
QStringList DefaultModels(const std::vector<report::ModelFit>& fits);

// "C, мг/л": an axis' title from its letter and the unit of the session; the letter alone
// without one.
QString DefaultAxisTitle(const char* letter, const QString& unit);

// The figure of the points, those the fits left out hollow, and the chosen models' curves in
// rank order, each in the look of its place in the table of models; the band of one, or a note
// in the legend why it has none.
FigureDescription ModelsFigure(const std::vector<report::ModelFit>& fits,
                               const report::FitReportInput& input, const report::LeftOut& leftOut,
                               const Units& units, const FigureChoice& choice);

// The names of the models a figure draws, in its order, as the legend names them.
QStringList DrawnModelNames(const std::vector<report::ModelFit>& fits, const FigureChoice& choice);

} // namespace sorbix
