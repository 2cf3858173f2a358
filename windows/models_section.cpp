#include "models_section.h"

#include "error_box.h"
#include "isotherm_plot.h"
#include "model_comparison.h"
#include "report_numbers.h"
#include "report_section_view.h"
#include "residual_plot.h"
#include "row_choice_table.h"

#include <QLabel>
#include <QVBoxLayout>

namespace sorbix {
namespace {

using report::ModelFit;

constexpr int MaxParameters = 3;
// The table's columns: rank, name with its check box, formula, the parameters, the figures.
constexpr int NameColumn = 1;
constexpr int FirstParameterColumn = 3;
constexpr int FirstFigureColumn = FirstParameterColumn + MaxParameters;

QString Key(const ModelFit& fit) {
    return QString::fromUtf8(fit.model->key);
}

// The model's place in the table of models, which gives its curve's look.
int TablePlace(const report::IsothermModel& model) {
    const auto& models = report::IsothermModels();
    return static_cast<int>(&model - models.data());
}

QStringList Header() {
    QStringList header{ReportTexts::tr("Ранг"), ReportTexts::tr("Модель"),
                       ReportTexts::tr("Формула"), ReportTexts::tr("Параметры")};
    for (int j = 1; j < MaxParameters; ++j)
        header << QString();
    return header + FigureCaptions();
}

// A cell read out by what it shows and described by its model, its column and the section.
QTableWidgetItem* TableCell(const QString& text, const QString& model, const QString& column) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setData(Qt::AccessibleDescriptionRole,
                  QStringLiteral("%1, %2 (%3)").arg(model, column, ModelsTitle()));
    return item;
}

QString CurveName(const ModelFit& fit) {
    return fit.limit.empty() ? ModelName(*fit.model)
                             : ReportTexts::tr("%1, предел").arg(ModelName(*fit.model));
}

QString Hint() {
    return ReportTexts::tr("Галочка у названия рисует кривую модели на графике ниже (клавиша "
                           "пробел); строка, выбранная щелчком или стрелками, показывает под "
                           "графиком параметры модели с 95% интервалами и ее остатки.");
}

void AddResidualPlot(QVBoxLayout& layout, const ModelFit& fit, const report::FitReportInput& input,
                     QWidget* parent) {
    QList<QPointF> residuals;
    for (std::size_t i = 0; i < fit.fitted.size(); ++i)
        residuals << QPointF(input.conc[i], static_cast<double>(input.ads[i] - fit.fitted[i]));
    layout.addSpacing(8);
    layout.addWidget(TitleLabel(ReportTexts::tr("Остатки G - G расч. в зависимости от C"), parent));
    auto* plot = new ResidualPlot(residuals, parent);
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
    hint_ = WordsLabel(Hint(), this);
    layout_->addWidget(hint_);
    plot_ = new IsothermPlot(this);
    plot_->setObjectName(QStringLiteral("ModelsPlot"));
    plot_->setAccessibleName(ReportTexts::tr("график изотерм"));
    layout_->addWidget(plot_, 0, Qt::AlignLeft);

    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int row) { RunHandler([this, row] { Choose(row); }); });
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        RunHandler([this, item] {
            if (item->column() != NameColumn)
                return;
            QSet<QString> ticked;
            for (int row = 0; row < table_->rowCount(); ++row)
                if (table_->item(row, NameColumn)->checkState() == Qt::Checked)
                    ticked << Key(*ranked_[row]);
            tickedKeys_ = ticked;
            DrawTicked();
        });
    });
    ShowFitting();
}

void ModelsSection::ShowFitting() {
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

void ModelsSection::ShowModels(std::vector<report::ModelFit> fits, report::FitReportInput input) {
    fits_ = std::move(fits);
    input_ = std::move(input);
    ranked_ = InRankOrder(fits_);
    verdict_->setText(ModelsVerdict(fits_, static_cast<int>(input_.conc.size())));
    FillTable();
    table_->show();
    hint_->show();
    plot_->show();
    DrawTicked();
    int chosen = 0; // the best, unless the user chose another
    for (int row = 0; row < static_cast<int>(ranked_.size()); ++row)
        if (chosenKey_ && Key(*ranked_[row]) == *chosenKey_)
            chosen = row;
    {
        const QSignalBlocker blocker(table_);
        table_->setCurrentCell(chosen, NameColumn);
    }
    ShowChosen();
}

QList<ReportSection> ModelsSection::Sections() const {
    if (!Ready())
        return {{ModelsTitle(), {}, verdict_->text(), {}}};
    QList<ReportSection> sections{RankingSection(fits_, static_cast<int>(input_.conc.size())),
                                  AllParametersSection(fits_)};
    const int row = table_->currentRow();
    if (row >= 0)
        sections << ResidualsSection(*ranked_[row], input_);
    return sections;
}

QString ModelsSection::ChosenModel() const {
    const int row = table_->currentRow();
    return Ready() && row >= 0 ? Key(*ranked_[row]) : QString();
}

bool ModelsSection::Ticked(const ModelFit& fit) const {
    if (fit.tooFewPoints)
        return false;
    if (tickedKeys_)
        return tickedKeys_->contains(Key(fit));
    return fit.rank == 1 || Key(fit) == QStringLiteral("langmuir");
}

void ModelsSection::FillTable() {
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
        if (!fit.tooFewPoints) {
            nameCell->setFlags(nameCell->flags() | Qt::ItemIsUserCheckable);
            nameCell->setCheckState(Ticked(fit) ? Qt::Checked : Qt::Unchecked);
        }
        table_->setItem(row, NameColumn, nameCell);
        table_->setItem(row, 2, TableCell(Letters(fit.model->formula), name, header[2]));
        const QStringList parameters = ParameterTexts(fit);
        for (int j = 0; j < MaxParameters; ++j) {
            const QString column = j < static_cast<int>(fit.model->letters.size())
                                       ? Letters(fit.model->letters[j])
                                       : header[FirstParameterColumn];
            table_->setItem(row, FirstParameterColumn + j,
                            TableCell(parameters.value(j), name, column));
        }
        const QStringList figures = FigureTexts(fit);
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

void ModelsSection::ShowChosen() {
    delete chosen_;
    chosen_ = new QWidget(this);
    auto* layout = new QVBoxLayout(chosen_);
    layout->setContentsMargins(0, 0, 0, 0);
    const ModelFit& fit = *ranked_[table_->currentRow()];
    AddReportSection(*layout, ParametersSection(fit), chosen_);
    if (!fit.tooFewPoints)
        AddResidualPlot(*layout, fit, input_, chosen_);
    AddReportSection(*layout, ResidualsSection(fit, input_), chosen_);
    layout_->addWidget(chosen_);
    emit ContentsChanged();
}

void ModelsSection::DrawTicked() {
    FigureDescription figure{{}, ReportTexts::tr("точки"), {}, Letters("C"), Letters("G")};
    for (std::size_t i = 0; i < input_.conc.size(); ++i)
        figure.points << QPointF(input_.conc[i], input_.ads[i]);
    QStringList names;
    drawn_.clear();
    for (const ModelFit* fit : ranked_)
        if (Ticked(*fit)) {
            figure.curves << FigureCurve{fit->curve, CurveName(*fit),
                                         CurveStyles().value(TablePlace(*fit->model))};
            names << ModelName(*fit->model);
            drawn_ << Key(*fit);
        }
    plot_->setAccessibleDescription(
        ReportTexts::tr("Точки и кривые моделей: %1").arg(names.join(QStringLiteral(", "))));
    plot_->Show(std::move(figure));
}

} // namespace sorbix
