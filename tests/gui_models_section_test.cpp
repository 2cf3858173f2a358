// The report window's comparison of the isotherm models: fitted off the GUI thread while the
// rest of the report shows at once, the sentence on what the figures say, the ranked table read
// out cell by cell, the model chosen by keyboard and mouse with its parameters and residuals,
// the models drawn on the plot, and the copy; in Russian and English.
#include "Sorbix_main.h"
#include "Sorbix_report.h"
#include "background_models.h"
#include "fit_report.h"
#include "gui_program_checks.h"
#include "gui_program_fixture.h"
#include "gui_report_checks.h"
#include "isotherm_plot.h"
#include "language.h"
#include "models_section.h"
#include "number_text.h"
#include "report_copying.h"
#include "report_numbers.h"
#include "residual_plot.h"
#include "row_choice_table.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// Checks the report window's isotherm-model section by driving the whole program, then reading the
// section back through its widgets, accessibility interfaces, report contents and clipboard.
// Before each test the program starts and the main window is waited for; after it the program
// stops and Russian is restored. Most tests run text data, wait until the background fits arrive
// and compare against figures recomputed here with CompareModels on the test's own thread. The
// helpers in the anonymous namespace turn data text into fit input, rank the recomputed fits and
// reach table cells. The last test drives BackgroundModels on its own, without a window.
Q_DECLARE_METATYPE(sorbix::Language)

namespace {

using sorbix::report::FitReportInput;
using sorbix::report::ModelFit;
using sorbix::testing::AccessibleText;
using sorbix::testing::NoisyData;
using sorbix::testing::OpenReport;
using sorbix::testing::ReportExampleData;
using sorbix::testing::RunOnText;
using sorbix::testing::Section;

// On G = 2·C/(1 + C) to the last digit.
const QString ExactData = QStringLiteral("1 1\n3 1.5\n7 1.75\n15 1.875\n31 1.9375\n63 1.96875\n");
// Five points: AICc needs p + 3 points, so it can judge only models with at most two parameters;
// the three-parameter ones (3 + 3 = 6) are left unjudged.
const QString FivePoints =
    QStringLiteral("0.01 0.52\n0.02 1.12\n0.04 1.55\n0.06 1.98\n0.08 2.10\n");
// Points scattered around 2, so the best fit goes to its limit and becomes a constant G = 2 rather
// than a finite curve.
const QString FlatData =
    QStringLiteral("1 2.01\n2 1.98\n3 2.02\n4 1.99\n5 2.00\n6 2.01\n7 1.99\n8 2.0\n");
// Two points: every two-parameter model passes through both exactly, the one-parameter model has
// too few for AICc (1 + 3 = 4), and three-parameter models have more parameters than points and
// are not fitted.
const QString TwoPoints = QStringLiteral("1 0.5\n2 0.9\n");

// The best model's name as section titles quote it, guillemets included, so the residual and
// parameter titles can be built from it.
const QString Monolayer = QStringLiteral("«Ленгмюр (мономолекулярный слой)»");

// Parses the constants above into engine input: one point per non-empty line, concentration then
// adsorption.
FitReportInput InputOf(const QString& text) {
    FitReportInput input;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Every line must hold two numbers split by a single space, as every constant here does; a
        // failed conversion gives 0.
        const QStringList numbers = line.split(QLatin1Char(' '));
        input.conc.push_back(numbers[0].toDouble());
        input.ads.push_back(numbers[1].toDouble());
    }
    return input;
}

// Cell text expected for the long double figures, made by the report's own text function with 6 as
// its precision argument, so cells are compared as text, to the last shown digit.
QString Six(long double value) {
    return QString::fromStdString(sorbix::report::LongDoubleText(value, 6));
}

// qWaitFor keeps processing events while it polls, which is what lets a finished background fit
// reach the section; false after 60 seconds without a result.
bool ModelsReady(TForm5* window) {
    return QTest::qWaitFor([window] { return window->Models()->Ready(); }, 60000);
}

// Null when the models never became ready, so callers can QVERIFY the result before using it.
TForm5* ReportOfRunOn(const QString& data) {
    TForm5* window = OpenReport();
    RunOnText(data);
    return ModelsReady(window) ? window : nullptr;
}

