// The fit report window: made only when first opened, given each finished run while open,
// every value read out through QAccessible, and the report copied as text and HTML.
#include "Sorbix_help.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"
#include "Sorbix_report.h"
#include "data_box.h"
#include "error_box.h"
#include "gui_program_checks.h"
#include "gui_report_checks.h"
#include "models_section.h"
#include "report_copying.h"
#include "residual_plot.h"
#include "startup.h"
#include "window_help.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <optional>

// Registers the language enum with Qt's meta-type system so that QTest::addColumn and QFETCH in
// the data-driven help test can store and read it in each row.
Q_DECLARE_METATYPE(sorbix::Language)

namespace {

using sorbix::testing::AccessibleText;
using sorbix::testing::NoisyData;
using sorbix::testing::OpenReport;
using sorbix::testing::ReportExampleData;
using sorbix::testing::RunOnText;
using sorbix::testing::Section;

// Titles of two report sections. The keys built by Value and the Section lookups use them, so they
// must match the window's Russian text character for character.
const QString SquaresTitle = QStringLiteral("Точный оптимум по квадратам отклонений");
const QString MethodsTitle = QStringLiteral("Сравнение методов с точными оптимумами");

// The models' section is fitted off the GUI thread; the rest of the report is there at once.
bool ModelsFitted(TForm5* window) {
    // Polls Ready() until it turns true or 60000 ms pass. It returns false on timeout, so a
    // caller's QVERIFY fails instead of hanging. Any check of residuals, the plot or the copied
    // residual rows must come after this wait, because those appear only once the fit ends.
    return QTest::qWaitFor([window] { return window->Models()->Ready(); }, 60000);
}

// The window's values as assistive technology reads them: what each is (its description up to
// the digits it may add) → its name.
QMap<QString, QString> ReadOut(TForm5* window) {
    // The map is keyed by trimmed description, so two labels whose descriptions trim to the same
    // key keep only the one inserted last.
    QMap<QString, QString> values;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString description = AccessibleText(label, QAccessible::Description);
        // The last "): " marks where the digits follow the closing parenthesis of "(section)". For
        // example, "Г, Значение (T): 3.2439574904652063" is cut at digits + 1, which leaves "Г,
        // Значение (T)", the same shape Value builds. A description without "): " is kept whole.
        const qsizetype digits = description.lastIndexOf(QStringLiteral("): "));
        // Labels without a description, such as headings, are skipped. A window with no values
        // therefore gives an empty map, which the empty-report tests rely on.
        if (!description.isEmpty())
            values.insert(digits < 0 ? description : description.left(digits + 1),
                          AccessibleText(label, QAccessible::Name));
    }
    return values;
}

// The full description of the value shown in the row and column of a part.
QString DescriptionOf(TForm5* window, const QString& value) {
    // Returns the full description of the first label, in findChildren order, that starts with the
    // given prefix. It returns an empty QString when no label matches, so the QCOMPARE then fails
    // with the expected text shown.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString description = AccessibleText(label, QAccessible::Description);
        if (description.startsWith(value))
            return description;
    }
    return {};
}

// Builds the key "row, column (section)". For example, Value("К", "Стандартная ошибка",
// SquaresTitle) gives "К, Стандартная ошибка (" + SquaresTitle + ")".
QString Value(const QString& row, const QString& column, const QString& section) {
    return QStringLiteral("%1, %2 (%3)").arg(row, column, section);
}

