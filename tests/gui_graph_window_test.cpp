// The graph window: its design, its painting from the program's state, how it reports a
// drawing fault, and its refusal to be closed by the user.
#include "Sorbix_graf.h"
#include "Sorbix_main.h"
#include "error_box.h"
#include "errors.h"
#include "graph_picture.h"
#include "gui_program_fixture.h"
#include "paint_box.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// What the close question showed.
struct AskedBox {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount;
};

AskedBox Describe(const QMessageBox& box) {
    return {box.icon(), box.windowTitle(), box.text(), box.standardButtons(), box.buttons().size()};
}

// A close request as the window system delivers it for the close box, the system menu or
// Alt+F4: spontaneous. The event comes back with its answer.
bool SendUsersCloseRequest(QWidget& window) {
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(&window, &event);
    return event.isAccepted();
}

void SetPoints(sorbix::CalculationState& state) {
    state.SetPointCount(3);
    const double conc[] = {0.023, 0.051, 0.092};
    const double ads[] = {1.3, 1.8, 2.3};
    for (int i = 1; i <= 3; ++i) {
        state.Conc[i] = conc[i - 1];
        state.Ads[i] = ads[i - 1];
    }
    state.ConcMax = 0.092;
    state.AdsMax = 2.3;
    for (int method = 1; method <= sorbix::MethodCount; ++method) {
        state.GammaFit[method] = 3.0 + method;
        state.KFit[method] = 10.0 * method;
    }
}

} // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsAsDesigned();
    void paintBoxFollowsTheWindowSize();
    void windowShowsTheDrawingOfTheState();
    void drawAtOnceAndClickPaintSynchronously();
    void lockedWindowLooksTheSameAndIsNotRepainted();
    void drawingFaultIsReportedOnceAfterThePaint();

    void usersCloseRequestIsAskedAndRefused();
    void realQuestionBoxAnswersCancelOnEscape();
    void lockedWindowRefusesWithoutAsking();
    void programsOwnCloseGoesThrough();
    void quittingIsNotBlocked();
    // Last: ending the program cannot be undone within the process.
    void closeWhileTheProgramEndsGoesThrough();

private:
    TForm2* form_ = nullptr;
    std::optional<sorbix::testing::CollectedErrorBoxes> errorBoxes_;
    QList<AskedBox> questions_;
};

void GraphWindowTest::initTestCase() {
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
}

void GraphWindowTest::init() {
    Calculation = {};
    questions_.clear();
    errorBoxes_.emplace();
    form_ = new TForm2;
    form_->AskConfirmation = [this](QMessageBox& box) {
        questions_ << Describe(box);
        return int(QMessageBox::Cancel);
    };
}

void GraphWindowTest::cleanup() {
    delete form_;
    form_ = nullptr;
    errorBoxes_.reset();
    Calculation = {};
}

void GraphWindowTest::windowIsAsDesigned() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Sorbix - график"));
    QCOMPARE(form_->pos(), QPoint(39, 273));
    QCOMPARE(form_->size(), QSize(492, 266));
    QCOMPARE(form_->Tag, 0);
    QCOMPARE(form_->font().pixelSize(), 11);
    QVERIFY(!form_->windowIcon().isNull());
    QVERIFY(form_->minimumSize() != form_->maximumSize()); // sizeable
    QCOMPARE(form_->PaintBox1->Color(), QColor(Qt::white));
    QVERIFY(!form_->PaintBox1->accessibleName().isEmpty());

    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QCOMPARE(form_->PaintBox1->geometry(), QRect(0, 0, 492, 266));
    QCOMPARE(form_->PaintBox1->font(), form_->font());
}

void GraphWindowTest::paintBoxFollowsTheWindowSize() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    form_->resize(600, 150);
    QCOMPARE(form_->PaintBox1->geometry(), QRect(0, 0, 600, 150));
}

void GraphWindowTest::windowShowsTheDrawingOfTheState() {
    SetPoints(Calculation);
    form_->Tag = 1;
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));

    const QImage shown = form_->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, sorbix::testing::RenderGraph(Calculation, 1, QSize(492, 266)));
    QVERIFY(errorBoxes_->Texts().isEmpty());
}

void GraphWindowTest::drawAtOnceAndClickPaintSynchronously() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QCoreApplication::processEvents();
    PaintCounter paints(form_->PaintBox1);

    form_->PaintBox1Paint();
    QCOMPARE(paints.count, 1);
    QTest::mouseClick(form_->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(paints.count, 2);
    // Not a click: another button, or a release away from the box.
    QTest::mouseClick(form_->PaintBox1, Qt::RightButton, {}, QPoint(100, 100));
    QTest::mousePress(form_->PaintBox1, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(form_->PaintBox1, Qt::LeftButton, {}, QPoint(600, 100));
    QCOMPARE(paints.count, 2);
}

// A run locks and unlocks the window; the picture does not depend on it, so neither change
// may cost a repaint.
void GraphWindowTest::lockedWindowLooksTheSameAndIsNotRepainted() {
    SetPoints(Calculation);
    form_->Tag = 1;
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QCoreApplication::processEvents();
    const QImage unlocked = form_->PaintBox1->grab().toImage();
    PaintCounter paints(form_->PaintBox1);

    form_->setEnabled(false);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);
    QCOMPARE(form_->PaintBox1->grab().toImage(), unlocked);
    const int grabPaints = paints.count;
    form_->setEnabled(true);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, grabPaints);
}

