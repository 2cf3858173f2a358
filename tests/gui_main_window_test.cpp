// The program as the user meets it: start-up, the data box, the calculate button, the result
// grid, the progress window and the error box, with the five windows created as main creates
// them.
#include "Sorbix_about.h"
#include "Sorbix_graf.h"
#include "Sorbix_help.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"
#include "calculation_run.h"
#include "data_box.h"
#include "data_file_opening.h"
#include "error_box.h"
#include "fonts.h"
#include "gui_program_checks.h"
#include "gui_program_fixture.h"
#include "memory_window_layer.h"
#include "startup.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <iterator>

using sorbix::Cell;
using sorbix::testing::NoisyData;
using Cells = QStringList; // the twelve cell texts, in the order of sorbix::AllCells
using CellSet = QList<Cell>;
using Condition = std::function<bool()>;
// Registering both aliases lets them serve as QTest data columns and be read back with QFETCH in
// the data-driven tests below.
Q_DECLARE_METATYPE(CellSet)
Q_DECLARE_METATYPE(Condition)

namespace {

using sorbix::testing::IdleProblems;

// Three points, each a line with two space-separated numbers. It is the reference for the
// headless-tool check, the content of the file given on the command line, and the good data used
// to recover after an error.
const QString ModelData = QStringLiteral("1 0.2\n2 0.3\n4 0.4");

// Stands in every cell before a run, to show which cells the run leaves as they were.
const QString Untouched = QStringLiteral("old");

// PartlyWritten uses this as a position in a Cells list, so it relies on each Cell's value
// matching its place in sorbix::AllCells.
qsizetype Index(Cell cell) {
    return static_cast<qsizetype>(cell);
}

// What the calculation gives for the same text with no windows at all.
Cells ReferenceCells(const QString& text) {
    // Runs the same calculation against an in-memory window layer: the text is split into lines
    // and assigned, and the run's cell texts are read back in AllCells order. The result can then
    // be compared with ShownCells item by item.
    sorbix::CalculationState state;
    sorbix::MemoryWindowLayer windows;
    windows.lines.Assign(sorbix::SplitIntoLines(text.toStdString()));
    sorbix::RunStatistics statistics;
    sorbix::RunCalculation(state, windows, statistics);
    Cells cells;
    for (const Cell cell : sorbix::AllCells)
        cells << QString::fromStdString(windows.CellText(cell));
    return cells;
}

// Reads the label texts in AllCells order, the same order ReferenceCells uses.
Cells ShownCells() {
    Cells cells;
    for (const Cell cell : sorbix::AllCells)
        cells << Form1->CellLabel(cell)->text();
    return cells;
}

// Writes through SetCellText, the same way the program sets a cell, rather than setting the
// labels' text directly.
void FillCells(const QString& text) {
    for (const Cell cell : sorbix::AllCells)
        Form1->SetCellText(cell, text.toStdString());
}

// The reference texts in the given cells, Untouched in the others.
Cells PartlyWritten(const Cells& reference, const CellSet& written) {
    // Starts with one Untouched entry per cell, then copies the reference text at each written
    // cell's position. For example, written {Label3, Label4, Label5} gives three reference texts
    // and nine "old".
    Cells cells(std::ssize(sorbix::AllCells), Untouched);
    for (const Cell cell : written)
        cells[Index(cell)] = reference[Index(cell)];
    return cells;
}

// The first of the families that the machine has, as Qt's own look-up finds them.
QString FirstInstalled(const QStringList& families) {
    // If no family is installed, this returns a readable "none of …" string instead of an empty
    // one, so a failed comparison names the families that were looked for.
    for (const QString& family : families)
        if (QFontDatabase::hasFamily(family))
            return family;
    return QStringLiteral("none of ") + families.join(QStringLiteral(", "));
}

// A real mouse click, not a direct call of the handler, so the button's enabled state matters: Qt
// does not deliver the click to a disabled button.
void ClickCalculate() {
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
}

} // namespace

