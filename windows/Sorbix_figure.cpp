/*
 * The figure window draws the fitted isotherm models with the user's choice of curves, band, log
 * scales, axis titles and size, and saves or copies the figure. ShowRun takes each run. A run that
 * can be reported has its points, less the left-out ones, sent to BackgroundModels, whose fits
 * come back through ShowFits; any other run clears the fits and shows why nothing is drawn.
 * StartFrom hands over the report's drawn models and band model, applied at once if fits are in,
 * else with the next fits. A change of any box except the dots per inch, of a title or of the
 * session's units ends in Redraw. Redraw, Save and Copy each build the figure anew from the fits,
 * input, left-out points, units and Choice.
 */
#include "Sorbix_figure.h"

#include "background_models.h"
#include "close_on_escape.h"
#include "error_box.h"
#include "figure_export.h"
#include "figure_preview.h"
#include "fonts.h"
#include "model_comparison.h"
#include "session_units.h"
#include "window_help.h"
#include "window_help_texts.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using sorbix::report::ModelFit;

// Limits of the width and height boxes, in centimetres, and of the dots-per-inch box.
constexpr double LeastCentimetres = 2;
constexpr double MostCentimetres = 50;
constexpr int LeastDotsPerInch = 72;
constexpr int MostDotsPerInch = 2400;

// A control read out by what it shows and described by what it does.
template <typename Control>
Control* Named(Control* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
    return control;
}

// The same key that MakeModelBoxes files each box under, so ShowFits finds a fit's box by it.
QString Key(const ModelFit& fit) {
    return QString::fromUtf8(fit.model->key);
}

