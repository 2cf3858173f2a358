// A long session of the desktop program: 500 calculation runs in a row through the real main
// window, each on a generated data text pasted over the last one as a user would, errors among
// them. Every run must end with the program idle, the data box holding the cleaned text and the
// error box showing only the program's messages; and the process must not keep growing.

#include "Sorbix_graf.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"
#include "data_box.h"
#include "data_text_generator.h"
#include "error_box.h"
#include "gui_program_checks.h"
#include "gui_program_fixture.h"
#include "resident_memory.h"
#include "run_checks.h"
#include "startup.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace {

using sorbix::testing::IdleProblems;
using sorbix::testing::ResidentBytes;

constexpr int Runs = 500;
constexpr int BaselineRun = 50; // by then every kind of text and error has been met
constexpr double AllowedGrowth = 0.10;

std::vector<std::string> BoxLines() {
    sorbix::LineList& lines = Form1->DataLines();
    std::vector<std::string> texts;
    for (int i = 0; i < lines.Count(); ++i)
        texts.push_back(lines.Get(i));
    return texts;
}

// The error box adds a full stop to most messages; without it the text must be one of the
// program's own messages.
bool IsProgramErrorBox(const QString& text) {
    const std::string shown = text.toStdString();
    return sorbix::testing::IsProgramMessage(shown) ||
           (!shown.empty() && shown.back() == '.' &&
            sorbix::testing::IsProgramMessage(shown.substr(0, shown.size() - 1)));
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void runLeavesNoUndoHistory();
    void manyRunsEndIdleAndMemoryLevelsOff();

private:
    sorbix::testing::ProgramUnderTest program_;
};

void SoakTest::initTestCase() {
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
    program_.Start();
}

void SoakTest::cleanupTestCase() {
    program_.Stop();
}

// The clean-up's edits would otherwise pile up in the box's undo history, run after run.
void SoakTest::runLeavesNoUndoHistory() {
    Form1->Memo1->setPlainText(QStringLiteral("  1,5\t0,2\n\n2,5\t0,3\n4 0,4\n"));
    QTest::keyClicks(Form1->Memo1, QStringLiteral(" "));
    QVERIFY(Form1->Memo1->document()->isUndoAvailable());
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("1.5 0.2\n2.5 0.3\n4 0.4\n"));
    QVERIFY(!Form1->Memo1->document()->isUndoAvailable());
}

void SoakTest::manyRunsEndIdleAndMemoryLevelsOff() {
    sorbix::testing::DataTextGenerator generator(20240611);
    long long baseline = 0;
    for (int run = 1; run <= Runs; ++run) {
        const std::string text = generator.Text();
        // Pasted over the old text rather than set, so the box's edit history grows as in a
        // long session.
        Form1->Memo1->selectAll();
        Form1->Memo1->insertPlainText(QString::fromStdString(text));
        const sorbix::testing::CleanupCheck cleanup = sorbix::testing::CheckCleanup(BoxLines());
        const qsizetype errorsBefore = program_.ErrorBoxes().size();

        QTest::mouseClick(Form1->Button1, Qt::LeftButton);

        const QString context = QStringLiteral("run %1, text:\n%2")
                                    .arg(run)
                                    .arg(QString::fromStdString(text).left(400));
        QVERIFY2(IdleProblems().isEmpty(), qPrintable(IdleProblems() + context));
        // A run shows at most its own error, but a repaint of the graph during its message
        // pumps may show one of the drawing's own before it.
        for (qsizetype i = errorsBefore; i < program_.ErrorBoxes().size(); ++i)
            QVERIFY2(IsProgramErrorBox(program_.ErrorBoxes()[i]),
                     qPrintable(program_.ErrorBoxes()[i] + QStringLiteral("\n") + context));
        if (cleanup.cleaned)
            QVERIFY2(BoxLines() == *cleanup.cleaned, qPrintable(context));
        if (run == BaselineRun)
            baseline = ResidentBytes();
    }
    const long long last = ResidentBytes();
    QVERIFY2(baseline > 0, "the resident memory could not be read");
    qInfo("resident memory after run %d: %lld bytes; after run %d: %lld bytes (%+.1f %%); "
          "%lld error boxes",
          BaselineRun, baseline, Runs, last, 100.0 * (last - baseline) / baseline,
          static_cast<long long>(program_.ErrorBoxes().size()));
    QVERIFY2(last <= baseline * (1 + AllowedGrowth), "resident memory kept growing");
}

QTEST_MAIN(SoakTest)
#include "gui_soak_test.moc"