// Each test function gets a freshly started program from init, and cleanup stops it, so no window
// state carries over from one test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpState();
    void tabOrderHoldsTheDataBoxAndTheButtons();
    void tabWalksFromTheCalculateButtonWhenAFileWasGiven();
    void everyResultCellLiesInItsBox();
    void controlsTakeTheirOwnClicks();
    void fontsAreTheDesignedOnesOrTheClosestStandIns();
    void standInFamilyIsTheFirstInstalled_data();
    void standInFamilyIsTheFirstInstalled();
    void typingEnablesTheButtonForGood();
    void pastingEnablesTheButton();
    void referenceIsWhatTheHeadlessToolPrints();
    void runFillsTheCellsAsTheCalculationGives_data();
    void runFillsTheCellsAsTheCalculationGives();
    void interruptLeavesTheCellsNotReached_data();
    void interruptLeavesTheCellsNotReached();
    void errorIsShownAndTheProgramStaysUsable_data();
    void errorIsShownAndTheProgramStaysUsable();
    void dataErrorSelectsItsLine_data();
    void dataErrorSelectsItsLine();
    void progressWindowCannotBeClosedAndItsButtonOnlySetsTheFlag();
    void aboutAndHelpButtonsOpenTheirWindows();
    void closingTheMainWindowEndsTheProgram();

private:
    // Start and Stop bracket every test. ErrorBoxes holds the messages the error box was asked to
    // show during the test.
    sorbix::testing::ProgramUnderTest program_;
};

void MainWindowTest::initTestCase() {
    // The application is prepared once for the whole run, in Russian, so the texts the tests
    // compare are the untranslated source ones.
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
}

void MainWindowTest::init() {
    program_.Start();
}

void MainWindowTest::cleanup() {
    program_.Stop();
}

void MainWindowTest::startUpState() {
    QVERIFY(Form1 && Form2);
    // The hidden windows cost nothing at start: they are built when first reached.
    QVERIFY(!AboutBox.IsBuilt() && !Form3.IsBuilt() && !Form4.IsBuilt());
    // With an empty data box there is nothing to calculate, so the button starts disabled.
    QVERIFY(!Form1->Button1->isEnabled());
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());
    QCOMPARE(Form1->DataLines().Count(), 0);
    for (const Cell cell : sorbix::AllCells)
        QVERIFY2(Form1->CellLabel(cell)->text().isEmpty(), sorbix::CellName(cell));
    QVERIFY(Form1->isVisible());
    QVERIFY(Form2->isVisible());
    QVERIFY(!AboutBox->isVisible());
    QVERIFY(!Form3->isVisible());
    QVERIFY(!Form4->isVisible());
    // Both Tags start at 0. The later tests show a finished run setting Form2's Tag to 1, and the
    // progress window's button setting Form3's Tag to 1.
    QCOMPARE(Form2->Tag, 0);
    QCOMPARE(Form3->Tag, 0);
    QCOMPARE(Calculation.ConcMax, 3.0);
    QCOMPARE(Calculation.AdsMax, 0.46);

    // The calculate button is still disabled, so the data box is the first to take the keys.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), Form1->Memo1);
}

void MainWindowTest::tabOrderHoldsTheDataBoxAndTheButtons() {
    // The focus chain is circular, so the walk starts at Button1 and stops on reaching it again.
    // Only widgets whose policy accepts Tab are kept, which is why the expected order begins with
    // Button1.
    Form1->Button1->setEnabled(true);
    QList<QWidget*> order;
    QWidget* widget = Form1->Button1;
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            order << widget;
        widget = widget->nextInFocusChain();
    } while (widget != Form1->Button1);
    const QList<QWidget*> expected{Form1->Button1, Form1->Memo1, Form1->Button4, Form1->Button2,
                                   Form1->Button3};
    QCOMPARE(order, expected);
}

// Started with a file, the calculate button is enabled before the window first becomes active,
// so it takes the focus; Tab then walks the order as the user meets it: the data box, the
// report's button, About and Help, and back to the calculate button.
void MainWindowTest::tabWalksFromTheCalculateButtonWhenAFileWasGiven() {
    // The temporary folder and the file in it are removed when the test returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("data.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ModelData.toUtf8());
    file.close();
    // The argument list is shaped like a command line: the program's name first, then the file to
    // open.
    sorbix::OpenCommandLineDataFile(*Form1->Memo1, {"sorbix", file.fileName()}, Form1->Units());
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    QCOMPARE(QApplication::focusWidget(), Form1->Button1);

    QList<QWidget*> walked;
    // Five presses visit the four other controls and then land on Button1 again, which shows that
    // the cycle closes.
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget();
    }
    const QList<QWidget*> expected{Form1->Memo1, Form1->Button4, Form1->Button2, Form1->Button3,
                                   Form1->Button1};
    QCOMPARE(walked, expected);
}

