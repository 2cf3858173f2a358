/*
 * Shows the report's model comparison as a widget: a verdict label, a table of the fits in rank
 * order with check boxes in the name column, a plot of the ticked curves, and below it a panel for
 * the current row. That panel holds the parameters, a residual plot and a residual table with a
 * keep box for each point. ShowFitting, ShowRefitting and ShowModels are called as fitting starts,
 * restarts and ends; ShowModels stores the fits, input and left-out points, ranks them, and
 * ShowAll rebuilds everything from that state. The user's ticks and chosen row are kept as keys in
 * tickedKeys_ and chosenKey_, so they survive new fits. A point box only emits PointKept;
 * refitting is left to the receiver.
 */
#include "models_section.h"

#include "error_box.h"
#include "isotherm_plot.h"
#include "model_comparison.h"
#include "models_figure.h"
#include "parameter_units.h"
#include "report_numbers.h"
#include "report_section_view.h"
#include "residual_diagnostics.h"
#include "residual_plot.h"
#include "row_choice_table.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace sorbix {
namespace {

using report::ModelFit;

// The table always has three parameter columns; a model with fewer gets empty cells, since
// parameters.value(j) past the end gives an empty ParameterText.
constexpr int MaxParameters = 3;
// The table's columns: rank, name with its check box, formula, the parameters, the figures.
constexpr int NameColumn = 1;
constexpr int FirstParameterColumn = 3;
// With three parameters the figure columns start at column 6.
constexpr int FirstFigureColumn = FirstParameterColumn + MaxParameters;
// The report's fits need two points, as a run does: the last two cannot be left out.
constexpr int LeastKept = 2;

QString Key(const ModelFit& fit) {
    return QString::fromUtf8(fit.model->key);
}

QStringList Header() {
    QStringList header{ReportTexts::tr("Ранг"), ReportTexts::tr("Модель"),
                       ReportTexts::tr("Формула"), ReportTexts::tr("Параметры")};
    // "Параметры" heads the first parameter column and the other two get empty captions, so the
    // header lines up with the cells FillTable fills.
    for (int j = 1; j < MaxParameters; ++j)
        header << QString();
    return header + FigureCaptions();
}

// A cell read out by what it shows and described by its model, its column and the section,
// and by every digit where it shows fewer.
QTableWidgetItem* TableCell(const QString& text, const QString& model, const QString& column,
                            const QString& full = {}) {
    auto* item = new QTableWidgetItem(text);
    // Cells are read-only: enabled and selectable but not editable.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QString description = QStringLiteral("%1, %2 (%3)").arg(model, column, ModelsTitle());
    // The full text is added to the description, and set as a tooltip, only when it differs from
    // what the cell shows.
    if (!full.isEmpty() && full != text) {
        description += QStringLiteral(": ") + full;
        item->setToolTip(full);
    }
    item->setData(Qt::AccessibleDescriptionRole, description);
    return item;
}

QString Hint() {
    return ReportTexts::tr("Галочка у названия рисует кривую модели на графике ниже (клавиша "
                           "пробел); строка, выбранная щелчком или стрелками, показывает под "
                           "графиком параметры модели с 95% интервалами и ее остатки.");
}

void AddResidualPlot(QVBoxLayout& layout, const ModelFit& fit, const report::FitReportInput& input,
                     const report::LeftOut& leftOut, QWidget* parent) {
    const std::vector<report::PointResidual> points = report::PointResiduals(fit, input, leftOut);
    // If any point has a standardised residual, the plot uses standardised ones and skips points
    // without one; otherwise it plots the raw residuals of every point, with left-out ones
    // flagged.
    const bool standardised = std::ranges::any_of(
        points, [](const report::PointResidual& point) { return point.standardised.has_value(); });
    QList<PlottedResidual> plotted;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool left = std::ranges::find(leftOut, static_cast<int>(i)) != leftOut.end();
        if (standardised && !points[i].standardised)
            continue; // left out: it has no standardised residual
        plotted << PlottedResidual{
            input.conc[i],
            static_cast<double>(standardised ? *points[i].standardised : points[i].residual),
            report::IsOutlier(points[i]), left};
    }
    layout.addSpacing(8);
    layout.addWidget(
        TitleLabel(standardised ? ReportTexts::tr("Стандартизованные остатки в зависимости от C")
                                : ReportTexts::tr("Остатки G - G расч. в зависимости от C"),
                   parent));
    auto* plot = new ResidualPlot(plotted, standardised, parent);
    plot->setObjectName(QStringLiteral("PaintBox1"));
    plot->setAccessibleName(ReportTexts::tr("график остатков"));
    plot->setAccessibleDescription(
        ReportTexts::tr("Остатки модели %1 в зависимости от C; их числа - в таблице остатков "
                        "ниже")
            .arg(ModelName(*fit.model)));
    layout.addWidget(plot);
}

} // namespace

