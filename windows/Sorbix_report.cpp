/*
 * Shows the fit report window: a scroll area holding a heading, a units editor, the models section
 * and a part on the monolayer isotherm, with copy, figure and help buttons below. ShowRun stores
 * the run, then ShowMonolayer rebuilds the monolayer part at once and ShowModels hands the models
 * to BackgroundModels, whose result reaches models_ later. KeepPoint changes the left-out points
 * and reruns both steps. GatherContents rebuilds contents_, the text that is copied, after every
 * change, from the models' sections and then the monolayer's. The figure window is given the same
 * run and left-out points.
 */
#include "Sorbix_report.h"

#include "Sorbix_figure.h"
#include "background_models.h"
#include "close_on_escape.h"
#include "error_box.h"
#include "focus_framed_scroll_area.h"
#include "fonts.h"
#include "models_section.h"
#include "report_copying.h"
#include "report_section_view.h"
#include "units_editor.h"
#include "window_help.h"
#include "window_help_texts.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Makes a new widget with one view for each report section. It has no parent until the caller
// inserts it into the layout. Zero margins keep it in line with the other parts.
QWidget* MonolayerWidget(const sorbix::ReportContents& contents) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const sorbix::ReportSection& section : contents.sections)
        sorbix::AddReportSection(*layout, section, widget);
    return widget;
}

// Tall enough for most of the report, but never taller than 80 % of the screen's free height,
// so that the window opens whole with its buttons on a small or scaled screen; nor wider than
// the screen.
QSize OpeningSize(const QScreen* screen) {
    // Example: a screen with 1366×728 free gives 728 * 8 / 10 = 582 in integer arithmetic, so the
    // window opens at 960×582.
    const QSize designed(960, 720);
    if (!screen)
        return designed;
    const QRect room = screen->availableGeometry();
    return designed.boundedTo(QSize(room.width(), room.height() * 8 / 10));
}

} // namespace