void MainWindowTest::everyResultCellLiesInItsBox() {
    // Each 70×13 cell label must have exactly one sunken frame, 70×25, whose top edge is 6 pixels
    // above the label's. That centres the label vertically: 6 + 13 + 6 = 25.
    const QList<QFrame*> frames = Form1->findChildren<QFrame*>();
    for (const Cell cell : sorbix::AllCells) {
        const QRect label = Form1->CellLabel(cell)->geometry();
        QCOMPARE(label.size(), QSize(70, 13));
        int boxes = 0;
        for (const QFrame* frame : frames)
            if (frame->frameShadow() == QFrame::Sunken &&
                frame->geometry() == QRect(label.left(), label.top() - 6, 70, 25))
                ++boxes;
        QVERIFY2(boxes == 1, sorbix::CellName(cell));
        QVERIFY(!Form1->CellLabel(cell)->accessibleDescription().isEmpty());
    }
}

// The frames and captions lie over parts of the window too; a click must still reach the
// control under the pointer.
void MainWindowTest::controlsTakeTheirOwnClicks() {
    const QList<QWidget*> controls{Form1->Button1, Form1->Memo1, Form1->Button2, Form1->Button3,
                                   Form1->Button4};
    for (QWidget* control : controls) {
        // The widget under the centre may be one inside the control rather than the control
        // itself, which is why a descendant also counts as a hit.
        QWidget* hit = Form1->childAt(control->geometry().center());
        QVERIFY2(hit == control || control->isAncestorOf(hit), qPrintable(control->objectName()));
    }
}

