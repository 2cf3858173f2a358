// Getting the results out of the program: the result grid copied as a table, the graph copied
// and saved as a picture, and the result cells as assistive technology reads them.
#include "Sorbix_graf.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"
#include "data_box.h"
#include "error_box.h"
#include "errors.h"
#include "graph_export.h"
#include "gui_program_checks.h"
#include "gui_program_fixture.h"
#include "number_label.h"
#include "paint_box.h"
#include "result_copying.h"
#include "startup.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

using sorbix::Cell;
using sorbix::testing::AccessibleText;
using sorbix::testing::NoisyData;
using sorbix::testing::RunOnText;
using Ask = std::function<void()>; // asks for a copy as the user would
// Registering the std::function type lets it serve as a QTest data column, so each row of
// copyPutsTheGridOnTheClipboardAsATable carries its own way of asking for the copy;
// QTest::addColumn<Ask> and QFETCH need the metatype.
Q_DECLARE_METATYPE(Ask)

namespace {

// Ten rows of two numbers, written with decimal commas and tab separators; the copied texts below
// show the numbers as the program prints them, with points, not as they were typed here.
const QString ExampleData = QStringLiteral("0,01\t0,52\n0,02\t1,12\n0,04\t1,55\n0,06\t1,98\n"
                                           "0,08\t2,10\n0,10\t2,35\n0,14\t2,44\n0,18\t2,69\n"
                                           "0,24\t2,71\n0,30\t2,86\n");

// What sorbix-headless prints for ExampleData, and for NoisyData stopped during the first
// search, as the grid shows it row by row.
const QString ExampleText = QStringLiteral("\tМетод наим. квадратов\tПодбор по критерию Чебышева\t"
                                           "Подбор по квадратам отклонений\n"
                                           "К\t1.706E+01\t2.108E+01\t2.403E+01\n"
                                           "Г\t3.73\t3.38\t3.24\n"
                                           "Критерий Чебышева\t0.2859\t0.1162\t0.1085\n"
                                           "Сумма квадратов ошибок\t0.2416\t0.0553\t0.0365\n");
// A value cell of the copied HTML, with the number it shows in the attributes that
// spreadsheets read whatever their locale.
QString ValueCell(const char* text, const char* value) {
    // With two arguments, %1 becomes the shown text and %2 the plain decimal value, which fills
    // both sdval and x:num; for example, ValueCell("1.706E+01", "17.06") gives sdval="17.06" and
    // x:num="17.06" around the text 1.706E+01.
    return QStringLiteral("<td sdval=\"%2\" sdnum=\"1033;0;General\" x:num=\"%2\">%1</td>")
        .arg(QLatin1String(text), QLatin1String(value));
}

// The xmlns:x declaration is what gives the x:num attribute of every value cell its namespace, and
// the utf-8 meta lets the Cyrillic captions decode.
const QString HtmlStart =
    QStringLiteral("<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head>"
                   "<meta charset=\"utf-8\"></head><body><table>\n");
// The empty first header cell stands over the row captions, as the leading tab does in the text
// form.
const QString HtmlCaptions =
    QStringLiteral("<tr><th></th><th>Метод наим. квадратов</th><th>Подбор по критерию Чебышева</th>"
                   "<th>Подбор по квадратам отклонений</th></tr>\n");
// Rows and columns come in the same order as ExampleText, each starting with a th for its row
// caption; only the value attributes differ from the shown text, as 2.403E+01 carrying 24.03.
const QString ExampleHtml =
    HtmlStart + HtmlCaptions + QStringLiteral("<tr><th>К</th>") + ValueCell("1.706E+01", "17.06") +
    ValueCell("2.108E+01", "21.08") + ValueCell("2.403E+01", "24.03") +
    QStringLiteral("</tr>\n<tr><th>Г</th>") + ValueCell("3.73", "3.73") +
    ValueCell("3.38", "3.38") + ValueCell("3.24", "3.24") +
    QStringLiteral("</tr>\n<tr><th>Критерий Чебышева</th>") + ValueCell("0.2859", "0.2859") +
    ValueCell("0.1162", "0.1162") + ValueCell("0.1085", "0.1085") +
    QStringLiteral("</tr>\n<tr><th>Сумма квадратов ошибок</th>") + ValueCell("0.2416", "0.2416") +
    ValueCell("0.0553", "0.0553") + ValueCell("0.0365", "0.0365") +
    QStringLiteral("</tr>\n</table></body></html>\n");
// Cells that the stopped run never filled stay empty but keep their tabs, so every row still has
// four fields, e.g. "Г\t13.58\t\t\n"; the sum of squares row is empty in all three columns.
const QString InterruptedText =
    QStringLiteral("\tМетод наим. квадратов\tПодбор по критерию Чебышева\t"
                   "Подбор по квадратам отклонений\n"
                   "К\t1.748E-02\t\t\n"
                   "Г\t13.58\t\t\n"
                   "Критерий Чебышева\t0.1435\t\t\n"
                   "Сумма квадратов ошибок\t\t\t\n");
// Empty cells become bare <td></td> with no value attributes, while the filled ones still carry
// the plain value, 1.748E-02 as 0.01748.
const QString InterruptedHtml =
    HtmlStart + HtmlCaptions + QStringLiteral("<tr><th>К</th>") +
    ValueCell("1.748E-02", "0.01748") + QStringLiteral("<td></td><td></td></tr>\n<tr><th>Г</th>") +
    ValueCell("13.58", "13.58") +
    QStringLiteral("<td></td><td></td></tr>\n<tr><th>Критерий Чебышева</th>") +
    ValueCell("0.1435", "0.1435") +
    QStringLiteral("<td></td><td></td></tr>\n<tr><th>Сумма квадратов ошибок</th><td></td><td></td>"
                   "<td></td></tr>\n</table></body></html>\n");

// Put on the clipboard before each copy, to show whether the copy replaced it.
const QString Untouched = QStringLiteral("untouched");

// The captions are in Russian because initTestCase prepares the application in that language;
// Choose and Captions match menu entries against these strings exactly.
const QString CopyResultsCaption = QStringLiteral("Копировать результаты");
const QString CopyPictureCaption = QStringLiteral("Копировать рисунок");
const QString SavePictureCaption = QStringLiteral("Сохранить рисунок как...");

// Searches all of Form1's descendants by object name and yields null when no control has that
// name.
QWidget* MainControl(const char* name) {
    return Form1->findChild<QWidget*>(QString::fromLatin1(name));
}

// The context menu that a right click at the point of the widget opens, if any.
QMenu* ContextMenuAt(QWidget* widget, QPoint point) {
    // Built with the mouse reason, the local point and its global position. Because sendEvent
    // returns only after the handler, a menu is found only if the handler opened it without
    // blocking; the active popup is then cast, giving null when nothing opened or the popup is no
    // QMenu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QMenu* ContextMenuOver(QWidget* widget) {
    // The middle of the widget's own rectangle, in its own coordinates.
    return ContextMenuAt(widget, widget->rect().center());
}

// Captions without the shortcut that a tab sets off.
QStringList Captions(const QMenu& menu) {
    QStringList captions;
    // section keeps what comes before the first tab, so an entry like "Copy\tCtrl+C" counts as
    // "Copy"; the list keeps the order of menu.actions(), which Choose relies on.
    for (const QAction* action : menu.actions())
        captions << action->text().section(QLatin1Char('\t'), 0, 0);
    return captions;
}

// Closes one popup at a time until none is active, since closing the top one can leave a parent
// popup active; cleanup uses it so a menu left open by a failed check does not reach the next
// test.
void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Chooses the command as the user does, which also closes the menu.
void Choose(QMenu* menu, const QString& caption) {
    // A QVERIFY in a void helper returns only from the helper, so the caller goes on, but QTest
    // still records the failure.
    QVERIFY(menu);
    const qsizetype index = Captions(*menu).indexOf(caption);
    QVERIFY2(index >= 0, qPrintable(caption));
    // The index from Captions matches actions() because both follow the same order; Return then
    // triggers the active action as a keyboard user would.
    menu->setActiveAction(menu->actions()[index]);
    QTest::keyClick(menu, Qt::Key_Return);
}

void ChooseOverGrid(const QString& caption) {
    // A single cell of the grid stands for all of them; gridMenuIsOfferedOverTheGridOnly checks
    // the other kinds of place.
    Choose(ContextMenuOver(Form1->CellLabel(Cell::Label13)), caption);
}

void ChooseOverGraph(const QString& caption) {
    Choose(ContextMenuOver(Form2->PaintBox1), caption);
}

// Both the clipboard image and the grab are brought to one format before comparing, since images
// of different formats do not compare equal even with the same pixels.
QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage ShownPicture() {
    // Grabs the graph as it is currently rendered, which is the reference for both copied and
    // saved pictures.
    return Rgb(Form2->PaintBox1->grab().toImage());
}

QStringList Entries(const QString& folder) {
    // Hidden entries are included and the dot entries excluded, sorted by name, so the result can
    // be compared to a fixed list such as {"folder", "graph.png", "older.png"}.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// Each test function and each data row runs against a freshly started program, with the clipboard
// holding Untouched, and cleanup closes any menu before stopping it.
class ResultsOutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cellsAreNamedByTheirNumbersAndDescribedByTheirPlace();
    void everyOtherControlSaysWhatItIs();
    void cutNumbersStayWholeInTheCopyAndTheReadOut();
    void copyPutsTheGridOnTheClipboardAsATable_data();
    void copyPutsTheGridOnTheClipboardAsATable();
    void gridMenuIsOfferedOverTheGridOnly_data();
    void gridMenuIsOfferedOverTheGridOnly();
    void dataBoxKeepsItsOwnCopy();
    void tableTextsAreEscapedInHtml();
    void negativeNumbersAndTextsInHtml();
    void nothingIsOfferedWhileARunHoldsTheWindowsLocked();

    void graphMenuOffersCopyAndSave();
    void copiedPictureIsWhatTheWindowShows();
    void savedPictureIsWhatTheWindowShowsOrNothing_data();
    void savedPictureIsWhatTheWindowShowsOrNothing();
    void refusedPictureIsReportedWithTheWritersReason();
    void drawingFaultIsShownInsteadOfAPicture_data();
    void drawingFaultIsShownInsteadOfAPicture();

private:
    // Started in init and stopped in cleanup for every test; its ErrorBoxes lists the texts of the
    // error boxes shown since the start.
    sorbix::testing::ProgramUnderTest program_;
};

void ResultsOutTest::initTestCase() {
    // Done once, before any start, so that the captions and messages compared below are the
    // Russian ones.
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
}

void ResultsOutTest::init() {
    program_.Start();
    // Waiting for the graph window to be exposed lets the graph tests grab and use its menu
    // without racing its first show.
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    // Set last, after the program has started, so any later change to the clipboard comes from the
    // action under test.
    QApplication::clipboard()->setText(Untouched);
}

void ResultsOutTest::cleanup() {
    CloseMenus();
    program_.Stop();
}

// Before any run each cell already has its description but an empty name; after a run the name
// becomes the number it shows and the description stays the same.
void ResultsOutTest::cellsAreNamedByTheirNumbersAndDescribedByTheirPlace() {
    struct Expected {
        Cell cell;
        const char* number;
        const char* description;
    };
    // Four rows by three columns; each description joins the row caption and the column caption
    // with ", ".
    const Expected cells[] = {
        {Cell::Label3, "1.706E+01", "К, Метод наим. квадратов"},
        {Cell::Label4, "3.73", "Г, Метод наим. квадратов"},
        {Cell::Label5, "0.2859", "Критерий Чебышева, Метод наим. квадратов"},
        {Cell::Label6, "0.2416", "Сумма квадратов ошибок, Метод наим. квадратов"},
        {Cell::Label11, "2.108E+01", "К, Подбор по критерию Чебышева"},
        {Cell::Label12, "3.38", "Г, Подбор по критерию Чебышева"},
        {Cell::Label13, "0.1162", "Критерий Чебышева, Подбор по критерию Чебышева"},
        {Cell::Label14, "0.0553", "Сумма квадратов ошибок, Подбор по критерию Чебышева"},
        {Cell::Label16, "2.403E+01", "К, Подбор по квадратам отклонений"},
        {Cell::Label17, "3.24", "Г, Подбор по квадратам отклонений"},
        {Cell::Label18, "0.1085", "Критерий Чебышева, Подбор по квадратам отклонений"},
        {Cell::Label19, "0.0365", "Сумма квадратов ошибок, Подбор по квадратам отклонений"},
    };
    for (const Expected& expected : cells) {
        QLabel* label = Form1->CellLabel(expected.cell);
        QCOMPARE(AccessibleText(label, QAccessible::Name), QString());
        QCOMPARE(AccessibleText(label, QAccessible::Description),
                 QString::fromUtf8(expected.description));
    }
    // Runs ExampleData to the end, so the names afterwards are the numbers of ExampleText.
    RunOnText(ExampleData);
    for (const Expected& expected : cells) {
        QLabel* label = Form1->CellLabel(expected.cell);
        QCOMPARE(AccessibleText(label, QAccessible::Name), QString::fromUtf8(expected.number));
        QCOMPARE(AccessibleText(label, QAccessible::Description),
                 QString::fromUtf8(expected.description));
    }
}

// Numbers too wide for their cells: each cell shows the digits before the point, or marks in
// colour that it cannot, while what it holds, reads out and copies stays the whole number that
// sorbix-headless prints.
void ResultsOutTest::cutNumbersStayWholeInTheCopyAndTheReadOut() {
    // Wider than the cells by a few digits, so that no font's metrics make them fit.
    const QString data = QStringLiteral("0.01 1040000000\n0.02 2240000000\n0.04 3100000000\n"
                                        "0.06 3960000000\n0.08 4200000000\n0.10 4700000000\n"
                                        "0.14 4880000000\n0.18 5380000000\n0.24 5420000000\n"
                                        "0.30 5720000000\n");
    // Each entry pairs the whole number that the cell must hold with whether its digits before the
    // point fit in the cell.
    struct Expected {
        Cell cell;
        const char* number; // as sorbix-headless prints the cell
        bool leadingDigitsCut;
    };
    const Expected cells[] = {
        {Cell::Label4, "7455405012.62", true},
        {Cell::Label5, "571893354.9157", false},
        {Cell::Label6, "966364808672296960.0000", true},
        {Cell::Label13, "232458101.8118", false},
        {Cell::Label19, "146076959746596512.0000", true},
    };
    // These outputs are far wider than a cell in any font, so every listed cell must show a cut
    // form.
    RunOnText(data);
    for (const Expected& expected : cells) {
        const QString number = QString::fromUtf8(expected.number);
        // The cast yields null, failing the check, if the cell is not a NumberLabel.
        auto* label = qobject_cast<sorbix::NumberLabel*>(Form1->CellLabel(expected.cell));
        QVERIFY(label);
        // text() and the accessible name both stay the whole number; only Shown() may differ.
        QCOMPARE(label->text(), number);
        QCOMPARE(AccessibleText(label, QAccessible::Name), number);
        const sorbix::ShownNumber shown = label->Shown();
        // Shown text differing from the number proves that the cut actually happened.
        QVERIFY2(shown.text != number, expected.number);
        QCOMPARE(shown.leadingDigitsCut, expected.leadingDigitsCut);
        // When the leading digits fit, the shown text must begin with all of them and the point:
        // for 571893354.9157 it starts with "571893354.".
        if (!expected.leadingDigitsCut)
            QVERIFY2(shown.text.startsWith(number.section(QLatin1Char('.'), 0, 0) + "."),
                     qPrintable(shown.text));
    }
    // Ctrl+C on the calculate button copies the whole grid as in the copy tests.
    QTest::keyClick(Form1->Button1, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // A tab before each number shows the copy holds it as a whole cell value, not the cut text.
    for (const Expected& expected : cells)
        QVERIFY2(copied.contains(QLatin1Char('\t') + QString::fromUtf8(expected.number)),
                 qPrintable(copied));
}

// The graph tells where its numbers are to be had as text, by the shortcut that copies them.
void ResultsOutTest::everyOtherControlSaysWhatItIs() {
    // Object names of the main window's controls other than the grid cells, each of which must
    // have a non-empty accessible name.
    const char* controls[] = {"Button1", "Memo1",   "Button2", "Button3", "Image1", "Label1",
                              "Label2",  "Label15", "Label7",  "Label8",  "Label9", "Label10"};
    for (const char* name : controls)
        QVERIFY2(!AccessibleText(MainControl(name), QAccessible::Name).isEmpty(), name);
    QVERIFY(!AccessibleText(Form2->PaintBox1, QAccessible::Name).isEmpty());
    // The graph's description must point to the main window's results table, to the context menu,
    // and to the platform's native text for the Copy shortcut.
    const QString graph = AccessibleText(Form2->PaintBox1, QAccessible::Description);
    QVERIFY2(graph.contains(QStringLiteral("таблицы результатов главного окна")),
             qPrintable(graph));
    QVERIFY2(graph.contains(QStringLiteral("контекстное меню")), qPrintable(graph));
    QVERIFY2(graph.contains(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText)),
             qPrintable(graph));
}

void ResultsOutTest::copyPutsTheGridOnTheClipboardAsATable_data() {
    // Each row names the data, whether the run is stopped during the first search, how the copy is
    // asked for, and the exact text and HTML expected.
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("interrupt");
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    const Ask menuOverACell = [] { ChooseOverGrid(CopyResultsCaption); };
    const Ask menuOverACaption = [] {
        // A row caption also offers the grid menu, as gridMenuIsOfferedOverTheGridOnly checks.
        Choose(ContextMenuOver(Form1->Label10), CopyResultsCaption);
    };
    const Ask keyOnTheCalculateButton = [] {
        // Sent to the calculate button, which has focus after a run; the grid itself takes no
        // keys.
        QTest::keyClick(Form1->Button1, Qt::Key_C, Qt::ControlModifier);
    };
    // Finished and interrupted runs are each paired with both ways of asking, so the menu and the
    // shortcut must copy the same thing.
    QTest::newRow("finished run, menu over a cell")
        << ExampleData << false << menuOverACell << ExampleText << ExampleHtml;
    QTest::newRow("finished run, Ctrl+C")
        << ExampleData << false << keyOnTheCalculateButton << ExampleText << ExampleHtml;
    QTest::newRow("interrupted run, menu over a caption")
        << NoisyData << true << menuOverACaption << InterruptedText << InterruptedHtml;
    QTest::newRow("interrupted run, Ctrl+C")
        << NoisyData << true << keyOnTheCalculateButton << InterruptedText << InterruptedHtml;
}

void ResultsOutTest::copyPutsTheGridOnTheClipboardAsATable() {
    QFETCH(QString, data);
    QFETCH(bool, interrupt);
    QFETCH(Ask, ask);
    QFETCH(QString, text);
    QFETCH(QString, html);
    // With interrupt set the run is stopped during the first search, which leaves the grid of
    // InterruptedText.
    RunOnText(data, interrupt);
    // Reset after the run so that only the copy, not anything the run did, can change the
    // clipboard.
    QApplication::clipboard()->setText(Untouched);

    ask();
    // A single copy must put both the text and the HTML form on the clipboard.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), text);
    QCOMPARE(copied->html(), html);
    // Choosing the command must also have closed the menu.
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(program_.ErrorBoxes().isEmpty());
}

void ResultsOutTest::gridMenuIsOfferedOverTheGridOnly_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("offered");
    // Points are in each control's own coordinates; Bevel12 at (1, 1) is the very edge of the box
    // around a cell.
    QTest::newRow("cell") << "Label3" << QPoint(35, 6) << true;
    QTest::newRow("edge of a cell's box") << "Bevel12" << QPoint(1, 1) << true;
    QTest::newRow("column caption") << "Label15" << QPoint(38, 5) << true;
    QTest::newRow("row caption") << "Label9" << QPoint(20, 5) << true;
    QTest::newRow("calculate button") << "Button1" << QPoint(30, 12) << true;
    QTest::newRow("formula") << "Image1" << QPoint(120, 16) << false;
    QTest::newRow("help button") << "Button3" << QPoint(25, 14) << false;
    // The data box opens a menu of its own, so offered is false even though a menu appears.
    QTest::newRow("data box, its own menu") << "Memo1" << QPoint(100, 100) << false;
}