// Collects the visible text of every label. The tests use it to check that the heading is actually
// drawn, not only stored in Contents().
QStringList Headings(TForm5* window) {
    QStringList texts;
    for (QLabel* label : window->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpMakesNoReportWindow();
    void reportButtonCoversNoControl();
    void beforeAnyRunTheWindowSaysThereIsNothingYet();
    void afterARunEveryValueIsReadOutByWhatItShows();
    void openWindowFollowsEachRunAndAHiddenOneCatchesUp();
    void runEndingInAnErrorHasNoReport();
    void interruptedRunComparesOnlyTheMethodsItReached();
    void copyPutsTheReportOnTheClipboardAsTextAndHtml();
    void inEnglishTheReportHasNoRussianText();
    void escapeClosesTheReportAndHelpWindowsButNotTheMainWindow();
    void helpSaysWhatTheWindowShowsAndHowToCopyIt_data();
    void helpSaysWhatTheWindowShowsAndHowToCopyIt();
    void reportTextShowsAFocusFrameWhileFocused();
    void windowOpensNoTallerThanMostOfTheScreen();

private:
    // An optional, so init, cleanup and the language tests can destroy and rebuild the whole set
    // of program windows with reset and emplace.
    std::optional<sorbix::ProgramWindows> windows_;
    // Texts handed to the error-box presenter installed in init. A failing run can then be counted
    // without a modal box blocking the test.
    QStringList errorBoxes_;
};

void ReportWindowTest::initTestCase() {
    // Russian is set once for the whole run. Tests that need English prepare the application
    // again, and cleanup switches back to Russian for the next test.
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
}

void ReportWindowTest::init() {
    // Clears the global Calculation state so that a run from an earlier test cannot reach the new
    // windows' report.
    Calculation = {};
    errorBoxes_.clear();
    // The presenter is installed before the windows are built, so error boxes raised while
    // building them are captured as well.
    sorbix::SetErrorBoxPresenter([this](const QString& text) { errorBoxes_ << text; });
    windows_.emplace();
    // Later checks of geometry, focus and the active window depend on the main window actually
    // being shown.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void ReportWindowTest::cleanup() {
    // The windows go first. Language and presenter are then restored, and the presenter is cleared
    // because its lambda captures this test object.
    windows_.reset();
    sorbix::UseLanguage(sorbix::Language::Russian);
    sorbix::SetErrorBoxPresenter({});
}

void ReportWindowTest::startUpMakesNoReportWindow() {
    // The report window is created lazily: before OpenReport, Form1 holds none and no top-level
    // TForm5 exists.
    QCOMPARE(Form1->ReportWindow(), nullptr);
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<TForm5*>(window));
    QVERIFY(Form1->Button4->isVisible());
    QCOMPARE(AccessibleText(Form1->Button4, QAccessible::Name), QStringLiteral("Отчет..."));
}

// The button was added to a fixed design: it must lie inside the window and overlap no control
// of the design, only the frame it stands in.
void ReportWindowTest::reportButtonCoversNoControl() {
    const QRect button = Form1->Button4->geometry();
    QVERIFY(Form1->rect().contains(button));
    QVERIFY(Form1->Bevel9->geometry().contains(button));
    // Only direct children of Form1 are checked. Each one's geometry is clipped to the window
    // first, so any part lying outside the window never counts as an overlap.
    for (QWidget* control : Form1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == Form1->Button4 || control == Form1->Bevel9)
            continue;
        const QRect shown = control->geometry() & Form1->rect();
        // On failure, the object name identifies the control that the button covers.
        QVERIFY2(!shown.intersects(button), qPrintable(control->objectName()));
    }
}

void ReportWindowTest::beforeAnyRunTheWindowSaysThereIsNothingYet() {
    // Opening the report with no run yet must show the empty-state heading with no sections, no
    // read-out values and no residual plot.
    TForm5* window = OpenReport();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->Contents().heading, QStringLiteral("Расчетов еще не было: отчета пока нет."));
    QVERIFY(window->Contents().sections.isEmpty());
    QVERIFY(Headings(window).contains(window->Contents().heading));
    QVERIFY(ReadOut(window).isEmpty());
    QVERIFY(!window->findChild<sorbix::ResidualPlot*>());
}