QLabel* Verdict(TForm5* window) {
    // The sentence is the section's first label after its title.
    const QList<QLabel*> labels =
        window->Models()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // value() gives a null pointer rather than failing when the section has fewer than two direct
    // labels; the order is that of the section's direct children.
    return labels.value(1);
}

// Titles in the order the report contents hold their sections, which is the order of the copy.
QStringList Titles(const sorbix::ReportContents& contents) {
    QStringList titles;
    for (const sorbix::ReportSection& section : contents.sections)
        titles << section.title;
    return titles;
}

// Puts each ranked fit at index rank − 1, so ranks 1 to 9 fill all nine slots; unranked fits (rank
// 0) are left out and any slot left empty is erased. The pointers point into fits, so the vector
// must outlive the result.
std::vector<const ModelFit*> Ranked(const std::vector<ModelFit>& fits) {
    std::vector<const ModelFit*> ranked(fits.size());
    for (const ModelFit& fit : fits)
        if (fit.rank > 0)
            ranked[fit.rank - 1] = &fit;
    std::erase(ranked, nullptr);
    return ranked;
}

// A cell of the table as assistive technology reads it: its name and its description.
QPair<QString, QString> ReadCell(sorbix::RowChoiceTable* table, int row, int column) {
    // Goes through the table's accessibility interface and its table interface, as a screen reader
    // would, instead of reading the item text directly.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* cells = accessible ? accessible->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(row, column) : nullptr;
    // A missing interface at any step gives an empty pair, which then fails the comparisons in the
    // test instead of crashing it.
    if (!cell)
        return {};
    return {cell->text(QAccessible::Name), cell->text(QAccessible::Description)};
}

// In viewport coordinates, which is where the mouse clicks below are sent.
QRect CellRect(sorbix::RowChoiceTable* table, int row, int column) {
    return table->visualItemRect(table->item(row, column));
}

} // namespace

// Each private slot is one Qt Test case; initTestCase runs once, init and cleanup around every
// case, so each case works on a freshly started program.
class ModelsSectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theRunShowsAtOnceAndTheModelsWhenFitted();
    void sectionComesFirstAndRanksTheNineModelsWithTheirFigures();
    void sentenceSaysWhatTheFiguresSay_data();
    void sentenceSaysWhatTheFiguresSay();
    void everyCellIsReadOutByWhatItShows();
    void choosingAModelShowsItsParametersAndResiduals();
    void plotDrawsTheTickedModels();
    void choicesStayFromRunToRunAndTheLatestRunWins();
    void copyHoldsTheModelsWithEveryNumberInACellOfItsOwn();
    void backgroundFitsGiveOnlyTheLatestRequest();

private:
    // Started in init and stopped in cleanup; the language test also restarts it to switch
    // language.
    sorbix::testing::ProgramUnderTest program_;
};

void ModelsSectionTest::initTestCase() {
    // QFETCH of the Language column needs the type registered at run time as well as declared.
    qRegisterMetaType<sorbix::Language>();
    // Every expected Russian string below assumes this language.
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
}

void ModelsSectionTest::init() {
    program_.Start();
    // The main window must be on screen before a case drives it.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void ModelsSectionTest::cleanup() {
    program_.Stop();
    // Undoes an English run of the data-driven case, so later cases again see Russian text.
    sorbix::UseLanguage(sorbix::Language::Russian);
}

// The run's report is there as soon as the run ends; the models follow without the window
// waiting for them, and until then the section says they are being fitted.
void ModelsSectionTest::theRunShowsAtOnceAndTheModelsWhenFitted() {
    TForm5* window = OpenReport();
    RunOnText(NoisyData);
    // Checked straight after the run, before the test waits, while the other sections are already
    // in the contents.
    QVERIFY(!window->Models()->Ready());
    QVERIFY(Section(window->Contents(), QStringLiteral("Точный оптимум по квадратам отклонений")));
    const sorbix::ReportSection* fitting =
        Section(window->Contents(), QStringLiteral("Сравнение изотерм"));
    QVERIFY(fitting);
    QCOMPARE(fitting->note, QStringLiteral("Модели изотерм подгоняются…"));
    // The table stays hidden while only the note is shown.
    QVERIFY(!window->Models()->Table()->isVisible());
    QVERIFY(ModelsReady(window));
    QVERIFY(window->Models()->Table()->isVisible());
    // One row per model, nine in all.
    QCOMPARE(window->Models()->Table()->rowCount(), 9);

    // A run ending in an error has no models to wait for.
    RunOnText(QStringLiteral("1 0.2\n2 x"));
    QVERIFY(!window->Models()->isVisible());
    QVERIFY(!Section(window->Contents(), QStringLiteral("Сравнение изотерм")));
    QCOMPARE(program_.ErrorBoxes().size(), 1);
}