void MainWindowTest::fontsAreTheDesignedOnesOrTheClosestStandIns() {
    // QFontInfo reports the font that was actually resolved, not the one requested. The captions
    // must come out as the first installed family of the list, at 11 pixels.
    const QFontInfo captions(Form1->Label1->font());
    QCOMPARE(captions.family(),
             FirstInstalled({"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}));
    QCOMPARE(captions.pixelSize(), 11);
    const QFontInfo data(Form1->Memo1->font());
    QCOMPARE(data.family(), FirstInstalled({"Courier New", "Liberation Mono", "DejaVu Sans Mono"}));
    QCOMPARE(data.pixelSize(), 16);
    QCOMPARE(QFontInfo(Form3->Label1->font()).pixelSize(), 16);
}

void MainWindowTest::standInFamilyIsTheFirstInstalled_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the designed one")
        << QStringList{"Liberation Sans", "MS Sans Serif"} << "MS Sans Serif";
    QTest::newRow("the first stand-in")
        << QStringList{"DejaVu Sans", "Liberation Sans"} << "Liberation Sans";
    QTest::newRow("from several foundries")
        << QStringList{"DejaVu Sans", "Liberation Sans [1ASC]", "Liberation Sans [urw]"}
        << "Liberation Sans";
    QTest::newRow("other letter case") << QStringList{"liberation sans"} << "Liberation Sans";
    QTest::newRow("a longer name is another family")
        << QStringList{"Liberation Sans Narrow", "DejaVu Sans"} << "DejaVu Sans";
    QTest::newRow("none of them") << QStringList{"Nimbus Sans"} << "DejaVu Sans";
}

void MainWindowTest::standInFamilyIsTheFirstInstalled() {
    QFETCH(QStringList, installed);
    QFETCH(QString, chosen);
    // The rows show how the families are matched: case is ignored and a foundry suffix in brackets
    // is dropped, but the whole name must match. When none is installed, the last wanted family is
    // returned.
    const QStringList wanted{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
    QCOMPARE(sorbix::FirstInstalledFamily(wanted, installed), chosen);
}

void MainWindowTest::typingEnablesTheButtonForGood() {
    // Once the button is enabled, it stays enabled: after Backspace empties the box again, it is
    // still on.
    QTest::keyClicks(Form1->Memo1, QStringLiteral("1"));
    QVERIFY(Form1->Button1->isEnabled());
    QTest::keyClick(Form1->Memo1, Qt::Key_Backspace);
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());
    QVERIFY(Form1->Button1->isEnabled());
}

void MainWindowTest::pastingEnablesTheButton() {
    // The clipboard text uses tabs, decimal commas and CRLF line ends. After the paste there are
    // two lines, not three; the final line break adds no empty line, and the second line (index 1)
    // is stored without its carriage return.
    QApplication::clipboard()->setText(QStringLiteral("1\t0,2\r\n2\t0,3\r\n"));
    QTest::keySequence(Form1->Memo1, QKeySequence::Paste);
    QVERIFY(Form1->Button1->isEnabled());
    QCOMPARE(Form1->DataLines().Count(), 2);
    QCOMPARE(Form1->DataLines().Get(1), std::string("2\t0,3"));
}

// The texts sorbix-headless prints for the model data, so that the reference the windows are
// compared with is anchored to the tool's output.
void MainWindowTest::referenceIsWhatTheHeadlessToolPrints() {
    // The twelve cells are the same four texts repeated three times.
    const Cells headless{"5.000E-01", "0.60",   "0.0000",    "0.0000", "5.000E-01", "0.60",
                         "0.0000",    "0.0000", "5.000E-01", "0.60",   "0.0000",    "0.0000"};
    QCOMPARE(ReferenceCells(ModelData), headless);
}

void MainWindowTest::runFillsTheCellsAsTheCalculationGives_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    // The clean-up drops leading spaces and empty lines, turns decimal commas into points and a
    // tab into one space, and keeps the final line break. For example, "  1,0\t0,2\n\n2 0.3\n   4
    // 0,4\n" becomes "1.0 0.2\n2 0.3\n4 0.4\n".
    QTest::newRow("model data") << ModelData << ModelData;
    QTest::newRow("model data to clean up") << QStringLiteral("  1,0\t0,2\n\n2 0.3\n   4 0,4\n")
                                            << QStringLiteral("1.0 0.2\n2 0.3\n4 0.4\n");
    QTest::newRow("noisy data") << NoisyData << NoisyData;
}

void MainWindowTest::runFillsTheCellsAsTheCalculationGives() {
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    Form1->Memo1->setPlainText(text);
    ClickCalculate();

    // The reference is computed from the raw text, not the cleaned one, so the windowed run must
    // read the same numbers that the calculation reads without windows.
    QCOMPARE(ShownCells(), ReferenceCells(text));
    QCOMPARE(Form1->Memo1->toPlainText(), cleaned);
    QVERIFY2(IdleProblems().isEmpty(), qPrintable(IdleProblems()));
    QCOMPARE(Form2->Tag, 1);
    // After a successful run, the focus is back on the calculate button.
    QCOMPARE(Form1->focusWidget(), Form1->Button1);
    QVERIFY(program_.ErrorBoxes().isEmpty());
}

void MainWindowTest::interruptLeavesTheCellsNotReached_data() {
    QTest::addColumn<bool>("flagSetBeforeTheRun");
    QTest::addColumn<Condition>("clickWhen");
    QTest::addColumn<CellSet>("written");
    // These three cells are written before the first search can be interrupted. Interrupting there
    // leaves the other nine cells as they were.
    const CellSet firstColumnOfPassOne{Cell::Label3, Cell::Label4, Cell::Label5};
    QTest::newRow("click during the first search")
        << false << Condition([] { return true; }) << firstColumnOfPassOne;
    // Once Label11 has changed, the second search has begun. By then eight cells have been
    // written, and the click leaves the remaining four untouched.
    QTest::newRow("click during the second search")
        << false << Condition([] { return Form1->CellLabel(Cell::Label11)->text() != Untouched; })
        << CellSet{Cell::Label3,  Cell::Label4,  Cell::Label5,  Cell::Label6,
                   Cell::Label11, Cell::Label12, Cell::Label13, Cell::Label14};
    // The flag is set before the run and the run does not clear it, so the run stops at the same
    // point as a click during the first search; no click is made by the timer.
    QTest::newRow("flag set before the run")
        << true << Condition([] { return false; }) << firstColumnOfPassOne;
}

// The click is made from a timer that the search's message pumps let through, on the progress
// window's button, as soon as the run has reached the point of the row.
void MainWindowTest::interruptLeavesTheCellsNotReached() {
    QFETCH(bool, flagSetBeforeTheRun);
    QFETCH(Condition, clickWhen);
    QFETCH(CellSet, written);
    Form1->Memo1->setPlainText(NoisyData);
    FillCells(Untouched);
    // This value is changed on purpose, and the test later checks that an interrupted run leaves
    // it exactly as set.
    Calculation.GammaFit[3] = 123.0;
    if (flagSetBeforeTheRun)
        Form3->Button1->click();

    int clicks = 0;
    QTimer clicker;
    // With a zero interval, the timer fires whenever events are processed. During a run, that
    // happens only through the search's message pumps.
    clicker.setInterval(0);
    connect(&clicker, &QTimer::timeout, [&] {
        // The timer waits until the progress window is shown and the row's condition holds.
        // Stopping it after the click makes sure exactly one click is made.
        if (!Form3->isVisible() || !clickWhen())
            return;
        QTest::mouseClick(Form3->Button1, Qt::LeftButton);
        ++clicks;
        clicker.stop();
    });
    clicker.start();
    ClickCalculate();
    clicker.stop();

    // When the flag was set in advance, the run ends before the timer's condition is ever met, so
    // no click is counted.
    QCOMPARE(clicks, flagSetBeforeTheRun ? 0 : 1);
    QCOMPARE(ShownCells(), PartlyWritten(ReferenceCells(NoisyData), written));
    QCOMPARE(Calculation.GammaFit[3], 123.0);
    QVERIFY2(IdleProblems().isEmpty(), qPrintable(IdleProblems()));
    QCOMPARE(Form2->Tag, 1);
    QVERIFY(program_.ErrorBoxes().isEmpty());
}

void MainWindowTest::errorIsShownAndTheProgramStaysUsable_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("cleaned");
    // Thirty-one points, each with a leading space, a tab and decimal commas. Their cleaned form
    // is built alongside: "1,5\t0,3" becomes "1.5 0.3", and so on.
    QString thirtyOnePoints;
    QString thirtyOneCleaned;
    for (int i = 1; i <= 31; ++i) {
        thirtyOnePoints += QStringLiteral(" %1,5\t0,3\n").arg(i);
        thirtyOneCleaned += QStringLiteral("%1.5 0.3\n").arg(i);
    }
    // Both the empty box and 31 points give the same message. The cleaned text is still written
    // back to the box before the error is raised.
    QTest::newRow("empty box") << QString() << "Range check error." << QString();
    QTest::newRow("31 points") << thirtyOnePoints << "Range check error." << thirtyOneCleaned;
    QTest::newRow("bad number") << QStringLiteral("1 0,2\n2 abc\n4 0.4")
                                << "'abc' is not a valid floating point value."
                                << QStringLiteral("1 0.2\n2 abc\n4 0.4");
    QTest::newRow("line with no space")
        << QStringLiteral("  1,5\t0,3\n\n2;0.3\n") << "List index out of bounds (1)"
        << QStringLiteral("1.5 0.3\n2;0.3\n");
}