void ReportWindowTest::afterARunEveryValueIsReadOutByWhatItShows() {
    // The run comes before the window exists, so a window built after a run must show that run
    // straight away.
    RunOnText(ReportExampleData);
    TForm5* window = OpenReport();
    QCOMPARE(window->Contents().heading, QStringLiteral("Отчет по последнему расчету. Точек: 10."));
    // For every described label, the spoken name must equal the text on screen; only the
    // description carries extra digits.
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QString description = AccessibleText(label, QAccessible::Description);
        if (!description.isEmpty())
            QCOMPARE(AccessibleText(label, QAccessible::Name), label->text());
    }
    const QMap<QString, QString> values = ReadOut(window);
    // What sorbix-headless --report prints for the example: the parameters rounded to their
    // standard errors, with every digit in their descriptions; the rest to six digits.
    QCOMPARE(values.value(Value("Г", "Значение", SquaresTitle)), QStringLiteral("3.244"));
    QCOMPARE(DescriptionOf(window, Value("Г", "Значение", SquaresTitle)),
             Value("Г", "Значение", SquaresTitle) + QStringLiteral(": 3.2439574904652063"));
    // An error of 1.7 has one decimal place, so the К interval bound 20.035277865569586 is shown
    // as "20.0".
    QCOMPARE(values.value(Value("К", "Стандартная ошибка", SquaresTitle)), QStringLiteral("1.7"));
    QCOMPARE(values.value(Value("К", "95% интервал: от", SquaresTitle)), QStringLiteral("20.0"));
    QCOMPARE(DescriptionOf(window, Value("К", "95% интервал: от", SquaresTitle)),
             Value("К", "95% интервал: от", SquaresTitle) + QStringLiteral(": 20.035277865569586"));
    // Values that are not parameters use six significant digits, as in 0.992982 and 0.0897803.
    QCOMPARE(values.value(Value("R²", "Значение", "Качество подгонки")),
             QStringLiteral("0.992982"));
    QCOMPARE(
        values.value(Value("Критерий Чебышева", "Значение", "Точный оптимум по критерию Чебышева")),
        QStringLiteral("0.0897803"));
    // The ratio to the optimum is expected as "1.00000016", which is more digits than the six used
    // for R² just above.
    QCOMPARE(values.value(Value("Подбор по квадратам отклонений", "Во сколько раз больше оптимума",
                                MethodsTitle)),
             QStringLiteral("1.00000016"));

    // The residuals are the chosen model's, at first the best: here the monolayer isotherm.
    QVERIFY(ModelsFitted(window));
    // This residual key exists only after the fit, hence the wait above. Row "1" is the first data
    // point of the chosen model.
    QCOMPARE(ReadOut(window).value(
                 Value("1", "G - G расч.", "Остатки модели «Ленгмюр (мономолекулярный слой)»")),
             QStringLiteral("-0.108532"));
    // The plot is created only once the models are fitted. Both its accessible name and its
    // description must be non-empty.
    auto* plot = window->findChild<sorbix::ResidualPlot*>();
    QVERIFY(plot);
    QVERIFY(!AccessibleText(plot, QAccessible::Name).isEmpty());
    QVERIFY(!AccessibleText(plot, QAccessible::Description).isEmpty());
}

void ReportWindowTest::openWindowFollowsEachRunAndAHiddenOneCatchesUp() {
    // The window is opened before the run, so the run must update an open window in place.
    TForm5* window = OpenReport();
    RunOnText(ReportExampleData);
    QCOMPARE(window->Contents().heading, QStringLiteral("Отчет по последнему расчету. Точек: 10."));
    // Once the window is closed, the 30-point run must leave its contents at 10 points. Reopening
    // returns the same object, not a new one, and only then does it take the latest run.
    window->close();
    RunOnText(NoisyData);
    QCOMPARE(window->Contents().heading, QStringLiteral("Отчет по последнему расчету. Точек: 10."));
    QCOMPARE(OpenReport(), window);
    QCOMPARE(window->Contents().heading, QStringLiteral("Отчет по последнему расчету. Точек: 30."));
}

void ReportWindowTest::runEndingInAnErrorHasNoReport() {
    TForm5* window = OpenReport();
    RunOnText(ReportExampleData);
    // "x" is not a number, so this run fails. Exactly one error box is captured, and the report
    // drops the previous run's values instead of keeping them.
    RunOnText(QStringLiteral("1 0.2\n2 x"));
    QCOMPARE(errorBoxes_.size(), 1);
    QCOMPARE(window->Contents().heading,
             QStringLiteral("Последний расчет закончился ошибкой: отчета нет."));
    QVERIFY(ReadOut(window).isEmpty());
}