// The same figures as the engine gives on the GUI thread, to the last bit: a thread of the
// window's own must count in the same extended precision.
void ModelsSectionTest::sectionComesFirstAndRanksTheNineModelsWithTheirFigures() {
    TForm5* window = ReportOfRunOn(ReportExampleData);
    QVERIFY(window);
    const QStringList titles = Titles(window->Contents());
    // Comparison, parameters, residuals of the chosen model (the best at first), then the exact
    // optimum, in that order.
    QCOMPARE(titles.mid(0, 4),
             (QStringList{QStringLiteral("Сравнение изотерм"), QStringLiteral("Параметры моделей"),
                          QStringLiteral("Остатки модели ") + Monolayer,
                          QStringLiteral("Точный оптимум по квадратам отклонений")}));
    const QLabel* squaresTitle = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Точный оптимум по квадратам отклонений"))
            squaresTitle = label;
    QVERIFY(squaresTitle);
    // The section also sits above the exact optimum's title on screen, not only in the contents.
    QVERIFY(window->Models()->mapTo(window, QPoint(0, 0)).y() <
            squaresTitle->mapTo(window, QPoint(0, 0)).y());

    // Recomputed here as the expected figures; equal text means the window's thread computed the
    // same bits.
    const std::vector<ModelFit> fits = sorbix::report::CompareModels(InputOf(ReportExampleData));
    const std::vector<const ModelFit*> ranked = Ranked(fits);
    QCOMPARE(ranked.size(), std::size_t{9});
    sorbix::RowChoiceTable* table = window->Models()->Table();
    QCOMPARE(table->rowCount(), 9);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Модель"));
    QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("ν"));
    QCOMPARE(table->horizontalHeaderItem(14)->text(), QStringLiteral("Вес Акаике"));
    // Row r of the table shows the fit ranked r + 1.
    for (int row = 0; row < 9; ++row) {
        const ModelFit& fit = *ranked[row];
        QCOMPARE(table->item(row, 0)->text(), QString::number(row + 1));
        QCOMPARE(table->item(row, 2)->text(), QString::fromUtf8(fit.model->formula));
        const QString first =
            QString::fromUtf8(fit.model->letters[0]) + QStringLiteral(" = ") +
            sorbix::ValueWithError(fit.parameters[0].value, fit.parameters[0].standardError);
        QCOMPARE(table->item(row, 3)->text(), first);
        // The example has 10 points, so ν = 10 − p: 8 for two parameters, 7 for three.
        QCOMPARE(table->item(row, 6)->text(), QString::number(10 - fit.model->ParameterCount()));
        // t(0.975; ν) for ν = 8 is 2.306 and for ν = 7 is 2.365; the remaining rows have ν = 9,
        // giving 2.262.
        QCOMPARE(table->item(row, 7)->text(),
                 fit.model->ParameterCount() == 2   ? QStringLiteral("2.306")
                 : fit.model->ParameterCount() == 3 ? QStringLiteral("2.365")
                                                    : QStringLiteral("2.262"));
        QCOMPARE(table->item(row, 8)->text(), Six(*fit.r2));
        QCOMPARE(table->item(row, 12)->text(), Six(*fit.aicc));
        QCOMPARE(table->item(row, 13)->text(), Six(*fit.deltaAicc));
        QCOMPARE(table->item(row, 14)->text(), Six(*fit.weight));
    }
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Ленгмюр (мономолекулярный слой)"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("Г = 3.244 ± 0.068"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("К = 24.0 ± 1.7"));
    // Columns 3 to 5 hold the parameters in order; a two-parameter model leaves the third one
    // empty.
    QCOMPARE(table->item(0, 5)->text(), QString());
    // Undefined figures and fits at a limit in words; too few points said so.
    window = ReportOfRunOn(TwoPoints);
    table = window->Models()->Table();
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("0"));
    QCOMPARE(table->item(0, 7)->text(), QStringLiteral("не определено"));
    QCOMPARE(table->item(0, 9)->text(), QStringLiteral("не определено"));
    // The last row is a model that was not fitted: a dash for its rank and the reason in the first
    // parameter cell.
    QCOMPARE(table->item(8, 0)->text(), QStringLiteral("—"));
    QCOMPARE(table->item(8, 3)->text(),
             QStringLiteral("точек меньше, чем параметров: не подгонялась"));
    window = ReportOfRunOn(FlatData);
    table = window->Models()->Table();
    // On flat data the best fit is the limit, described in words in place of parameter values.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("предел К → ∞: постоянная G = 2"));
}