void MainWindowTest::errorIsShownAndTheProgramStaysUsable() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, cleaned);
    // Typing and erasing a letter enables the calculate button, and it stays enabled. The
    // empty-box row therefore still gets a click that is delivered.
    QTest::keyClicks(Form1->Memo1, QStringLiteral("x"));
    QTest::keyClick(Form1->Memo1, Qt::Key_Backspace);
    Form1->Memo1->setPlainText(text);
    FillCells(Untouched);
    ClickCalculate();

    QCOMPARE(program_.ErrorBoxes(), QStringList{message});
    QCOMPARE(Form1->Memo1->toPlainText(), cleaned);
    // A failed run writes none of the cells; all twelve still show "old".
    QCOMPARE(ShownCells(), Cells(std::ssize(sorbix::AllCells), Untouched));
    QVERIFY2(IdleProblems().isEmpty(), qPrintable(IdleProblems()));

    Form1->Memo1->setPlainText(ModelData);
    ClickCalculate();
    // The error box count stays at 1: the good run after the error raises no new box.
    QCOMPARE(program_.ErrorBoxes().size(), 1);
    QCOMPARE(ShownCells(), ReferenceCells(ModelData));
}

// The messages stay as they are and name no line; the data box selects the line they were
// raised for, and takes the focus so that the line can be mended at once.
void MainWindowTest::dataErrorSelectsItsLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selected"); // empty: nothing selected
    QTest::newRow("two numbers joined by a semicolon")
        << QStringLiteral("1 0.2\n2;0.3\n4 0.4") << "List index out of bounds (2)"
        << QStringLiteral("2;0.3");
    // N counts every line that splits, the ones after the faulty line too.
    QTest::newRow("a number alone, lines split after it")
        << QStringLiteral("1 0.2\n2\n3 0.3\n4 0.4") << "List index out of bounds (3)"
        << QStringLiteral("2");
    QTest::newRow("a number and one trailing space")
        << QStringLiteral("1 0.2\n  2 \n4 0.4") << "List index out of bounds (2)"
        << QStringLiteral("2 ");
    QTest::newRow("not a number in the first column, after the clean-up")
        << QStringLiteral("1 0,2\n\n\t2,5x 0,3\n4 0.4")
        << "'\t2.5x' is not a valid floating point value." << QStringLiteral("\t2.5x 0.3");
    QTest::newRow("not a number in the second column")
        << QStringLiteral("1 0.2\n2 abc\n4 0.4") << "'abc' is not a valid floating point value."
        << QStringLiteral("2 abc");
    // "2 3" stands in the first line too, but as two numbers; the third number's line is meant.
    QTest::newRow("a third number on a line")
        << QStringLiteral("2 3\n1 2 3\n4 5") << "'2 3' is not a valid floating point value."
        << QStringLiteral("1 2 3");
    QTest::newRow("nothing after two trailing spaces")
        << QStringLiteral("1 0.2\n2  \n4 0.4") << "'' is not a valid floating point value."
        << QStringLiteral("2  ");
    // Thirty-one copies of "1 2\n" give a range error, which belongs to no single line.
    QTest::newRow("too many points: no line is meant")
        << QString(QStringLiteral("1 2\n")).repeated(31) << "Range check error." << QString();
    // Two points give a division by zero, which also belongs to no single line.
    QTest::newRow("no isotherm: no line is meant")
        << QStringLiteral("0 1\n1 2") << "Floating point division by zero." << QString();
}