void ResultsOutTest::gridMenuIsOfferedOverTheGridOnly() {
    QFETCH(QString, control);
    QFETCH(QPoint, point);
    QFETCH(bool, offered);
    // Qt gives disabled widgets no context menu events, so the button is enabled for its row to
    // reach its handler at all.
    Form1->Button1->setEnabled(true);
    QWidget* widget = MainControl(qPrintable(control));
    QVERIFY(widget);

    const QMenu* menu = ContextMenuAt(widget, point);
    // Only a menu whose sole caption is the copy command counts as the grid's, which separates it
    // from the data box's own menu.
    const bool ours = menu && Captions(*menu) == QStringList{CopyResultsCaption};
    QCOMPARE(ours, offered);
}

void ResultsOutTest::dataBoxKeepsItsOwnCopy() {
    RunOnText(ExampleData);
    // After a run the grid holds results, yet Ctrl+C in the data box must copy its selected text,
    // not the grid.
    Form1->Memo1->setPlainText(QStringLiteral("1 0.2"));
    Form1->Memo1->selectAll();
    QTest::keyClick(Form1->Memo1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1 0.2"));
}

void ResultsOutTest::tableTextsAreEscapedInHtml() {
    // The first list gives column captions, the second row captions and the third the rows of
    // cells; this row has an empty first cell and "1>0" after it.
    const sorbix::ResultTable table{{QStringLiteral("a<b"), QStringLiteral("\"c\"")},
                                    {QStringLiteral("x & y")},
                                    {QStringList{QString(), QStringLiteral("1>0")}}};
    QCOMPARE(sorbix::ResultTableText(table), QStringLiteral("\ta<b\t\"c\"\nx & y\t\t1>0\n"));
    // HTML escapes <, >, & and the double quote; an empty cell becomes <td></td>, and "1>0", being
    // no number, gets no value attributes.
    QCOMPARE(sorbix::ResultTableHtml(table),
             HtmlStart + QStringLiteral("<tr><th></th><th>a&lt;b</th><th>&quot;c&quot;</th></tr>\n"
                                        "<tr><th>x &amp; y</th><td></td><td>1&gt;0</td></tr>\n"
                                        "</table></body></html>\n"));
}

// A negative number's value keeps its sign; a text that is no number (also one too large for a
// double) and an empty cell carry nothing.
void ResultsOutTest::negativeNumbersAndTextsInHtml() {
    // One column and one row caption; the row holds six cells, so cell count is not tied to the
    // column count here.
    const sorbix::ResultTable table{
        {QStringLiteral("a")},
        {QStringLiteral("b")},
        {QStringList{QStringLiteral("-1.748E-02"), QStringLiteral("-0.0553"),
                     QStringLiteral("-123.45"), QStringLiteral("1E+400"), QStringLiteral("x"),
                     QString()}}};
    QCOMPARE(
        sorbix::ResultTableHtml(table),
        HtmlStart + QStringLiteral("<tr><th></th><th>a</th></tr>\n<tr><th>b</th>") +
            ValueCell("-1.748E-02", "-0.01748") + ValueCell("-0.0553", "-0.0553") +
            ValueCell("-123.45", "-123.45") +
            QStringLiteral("<td>1E+400</td><td>x</td><td></td></tr>\n</table></body></html>\n"));
}

// Qt hands a locked window no input; this shows that the copy has no other way in.
void ResultsOutTest::nothingIsOfferedWhileARunHoldsTheWindowsLocked() {
    // A first run that finishes fills the grid, so a copy during the next run would have something
    // to copy.
    RunOnText(ExampleData);
    QApplication::clipboard()->setText(Untouched);
    bool locked = false;
    QStringList menus;
    // The callback runs while the stopped run is still in progress, with both windows disabled.
    RunOnText(NoisyData, true, [&] {
        locked = !Form1->isEnabled() && !Form2->isEnabled();
        // Tries the grid's and the graph's menus and records any captions they offer; none may
        // open.
        for (QWidget* widget : {static_cast<QWidget*>(Form1->CellLabel(Cell::Label13)),
                                static_cast<QWidget*>(Form2->PaintBox1)})
            if (QMenu* menu = ContextMenuOver(widget))
                menus << Captions(*menu);
        // The shortcut is tried on the window and on the button, the two places it works when
        // idle.
        QTest::keyClick(Form1, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(Form1->Button1, Qt::Key_C, Qt::ControlModifier);
    });
    QVERIFY(locked);
    QCOMPARE(menus, QStringList());
    QCOMPARE(QApplication::clipboard()->text(), Untouched);
}

void ResultsOutTest::graphMenuOffersCopyAndSave() {
    // Any point inside the graph, not only its centre, must offer the menu.
    QMenu* menu = ContextMenuAt(Form2->PaintBox1, QPoint(100, 100));
    QVERIFY(menu);
    // Two entries, copy before save, with their shortcut texts removed by Captions.
    QCOMPARE(Captions(*menu), (QStringList{CopyPictureCaption, SavePictureCaption}));
}

// At a size of its own, so that the picture is the window's and not the design's.
void ResultsOutTest::copiedPictureIsWhatTheWindowShows() {
    RunOnText(ExampleData);
    // A size unlike the design's, with processEvents letting the resize and repaint happen before
    // the picture is taken.
    Form2->resize(600, 310);
    QCoreApplication::processEvents();

    ChooseOverGraph(CopyPictureCaption);
    const QImage copied = QApplication::clipboard()->image();
    // The copied picture has the window's current size and the same pixels as its grab.
    QCOMPARE(copied.size(), QSize(600, 310));
    QCOMPARE(Rgb(copied), ShownPicture());
    QVERIFY(program_.ErrorBoxes().isEmpty());
}

void ResultsOutTest::savedPictureIsWhatTheWindowShowsOrNothing_data() {
    // An empty name stands for the user cancelling the file dialog.
    QTest::addColumn<QString>("target"); // in the test's folder; empty: the user cancels
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("entries"); // what the folder holds afterwards
    // The folder holds an empty folder and a file that is not a picture to begin with.
    const QStringList before{"folder", "older.png"};
    QTest::newRow("new file") << "graph.png" << true
                              << QStringList{"folder", "graph.png", "older.png"};
    // Overwriting the older file leaves the folder's list unchanged; its content is checked
    // against the grab.
    QTest::newRow("over an older file") << "older.png" << true << before;
    QTest::newRow("cancelled") << QString() << false << before;
    // The missing folder must not be created and no file may appear anywhere.
    QTest::newRow("folder that does not exist") << "missing/graph.png" << false << before;
    // A name that is an existing folder must fail and leave the folder empty.
    QTest::newRow("name of a folder") << "folder" << false << before;
}

void ResultsOutTest::savedPictureIsWhatTheWindowShowsOrNothing() {
    QFETCH(QString, target);
    QFETCH(bool, saved);
    QFETCH(QStringList, entries);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    QFile older(folder.filePath(QStringLiteral("older.png")));
    // write returns the number of bytes written, so a positive count confirms the file exists with
    // non-picture content.
    QVERIFY(older.open(QIODevice::WriteOnly) && older.write("not a picture") > 0);
    older.close();
    // An empty target gives an empty path, which the program takes as a cancelled dialog.
    const QString path = target.isEmpty() ? QString() : folder.filePath(target);
    int asked = 0;
    // Replaces the file dialog; the counter grows only when the graph window is passed as its
    // parent.
    Form2->AskPictureFileName = [&](QWidget& parent) {
        asked += &parent == Form2;
        return path;
    };
    RunOnText(ExampleData);

    ChooseOverGraph(SavePictureCaption);
    // The name is asked for exactly once, even when the user cancels.
    QCOMPARE(asked, 1);
    QCOMPARE(Entries(folder.path()), entries);
    QVERIFY(Entries(folder.filePath(QStringLiteral("folder"))).isEmpty());
    // Only a given name that could not be saved shows an error; a cancel shows none.
    const bool failed = !saved && !path.isEmpty();
    QCOMPARE(program_.ErrorBoxes().size(), failed ? 1 : 0);
    if (failed) {
        // The message names the file in native separators inside guillemets; startsWith is used
        // because the reason follows.
        const QString named = QStringLiteral("Не удалось сохранить рисунок в файл «") +
                              QDir::toNativeSeparators(path) + QStringLiteral("»");
        QVERIFY2(program_.ErrorBoxes().first().startsWith(named),
                 qPrintable(program_.ErrorBoxes().first()));
    }
    // The saved file, read back, must have the pixels of the graph as shown.
    if (saved)
        QCOMPARE(Rgb(QImage(path)), ShownPicture());
}

// A picture that the PNG writer refuses is reported with the writer's own reason, after the
// Russian sentence, and leaves no file behind.
void ResultsOutTest::refusedPictureIsReportedWithTheWritersReason() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("graph.png"));
    // An empty image makes the PNG writer fail; RunHandler is where the error reaches the error
    // box.
    sorbix::RunHandler([&] { sorbix::SavePicture(QImage(), path); });
    // The exact text: the sentence, the path, then Qt's writer reason "Image is empty.".
    QCOMPARE(program_.ErrorBoxes(),
             QStringList{QStringLiteral("Не удалось сохранить рисунок в файл «") +
                         QDir::toNativeSeparators(path) + QStringLiteral("». Image is empty.")});
    // A failed write leaves the folder empty.
    QCOMPARE(Entries(folder.path()), QStringList());
}