void ReportWindowTest::interruptedRunComparesOnlyTheMethodsItReached() {
    TForm5* window = OpenReport();
    // With true passed, the comparison table holds exactly one row, named by Form1->Label1, and
    // its note mentions the interruption. The squares section must still be present.
    RunOnText(NoisyData, true);
    const sorbix::ReportSection* methods = Section(window->Contents(), MethodsTitle);
    QVERIFY(methods);
    QCOMPARE(methods->table.rows.size(), 1);
    QCOMPARE(methods->table.rows[0].value(0), Form1->Label1->text());
    QVERIFY(methods->note.contains(QStringLiteral("прерван")));
    QVERIFY(Section(window->Contents(), SquaresTitle));
}

void ReportWindowTest::copyPutsTheReportOnTheClipboardAsTextAndHtml() {
    RunOnText(ReportExampleData);
    TForm5* window = OpenReport();
    QVERIFY(ModelsFitted(window));
    // The three ways of copying are the button, Ctrl+C, and the first action of the context menu.
    // Each way is checked against the same clipboard contents.
    const auto ask = {
        std::function<void()>([&] { QTest::mouseClick(window->Button1, Qt::LeftButton); }),
        std::function<void()>([&] { QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier); }),
        std::function<void()>([&] {
            // A synthetic mouse context-menu event at (20, 20) must open a menu as the active
            // popup. Return then triggers its first action, so the copy action has to stay first
            // in that menu.
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                    window->mapToGlobal(QPoint(20, 20)));
            QApplication::sendEvent(window, &event);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            menu->setActiveAction(menu->actions().value(0));
            QTest::keyClick(menu, Qt::Key_Return);
        })};
    for (const auto& copy : ask) {
        // The clipboard is reset to a marker before each way. A way that copies nothing then fails
        // the startsWith check instead of passing on the previous way's contents.
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        copy();
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data);
        const QString text = data->text();
        // The text form starts with the heading and a blank line. Sections are separated by blank
        // lines and columns by tabs.
        QVERIFY(text.startsWith(QStringLiteral("Отчет по последнему расчету. Точек: 10.\n\n")));
        // The parameters with every digit, as sorbix-headless --report prints them.
        QVERIFY(text.contains(
            QStringLiteral("\n\nТочный оптимум по квадратам отклонений\nG = Г·К·C/(1 + К·C); "
                           "невзвешенный нелинейный метод наименьших квадратов по G; степеней "
                           "свободы 8, t(0.975; 8) = 2.306.\n"
                           "\tЗначение\tСтандартная ошибка\t95% интервал: от\tдо\n"
                           "Г\t3.2439574904652063\t0.067622448393276566\t3.0880198448376802\t"
                           "3.3998951360927324\n")));
        // The residual row of point 10 appears only because ModelsFitted was awaited before
        // copying.
        QVERIFY(text.contains(QStringLiteral("\n10\t0.3\t2.86\t2.84881\t0.0111885\t")));
        const QString html = data->html();
        // The HTML form starts with a spreadsheet namespace and a utf-8 charset declaration for
        // the Cyrillic text.
        QVERIFY(html.startsWith(
            QStringLiteral("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
                           "<meta charset=\"utf-8\"></head>")));
        // An empty row separates sections, a th row holds the section title, and the formula line
        // follows in a td row.
        QVERIFY(html.contains(
            QStringLiteral("<tr></tr>\n<tr><th>Точный оптимум по квадратам отклонений</th></tr>\n"
                           "<tr><td>G = Г·К·C/(1 + К·C); ")));
        QVERIFY(html.contains(QStringLiteral("2.306.</td></tr>\n<tr><th></th><th>Значение</th>")));
        // Each number also in the attributes that spreadsheets read whatever their locale.
        QVERIFY(html.contains(QStringLiteral(
            "<tr><th>Г</th><td sdval=\"3.243957490465206\" sdnum=\"1033;0;General\" "
            "x:num=\"3.243957490465206\">3.2439574904652063</td><td sdval=\"0.06762244839327657\" "
            "sdnum=\"1033;0;General\" x:num=\"0.06762244839327657\">0.067622448393276566</td>")));
    }
}