ModelsSection::ModelsSection(QWidget* parent) : QWidget(parent) {
    // The title, verdict, table, hint and plot come first in the layout; ShowChosen appends the
    // chosen model's panel after them, so it always sits below the plot.
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addSpacing(8);
    layout_->addWidget(TitleLabel(ModelsTitle(), this));
    verdict_ = WordsLabel(QString(), this);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout_->addWidget(verdict_);
    table_ = new RowChoiceTable(this);
    table_->setObjectName(QStringLiteral("ModelsTable"));
    table_->SetCheckColumn(NameColumn);
    table_->setAccessibleName(ModelsTitle());
    table_->setAccessibleDescription(Hint());
    layout_->addWidget(table_, 0, Qt::AlignLeft);
    hint_ = WordsLabel(QString(), this);
    layout_->addWidget(hint_);
    plot_ = new IsothermPlot(this);
    plot_->setObjectName(QStringLiteral("ModelsPlot"));
    plot_->setAccessibleName(ReportTexts::tr("график изотерм"));
    layout_->addWidget(plot_, 0, Qt::AlignLeft);

    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int row) { RunHandler([this, row] { Choose(row); }); });
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        RunHandler([this, item] {
            // Only check boxes in the name column matter; other item changes are ignored.
            if (item->column() != NameColumn)
                return;
            // Every row's check state is re-read, so tickedKeys_ becomes exactly the ticked set.
            // From then on, Ticked uses it instead of the defaults. FillTable gives each row a
            // name item, so item() is never missing here.
            QSet<QString> ticked;
            for (int row = 0; row < table_->rowCount(); ++row)
                if (table_->item(row, NameColumn)->checkState() == Qt::Checked)
                    ticked << Key(*ranked_[row]);
            tickedKeys_ = ticked;
            DrawTicked();
        });
    });
    // The section starts in the fitting state until ShowModels arrives.
    ShowFitting();
}

void ModelsSection::ShowFitting() {
    refitting_ = false;
    // Clearing fits_ makes Ready() false; chosenKey_ and tickedKeys_ are kept for the next fits.
    fits_.clear();
    ranked_.clear();
    verdict_->setText(ReportTexts::tr("Модели изотерм подгоняются…"));
    for (QWidget* part : {static_cast<QWidget*>(table_), static_cast<QWidget*>(hint_),
                          static_cast<QWidget*>(plot_)})
        part->hide();
    delete chosen_;
    chosen_ = nullptr;
    emit ContentsChanged();
}

void ModelsSection::ShowRefitting() {
    // The old fits stay on screen, but Ready() turns false, so Sections gives only the title and
    // this text.
    refitting_ = true;
    verdict_->setText(ReportTexts::tr("Модели изотерм подгоняются заново без точек, оставленных "
                                      "вне расчета…"));
    emit ContentsChanged();
}

void ModelsSection::ShowModels(std::vector<report::ModelFit> fits, report::FitReportInput input,
                               report::LeftOut leftOut) {
    fits_ = std::move(fits);
    input_ = std::move(input);
    leftOut_ = std::move(leftOut);
    refitting_ = false;
    // ranked_ points into fits_, so it is rebuilt after the move, never before.
    ranked_ = InRankOrder(fits_);
    ShowAll();
}

void ModelsSection::ShowUnits(const Units& units) {
    units_ = units;
    // Before the fits are ready the units are only stored; ShowAll uses them later.
    if (Ready())
        ShowAll();
}

