// The report ready for a paper: what was fitted said at the top, the units typed or imported and
// every parameter's unit from them, points left out of the report's fits on request and the
// fits made again without them, outliers marked in colour and words, an HTML copy of plain
// blocks of rows with every number marked, and whole numbers selected by a double click; in
// Russian and English.
#include "Sorbix_main.h"
#include "Sorbix_report.h"
#include "data_file_opening.h"
#include "fit_report.h"
#include "gui_program_checks.h"
#include "gui_program_fixture.h"
#include "gui_report_checks.h"
#include "isotherm_plot.h"
#include "language.h"
#include "model_comparison.h"
#include "models_section.h"
#include "number_selecting_label.h"
#include "number_text.h"
#include "report_copying.h"
#include "row_choice_table.h"
#include "units_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using sorbix::report::FitReportInput;
using sorbix::testing::AccessibleText;
using sorbix::testing::OpenReport;
using sorbix::testing::ReportExampleData;
using sorbix::testing::RunOnText;
using sorbix::testing::Section;

// Twelve points on G = 3·0.5·C/(1 + 0.5·C) with a little scatter, the fifth far off.
const QString OutlierData = QStringLiteral(
    "1 1.004\n2 1.496\n3 1.804\n4 1.996\n5 2.543\n6 2.246\n7 2.337\n8 2.396\n9 2.459\n"
    "10 2.496\n11 2.544\n12 2.566\n");

FitReportInput InputOf(const QString& text) {
    FitReportInput input;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList numbers = line.split(QLatin1Char(' '));
        input.conc.push_back(numbers[0].toDouble());
        input.ads.push_back(numbers[1].toDouble());
    }
    return input;
}

bool ModelsReady(TForm5* window) {
    return QTest::qWaitFor([window] { return window->Models()->Ready(); }, 60000);
}

// The value shown in the row and column of a part of the report, as a screen reader reads it,
// and what it is described as.
QPair<QString, QString> ReadOut(QWidget* window, const QString& row, const QString& column,
                                const QString& part) {
    const QString what = QStringLiteral("%1, %2 (%3)").arg(row, column, part);
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString description = AccessibleText(label, QAccessible::Description);
        if (description == what || description.startsWith(what + QStringLiteral(": ")))
            return {AccessibleText(label, QAccessible::Name), description};
    }
    return {};
}

QCheckBox* PointBox(TForm5* window, int number) {
    return window->Models()->findChild<QCheckBox*>(QStringLiteral("point%1").arg(number));
}

QStringList GridTexts() {
    QStringList texts;
    for (const sorbix::Cell cell : sorbix::AllCells)
        texts << Form1->CellLabel(cell)->text();
    return texts;
}

} // namespace

class ReportPaperTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void unitsTypedOrImportedWriteEveryParametersUnit();
    void unitsComeFromAFilesHeader();
    void leavingPointsOutRefitsTheReportAlone();
    void pointsLeftOutAreThoseOfTheDataWithout_data();
    void pointsLeftOutAreThoseOfTheDataWithout();
    void theChoiceOfPointsIsForgottenWhenTheDataChange();
    void outliersAreMarkedInColourAndWords();
    void inEnglish();
    void htmlCopyIsPlainRowsWithEveryNumberMarked();
    void doubleClickSelectsAWholeNumber();

private:
    sorbix::testing::ProgramUnderTest program_;
};

void ReportPaperTest::initTestCase() {
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
}

