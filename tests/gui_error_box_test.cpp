// The error box and the handler boundary that shows it.
#include "error_box.h"
#include "errors.h"
#include "startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using Body = std::function<void()>;
// Lets a std::function that takes and returns nothing travel through a QTest data column, so each
// row can carry the code that raises its error.
Q_DECLARE_METATYPE(Body)

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void handlerShowsWhatItCatches_data();
    void handlerShowsWhatItCatches();
    void handlerWithoutErrorShowsNothing();
    void realBoxIsAStopBoxWithOneOkButton();
};

// Prepares the application once, before any test function, with Russian as the language.
void ErrorBoxTest::initTestCase() {
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
}

// Resets the presenter to an empty function after each test function, so no lambda that captured a
// finished test's local list stays installed.
void ErrorBoxTest::cleanup() {
    sorbix::SetErrorBoxPresenter({});
}

// Each row pairs code that throws with the one box text expected. The rows pin down the full-stop
// rule: a stop is added after a Latin or Cyrillic letter, but not after a bracket, a quote or a
// stop already there. A standard exception shows its what() text, and a thrown non-exception value
// such as 42 gives a fixed text.
void ErrorBoxTest::handlerShowsWhatItCatches_data() {
    QTest::addColumn<Body>("body");
    QTest::addColumn<QString>("shown");
    QTest::newRow("message ending in a letter gets a full stop")
        << Body([] { sorbix::RaiseRangeCheck(); }) << "Range check error.";
    QTest::newRow("message ending in a bracket does not")
        << Body([] { sorbix::RaiseListIndexOutOfBounds(3); }) << "List index out of bounds (3)";
    QTest::newRow("message ending in a quote does not")
        << Body([] { throw sorbix::ProgramError("Bad text 'x'"); }) << "Bad text 'x'";
    QTest::newRow("invalid number message ends in a letter")
        << Body([] { sorbix::RaiseInvalidNumber("абв"); })
        << "'абв' is not a valid floating point value.";
    QTest::newRow("message ending in a Cyrillic letter gets one")
        << Body([] { throw sorbix::ProgramError("Ошибка"); }) << "Ошибка.";
    QTest::newRow("message ending in a full stop keeps one")
        << Body([] { throw sorbix::ProgramError("Stopped."); }) << "Stopped.";
    QTest::newRow("any standard exception")
        << Body([] { throw std::length_error("vector too long"); }) << "vector too long.";
    QTest::newRow("anything else") << Body([] { throw 42; }) << "Unknown error.";
}

// The presenter records texts instead of showing boxes. RunHandler must catch what the body
// throws, since an exception escaping here would fail the test, and it must present exactly one
// text.
void ErrorBoxTest::handlerShowsWhatItCatches() {
    QFETCH(Body, body);
    QFETCH(QString, shown);
    QStringList boxes;
    sorbix::SetErrorBoxPresenter([&](const QString& text) { boxes << text; });
    sorbix::RunHandler(body);
    QCOMPARE(boxes, QStringList{shown});
}

// A body that returns normally must still run and must present nothing.
void ErrorBoxTest::handlerWithoutErrorShowsNothing() {
    QStringList boxes;
    sorbix::SetErrorBoxPresenter([&](const QString& text) { boxes << text; });
    bool ran = false;
    sorbix::RunHandler([&] { ran = true; });
    QVERIFY(ran);
    QVERIFY(boxes.isEmpty());
}

// The real box is looked at while its modal wait runs, then answered with its own button.
void ErrorBoxTest::realBoxIsAStopBoxWithOneOkButton() {
    // Filled in by the timer callback while the box's modal wait runs; found stays false when no
    // visible message box turned up.
    struct Seen {
        bool found = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        bool okButton = false;
        bool modal = false;
    } seen;
    // A zero-interval timer fires only once an event loop runs, which here is the modal loop
    // inside ShowErrorBox, so the box already exists when the callback looks for it.
    QTimer::singleShot(0, [&seen] {
        QMessageBox* box = nullptr;
        // The last visible QMessageBox among the top-level widgets is the one taken.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<QMessageBox*>(window))
                box = qobject_cast<QMessageBox*>(window);
        if (!box)
            return;
        seen = {true,
                box->windowTitle(),
                box->text(),
                box->icon(),
                static_cast<int>(box->buttons().size()),
                box->button(QMessageBox::Ok) != nullptr,
                box->isModal()};
        // Clicking the box's own Ok button ends the modal wait, so ShowErrorBox returns and the
        // checks below can run.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // Passed without a full stop, so the expected text shows the stop being added.
    sorbix::ShowErrorBox("Floating point overflow");
    QVERIFY(seen.found);
    QCOMPARE(seen.title, QStringLiteral("Sorbix"));
    QCOMPARE(seen.text, QStringLiteral("Floating point overflow."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.okButton);
    QVERIFY(seen.modal);
}

QTEST_MAIN(ErrorBoxTest)
#include "gui_error_box_test.moc"