TForm5::TForm5(sorbix::SessionUnits& units, QWidget* parent)
    : QWidget(parent, Qt::Window), units_(units) {
    setWindowTitle(tr("Sorbix - отчет"));
    // Set before the controls exist, the font need not be passed on to each of them afterwards.
    setFont(sorbix::SansSerifFont(11));
    // widgetResizable lets the contents follow the scroll area's width, so the sections rewrap
    // when the window is resized.
    scrollArea_ = new sorbix::FocusFramedScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("ScrollBox1"));
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(MakeContents());
    Button1 = new QPushButton(tr("Копировать отчет"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(tr("Рисунок…"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAccessibleDescription(
        tr("Открывает окно рисунка для статьи: точки, кривые моделей, оси и легенда"));
    Help = new sorbix::WindowHelp(*this, sorbix::ReportWindowHelp());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Help->Button);
    buttons->addStretch(1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scrollArea_);
    layout->addLayout(buttons);
    // The button, the context menu and the Copy key each run CopyReport through RunHandler, so the
    // three ways of copying behave alike.
    connect(Button1, &QPushButton::clicked, this,
            [this] { sorbix::RunHandler([this] { CopyReport(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { sorbix::RunHandler([this] { OpenFigure(); }); });
    sorbix::CloseOnEscape(*this);
    // Resized last, on the screen the window is on when it is made.
    resize(OpeningSize(screen()));
}

// The stretch is added last so that the contents keep to the top when they are shorter than the
// scroll area. ShowMonolayer inserts its part just above the stretch.
QWidget* TForm5::MakeContents() {
    auto* contents = new QWidget;
    contentsLayout_ = new QVBoxLayout(contents);
    heading_ = sorbix::TitleLabel(QString(), contents);
    contentsLayout_->addWidget(heading_);
    contentsLayout_->addWidget(new sorbix::UnitsEditor(units_, contents));
    models_ = new sorbix::ModelsSection(contents);
    contentsLayout_->addWidget(models_);
    contentsLayout_->addStretch(1);
    // The callback dereferences modelled_ without a check. It can do so because ShowModels sets
    // modelled_ before each Request, and after Forget, which goes with modelled_.reset(), no
    // result arrives.
    background_ = new sorbix::BackgroundModels(
        [this](std::vector<sorbix::report::ModelFit> fits) {
            models_->ShowModels(std::move(fits), *modelled_, modelledLeftOut_);
        },
        this);
    // Keeps the copied text in step with whatever the models section shows.
    connect(models_, &sorbix::ModelsSection::ContentsChanged, this, [this] { GatherContents(); });
    connect(models_, &sorbix::ModelsSection::PointKept, this,
            [this](int point, bool kept) { KeepPoint(point, kept); });
    // A change of units rebuilds the monolayer part, since ReportOf takes the units, but only
    // reformats the models without fitting them again.
    connect(&units_, &sorbix::SessionUnits::Changed, this, [this] {
        sorbix::RunHandler([this] {
            ShowMonolayer();
            models_->ShowUnits(units_.Current());
        });
    });
    models_->ShowUnits(units_.Current());
    return contents;
}

// The left-out points are kept only when both the old run and the new one are fit inputs with
// equal conc and ads. The comparison has to come before run_ is replaced, because it needs the old
// run.
void TForm5::ShowRun(const sorbix::ReportedRun& run, const QStringList& methodCaptions) {
    const auto* before = std::get_if<sorbix::report::FitReportInput>(&run_);
    const auto* input = std::get_if<sorbix::report::FitReportInput>(&run);
    if (!before || !input || before->conc != input->conc || before->ads != input->ads)
        leftOut_.clear();
    run_ = run;
    methodCaptions_ = methodCaptions;
    ShowMonolayer();
    ShowModels();
}

// Deleting the old part also removes it from the layout; on the first call monolayer_ is null.
// Inserting at count() - 1 puts the new part before the stretch.
void TForm5::ShowMonolayer() {
    monolayerContents_ = sorbix::ReportOf(run_, methodCaptions_, units_.Current(), leftOut_);
    heading_->setText(monolayerContents_.heading);
    delete monolayer_;
    monolayer_ = MonolayerWidget(monolayerContents_);
    contentsLayout_->insertWidget(contentsLayout_->count() - 1, monolayer_);
    GatherContents();
}

// The models are fitted again only for other points.
void TForm5::ShowModels() {
    const auto* input = std::get_if<sorbix::report::FitReportInput>(&run_);
    // A run that cannot be reported drops any pending fit and hides the section. Resetting
    // modelled_ keeps GatherContents from copying stale models.
    if (!input || !sorbix::report::CanReport(*input)) {
        background_->Forget();
        modelled_.reset();
        models_->hide();
        GatherContents();
        return;
    }
    models_->show();
    if (modelled_ && modelled_->conc == input->conc && modelled_->ads == input->ads &&
        modelledLeftOut_ == leftOut_)
        return;
    // Same points with other left-out points shows a refit; new points show a fresh fit.
    if (modelled_ && modelled_->conc == input->conc && modelled_->ads == input->ads)
        models_->ShowRefitting();
    else
        models_->ShowFitting();
    // modelled_ keeps every point, while the request carries only the points kept.
    modelled_ = *input;
    modelledLeftOut_ = leftOut_;
    background_->Request(sorbix::report::WithoutPoints(*input, leftOut_));
    GatherContents();
}

// The run, the grid and the graph keep every point; only the report's fits leave it out.
void TForm5::KeepPoint(int point, bool kept) {
    // Points are added only when absent and then sorted. Unticking 5 and then 2 gives {2, 5}, the
    // same as the other order, so the modelledLeftOut_ == leftOut_ test in ShowModels does not
    // depend on the order of clicks.
    if (kept)
        std::erase(leftOut_, point);
    else if (std::ranges::find(leftOut_, point) == leftOut_.end())
        leftOut_.push_back(point);
    std::ranges::sort(leftOut_);
    ShowMonolayer();
    ShowModels();
    // A hidden figure window is not updated; OpenFigure hands it the current run when it is
    // opened.
    if (figure_ && figure_->isVisible())
        figure_->ShowRun(run_, leftOut_);
}

void TForm5::OpenFigure() {
    // A window of the main window's, beside this one, so that it stays open when this closes.
    if (!figure_)
        figure_ = new TForm6(units_, parentWidget() ? parentWidget() : this);
    figure_->ShowRun(run_, leftOut_);
    // The models are passed on only once they are ready. Before that the figure starts from the
    // run alone.
    if (models_->Ready())
        figure_->StartFrom(models_->DrawnModels(), models_->ChosenModel());
    figure_->ShowInFront();
}

// Uses the same comparison as ShowRun, so the caller gets exactly the points that ShowRun would
// keep for that run.
sorbix::report::LeftOut TForm5::LeftOutFor(const sorbix::ReportedRun& run) const {
    const auto* shown = std::get_if<sorbix::report::FitReportInput>(&run_);
    const auto* input = std::get_if<sorbix::report::FitReportInput>(&run);
    if (shown && input && shown->conc == input->conc && shown->ads == input->ads)
        return leftOut_;
    return {};
}

void TForm5::GatherContents() {
    // The models' sections are included only while modelled_ is set, ahead of the monolayer's; the
    // heading always comes from the monolayer report.
    contents_ = {monolayerContents_.heading, {}};
    if (modelled_)
        contents_.sections << models_->Sections();
    contents_.sections << monolayerContents_.sections;
}

void TForm5::ShowInFront() {
    // The minimized flag is cleared first, because show() alone would leave a minimized window
    // minimized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm5::CopyReport() const {
    sorbix::CopyReport(contents_);
}

void TForm5::contextMenuEvent(QContextMenuEvent* event) {
    sorbix::RunHandler([this, event] {
        // A new menu is made on each request and deletes itself once closed; popup() does not wait
        // for it.
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The label shows the platform's own Copy key, which keyPressEvent handles.
        const QString shortcut =
            QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
        menu->addAction(tr("Копировать отчет") + QLatin1Char('\t') + shortcut, this,
                        [this] { sorbix::RunHandler([this] { CopyReport(); }); });
        menu->addAction(tr("Рисунок…"), this,
                        [this] { sorbix::RunHandler([this] { OpenFigure(); }); });
        menu->popup(event->globalPos());
    });
}

void TForm5::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
        sorbix::RunHandler([this] { CopyReport(); });
    else
        QWidget::keyPressEvent(event);
}