void ModelsSectionTest::sentenceSaysWhatTheFiguresSay_data() {
    QTest::addColumn<sorbix::Language>("language");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("sentence");
    // Each row gives the language, the data and the whole sentence expected for them.
    const auto russian = sorbix::Language::Russian;
    const auto english = sorbix::Language::English;
    QTest::newRow("a clear winner")
        << russian << ReportExampleData
        << QStringLiteral("Лучше всего данные поддерживают модель «Ленгмюр (мономолекулярный "
                          "слой)» (вес Акаике 0.76); у остальных ΔAICc не меньше 2.");
    QTest::newRow("a clear winner in English")
        << english << ReportExampleData
        << QStringLiteral("The data support “Langmuir (monolayer)” best (Akaike weight 0.76); "
                          "every other model has ΔAICc of 2 or more.");
    QTest::newRow("an equivalent")
        << russian << NoisyData
        << QStringLiteral("Лучше всего данные поддерживают модель «Ленгмюр (мономолекулярный "
                          "слой)» (вес Акаике 0.36); практически равноценны ей (ΔAICc < 2): "
                          "«Йованович» (ΔAICc 0.90).");
    // The points lie exactly on 2·C/(1 + C), so every model containing that curve fits with sum of
    // squares 0; AICc cannot order them, so fewer parameters come first, and the rest are ranked
    // by weight.
    QTest::newRow("exact fits")
        << russian << ExactData
        << QStringLiteral(
               "Точки лежат без отклонений (сумма квадратов 0) на кривых моделей: «Ленгмюр "
               "(мономолекулярный слой)», «Сипс», «Тот», «Редлих – Петерсон», «Хан»; AICc точной "
               "подгонки не определен и не может их ранжировать, первой из них стоит модель с "
               "меньшим числом параметров. Из остальных лучше всего данные поддерживают модель "
               "«Йованович» (вес Акаике 0.81); у остальных ΔAICc не меньше 2.");
    QTest::newRow("exact fits in English")
        << english << ExactData
        << QStringLiteral(
               "The points lie exactly (sum of squares 0) on the curves of: “Langmuir "
               "(monolayer)”, “Sips”, “Toth”, “Redlich–Peterson”, “Khan”; the AICc of an exact "
               "fit is undefined and cannot rank them, so the model with fewer parameters comes "
               "first. Of the others, the data support “Jovanovic” best (Akaike weight 0.81); "
               "every other model has ΔAICc of 2 or more.");
    // Five points: the three-parameter models are outside AICc's reach (5 < 3 + 3) and are placed
    // after the others, by sum of squares.
    QTest::newRow("few points")
        << russian << FivePoints
        << QStringLiteral("Лучше всего данные поддерживают модель «Генри» (вес Акаике 0.47); "
                          "практически равноценны ей (ΔAICc < 2): «Темкин» (ΔAICc 0.50). AICc "
                          "не может оценить модели: «Сипс», «Тот», «Редлих – Петерсон», «Хан»; "
                          "при p параметрах ему нужно не меньше p + 3 точек, а их 5. Эти модели "
                          "стоят после остальных, по сумме квадратов.");
    QTest::newRow("a limit")
        << russian << FlatData
        << QStringLiteral("Лучше всего данные поддерживают модель «Ленгмюр (мономолекулярный "
                          "слой)» (вес Акаике 0.25), ее подгонка – предел К → ∞: постоянная G = 2; "
                          "практически равноценны ей (ΔAICc < 2): «Фрейндлих» (ΔAICc 0.00), "
                          "«Темкин» (ΔAICc 0.00), «Йованович» (ΔAICc 0.00).");
    // All three cases of two points in one sentence: exact fits, the model AICc cannot judge and
    // the models not fitted.
    QTest::newRow("too few points")
        << russian << TwoPoints
        << QStringLiteral("Точки лежат без отклонений (сумма квадратов 0) на кривых моделей: "
                          "«Ленгмюр (мономолекулярный слой)», «Фрейндлих», «Темкин», "
                          "«Йованович»; AICc точной подгонки не определен и не может их "
                          "ранжировать, первой из них стоит модель с меньшим числом параметров. "
                          "AICc не может оценить модели: «Генри»; при p параметрах ему нужно не "
                          "меньше p + 3 точек, а их 2. Эти модели стоят после остальных, по "
                          "сумме квадратов. Точек меньше, чем параметров, у моделей: «Сипс», "
                          "«Тот», «Редлих – Петерсон», «Хан»; они не подгонялись.");
}

