#pragma once

#include "fit_report.h"
#include "report_contents.h"
#include "session_units.h"

#include <QSet>
#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace sorbix {

class IsothermPlot;
class RowChoiceTable;

// The report's comparison of the isotherm models: a sentence on what the figures say, the
// models ranked in a table, a plot of the points with the curves of the models ticked there
// (at first the best and the monolayer isotherm), and for the model chosen in the table its
// parameters with their intervals and the residuals of every point, standardised, outliers
// marked, each with a check box that keeps it in the report's fits or leaves it out. Which
// models are chosen and ticked stays from run to run once the user has said.
class ModelsSection : public QWidget {
    Q_OBJECT
public:
    explicit ModelsSection(QWidget* parent = nullptr);

    // While the models of new points are being fitted, the section says so and nothing else.
    void ShowFitting();
    // While they are fitted again without some points, it says so over the models of before,
    // which are no longer ready to be copied.
    void ShowRefitting();
    // The models fitted to the input's points but those left out.
    void ShowModels(std::vector<report::ModelFit> fits, report::FitReportInput input,
                    report::LeftOut leftOut);
    // The units the parameters and axes are written in.
    void ShowUnits(const Units& units);
    bool Ready() const { return !fits_.empty() && !refitting_; }

    // The parts of the report the section shows, as they are copied.
    QList<ReportSection> Sections() const;

    // Keys of the model chosen in the table and of the models drawn, in rank order.
    QString ChosenModel() const;
    QStringList DrawnModels() const { return drawn_; }

    RowChoiceTable* Table() const { return table_; }
    const IsothermPlot* Plot() const { return plot_; }

signals:
    // What Sections gives has changed.
    void ContentsChanged();
    // The user kept the point (0-based) in the report's fits or left it out.
    void PointKept(int point, bool kept);

private:
    void ShowAll();
    void FillTable();
    void Choose(int row);
    void ShowChosen();
    QCheckBox* PointBox(int row, const QString& caption, bool lastTwo, QWidget* parent);
    void DrawTicked();
    bool Ticked(const report::ModelFit& fit) const;
    int KeptCount() const;

    QVBoxLayout* layout_;
    QLabel* verdict_;
    RowChoiceTable* table_;
    QLabel* hint_;
    IsothermPlot* plot_;
    QWidget* chosen_ = nullptr; // the chosen model's parameters and residuals, made afresh

    std::vector<report::ModelFit> fits_;
    std::vector<const report::ModelFit*> ranked_; // the table's rows
    report::FitReportInput input_;
    report::LeftOut leftOut_;
    bool refitting_ = false;
    Units units_;
    std::optional<QString> chosenKey_;
    std::optional<QSet<QString>> tickedKeys_;
    QStringList drawn_;
};

} // namespace sorbix