void GraphWindowTest::drawingFaultIsReportedOnceAfterThePaint() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QCoreApplication::processEvents();
    const QString division = sorbix::ErrorBoxText(sorbix::messages::DivisionByZero).c_str();
    const QString range = sorbix::ErrorBoxText(sorbix::messages::RangeCheck).c_str();

    Calculation.ConcMax = 0;
    form_->PaintBox1Paint();
    QVERIFY(errorBoxes_->Texts().isEmpty()); // never from inside the paint event
    QCoreApplication::processEvents();
    QCOMPARE(errorBoxes_->Texts(), QStringList{division});

    // The cause lasts: the repaints that follow stay quiet.
    form_->PaintBox1Paint();
    form_->PaintBox1Paint();
    QCoreApplication::processEvents();
    QCOMPARE(errorBoxes_->Texts(), QStringList{division});

    // A drawing that completes ends the cause; the same fault afterwards is new.
    Calculation = {};
    form_->PaintBox1Paint();
    Calculation.ConcMax = 0;
    form_->PaintBox1Paint();
    QCoreApplication::processEvents();
    QCOMPARE(errorBoxes_->Texts(), (QStringList{division, division}));

    // Another fault is reported at once.
    Calculation = {};
    Calculation.SetPointCount(1);
    Calculation.Conc[1] = -1.0;
    form_->PaintBox1Paint();
    QCoreApplication::processEvents();
    QCOMPARE(errorBoxes_->Texts(), (QStringList{division, division, range}));
}

void GraphWindowTest::usersCloseRequestIsAskedAndRefused() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));

    QVERIFY(!SendUsersCloseRequest(*form_));
    QVERIFY(form_->isVisible());
    QCOMPARE(questions_.size(), 1);
    const AskedBox& box = questions_.first();
    QCOMPARE(box.icon, QMessageBox::Question);
    QCOMPARE(box.title, QStringLiteral("Confirm"));
    QCOMPARE(box.text, QStringLiteral("This window will close ONLY with main frame"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    QCOMPARE(box.buttonCount, 1);

    // And every time again.
    QVERIFY(!SendUsersCloseRequest(*form_));
    QCOMPARE(questions_.size(), 2);
}

// During a run the window is locked: a close request is refused without the question, which
// would hold the search up inside its message pump.
void GraphWindowTest::lockedWindowRefusesWithoutAsking() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    form_->setEnabled(false);
    QVERIFY(!SendUsersCloseRequest(*form_));
    form_->setEnabled(true);
    QVERIFY(form_->isVisible());
    QVERIFY(questions_.isEmpty());
}

// The box as the program shows it, answered with Esc as a user could; should it stay open,
// it is ended with -1, which the test then sees as a wrong answer instead of waiting.
void GraphWindowTest::realQuestionBoxAnswersCancelOnEscape() {
    form_->AskConfirmation = [this](QMessageBox& box) {
        QTimer::singleShot(0, &box, [this, &box] {
            questions_ << Describe(box);
            QTest::keyClick(&box, Qt::Key_Escape);
            if (box.isVisible())
                box.done(-1);
        });
        return box.exec();
    };
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));

    QVERIFY(!SendUsersCloseRequest(*form_));
    QCOMPARE(questions_.size(), 1);
    QVERIFY(form_->isVisible());
}

void GraphWindowTest::programsOwnCloseGoesThrough() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QVERIFY(form_->close());
    QVERIFY(!form_->isVisible());
    QVERIFY(questions_.isEmpty());
}

// Qt's quit closes every window before the loop ends and gives up if one refuses; the graph
// window must not refuse. Should it, the loop is ended the hard way and the test fails.
void GraphWindowTest::quittingIsNotBlocked() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QTimer::singleShot(0, qApp, [this] {
        if (form_->isVisible())
            QCoreApplication::exit(1);
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!form_->isVisible());
    QVERIFY(questions_.isEmpty());
}

void GraphWindowTest::closeWhileTheProgramEndsGoesThrough() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    sorbix::EndProgram();
    QVERIFY(SendUsersCloseRequest(*form_));
    QVERIFY(questions_.isEmpty());
}

QTEST_MAIN(GraphWindowTest)
#include "gui_graph_window_test.moc"