void ModelsSectionTest::sentenceSaysWhatTheFiguresSay() {
    QFETCH(sorbix::Language, language);
    QFETCH(QString, data);
    QFETCH(QString, sentence);
    // Changing language means preparing the application anew with the program stopped; cleanup
    // switches back to Russian.
    if (language != sorbix::Language::Russian) {
        program_.Stop();
        sorbix::PrepareApplication(*qApp, language);
        program_.Start();
    }
    TForm5* window = ReportOfRunOn(data);
    QVERIFY(window);
    QCOMPARE(Verdict(window)->text(), sentence);
    // The same sentence leads the first section of the contents, so the copy carries it too.
    QCOMPARE(window->Contents().sections.value(0).lead, sentence);
}

void ModelsSectionTest::everyCellIsReadOutByWhatItShows() {
    TForm5* window = ReportOfRunOn(ReportExampleData);
    QVERIFY(window);
    sorbix::RowChoiceTable* table = window->Models()->Table();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column) {
            // The accessible name must equal the shown text; the description names the row's
            // model, the column and the section.
            const auto [name, description] = ReadCell(table, row, column);
            QCOMPARE(name, table->item(row, column)->text());
            // Column 1 holds the model name, which begins every description in its row.
            QVERIFY(description.startsWith(table->item(row, 1)->text() + QStringLiteral(", ")));
            QVERIFY(description.contains(QStringLiteral(" (Сравнение изотерм)")));
        }
    QCOMPARE(ReadCell(table, 0, 14).second,
             QStringLiteral("Ленгмюр (мономолекулярный слой), Вес Акаике (Сравнение изотерм)"));
    // A parameter rounded to its error is described with every digit, as its tooltip is.
    QCOMPARE(ReadCell(table, 0, 4),
             (QPair<QString, QString>{
                 QStringLiteral("К = 24.0 ± 1.7"),
                 QStringLiteral("Ленгмюр (мономолекулярный слой), К (Сравнение изотерм): К = "
                                "24.031718537806718 ± 1.7330587622226011")}));
    // The tooltip carries every digit, while the cell shows the value rounded to its error.
    QCOMPARE(table->item(0, 4)->toolTip(),
             QStringLiteral("К = 24.031718537806718 ± 1.7330587622226011"));
    QCOMPARE(AccessibleText(table, QAccessible::Name), QStringLiteral("Сравнение изотерм"));
    const sorbix::IsothermPlot* plot = window->Models()->Plot();
    // Plot() gives a const pointer, while AccessibleText takes a non-const widget.
    QCOMPARE(AccessibleText(const_cast<sorbix::IsothermPlot*>(plot), QAccessible::Name),
             QStringLiteral("график изотерм"));
}