// Every text of the report, the edge's words and the message of data it cannot take included,
// has its English translation; only the letters of the two constants stay.
void ReportWindowTest::inEnglishTheReportHasNoRussianText() {
    // The windows are rebuilt after the application is prepared in English, so every text comes
    // from the English setup.
    windows_.reset();
    sorbix::PrepareApplication(*qApp, sorbix::Language::English);
    windows_.emplace();
    TForm5* window = OpenReport();
    QStringList texts{window->windowTitle(), window->Contents().heading};
    // Four inputs, the last of them interrupted, so the collected texts include the edge and
    // positive-data messages checked at the end.
    for (const QString& data : {ReportExampleData, QStringLiteral("1 0.4\n2 0.3\n4 0.2"),
                                QStringLiteral("1 0.3\n2 -0.1\n4 0.6"), NoisyData}) {
        RunOnText(data, data == NoisyData);
        // Waits for the fit only when the models section is shown for that run.
        if (window->Models()->isVisible())
            QVERIFY(ModelsFitted(window));
        // After each run, the report text and every widget's accessible name and description are
        // gathered into one list.
        texts << sorbix::ReportText(window->Contents());
        for (QWidget* widget : window->findChildren<QWidget*>())
            texts << AccessibleText(widget, QAccessible::Name)
                  << AccessibleText(widget, QAccessible::Description);
    }
    const QString all = texts.join(QLatin1Char('\n'));
    QString withoutConstants = all;
    // Strips the constant letters К and Г. For example, "К → ∞" becomes " → ∞", so only other
    // Cyrillic can remain.
    withoutConstants.remove(QChar(u'К')).remove(QChar(u'Г'));
    // The range covers the Cyrillic block. captured() is empty when nothing matches, and on
    // failure QCOMPARE prints the first Russian fragment found.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]+"));
    QCOMPARE(cyrillic.match(withoutConstants).captured(), QString());
    QVERIFY(texts.contains(QStringLiteral("Sorbix - report")));
    QVERIFY(all.contains(QStringLiteral("The best curve lies at the edge: К → ∞")));
    QVERIFY(all.contains(QStringLiteral("The report needs positive C and G.")));
}

// Escape closes the window whose control has the focus, the help beside a window before the
// window itself; the main window stays whatever has the focus there.
void ReportWindowTest::escapeClosesTheReportAndHelpWindowsButNotTheMainWindow() {
    TForm5* report = OpenReport();
    QTRY_COMPARE(QApplication::activeWindow(), report);
    // F1 opens the help window and makes it active. Escape there must close only the help and
    // leave the report shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(report->Help->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), report->Help);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!report->Help->isVisible());
    QVERIFY(report->isVisible());

    report->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), report);
    // Escape must close the report both from the scroll area and from the button. ShowInFront
    // brings the window back before each pass.
    for (QWidget* focused : QList<QWidget*>{report->findChild<QScrollArea*>(), report->Button1}) {
        report->ShowInFront();
        QTRY_COMPARE(QApplication::activeWindow(), report);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY2(!report->isVisible(), qPrintable(focused->objectName()));
    }

    // Button3 opens Form4, and Escape from its Memo1 closes it.
    QTest::mouseClick(Form1->Button3, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), Form4.get());
    QTest::keyClick(Form4->Memo1, Qt::Key_Escape);
    QVERIFY(!Form4->isVisible());

    Form1->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    // Escape on the main window must not close it or start ending the program, whichever of these
    // controls has the focus.
    for (QWidget* focused : QList<QWidget*>{Form1->Memo1, Form1->Button4, Form1->Button2}) {
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        QVERIFY2(Form1->isVisible(), qPrintable(focused->objectName()));
    }
    QVERIFY(!sorbix::ProgramIsEnding());
}

void ReportWindowTest::helpSaysWhatTheWindowShowsAndHowToCopyIt_data() {
    // Each row gives a language, the expected help title, and substrings that the help text must
    // contain.
    QTest::addColumn<sorbix::Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("Russian") << sorbix::Language::Russian
                             << QStringLiteral("Sorbix - отчет - справка")
                             << QStringList{"стандартные ошибки", "остатки",
                                            "Копировать отчет",   "Ctrl+C",
                                            "контекстное меню",   "Esc"};
    QTest::newRow("English") << sorbix::Language::English
                             << QStringLiteral("Sorbix - report - help")
                             << QStringList{"standard errors", "residual",     "Copy report",
                                            "Ctrl+C",          "context menu", "Esc"};
}