void MainWindowTest::dataErrorSelectsItsLine() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, selected);
    Form1->Memo1->setPlainText(text);
    // The window must be active before the click, so that the focus checks after the run reflect
    // where the program put the focus.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    ClickCalculate();

    QCOMPARE(program_.ErrorBoxes(), QStringList{message});
    QTextCursor cursor = Form1->Memo1->textCursor();
    QCOMPARE(cursor.selectedText(), selected);
    if (selected.isEmpty()) {
        // When no line is meant, nothing is selected and the focus stays on the calculate button.
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
        return;
    }
    QCOMPARE(cursor.block().text(), selected); // the whole line, from its start
    // position() is the moving end of the selection. Because it equals the block's start, the
    // selection runs from the line's end back to its start, leaving the caret at the start of the
    // line.
    QCOMPARE(cursor.position(), cursor.block().position());
    QCOMPARE(QApplication::focusWidget(), Form1->Memo1);
}

void MainWindowTest::progressWindowCannotBeClosedAndItsButtonOnlySetsTheFlag() {
    // A tool window without a close button or system menu, at a fixed 276×51 (its minimum and
    // maximum sizes are equal).
    QCOMPARE(Form3->windowType(), Qt::Tool);
    QVERIFY(!(Form3->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(Form3->windowFlags() & Qt::WindowSystemMenuHint));
    QCOMPARE(Form3->size(), QSize(276, 51));
    QCOMPARE(Form3->minimumSize(), Form3->maximumSize());

    Form3->show();
    // close() returns false because the window refuses the request, and it stays shown.
    QVERIFY(!Form3->close());
    QVERIFY(Form3->isVisible());
    // The button only sets the flag; the window is neither closed nor hidden.
    QTest::mouseClick(Form3->Button1, Qt::LeftButton);
    QCOMPARE(Form3->Tag, 1);
    QVERIFY(Form3->isVisible());
}

void MainWindowTest::aboutAndHelpButtonsOpenTheirWindows() {
    bool aboutWasModal = false;
    // Clicking About blocks in the dialog's own event loop, so this zero-delay call runs inside
    // it. It records whether the dialog is the active modal widget, then ends it with done(0) so
    // the click can return.
    QTimer::singleShot(0, [&] {
        aboutWasModal = QApplication::activeModalWidget() == AboutBox.get();
        AboutBox->done(0);
    });
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
    QVERIFY(aboutWasModal);

    // Help opens its window without blocking, and the main window stays shown beside it.
    QTest::mouseClick(Form1->Button3, Qt::LeftButton);
    QVERIFY(Form4->isVisible());
    QVERIFY(Form1->isVisible());
}

void MainWindowTest::closingTheMainWindowEndsTheProgram() {
    // A disabled main window refuses to close and the program does not start ending, as during a
    // calculation.
    Form1->setEnabled(false); // as during a run
    QVERIFY(!Form1->close());
    QVERIFY(!sorbix::ProgramIsEnding());
    Form1->setEnabled(true);

    // The close is queued so that it runs inside exec(). exec() returning 0 shows the application
    // quit normally once the main window closed.
    QTimer::singleShot(0, [] { Form1->close(); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(sorbix::ProgramIsEnding());
    QVERIFY(!Form1->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "gui_main_window_test.moc"