// The arrow keys and a click choose a model; its parameters with their intervals and its
// residuals show below, and go with the copy.
void ModelsSectionTest::choosingAModelShowsItsParametersAndResiduals() {
    TForm5* window = ReportOfRunOn(ReportExampleData);
    QVERIFY(window);
    sorbix::ModelsSection* models = window->Models();
    sorbix::RowChoiceTable* table = models->Table();
    // At first the chosen model is the best one, ranked first.
    QCOMPARE(models->ChosenModel(), QStringLiteral("langmuir")); // the best at first
    // Described as what it is, then every digit where it shows fewer.
    const auto valueOf = [&](const QString& row, const QString& column, const QString& part) {
        const QString what = QStringLiteral("%1, %2 (%3)").arg(row, column, part);
        for (QLabel* label : models->findChildren<QLabel*>()) {
            const QString description = AccessibleText(label, QAccessible::Description);
            if (description == what || description.startsWith(what + QStringLiteral(": ")))
                return AccessibleText(label, QAccessible::Name);
        }
        return QString();
    };
    const QString langmuirParameters = QStringLiteral("Параметры модели ") + Monolayer;
    QCOMPARE(valueOf("Г", "Значение", langmuirParameters), QStringLiteral("3.244"));
    // The lower end of the 95% interval for К.
    QCOMPARE(valueOf("К", "95% интервал: от", langmuirParameters), QStringLiteral("20.0"));
    // What sorbix-headless --report prints for the example, to six digits.
    const QString langmuirResiduals = QStringLiteral("Остатки модели ") + Monolayer;
    // Row "1" is the first point; the residual column holds G − G calc.
    QCOMPARE(valueOf("1", "G - G расч.", langmuirResiduals), QStringLiteral("-0.108532"));
    QCOMPARE(valueOf("10", "G расч.", langmuirResiduals), QStringLiteral("2.84881"));
    QVERIFY(models->findChild<sorbix::ResidualPlot*>());

    table->setFocus();
    // Moving the current row also changes the chosen model; no click or Enter is needed.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(models->ChosenModel(), QStringLiteral("sips")); // ranked second
    const QString sipsParameters = QStringLiteral("Параметры модели «Сипс»");
    QCOMPARE(valueOf("n", "Значение", sipsParameters), QStringLiteral("1.083"));
    QCOMPARE(valueOf("n", "до", sipsParameters), QStringLiteral("1.300"));
    // Index 5 is taken in the engine's own order, not the rank order; here it is the Sips fit.
    QCOMPARE(valueOf("1", "G расч.", QStringLiteral("Остатки модели «Сипс»")),
             Six(sorbix::report::CompareModels(InputOf(ReportExampleData))[5].fitted[0]));
    // The contents carry the residuals of the chosen model only, so the previous model's section
    // is gone.
    QVERIFY(Section(window->Contents(), QStringLiteral("Остатки модели «Сипс»")));
    QVERIFY(!Section(window->Contents(), langmuirResiduals));

    // Clicking any cell of a row chooses it, here the formula cell of the last row, Henry.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, CellRect(table, 8, 2).center());
    QCOMPARE(models->ChosenModel(), QStringLiteral("henry"));
    QCOMPARE(valueOf("KH", "Стандартная ошибка", QStringLiteral("Параметры модели «Генри»")),
             QStringLiteral("1.9"));
    // The new model's residual plot replaces the old one instead of being added beside it.
    QCOMPARE(models->findChildren<sorbix::ResidualPlot*>().size(), 1);
}