// F1 and the "?" button both open the window's own help; the help window that the main
// window's Help button opens keeps its fixed text.
void ReportWindowTest::helpSaysWhatTheWindowShowsAndHowToCopyIt() {
    QFETCH(sorbix::Language, language);
    QFETCH(QString, title);
    QFETCH(QStringList, says);
    windows_.reset();
    sorbix::PrepareApplication(*qApp, language);
    windows_.emplace();
    TForm5* report = OpenReport();
    QTRY_COMPARE(QApplication::activeWindow(), report);
    sorbix::WindowHelp* help = report->Help;
    QVERIFY(!help->isVisible());

    // F1 on the scroll area, not on the button, opens the report's own help.
    QTest::keyClick(report->findChild<QScrollArea*>(), Qt::Key_F1);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), title);
    const QString text = help->Text->text();
    for (const QString& part : says)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
    QCOMPARE(AccessibleText(help->Text, QAccessible::Name), text);
    // Beside the report, not over it, where the screen has room.
    QVERIFY(!help->frameGeometry().intersects(report->frameGeometry()) ||
            report->frameGeometry().width() + help->frameGeometry().width() >
                report->screen()->availableGeometry().width());

    help->close();
    QVERIFY(!help->isVisible());
    // After the help is closed, the "?" button stays visible and reopens the same text.
    QVERIFY(help->Button->isVisible());
    QCOMPARE(AccessibleText(help->Button, QAccessible::Name), QStringLiteral("?"));
    QVERIFY(!AccessibleText(help->Button, QAccessible::Description).isEmpty());
    QTest::mouseClick(help->Button, Qt::LeftButton);
    QVERIFY(help->isVisible());
    QCOMPARE(help->Text->text(), text);
}

// The styles mark a focused text box but not a scroll area: the report's own frame shows the
// focus, in the highlight colour, and only while it has it.
void ReportWindowTest::reportTextShowsAFocusFrameWhileFocused() {
    RunOnText(ReportExampleData);
    TForm5* report = OpenReport();
    QTRY_COMPARE(QApplication::activeWindow(), report);
    auto* area = report->findChild<QScrollArea*>();
    QVERIFY(area);
    // StrongFocus lets both Tab and a click give the area focus.
    QCOMPARE(area->focusPolicy(), Qt::StrongFocus);
    const QColor highlight = area->palette().color(QPalette::Highlight);
    // Samples three pixels of a grab: the left and right edges at mid-height, and the top edge at
    // mid-width. All three must equal the highlight colour. For a 300×200 grab, these are (0,100),
    // (299,100) and (150,0).
    const auto framed = [&] {
        const QImage picture = area->grab().toImage();
        const int middle = picture.height() / 2;
        return picture.pixelColor(0, middle) == highlight &&
               picture.pixelColor(picture.width() - 1, middle) == highlight &&
               picture.pixelColor(picture.width() / 2, 0) == highlight;
    };
    report->Button1->setFocus();
    QVERIFY(!framed());
    // The keyboard reaches the area from the button, past the controls inside it.
    for (int step = 0; step < 20 && QApplication::focusWidget() != area; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), area);
    QVERIFY(framed());
}

// The screen of the offscreen platform is small (800 × 600, or 400 × 300 points at twice the
// scale, where this test also runs): the window opens with all of it on that screen.
void ReportWindowTest::windowOpensNoTallerThanMostOfTheScreen() {
    TForm5* report = OpenReport();
    QVERIFY(QTest::qWaitForWindowExposed(report));
    const QRect screen = report->screen()->availableGeometry();
    // Integer arithmetic: an available height of 600 allows at most 480, and 300 allows at most
    // 240.
    QVERIFY2(report->height() <= screen.height() * 8 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(report->height()).arg(screen.height())));
    QVERIFY(report->width() <= screen.width());
    // The copy button must stay visible and inside the window despite the height limit.
    QVERIFY(report->Button1->isVisible());
    QVERIFY(report->rect().contains(report->Button1->geometry()));
}

// QTEST_MAIN creates the application and runs the slots in order. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ReportWindowTest)
#include "gui_report_window_test.moc"