void ResultsOutTest::drawingFaultIsShownInsteadOfAPicture_data() {
    QTest::addColumn<QString>("command");
    // Both commands must refuse in the same way when drawing fails.
    QTest::newRow("copy") << CopyPictureCaption;
    QTest::newRow("save") << SavePictureCaption;
}

// The window shows what it drew before the cause; neither that nor a part of a picture may
// go out as if it were the graph.
void ResultsOutTest::drawingFaultIsShownInsteadOfAPicture() {
    QFETCH(QString, command);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    int asked = 0;
    Form2->AskPictureFileName = [&](QWidget&) {
        ++asked;
        // Returns a valid path, so a refusal cannot come from the name.
        return folder.filePath(QStringLiteral("graph.png"));
    };
    RunOnText(ExampleData);
    // Setting ConcMax to zero after the run makes the next drawing fail with DivisionByZero.
    Calculation.ConcMax = 0;

    ChooseOverGraph(command);
    const QString division = sorbix::ErrorBoxText(sorbix::messages::DivisionByZero).c_str();
    // Only the division message is shown, with no second error for the copy or save.
    QCOMPARE(program_.ErrorBoxes(), QStringList{division});
    QCOMPARE(QApplication::clipboard()->text(), Untouched);
    // The picture is drawn before asking for a name, so a failed drawing never opens the dialog.
    QCOMPARE(asked, 0);
    QCOMPARE(Entries(folder.path()), QStringList());
}

// QTEST_MAIN creates the QApplication and runs the slots; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ResultsOutTest)
#include "gui_results_out_test.moc"