void ModelsSection::ShowAll() {
    verdict_->setText(ModelsVerdict(fits_, KeptCount()));
    hint_->setText(RankingSection(fits_, KeptCount()).note + QLatin1Char(' ') + Hint());
    FillTable();
    table_->show();
    hint_->show();
    plot_->show();
    DrawTicked();
    // Row 0 is the best by rank; a model chosen earlier whose key is still present keeps its row.
    int chosen = 0; // the best, unless the user chose another
    for (int row = 0; row < static_cast<int>(ranked_.size()); ++row)
        if (chosenKey_ && Key(*ranked_[row]) == *chosenKey_)
            chosen = row;
    {
        // Without the blocker, setCurrentCell would fire Choose, which would store the default
        // row's key as the user's choice and build the panel twice.
        const QSignalBlocker blocker(table_);
        table_->setCurrentCell(chosen, NameColumn);
    }
    ShowChosen();
}

QList<ReportSection> ModelsSection::Sections() const {
    if (!Ready())
        return {{ModelsTitle(), {}, verdict_->text(), {}}};
    QList<ReportSection> sections{RankingSection(fits_, KeptCount()),
                                  AllParametersSection(fits_, units_)};
    const int row = table_->currentRow();
    // currentRow is -1 when no row is current; then the residuals are left out.
    if (row >= 0)
        sections << ResidualsSection(*ranked_[row], input_, leftOut_);
    return sections;
}

QString ModelsSection::ChosenModel() const {
    const int row = table_->currentRow();
    return Ready() && row >= 0 ? Key(*ranked_[row]) : QString();
}

bool ModelsSection::Ticked(const ModelFit& fit) const {
    // A fit with too few points is never ticked. After the user's first tick their set decides;
    // until then DrawnByDefault does.
    if (fit.tooFewPoints)
        return false;
    if (tickedKeys_)
        return tickedKeys_->contains(Key(fit));
    return DrawnByDefault(fit);
}

int ModelsSection::KeptCount() const {
    // For example, 10 points with 2 left out gives 8; the entries of leftOut are taken as distinct
    // indices of the input.
    return static_cast<int>(input_.conc.size() - leftOut_.size());
}

void ModelsSection::FillTable() {
    // Without the blocker, setCheckState would fire itemChanged, which would record the default
    // ticks in tickedKeys_ as if the user had chosen them.
    const QSignalBlocker blocker(table_);
    table_->clear();
    const QStringList header = Header();
    table_->setColumnCount(static_cast<int>(header.size()));
    table_->setHorizontalHeaderLabels(header);
    table_->setRowCount(static_cast<int>(ranked_.size()));
    for (int row = 0; row < static_cast<int>(ranked_.size()); ++row) {
        const ModelFit& fit = *ranked_[row];
        const QString name = ModelName(*fit.model);
        table_->setItem(row, 0, TableCell(RankText(fit), name, header[0]));
        QTableWidgetItem* nameCell =
            TableCell(name, name, ReportTexts::tr("галочка: кривая на графике"));
        // Only fits with enough points get a check box, since they are the only ones that can be
        // drawn.
        if (!fit.tooFewPoints) {
            nameCell->setFlags(nameCell->flags() | Qt::ItemIsUserCheckable);
            nameCell->setCheckState(Ticked(fit) ? Qt::Checked : Qt::Unchecked);
        }
        table_->setItem(row, NameColumn, nameCell);
        table_->setItem(row, 2, TableCell(Letters(fit.model->formula), name, header[2]));
        const QList<ParameterText> parameters = ParameterTexts(fit, units_);
        for (int j = 0; j < MaxParameters; ++j) {
            // The parameter's letter describes the cell when the model has one for column j;
            // otherwise the "Параметры" caption does.
            const QString column = j < static_cast<int>(fit.model->letters.size())
                                       ? Letters(fit.model->letters[j])
                                       : header[FirstParameterColumn];
            const ParameterText text = parameters.value(j);
            table_->setItem(row, FirstParameterColumn + j,
                            TableCell(text.shown, name, column, text.full));
        }
        const QStringList figures = FigureTexts(fit, KeptCount());
        for (int k = 0; k < static_cast<int>(figures.size()); ++k)
            table_->setItem(row, FirstFigureColumn + k,
                            TableCell(figures[k], name, header[FirstFigureColumn + k]));
    }
    table_->FitToContents();
}

