#pragma once

#include "graph_export.h"
#include "isotherm_figure.h"
#include "models_figure.h"
#include "picture_size.h"
#include "report_sections.h"

#include <QWidget>
#include <map>
#include <optional>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace sorbix {
class BackgroundModels;
class FigurePreview;
class SessionUnits;
class WindowHelp;
} // namespace sorbix

// The figure window: the last run's points and the chosen models' curves drawn for a paper,
// with the band of one model, axes' scales and titles, the legend's contents, the size and the
// resolution the user sets, saved as SVG, PDF or PNG or copied. It fits the models itself, as
// the report does, and changes nothing of the run or of the other windows. It is made when first
// opened and is given each finished run while it is open.
class TForm6 : public QWidget {
    Q_OBJECT
public:
    // The window titles its axes with the session's units.
    explicit TForm6(sorbix::SessionUnits& units, QWidget* parent = nullptr);
    ~TForm6() override;

    // Draws the run, its fits leaving out those points.
    void ShowRun(const sorbix::ReportedRun& run, const sorbix::report::LeftOut& leftOut);
    // The models the report draws and the one chosen there, whose band the window offers.
    void StartFrom(const QStringList& drawn, const QString& chosen);
    void ShowInFront();

    // What the window draws, and at what size; none until the models are fitted.
    std::optional<sorbix::FigureDescription> Figure() const;
    sorbix::PictureSize FigureSize() const;

    // Asks where to save: the save dialog unless a test says otherwise.
    void SetFileQuestion(sorbix::PictureFileQuestion question) { askFileName_ = question; }
    void Save();
    void Copy() const;

    std::map<QString, QCheckBox*> ModelBoxes; // by the model's key
    QCheckBox* BandBox;
    QCheckBox* LogCBox;
    QCheckBox* LogGBox;
    QCheckBox* ParametersBox;
    QLineEdit* XTitleEdit;
    QLineEdit* YTitleEdit;
    QDoubleSpinBox* WidthBox; // cm
    QDoubleSpinBox* HeightBox;
    QSpinBox* DotsBox; // per inch, of the PNG
    QPushButton* SaveButton;
    QPushButton* CopyButton;
    sorbix::WindowHelp* Help; // what the window draws and how to save it: F1 and its "?" button
    QLabel* State;            // what the window waits for, or why it has nothing to draw
    sorbix::FigurePreview* Preview;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QWidget* MakeControls();
    QWidget* MakeModelBoxes();
    QWidget* MakeSizeBoxes();
    void ShowFits(std::vector<sorbix::report::ModelFit> fits);
    void ShowNothing(const QString& why);
    void Redraw();
    sorbix::FigureChoice Choice() const;
    void UpdateDefaultTitles();

    sorbix::SessionUnits& units_;
    sorbix::BackgroundModels* background_;
    std::vector<sorbix::report::ModelFit> fits_;
    std::optional<sorbix::report::FitReportInput> input_; // the points fitted, all of them
    sorbix::report::LeftOut leftOut_;
    std::optional<QStringList> startModels_; // from the report, until the fits come
    bool ticked_ = false;                    // the boxes have been ticked once
    QString bandModel_;
    QString defaultXTitle_, defaultYTitle_;
    sorbix::PictureFileQuestion askFileName_;
};