void ModelsSectionTest::plotDrawsTheTickedModels() {
    // At first the best model, chosen too, and the monolayer isotherm.
    TForm5* window = ReportOfRunOn(FivePoints);
    QVERIFY(window);
    sorbix::ModelsSection* models = window->Models();
    // Drawn models follow the table's row order: Henry, ranked first here, then the monolayer
    // model.
    QCOMPARE(models->DrawnModels(),
             (QStringList{QStringLiteral("henry"), QStringLiteral("langmuir")}));
    QCOMPARE(models->ChosenModel(), QStringLiteral("henry"));

    // Where the best is the monolayer isotherm, one curve.
    QVERIFY(ReportOfRunOn(NoisyData));
    sorbix::RowChoiceTable* table = models->Table();
    QCOMPARE(models->DrawnModels(), QStringList{QStringLiteral("langmuir")});
    QCOMPARE(table->item(0, 1)->checkState(), Qt::Checked);
    QCOMPARE(table->item(1, 1)->checkState(), Qt::Unchecked);
    const sorbix::FigureDescription* figure = &models->Plot()->Figure();
    // NoisyData has 30 points; the first is drawn with its coordinates as given.
    QCOMPARE(figure->points.size(), 30);
    QCOMPARE(figure->points[0], QPointF(5.684, 1.2589));
    QCOMPARE(figure->curves.size(), 1);
    QCOMPARE(figure->curves[0].name, QStringLiteral("Ленгмюр (мономолекулярный слой)"));

    // Space ticks the current row, a click on the check box another.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down); // Йованович
    QTest::keyClick(table, Qt::Key_Space);
    const QRect box = CellRect(table, 3, 1);
    // The point half a row's height in from the cell's left edge, where the check box of the model
    // column sits.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      QPoint(box.left() + box.height() / 2, box.center().y()));
    // Read before the check, since the name of the fourth-ranked model is not fixed by the test.
    const QString third = models->Table()->item(3, 1)->text();
    QCOMPARE(table->item(3, 1)->checkState(), Qt::Checked);
    QCOMPARE(models->DrawnModels(),
             (QStringList{
                 QStringLiteral("langmuir"), QStringLiteral("jovanovic"),
                 QString::fromUtf8(
                     Ranked(sorbix::report::CompareModels(InputOf(NoisyData)))[3]->model->key)}));
    figure = &models->Plot()->Figure();
    QCOMPARE(figure->curves.size(), 3);
    QCOMPARE(figure->curves[2].name, third);
    // Each model keeps its own look, set by its place in the table of models.
    QCOMPARE(figure->curves[0].style.dashes, sorbix::CurveStyles()[0].dashes);
    QCOMPARE(figure->curves[1].style.color, sorbix::CurveStyles()[4].color);
    QVERIFY(
        AccessibleText(const_cast<sorbix::IsothermPlot*>(models->Plot()), QAccessible::Description)
            .contains(QStringLiteral("Йованович")));

    // Untick the monolayer: it goes.
    QTest::keyClick(table, Qt::Key_Up);
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(models->DrawnModels().size(), 2);
    QVERIFY(!models->DrawnModels().contains(QStringLiteral("langmuir")));

    // A model at a limit draws its limiting curve, and the legend says so.
    QVERIFY(ReportOfRunOn(FlatData));
    // Ticks carry over between runs, so the unticked monolayer model stays undrawn and Jovanovic
    // comes first.
    QCOMPARE(models->DrawnModels().value(0), QStringLiteral("jovanovic"));
    const sorbix::FigureCurve& limit = models->Plot()->Figure().curves.value(0);
    QCOMPARE(limit.name, QStringLiteral("Йованович, предел"));
    // A fit at a limit is drawn as a constant, and its legend name says so.
    QCOMPARE(limit.curve.kind, sorbix::report::CurveKind::Constant);
}

// What the user chose and ticked stays for the next run; the models of two runs in a row are
// those of the second.
void ModelsSectionTest::choicesStayFromRunToRunAndTheLatestRunWins() {
    TForm5* window = ReportOfRunOn(ReportExampleData);
    QVERIFY(window);
    sorbix::ModelsSection* models = window->Models();
    QCOMPARE(models->DrawnModels(), QStringList{QStringLiteral("langmuir")});
    sorbix::RowChoiceTable* table = models->Table();
    table->setFocus();
    // Ctrl+End goes to the last row, Henry in this ranking, and Space ticks it as well as choosing
    // it.
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier); // henry, ranked last
    QTest::keyClick(table, Qt::Key_Space);
    QCOMPARE(models->ChosenModel(), QStringLiteral("henry"));

    RunOnText(NoisyData);
    // Two runs without waiting between them; only the second run's figures may appear.
    RunOnText(ExactData);
    QVERIFY(ModelsReady(window));
    QCOMPARE(models->ChosenModel(), QStringLiteral("henry"));
    QCOMPARE(models->DrawnModels(),
             (QStringList{QStringLiteral("langmuir"), QStringLiteral("henry")}));
    // ExactData has 6 points, so both the plot and the residuals must come from the second run.
    QCOMPARE(models->Plot()->Figure().points.size(), 6);
    const sorbix::ReportSection* residuals =
        Section(window->Contents(), QStringLiteral("Остатки модели «Генри»"));
    QVERIFY(residuals);
    QCOMPARE(residuals->table.rows.size(), 6);

    // The same points again: nothing is fitted anew, nothing waits.
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    QVERIFY(models->Ready());
}

