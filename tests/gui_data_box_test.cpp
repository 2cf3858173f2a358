// The data box as the calculation sees it: a list of lines over the text the user typed.
#include "data_box.h"
#include "errors.h"
#include "line_break_cases.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;
using Edit = std::function<void(sorbix::LineList&)>;
// Lets the QTest data columns hold line vectors and edit functions.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(Edit)

namespace {

// Reads the list only through Count and Get, the two calls the calculation uses.
Lines LinesOf(sorbix::LineList& lines) {
    Lines result;
    for (int i = 0; i < lines.Count(); ++i)
        result.push_back(lines.Get(i));
    return result;
}

// Returns the message of a ProgramError, or an empty string if the action finishes without one;
// other exception types are not caught.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const sorbix::ProgramError& error) {
        return error.what();
    }
    return "";
}

} // namespace

class DataBoxTest : public QObject {
    Q_OBJECT

private slots:
    void textIsReadAsLines_data();
    void textIsReadAsLines();
    void editsChangeTheText_data();
    void editsChangeTheText();
    void everyEditIsAChangeOfTheText();
    void linesOutsideTheListAreAnError();
    void shiftEnterBreaksTheLine();
    void pastedNulCharactersAreDropped();
};

// The same table of texts as the tools' line splitter is tested on.
void DataBoxTest::textIsReadAsLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Lines>("lines");
    for (const sorbix::testing::LineBreakCase& example : sorbix::testing::LineBreakCases())
        QTest::newRow(example.name) << QString::fromStdString(example.text) << example.lines;
}

void DataBoxTest::textIsReadAsLines() {
    QFETCH(QString, text);
    QFETCH(Lines, lines);
    sorbix::DataBox box;
    // Inserting at the cursor reads the text the way a paste would put it there, rather than
    // through setPlainText.
    box.insertPlainText(text); // as a paste would put it there
    QCOMPARE(LinesOf(box.Lines()), lines);
}

// The rows show what becomes of line breaks: deleting the last line leaves "a\n" whether or not
// the text ended in a break, and deleting the only line, even a lone empty one, leaves empty text.
void DataBoxTest::editsChangeTheText_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<Edit>("edit");
    QTest::newRow("replace first")
        << "a,1\nb"
        << "a.1\nb" << Edit([](auto& lines) { lines.Replace(0, "a.1"); });
    QTest::newRow("replace last, break kept") << "a\nb\n"
                                              << "a\nГ\n"
                                              << Edit([](auto& lines) { lines.Replace(1, "Г"); });
    QTest::newRow("replace empty line")
        << "a\n\nb"
        << "a\nx\nb" << Edit([](auto& lines) { lines.Replace(1, "x"); });
    QTest::newRow("delete middle") << "a\n\nb"
                                   << "a\nb" << Edit([](auto& lines) { lines.Delete(1); });
    QTest::newRow("delete first") << "a\nb"
                                  << "b" << Edit([](auto& lines) { lines.Delete(0); });
    QTest::newRow("delete last without break") << "a\nb"
                                               << "a\n"
                                               << Edit([](auto& lines) { lines.Delete(1); });
    QTest::newRow("delete last with break") << "a\nb\n"
                                            << "a\n"
                                            << Edit([](auto& lines) { lines.Delete(1); });
    QTest::newRow("delete the only line") << "a"
                                          << "" << Edit([](auto& lines) { lines.Delete(0); });
    QTest::newRow("delete the lone empty line") << "\n"
                                                << "" << Edit([](auto& lines) { lines.Delete(0); });
}

void DataBoxTest::editsChangeTheText() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(Edit, edit);
    sorbix::DataBox box;
    box.setPlainText(before);
    edit(box.Lines());
    QCOMPARE(box.toPlainText(), after);
}

void DataBoxTest::everyEditIsAChangeOfTheText() {
    sorbix::DataBox box;
    box.setPlainText(QStringLiteral("1,5 2\n\n3 4"));
    // Counts textChanged; each Replace and each Delete must fire it exactly once.
    QSignalSpy changes(&box, &QPlainTextEdit::textChanged);
    box.Lines().Replace(0, "1.5 2");
    QCOMPARE(changes.count(), 1);
    box.Lines().Delete(1);
    QCOMPARE(changes.count(), 2);
}

void DataBoxTest::linesOutsideTheListAreAnError() {
    sorbix::DataBox box;
    box.setPlainText(QStringLiteral("a\nb\n"));
    // The trailing break of "a\nb\n" adds no third line, so index 2 is past the end; each message
    // carries the bad index, and afterwards the text is unchanged.
    QCOMPARE(MessageOf([&] { box.Lines().Get(2); }), std::string("List index out of bounds (2)"));
    QCOMPARE(MessageOf([&] { box.Lines().Replace(-1, "x"); }),
             std::string("List index out of bounds (-1)"));
    QCOMPARE(MessageOf([&] { box.Lines().Delete(2); }),
             std::string("List index out of bounds (2)"));
    QCOMPARE(box.toPlainText(), QStringLiteral("a\nb\n"));
}

void DataBoxTest::shiftEnterBreaksTheLine() {
    sorbix::DataBox box;
    QTest::keyClicks(&box, QStringLiteral("1 0.2"));
    // The break typed with Shift held must still split the list into two lines.
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&box, QStringLiteral("2 0.3"));
    QCOMPARE(LinesOf(box.Lines()), (Lines{"1 0.2", "2 0.3"}));
}

void DataBoxTest::pastedNulCharactersAreDropped() {
    sorbix::DataBox box;
    // A NUL sits between "3" and "5 4"; dropping it joins them into "35 4", while the tab is kept.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\n3") + QChar(u'\0') + "5 4");
    box.paste();
    QCOMPARE(LinesOf(box.Lines()), (Lines{"1\t2", "35 4"}));
}

QTEST_MAIN(DataBoxTest)
#include "gui_data_box_test.moc"