void ReportPaperTest::init() {
    program_.Start();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void ReportPaperTest::cleanup() {
    program_.Stop();
    sorbix::UseLanguage(sorbix::Language::Russian);
}

// Typed in the window or set by an import, the units stay for the session and write the
// heading, every parameter's unit, the captions of the monolayer's figures and the plot's axes.
void ReportPaperTest::unitsTypedOrImportedWriteEveryParametersUnit() {
    RunOnText(ReportExampleData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    auto* editor = window->findChild<sorbix::UnitsEditor*>();
    QVERIFY(editor);
    QCOMPARE(AccessibleText(editor->Concentration(), QAccessible::Name), QStringLiteral("C"));
    editor->Concentration()->setFocus();
    // QTest types ASCII alone: the Cyrillic goes in as typed text would.
    editor->Concentration()->insert(QStringLiteral("мг/л"));
    QTest::keyClick(editor->Concentration(), Qt::Key_Tab);
    QCOMPARE(Form1->Units().Current().concentration, QStringLiteral("мг/л"));
    editor->Adsorption()->setFocus();
    editor->Adsorption()->insert(QStringLiteral("мг/г"));
    QTest::keyClick(editor->Adsorption(), Qt::Key_Return);
    QCOMPARE(Form1->Units().Current(),
             (sorbix::Units{QStringLiteral("мг/л"), QStringLiteral("мг/г")}));

    QCOMPARE(
        window->Contents().heading,
        QStringLiteral("Отчет по последнему расчету. Точек: 10. Единицы: C – мг/л, G – мг/г."));
    sorbix::RowChoiceTable* table = window->Models()->Table();
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("Г = 3.244 ± 0.068 мг/г"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("К = 24.0 ± 1.7 л/мг"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == QStringLiteral("Фрейндлих")) {
            QVERIFY(table->item(row, 3)->text().endsWith(QStringLiteral(" (мг/г)·(л/мг)^(1/n)")));
            QVERIFY(!table->item(row, 4)->text().contains(QLatin1Char('/')));
        } else if (table->item(row, 1)->text() == QStringLiteral("Генри")) {
            QVERIFY(table->item(row, 3)->text().endsWith(QStringLiteral(" л/г")));
        }
    QCOMPARE(ReadOut(window, "К, л/мг", "Значение", "Точный оптимум по квадратам отклонений").first,
             QStringLiteral("24.0"));
    const sorbix::ReportSection* parameters =
        Section(window->Contents(), QStringLiteral("Параметры моделей"));
    QVERIFY(parameters);
    QCOMPARE(parameters->table.rows.value(1).mid(0, 3),
             (QStringList{QStringLiteral("Ленгмюр (мономолекулярный слой)"), QStringLiteral("К"),
                          QStringLiteral("л/мг")}));
    QCOMPARE(window->Models()->Plot()->Figure().xTitle, QStringLiteral("C, мг/л"));
    QCOMPARE(window->Models()->Plot()->Figure().yTitle, QStringLiteral("G, мг/г"));

    // Kept for the session: the next run and the window made again show them.
    RunOnText(ReportExampleData);
    QVERIFY(window->Contents().heading.endsWith(QStringLiteral("Единицы: C – мг/л, G – мг/г.")));
    // Units the session takes from elsewhere show in the boxes and the report alike.
    Form1->Units().Set({QStringLiteral("ммоль/л"), QStringLiteral("ммоль/г")});
    QCOMPARE(editor->Concentration()->text(), QStringLiteral("ммоль/л"));
    QVERIFY(ModelsReady(window));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("К = 24.0 ± 1.7 л/ммоль"));
    // What is typed shows as typed, also where it looks like a tag.
    Form1->Units().Set({QStringLiteral("<b>мкг</b>/л"), QStringLiteral("мг/г")});
    QLabel* heading = nullptr;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text() == window->Contents().heading)
            heading = label;
    QVERIFY(heading);
    QVERIFY(heading->text().endsWith(QStringLiteral("C – <b>мкг</b>/л, G – мг/г.")));
    QCOMPARE(heading->textFormat(), Qt::PlainText);
}

// A table whose header names the units sets the session's; one that names none leaves them.
void ReportPaperTest::unitsComeFromAFilesHeader() {
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const auto open = [&](const QString& name, const QString& text) {
        QFile file(directory.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        sorbix::OpenDataFile(*Form1->Memo1, file.fileName(), Form1->Units());
    };
    open(QStringLiteral("с единицами.csv"),
         QStringLiteral("Ce, мг/л;qe, мг/г\n0,01;0,52\n0,02;1,12\n0,04;1,55\n"));
    QCOMPARE(Form1->Units().Current(),
             (sorbix::Units{QStringLiteral("мг/л"), QStringLiteral("мг/г")}));
    RunOnText(ReportExampleData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    QVERIFY(window->Contents().heading.endsWith(QStringLiteral("Единицы: C – мг/л, G – мг/г.")));
    QCOMPARE(window->findChild<sorbix::UnitsEditor*>()->Adsorption()->text(),
             QStringLiteral("мг/г"));
    QCOMPARE(window->Models()->Table()->item(0, 4)->text(), QStringLiteral("К = 24.0 ± 1.7 л/мг"));
    open(QStringLiteral("без единиц.csv"), QStringLiteral("C;G\n1;2\n4;5\n"));
    QCOMPARE(Form1->Units().Current().concentration, QStringLiteral("мг/л"));
}

// Unticking points refits the report's optima at once and its models without them; the run,
// its grid and the graph keep every point, and the two last points stay in.
void ReportPaperTest::leavingPointsOutRefitsTheReportAlone() {
    RunOnText(ReportExampleData);
    const QStringList grid = GridTexts();
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    QCheckBox* third = PointBox(window, 3);
    QVERIFY(third);
    QCOMPARE(third->text(), QStringLiteral("3"));
    QVERIFY(third->isChecked());
    third->setFocus();
    QTest::keyClick(third, Qt::Key_Space);
    QCOMPARE(window->Contents().heading,
             QStringLiteral("Отчет по последнему расчету. Точек: 10. В расчете отчета 9, без "
                            "точки 3."));
    // The optimum of the points kept, to the last digit: that of the data without the third.
    const FitReportInput input = InputOf(ReportExampleData);
    const sorbix::report::FitReport without =
        sorbix::report::MakeFitReport(sorbix::report::WithoutPoints(input, {2}));
    const QString squares = QStringLiteral("Точный оптимум по квадратам отклонений");
    QCOMPARE(ReadOut(window, "Г", "Значение", squares).second,
             QStringLiteral("Г, Значение (%1): %2")
                 .arg(squares, QString::fromStdString(sorbix::report::LongDoubleText(
                                   without.squares.gamma.value, 17))));
    QCOMPARE(GridTexts(), grid);
    QCOMPARE(Calculation.PointCount, 10);

    QVERIFY(ModelsReady(window));
    QVERIFY(QTest::qWaitFor(
        [&] { return PointBox(window, 3) && !PointBox(window, 3)->isChecked(); }, 60000));
    QCOMPARE(QApplication::focusWidget(), PointBox(window, 3)); // the focus stays on the point
    const std::vector<sorbix::report::ModelFit> fits =
        sorbix::report::CompareModels(sorbix::report::WithoutPoints(input, {2}));
    const sorbix::ReportSection* parameters =
        Section(window->Contents(), QStringLiteral("Параметры моделей"));
    QVERIFY(parameters);
    QCOMPARE(parameters->table.rows[0][3], QString::fromStdString(sorbix::report::LongDoubleText(
                                               fits[0].parameters[0].value, 17)));
    const sorbix::ReportSection* residuals = Section(
        window->Contents(), QStringLiteral("Остатки модели «Ленгмюр (мономолекулярный слой)»"));
    QVERIFY(residuals);
    QCOMPARE(residuals->table.rows.size(), 10);
    QCOMPARE(residuals->table.rows[2].last(), QStringLiteral("не в расчете"));
    QVERIFY(residuals->note.contains(QStringLiteral("Точка 3 не в расчете отчета: ее G расч.")));
    QCOMPARE(window->Models()->Plot()->Figure().points.size(), 9);
    QCOMPARE(window->Models()->Plot()->Figure().asidePoints, (QList<QPointF>{{0.04, 1.55}}));

    // Ticked again, the point is back in every fit.
    // On its box: the check box may be wider than what it draws.
    QTest::mouseClick(PointBox(window, 3), Qt::LeftButton, {},
                      QPoint(4, PointBox(window, 3)->height() / 2));
    QCOMPARE(window->Contents().heading, QStringLiteral("Отчет по последнему расчету. Точек: 10."));
    QVERIFY(ModelsReady(window));
    QVERIFY(QTest::qWaitFor([&] { return PointBox(window, 3)->isChecked(); }, 60000));

    // Two points stay: their boxes cannot be unticked.
    RunOnText(QStringLiteral("1 0.5\n2 0.9\n4 1.3\n"));
    QVERIFY(ModelsReady(window));
    QVERIFY(PointBox(window, 1)->isEnabled());
    PointBox(window, 1)->click();
    QVERIFY(QTest::qWaitFor([&] { return !PointBox(window, 1)->isChecked(); }, 60000));
    QVERIFY(ModelsReady(window));
    QVERIFY(!PointBox(window, 2)->isEnabled());
    QVERIFY(!PointBox(window, 3)->isEnabled());
    QVERIFY(PointBox(window, 1)->isEnabled());
}

void ReportPaperTest::pointsLeftOutAreThoseOfTheDataWithout_data() {
    QTest::addColumn<QList<int>>("unticked"); // in this order, numbered from 1
    QTest::addColumn<QList<int>>("ticked");   // then ticked again
    QTest::addColumn<QString>("without");     // the points left out, in order
    QTest::addColumn<QString>("words");       // what the heading says of them

    QTest::newRow("one") << QList<int>{3} << QList<int>{} << QStringLiteral("3")
                         << QStringLiteral("без точки 3");
    QTest::newRow("two, named in order")
        << QList<int>{7, 3} << QList<int>{} << QStringLiteral("3, 7")
        << QStringLiteral("без точек 3, 7");
    QTest::newRow("the first and the last")
        << QList<int>{1, 10} << QList<int>{} << QStringLiteral("1, 10")
        << QStringLiteral("без точек 1, 10");
    QTest::newRow("one ticked again") << QList<int>{3, 7, 9} << QList<int>{7}
                                      << QStringLiteral("3, 9") << QStringLiteral("без точек 3, 9");
}

// The report's optima and models without the points unticked are those of the data without
// their lines, to the last digit.
void ReportPaperTest::pointsLeftOutAreThoseOfTheDataWithout() {
    QFETCH(QList<int>, unticked);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, without);
    QFETCH(QString, words);
    RunOnText(ReportExampleData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    const auto toggle = [&](int number) {
        QVERIFY(QTest::qWaitFor([&] { return PointBox(window, number) != nullptr; }, 60000));
        PointBox(window, number)->click();
        QVERIFY(ModelsReady(window));
    };
    for (const int number : unticked)
        toggle(number);
    for (const int number : ticked)
        toggle(number);

    QStringList lines = ReportExampleData.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList numbers = without.split(QStringLiteral(", "));
    for (auto number = numbers.rbegin(); number != numbers.rend(); ++number)
        lines.removeAt(number->toInt() - 1);
    const FitReportInput kept = InputOf(lines.join(QLatin1Char('\n')));
    QCOMPARE(window->Contents().heading,
             QStringLiteral("Отчет по последнему расчету. Точек: 10. В расчете отчета %1, %2.")
                 .arg(lines.size())
                 .arg(words));
    const auto full = [](long double value) {
        return QString::fromStdString(sorbix::report::LongDoubleText(value, 17));
    };
    const sorbix::report::FitReport report = sorbix::report::MakeFitReport(kept);
    const sorbix::ReportSection* squares =
        Section(window->Contents(), QStringLiteral("Точный оптимум по квадратам отклонений"));
    QVERIFY(squares);
    QCOMPARE(squares->table.rows.value(1).value(1), full(report.squares.k.value));
    const std::vector<sorbix::report::ModelFit> fits = sorbix::report::CompareModels(kept);
    const sorbix::ReportSection* parameters =
        Section(window->Contents(), QStringLiteral("Параметры моделей"));
    QVERIFY(parameters);
    for (const sorbix::report::ModelFit& fit : fits) {
        if (!fit.limit.empty() || fit.tooFewPoints)
            continue;
        const QString name = sorbix::ModelName(*fit.model);
        const QString letter = QString::fromUtf8(fit.model->letters[0]);
        bool found = false;
        for (const QStringList& row : parameters->table.rows)
            if (row.value(0) == name && row.value(1) == letter) {
                QCOMPARE(row.value(3), full(fit.parameters[0].value));
                found = true;
            }
        QVERIFY2(found, qPrintable(name));
    }
    // Every point keeps its row, those left out said so; the graph shows them hollow.
    const sorbix::ReportSection* residuals = nullptr;
    for (const sorbix::ReportSection& section : window->Contents().sections)
        if (section.title.startsWith(QStringLiteral("Остатки модели «")))
            residuals = &section;
    QVERIFY(residuals);
    QCOMPARE(residuals->table.rows.size(), 10);
    for (int number = 1; number <= 10; ++number) {
        const bool left = numbers.contains(QString::number(number));
        QCOMPARE(residuals->table.rows[number - 1].last() == QStringLiteral("не в расчете"), left);
        QCOMPARE(PointBox(window, number)->isChecked(), !left);
    }
    QCOMPARE(window->Models()->Plot()->Figure().asidePoints.size(), numbers.size());
    QCOMPARE(Calculation.PointCount, 10);
}

void ReportPaperTest::theChoiceOfPointsIsForgottenWhenTheDataChange() {
    RunOnText(ReportExampleData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    PointBox(window, 7)->click();
    QVERIFY(window->Contents().heading.contains(QStringLiteral("без точки 7")));
    RunOnText(ReportExampleData); // the same data again: still left out
    QVERIFY(window->Contents().heading.contains(QStringLiteral("без точки 7")));
    RunOnText(sorbix::testing::NoisyData);
    QCOMPARE(window->Contents().heading, QStringLiteral("Отчет по последнему расчету. Точек: 30."));
    QVERIFY(ModelsReady(window));
    QVERIFY(PointBox(window, 7)->isChecked());
}

void ReportPaperTest::outliersAreMarkedInColourAndWords() {
    RunOnText(OutlierData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    // The chosen model is the best; pick the monolayer's row for a fixed case.
    sorbix::RowChoiceTable* table = window->Models()->Table();
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text().startsWith(QStringLiteral("Ленгмюр")))
            table->setCurrentCell(row, 2);
    const QString part = QStringLiteral("Остатки модели «Ленгмюр (мономолекулярный слой)»");
    const auto [shown, description] = ReadOut(window, "5", "Станд. остаток", part);
    QVERIFY2(shown.endsWith(QStringLiteral(" – выброс")), qPrintable(shown));
    const double standardised = description.section(QStringLiteral(": "), 1).toDouble();
    QVERIFY2(standardised > 2.5, qPrintable(description));
    QCOMPARE(ReadOut(window, "4", "Станд. остаток", part).first.contains(QStringLiteral("выброс")),
             false);
    for (QLabel* label : window->Models()->findChildren<QLabel*>())
        if (label->text() == shown)
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xc0, 0x00, 0x00));
    const sorbix::ReportSection* residuals = Section(window->Contents(), part);
    QVERIFY(residuals);
    QVERIFY(
        residuals->note.startsWith(QStringLiteral("Выброс (|станд. остаток| > 2.5): точка 5.")));
    // In the copy the number alone, in a cell of its own.
    QVERIFY(!residuals->table.rows[4].last().contains(QStringLiteral("выброс")));
}

void ReportPaperTest::inEnglish() {
    program_.Stop();
    sorbix::PrepareApplication(*qApp, sorbix::Language::English);
    program_.Start();
    RunOnText(OutlierData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    Form1->Units().Set({QStringLiteral("mg/L"), QStringLiteral("mg/g")});
    PointBox(window, 2)->click();
    QVERIFY(ModelsReady(window));
    QVERIFY(QTest::qWaitFor(
        [&] { return PointBox(window, 2) && !PointBox(window, 2)->isChecked(); }, 60000));
    QCOMPARE(window->Contents().heading,
             QStringLiteral("Report on the last calculation. Points: 12. In the report's fits 11, "
                            "without point 2. Units: C – mg/L, G – mg/g."));
    const QString text = sorbix::ReportText(window->Contents());
    // Eleven points kept: nine degrees of freedom for the monolayer, t as tables print it.
    QVERIFY(text.contains(QStringLiteral("G = Г·К·C/(1 + К·C); unweighted nonlinear least squares "
                                         "on G; 9 degrees of freedom, t(0.975; 9) = 2.262.")));
    QVERIFY(text.contains(QStringLiteral("Point 2 is not in the report's fits")));
    QVERIFY(text.contains(QStringLiteral("\tUnit\t")));
    QVERIFY(text.contains(QStringLiteral("\tStd. residual\n")));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]+"));
    QString withoutConstants = text;
    withoutConstants.remove(QChar(u'К')).remove(QChar(u'Г'));
    QCOMPARE(cyrillic.match(withoutConstants).captured(), QString());
    QCOMPARE(PointBox(window, 3)->accessibleDescription(),
             QStringLiteral("point 3 in the report's fits; unticked, the report's optima and "
                            "models are fitted without it"));
}

// Pasted into a spreadsheet each part is a block of rows: no merged cells, one number to a
// cell, each marked with its value for any locale.
void ReportPaperTest::htmlCopyIsPlainRowsWithEveryNumberMarked() {
    RunOnText(OutlierData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    PointBox(window, 5)->click();
    QVERIFY(ModelsReady(window));
    QVERIFY(QTest::qWaitFor([&] { return !PointBox(window, 5)->isChecked(); }, 60000));
    window->CopyReport();
    const QString html = QApplication::clipboard()->mimeData()->html();
    QVERIFY(!html.contains(QStringLiteral("colspan")));
    QVERIFY(!html.contains(QStringLiteral("rowspan")));
    // A row that starts with a plain cell holds a part's words, not a table's row.
    static const QRegularExpression cell(QStringLiteral("(<tr>)?<td([^>]*)>([^<]*)</td>"));
    static const QRegularExpression number(
        QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    static const QRegularExpression twoNumbers(QStringLiteral("\\d[^\\d.eE+-]+[-+]?\\d"));
    int numbers = 0;
    for (auto cells = cell.globalMatch(html); cells.hasNext();) {
        const QRegularExpressionMatch match = cells.next();
        if (match.hasCaptured(1))
            continue;
        const QString attributes = match.captured(2);
        const QString text = match.captured(3);
        if (number.match(text).hasMatch()) {
            ++numbers;
            QVERIFY2(attributes.contains(QStringLiteral(" sdval=\"")) &&
                         attributes.contains(QStringLiteral(" x:num=\"")),
                     qPrintable(match.captured(0)));
            const double marked =
                attributes.section(QStringLiteral("sdval=\""), 1).section('"', 0, 0).toDouble();
            QCOMPARE(marked, text.toDouble());
        } else {
            QVERIFY2(!attributes.contains(QStringLiteral("sdval")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("±")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("точ")) || !twoNumbers.match(text).hasMatch(),
                     qPrintable(text));
        }
    }
    QVERIFY(numbers > 200);
    // One table and nothing outside it: Calc fits a page's tables and paragraphs onto one grid
    // of columns, and merges cells where their widths differ.
    QCOMPARE(html.count(QStringLiteral("<table")), 1);
    const QString body =
        html.section(QStringLiteral("<body>"), 1).section(QStringLiteral("</body>"), 0, 0);
    QVERIFY(body.startsWith(QStringLiteral("<table>\n")) &&
            body.endsWith(QStringLiteral("</table>")));
    // Each part a block of rows after an empty row: its title, then its words and its table, no
    // row of which is wider than its header, which leads the row captions.
    const QList<sorbix::ReportSection>& sections = window->Contents().sections;
    const QStringList parts = body.split(QStringLiteral("<tr></tr>\n"));
    QCOMPARE(parts.size(), sections.size() + 1);
    static const QRegularExpression rowCells(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression anyCell(QStringLiteral("<t[dh][ >]"));
    for (qsizetype part = 1; part < parts.size(); ++part) {
        const QString title =
            QStringLiteral("<tr><th>%1</th></tr>\n").arg(sections[part - 1].title.toHtmlEscaped());
        QVERIFY2(parts[part].startsWith(title), qPrintable(parts[part].left(200)));
        qsizetype width = -1;
        for (auto rows = rowCells.globalMatch(parts[part].mid(title.size())); rows.hasNext();) {
            const QString row = rows.next().captured(1);
            const qsizetype cells = row.count(anyCell);
            if (cells == 1 && row.startsWith(QStringLiteral("<td>")))
                continue; // words before or after the table
            if (width < 0)
                width = cells;
            QVERIFY2(row.startsWith(QStringLiteral("<th")) && cells <= width, qPrintable(row));
        }
    }
    // The residuals: six cells a row, every one a number but the word of a point left out.
    const QString residuals = html.section(QStringLiteral("<tr><th>Остатки модели"), 1)
                                  .section(QStringLiteral("<tr></tr>"), 0, 0);
    QCOMPARE(residuals.count(QStringLiteral("<tr><th>")), 13);
    QVERIFY(
        residuals.contains(QStringLiteral("<tr><th>5</th><td sdval=\"5\" sdnum=\"1033;0;General\" "
                                          "x:num=\"5\">5</td><td sdval=\"2.543\"")));
    QVERIFY(residuals.contains(QStringLiteral("<td>не в расчете</td></tr>")));
}

// Anywhere in the report a double click takes the whole number under it.
void ReportPaperTest::doubleClickSelectsAWholeNumber() {
    RunOnText(ReportExampleData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsReady(window));
    const QString part = QStringLiteral("Остатки модели «Ленгмюр (мономолекулярный слой)»");
    sorbix::NumberSelectingLabel* residual = nullptr;
    for (auto* label : window->findChildren<sorbix::NumberSelectingLabel*>())
        if (AccessibleText(label, QAccessible::Description) ==
            QStringLiteral("1, G - G расч. (%1)").arg(part))
            residual = label;
    QVERIFY(residual);
    QCOMPARE(residual->text(), QStringLiteral("-0.108532"));
    window->resize(960, 4000); // every part on the screen
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QFontMetrics metrics(residual->font());
    const int x =
        residual->contentsRect().left() + metrics.horizontalAdvance(QStringLiteral("-0.10"));
    QTest::mouseDClick(residual, Qt::LeftButton, {}, QPoint(x, residual->height() / 2));
    QCOMPARE(residual->selectedText(), QStringLiteral("-0.108532"));
    // Every value of the report is such a label.
    int values = 0;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!AccessibleText(label, QAccessible::Description).isEmpty()) {
            QVERIFY(qobject_cast<sorbix::NumberSelectingLabel*>(label));
            ++values;
        }
    QVERIFY(values > 60);
}

QTEST_MAIN(ReportPaperTest)
#include "gui_report_paper_test.moc"