// Returns an empty name when the dialog is cancelled or yields no file; Save then saves nothing.
QString AskFigureFileName(QWidget& parent) {
    QFileDialog dialog(&parent, TForm6::tr("Сохранить рисунок"), {},
                       TForm6::tr("Рисунок SVG (*.svg);;Рисунок PDF (*.pdf);;Рисунок PNG (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets .svg.
    dialog.setDefaultSuffix(QStringLiteral("svg"));
    dialog.selectFile(TForm6::tr("Sorbix-рисунок.svg"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

TForm6::TForm6(sorbix::SessionUnits& units, QWidget* parent)
    : QWidget(parent, Qt::Window), units_(units), askFileName_(&AskFigureFileName) {
    setWindowTitle(tr("Sorbix - рисунок"));
    setFont(sorbix::SansSerifFont(11));
    Preview = new sorbix::FigurePreview(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Named(Preview, tr("рисунок"), tr("Рисунок так, как он сохраняется и копируется"));
    State = new QLabel(this);
    State->setWordWrap(true);
    auto* right = new QVBoxLayout;
    right->addWidget(State);
    right->addWidget(Preview, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MakeControls());
    layout->addLayout(right, 1);
    // BackgroundModels hands each result it finishes to ShowFits.
    background_ = new sorbix::BackgroundModels(
        [this](std::vector<ModelFit> fits) { ShowFits(std::move(fits)); }, this);
    // New units change only the titles still at their default, then redraw, since the figure takes
    // its units from units_.
    connect(&units_, &sorbix::SessionUnits::Changed, this, [this] {
        sorbix::RunHandler([this] {
            UpdateDefaultTitles();
            Redraw();
        });
    });
    UpdateDefaultTitles();
    sorbix::CloseOnEscape(*this);
    // No figure, and Save and Copy disabled, until ShowRun brings a run.
    ShowNothing(tr("Нечего рисовать: расчета еще не было."));
    resize(960, 600);
}

TForm6::~TForm6() = default;

QWidget* TForm6::MakeControls() {
    auto* controls = new QWidget(this);
    auto* layout = new QVBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MakeModelBoxes());
    // Each option box redraws when toggled, as Choice reads all of them.
    const auto box = [&](const QString& text, const QString& description, const char* name) {
        auto* check = Named(new QCheckBox(text, controls), text, description);
        check->setObjectName(QString::fromLatin1(name));
        layout->addWidget(check);
        connect(check, &QCheckBox::toggled, this,
                [this] { sorbix::RunHandler([this] { Redraw(); }); });
        return check;
    };
    BandBox = box(tr("95% доверительная полоса"),
                  tr("Поточечная 95% доверительная полоса средней кривой модели, выбранной в "
                     "отчете (дельта-метод)"),
                  "BandBox");
    LogCBox = box(tr("Логарифмическая шкала C"), tr("Ось C в логарифмическом масштабе"), "LogCBox");
    LogGBox = box(tr("Логарифмическая шкала G"), tr("Ось G в логарифмическом масштабе"), "LogGBox");
    ParametersBox =
        box(tr("Параметры и R² в легенде"),
            tr("Легенда называет у каждой кривой параметры модели и R²"), "ParametersBox");
    auto* form = new QFormLayout;
    // textChanged fires on setText too, so a title set by UpdateDefaultTitles also redraws.
    const auto title = [&](const QString& caption, const QString& description, const char* name) {
        auto* edit = Named(new QLineEdit(controls), caption, description);
        edit->setObjectName(QString::fromLatin1(name));
        form->addRow(caption, edit);
        connect(edit, &QLineEdit::textChanged, this,
                [this] { sorbix::RunHandler([this] { Redraw(); }); });
        return edit;
    };
    XTitleEdit =
        title(tr("Подпись оси C:"), tr("Подпись горизонтальной оси; пустая - C с единицей сеанса"),
              "XTitleEdit");
    YTitleEdit = title(tr("Подпись оси G:"),
                       tr("Подпись вертикальной оси; пустая - G с единицей сеанса"), "YTitleEdit");
    layout->addLayout(form);
    layout->addWidget(MakeSizeBoxes());
    SaveButton = Named(new QPushButton(tr("Сохранить…"), controls), tr("Сохранить…"),
                       tr("Сохраняет рисунок в файл SVG, PDF или PNG по расширению имени"));
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    CopyButton = Named(new QPushButton(tr("Копировать"), controls), tr("Копировать"),
                       tr("Копирует рисунок в буфер обмена как изображение и как SVG"));
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    connect(SaveButton, &QPushButton::clicked, this,
            [this] { sorbix::RunHandler([this] { Save(); }); });
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { sorbix::RunHandler([this] { Copy(); }); });
    // Made here so that its "?" button sits in one row with Save and Copy.
    Help = new sorbix::WindowHelp(*this, sorbix::FigureWindowHelp());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Help->Button);
    buttons->addWidget(SaveButton);
    buttons->addWidget(CopyButton);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return controls;
}

QWidget* TForm6::MakeModelBoxes() {
    auto* group = new QGroupBox(tr("Кривые моделей"), this);
    Named(group, tr("Кривые моделей"), tr("Модели, чьи кривые рисуются"));
    auto* layout = new QVBoxLayout(group);
    // One box for each model, filed in ModelBoxes by the model's key.
    for (const sorbix::report::IsothermModel& model : sorbix::report::IsothermModels()) {
        const QString name = sorbix::ModelName(model);
        auto* check =
            Named(new QCheckBox(name, group), name, tr("Кривая модели %1 на рисунке").arg(name));
        check->setObjectName(QString::fromUtf8(model.key));
        ModelBoxes[QString::fromUtf8(model.key)] = check;
        layout->addWidget(check);
        connect(check, &QCheckBox::toggled, this,
                [this] { sorbix::RunHandler([this] { Redraw(); }); });
    }
    return group;
}

QWidget* TForm6::MakeSizeBoxes() {
    auto* group = new QGroupBox(tr("Размер"), this);
    Named(group, tr("Размер"), tr("Размер рисунка на бумаге и разрешение PNG"));
    auto* form = new QFormLayout(group);
    // Sizes are kept in centimetres, to one decimal and in half-centimetre steps; FigureSize turns
    // them back into millimetres.
    const auto centimetres = [&](const QString& caption, double value, const char* name) {
        auto* spin =
            Named(new QDoubleSpinBox(group), caption, tr("%1 рисунка в сантиметрах").arg(caption));
        spin->setObjectName(QString::fromLatin1(name));
        spin->setRange(LeastCentimetres, MostCentimetres);
        spin->setDecimals(1);
        spin->setSingleStep(0.5);
        spin->setValue(value);
        form->addRow(caption, spin);
        connect(spin, &QDoubleSpinBox::valueChanged, this,
                [this] { sorbix::RunHandler([this] { Redraw(); }); });
        return spin;
    };
    // The boxes start at the print size, given in millimetres. For example, 160 × 120 mm starts
    // them at 16.0 and 12.0 cm.
    const QSizeF paper = sorbix::PrintFigureSize.millimetres / 10;
    WidthBox = centimetres(tr("Ширина, см:"), paper.width(), "WidthBox");
    HeightBox = centimetres(tr("Высота, см:"), paper.height(), "HeightBox");
    // Unlike the other boxes, this one is not tied to Redraw; its value is read whenever
    // FigureSize is.
    DotsBox = Named(new QSpinBox(group), tr("Точек на дюйм:"),
                    tr("Разрешение рисунка PNG и копии в буфере обмена"));
    DotsBox->setObjectName(QStringLiteral("DotsBox"));
    DotsBox->setRange(LeastDotsPerInch, MostDotsPerInch);
    DotsBox->setValue(sorbix::PrintFigureSize.dotsPerInch);
    form->addRow(tr("Точек на дюйм:"), DotsBox);
    return group;
}

void TForm6::ShowRun(const sorbix::ReportedRun& run, const sorbix::report::LeftOut& leftOut) {
    // Only a run holding fit input that CanReport accepts is drawn. Any other run drops the
    // pending request, the input and the fits.
    const auto* input = std::get_if<sorbix::report::FitReportInput>(&run);
    if (!input || !sorbix::report::CanReport(*input)) {
        background_->Forget();
        input_.reset();
        fits_.clear();
        ShowNothing(std::holds_alternative<sorbix::FailedRun>(run)
                        ? tr("Нечего рисовать: расчет закончился ошибкой.")
                    : std::holds_alternative<sorbix::NoRunYet>(run)
                        ? tr("Нечего рисовать: расчета еще не было.")
                        : tr("Нечего рисовать: по точкам расчета модели не подгоняются."));
        return;
    }
    // A left-out set that CanLeaveOut refuses for this input is dropped as a whole, so every point
    // is used.
    const sorbix::report::LeftOut kept =
        sorbix::report::CanLeaveOut(*input, leftOut) ? leftOut : sorbix::report::LeftOut{};
    // The same points and left-out set with fits in hand need no new fitting; while fits_ is
    // empty, the same run is requested again.
    if (input_ && input_->conc == input->conc && input_->ads == input->ads && leftOut_ == kept &&
        !fits_.empty())
        return;
    input_ = *input;
    leftOut_ = kept;
    // With fits_ empty, Figure gives nothing, so Save and Copy do nothing until the new fits come.
    fits_.clear();
    State->setText(tr("Модели изотерм подгоняются…"));
    State->show();
    background_->Request(sorbix::report::WithoutPoints(*input, kept));
}

void TForm6::StartFrom(const QStringList& drawn, const QString& chosen) {
    // Kept for the next ShowFits, or applied at once by handing the fits in hand back to ShowFits.
    startModels_ = drawn;
    bandModel_ = chosen;
    if (!fits_.empty())
        ShowFits(std::move(fits_));
}

void TForm6::ShowFits(std::vector<ModelFit> fits) {
    fits_ = std::move(fits);
    // The models the report draws or, the first time without them, the default ones; after
    // that the boxes keep what the user ticked.
    std::optional<QStringList> ticked = startModels_;
    // startModels_ is used once and then reset; ticked_ records that the boxes have been set once.
    if (!ticked && !ticked_)
        ticked = sorbix::DefaultModels(fits_);
    startModels_.reset();
    ticked_ = true;
    // With no band model given, the fit of rank 1 is taken; if several have rank 1, the last one
    // wins. Once set, bandModel_ stays for later fits.
    if (bandModel_.isEmpty())
        for (const ModelFit& fit : fits_)
            if (fit.rank == 1)
                bandModel_ = Key(fit);
    for (const ModelFit& fit : fits_) {
        // Signals are blocked, so setting the boxes does not redraw once for each box; the single
        // Redraw below draws everything.
        QCheckBox* box = ModelBoxes.at(Key(fit));
        const QSignalBlocker blocker(box);
        // A model with too few points can't be ticked. Its box is disabled and unticked even when
        // the user's ticks would otherwise stay.
        box->setEnabled(!fit.tooFewPoints);
        if (ticked || fit.tooFewPoints)
            box->setChecked(ticked && ticked->contains(Key(fit)) && !fit.tooFewPoints);
        if (Key(fit) == bandModel_) {
            const QString text =
                tr("95% доверительная полоса: %1").arg(sorbix::ModelName(*fit.model));
            BandBox->setText(text);
            BandBox->setAccessibleName(text);
        }
    }
    State->hide();
    Redraw();
}

void TForm6::ShowNothing(const QString& why) {
    State->setText(why);
    State->show();
    Preview->Show({}, FigureSize());
    SaveButton->setEnabled(false);
    CopyButton->setEnabled(false);
}

sorbix::FigureChoice TForm6::Choice() const {
    sorbix::FigureChoice choice;
    // Ticked models come in ModelBoxes' order, not in the order of the fits.
    for (const auto& [key, box] : ModelBoxes)
        if (box->isChecked())
            choice.models << key;
    if (BandBox->isChecked())
        choice.bandModel = bandModel_;
    choice.logC = LogCBox->isChecked();
    choice.logG = LogGBox->isChecked();
    choice.legendParameters = ParametersBox->isChecked();
    choice.xTitle = XTitleEdit->text();
    choice.yTitle = YTitleEdit->text();
    return choice;
}

std::optional<sorbix::FigureDescription> TForm6::Figure() const {
    // There is no figure before the first fits, after a run that can't be drawn, or while new fits
    // are awaited.
    if (fits_.empty() || !input_)
        return std::nullopt;
    return sorbix::ModelsFigure(fits_, *input_, leftOut_, units_.Current(), Choice());
}

sorbix::PictureSize TForm6::FigureSize() const {
    // Centimetres to millimetres: 16.0 × 12.0 cm gives 160 × 120 mm.
    return {QSizeF(WidthBox->value(), HeightBox->value()) * 10, DotsBox->value()};
}

void TForm6::Redraw() {
    const std::optional<sorbix::FigureDescription> figure = Figure();
    // Without a figure, Save and Copy are disabled but the preview keeps its last picture.
    SaveButton->setEnabled(figure.has_value());
    CopyButton->setEnabled(figure.has_value());
    if (figure)
        Preview->Show(*figure, FigureSize());
}

// An edited title stays; one still the default follows the session's units.
void TForm6::UpdateDefaultTitles() {
    const sorbix::Units& units = units_.Current();
    const QString x = sorbix::DefaultAxisTitle("C", units.concentration);
    const QString y = sorbix::DefaultAxisTitle("G", units.adsorption);
    // A title counts as default when it is empty or equal to the last default set, so only text
    // the user has not edited follows the units.
    if (XTitleEdit->text().isEmpty() || XTitleEdit->text() == defaultXTitle_)
        XTitleEdit->setText(x);
    if (YTitleEdit->text().isEmpty() || YTitleEdit->text() == defaultYTitle_)
        YTitleEdit->setText(y);
    // The new defaults are stored after the comparisons, which need the old ones.
    defaultXTitle_ = x;
    defaultYTitle_ = y;
}

void TForm6::ShowInFront() {
    // Clears only the minimized flag, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TForm6::Save() {
    const std::optional<sorbix::FigureDescription> figure = Figure();
    if (!figure)
        return;
    const QString fileName = askFileName_(*this);
    if (!fileName.isEmpty())
        sorbix::SaveFigure(fileName, *figure, FigureSize());
}

void TForm6::Copy() const {
    if (const std::optional<sorbix::FigureDescription> figure = Figure())
        sorbix::CopyFigure(*figure, FigureSize());
}

void TForm6::contextMenuEvent(QContextMenuEvent* event) {
    sorbix::RunHandler([this, event] {
        auto* menu = new QMenu(this);
        // popup returns at once, so the menu deletes itself when it closes; each action is enabled
        // as its button is.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(tr("Сохранить…"), this, [this] { sorbix::RunHandler([this] { Save(); }); })
            ->setEnabled(SaveButton->isEnabled());
        menu->addAction(tr("Копировать"), this, [this] { sorbix::RunHandler([this] { Copy(); }); })
            ->setEnabled(CopyButton->isEnabled());
        menu->popup(event->globalPos());
    });
}