void ModelsSection::Choose(int row) {
    if (row < 0 || row >= static_cast<int>(ranked_.size()))
        return;
    chosenKey_ = Key(*ranked_[row]);
    ShowChosen();
}

// The check boxes of the residuals are made afresh: the one that had the focus gets it back.
void ModelsSection::ShowChosen() {
    const QWidget* focused = QApplication::focusWidget();
    // The focused widget's name inside the old panel, such as "point3", is remembered so the same
    // widget in the new panel can get focus back.
    const QString focusedName =
        chosen_ && focused && chosen_->isAncestorOf(focused) ? focused->objectName() : QString();
    delete chosen_;
    chosen_ = new QWidget(this);
    auto* layout = new QVBoxLayout(chosen_);
    layout->setContentsMargins(0, 0, 0, 0);
    // A current row is required; ShowAll sets one before calling here, and Choose checks the range
    // first.
    const ModelFit& fit = *ranked_[table_->currentRow()];
    AddReportSection(*layout, ParametersSection(fit, units_, KeptCount()), chosen_);
    // A fit with too few points gets no residual plot.
    if (!fit.tooFewPoints)
        AddResidualPlot(*layout, fit, input_, leftOut_, chosen_);
    // When only two points are kept, their boxes are disabled; for example, with 3 points and 1
    // left out, both kept boxes are locked.
    const bool lastTwo = KeptCount() <= LeastKept;
    // The residual table gets an extra column with this caption, whose widget for each row is made
    // by PointBox.
    AddReportSection(*layout, ResidualsSection(fit, input_, leftOut_), chosen_,
                     {ReportTexts::tr("№, в расчете отчета"),
                      [this, lastTwo](int row, const QString& caption, QWidget* parent) {
                          return PointBox(row, caption, lastTwo, parent);
                      }});
    layout_->addWidget(chosen_);
    if (!focusedName.isEmpty())
        if (QWidget* again = chosen_->findChild<QWidget*>(focusedName))
            again->setFocus();
    emit ContentsChanged();
}

// The point's number with a check box that keeps it in the report's fits; the last two kept
// cannot be left out.
QCheckBox* ModelsSection::PointBox(int row, const QString& caption, bool lastTwo, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    // The 1-based number in the name lets ShowChosen find the box again after the panel is
    // rebuilt.
    box->setObjectName(QStringLiteral("point%1").arg(row + 1));
    const bool kept = std::ranges::find(leftOut_, row) == leftOut_.end();
    box->setChecked(kept);
    // Only a kept box can be locked; a left-out box stays enabled so the point can be put back.
    box->setEnabled(!(kept && lastTwo));
    box->setToolTip(ReportTexts::tr("в расчете отчета"));
    box->setAccessibleDescription(ReportTexts::tr("точка %1 в расчете отчета; без галочки модели "
                                                  "и оптимумы отчета подгоняются без нее")
                                      .arg(row + 1));
    connect(box, &QCheckBox::toggled, this, [this, row](bool checked) {
        // The box shows its new state at once, but the section's data changes only when
        // ShowRefitting and ShowModels follow.
        RunHandler([this, row, checked] { emit PointKept(row, checked); });
    });
    return box;
}

void ModelsSection::DrawTicked() {
    FigureChoice choice;
    for (const ModelFit& fit : fits_)
        if (Ticked(fit))
            choice.models << Key(fit);
    FigureDescription figure = ModelsFigure(fits_, input_, leftOut_, units_, choice);
    drawn_.clear();
    // drawn_ is filled in ranked_ order, so DrawnModels lists the keys in rank order;
    // choice.models follows fits_ order.
    for (const ModelFit* fit : ranked_)
        if (Ticked(*fit))
            drawn_ << Key(*fit);
    plot_->setAccessibleDescription(
        ReportTexts::tr("Точки и кривые моделей: %1")
            .arg(DrawnModelNames(fits_, choice).join(QStringLiteral(", "))));
    plot_->Show(std::move(figure));
}

} // namespace sorbix