void ModelsSectionTest::copyHoldsTheModelsWithEveryNumberInACellOfItsOwn() {
    TForm5* window = ReportOfRunOn(ReportExampleData);
    QVERIFY(window);
    // Seeded so that only text copied from the report can pass the checks that follow.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    window->Models()->Table()->setFocus();
    // Ctrl+C in the table copies the whole report as plain text and HTML.
    QTest::keyClick(window->Models()->Table(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QString text = data->text();
    // Tab-separated: each figure has its own column in the plain text.
    QVERIFY(text.startsWith(QStringLiteral(
        "Отчет по последнему расчету. Точек: 10.\n\nСравнение изотерм\nЛучше всего данные "
        "поддерживают модель «Ленгмюр (мономолекулярный слой)» (вес Акаике 0.76); у остальных "
        "ΔAICc не меньше 2.\nМодель\tРанг\tФормула\tν\tt(0.975; ν)\tR²\tСкорр. R²\tχ²\tARE, "
        "%\tAICc\tΔAICc\tВес Акаике\nЛенгмюр (мономолекулярный слой)\t1\tG = Г·К·C/(1 + "
        "К·C)\t8\t2.306\t0.992982\t")));
    // Every parameter with every digit, as sorbix-headless --report prints it.
    QVERIFY(text.contains(QStringLiteral(
        "\nПараметры моделей\nМодель\tПараметр\tЕдиница\tЗначение\tСтандартная ошибка\t95% "
        "интервал: от\tдо\nЛенгмюр (мономолекулярный слой)\tГ\t\t3.2439574904652063\t"
        "0.067622448393276566\t3.0880198448376802\t3.3998951360927324\n")));
    QVERIFY(text.contains(QStringLiteral("\nФрейндлих\tn\t\t2.9092965665512806\t"
                                         "0.36104827947493057\t2.0767177410737412\t"
                                         "3.74187539202882\n")));
    QVERIFY(text.contains(QStringLiteral("\nОстатки модели «Ленгмюр (мономолекулярный слой)»\n"
                                         "№\tC\tG\tG расч.\tG - G расч.\tСтанд. остаток\n")));
    QVERIFY(text.contains(QStringLiteral("\n10\t0.3\t2.86\t2.84881\t0.0111885\t")));
    QVERIFY(text.contains(QStringLiteral("\nТочный оптимум по квадратам отклонений\n")));

    const QString html = data->html();
    // In the HTML the section title is a header row and the sentence a cell of the next row.
    QVERIFY(
        html.contains(QStringLiteral("<tr><th>Сравнение изотерм</th></tr>\n<tr><td>Лучше всего")));
    // Number cells carry their value in attributes that spreadsheet programs read, beside the text
    // shown.
    QVERIFY(html.contains(QStringLiteral(
        "<tr><th>Фрейндлих</th><td>n</td><td></td><td sdval=\"2.9092965665512804\" "
        "sdnum=\"1033;0;General\" x:num=\"2.9092965665512804\">2.9092965665512806</td><td "
        "sdval=\"0.36104827947493057\" sdnum=\"1033;0;General\" "
        "x:num=\"0.36104827947493057\">0.36104827947493057</td>")));
    QVERIFY(html.contains(QStringLiteral("<td sdval=\"0.992982\" sdnum=\"1033;0;General\" "
                                         "x:num=\"0.992982\">0.992982</td>")));
}

// Two requests in a row give one result, of the second; a forgotten one gives none, and
// neither does one whose object goes first.
void ModelsSectionTest::backgroundFitsGiveOnlyTheLatestRequest() {
    // Each result is recorded by the length of its first fit's fitted values, which equals the
    // number of points.
    std::vector<std::size_t> results; // the number of points of each result
    const auto ready = [&](std::vector<ModelFit> fits) {
        results.push_back(fits.front().fitted.size());
    };
    {
        // Scoped so that the last request is still pending when the object is destroyed.
        sorbix::BackgroundModels models(ready);
        models.Request(InputOf(NoisyData));
        // Two requests back to back: only the second, with 10 points, gives a result.
        models.Request(InputOf(ReportExampleData));
        QVERIFY(QTest::qWaitFor([&] { return !results.empty(); }, 60000));
        QCOMPARE(results, std::vector<std::size_t>{10});

        models.Request(InputOf(NoisyData));
        // The NoisyData request is forgotten before it is answered, so the only new result has
        // ExactData's 6 points.
        models.Forget();
        models.Request(InputOf(ExactData));
        QVERIFY(QTest::qWaitFor([&] { return results.size() == 2; }, 60000));
        QCOMPARE(results, (std::vector<std::size_t>{10, 6}));

        // This request is left pending as the object goes out of scope.
        models.Request(InputOf(NoisyData));
    }
    // Delivers any queued events, so a result sent after destruction would show up in the count.
    QCoreApplication::processEvents();
    QCOMPARE(results.size(), std::size_t{2});
}

// Creates the application object and runs the slots in declaration order.
QTEST_MAIN(ModelsSectionTest)
#include "gui_models_section_test.moc"
