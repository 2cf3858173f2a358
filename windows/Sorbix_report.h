#pragma once

#include "report_sections.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TForm6;

namespace sorbix {
class BackgroundModels;
class ModelsSection;
class WindowHelp;
class SessionUnits;
} // namespace sorbix

// The fit report window: the isotherm models compared with the residuals of the one chosen, how
// well the last run's points determine Г and К, and the exact optima of both criteria beside the
// methods; its fits may leave points out, which the user unticks. It is made when first opened,
// shows the run it was last given and is given each finished run while it is open. The models
// are fitted on a thread of their own: the rest shows at once, their section when they are
// ready.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    // The window shows and types the session's units.
    explicit TForm5(sorbix::SessionUnits& units, QWidget* parent = nullptr);

    // Makes the report of the run afresh and shows it; `methodCaptions` are the result grid's
    // captions of methods 1, 2 and 3.
    void ShowRun(const sorbix::ReportedRun& run, const QStringList& methodCaptions);

    // Shows the window if hidden and brings it to the front.
    void ShowInFront();

    // What the window shows, as it goes onto the clipboard.
    const sorbix::ReportContents& Contents() const { return contents_; }
    sorbix::ModelsSection* Models() const { return models_; }

    QPushButton* Button1;     // "Копировать отчет"
    QPushButton* Button2;     // "Рисунок…", the figure window
    sorbix::WindowHelp* Help; // what the window shows and how to copy it: F1 and its "?" button

    // Puts the report on the clipboard as tab-separated text and as HTML.
    void CopyReport() const;

    // Opens the figure window on the run shown, with the models drawn here; it is made on
    // first use.
    void OpenFigure();
    // The figure window; none until it is first opened.
    TForm6* FigureWindow() const { return figure_; }
    // The points the report's fits leave out, where the run has the points the report shows.
    sorbix::report::LeftOut LeftOutFor(const sorbix::ReportedRun& run) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeContents();
    void ShowMonolayer();
    void ShowModels();
    void KeepPoint(int point, bool kept);
    void GatherContents();

    sorbix::SessionUnits& units_;
    QScrollArea* scrollArea_;
    QVBoxLayout* contentsLayout_;
    QLabel* heading_;
    sorbix::ModelsSection* models_;
    QWidget* monolayer_ = nullptr; // the parts on the monolayer isotherm, made afresh
    sorbix::BackgroundModels* background_;
    sorbix::ReportedRun run_;
    QStringList methodCaptions_;
    // The points the report's fits leave out, forgotten when the data change.
    sorbix::report::LeftOut leftOut_;
    // The points the models are for, all of them, and those left out of the models' fits.
    std::optional<sorbix::report::FitReportInput> modelled_;
    sorbix::report::LeftOut modelledLeftOut_;
    sorbix::ReportContents monolayerContents_;
    sorbix::ReportContents contents_;
    TForm6* figure_ = nullptr;
};
