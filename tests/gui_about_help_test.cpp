// The About box, the help window and the program's pictures.
#include "Sorbix_about.h"
#include "Sorbix_help.h"
#include "Sorbix_main.h"
#include "language.h"
#include "pictures.h"
#include "startup.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>

Q_DECLARE_METATYPE(sorbix::Language)

namespace {

QString HelpLine(const TForm4& help, int lineNumber) {
    return help.Memo1->document()->findBlockByNumber(lineNumber - 1).text();
}

// Runs the About box as the main window does, with exec(), and acts on it once its modal wait
// has begun. Should the action leave the box open, the box is ended with the result -1 so that
// the test fails instead of waiting for a user.
int ExecAboutBox(TAboutBox& box, const std::function<void()>& action) {
    // A zero-delay timer fires only once an event loop runs. exec() starts the dialog's own loop,
    // so the action runs inside the modal wait, with the box already shown. The action is copied
    // into the lambda. The box is captured by reference, which holds because exec() does not
    // return before the box is ended.
    QTimer::singleShot(0, &box, [&box, action] {
        action();
        if (box.isVisible())
            box.done(-1);
    });
    // Returns the code passed to done(): -1 when the timer had to end the box, otherwise whatever
    // the box's own handling chose.
    return box.exec();
}

// Collects the distinct colours of a picture. Converting to ARGB32 keeps alpha in each QRgb, so
// transparent pixels count as a colour of their own.
QSet<QRgb> ColoursOf(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

} // namespace

// Qt Test runs each private slot as a test case. A slot named X_data supplies the rows that X
// reads with QFETCH.
class AboutHelpTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void helpTextHasThirtyLines();
    void helpLineIsAsWritten_data();
    void helpLineIsAsWritten();
    void freelyWordedHelpLinesKeepTheirIndent_data();
    void freelyWordedHelpLinesKeepTheirIndent();
    void helpTextCanBeSelectedButNotChanged();
    void helpShownAgainKeepsItsScrollPosition();

    void aboutBoxClosesWithCancel_data();
    void aboutBoxClosesWithCancel();
    void escapeDoesNotCloseAboutBox();
    void okIsTheAboutBoxsOnlyFocusableControl();
    void aboutBoxHasAFixedDialogFrame();
    void aboutTextFitsItsLabel_data();
    void aboutTextFitsItsLabel();

    void pictureHasItsSize_data();
    void pictureHasItsSize();
    void formulaPictureShowsTheCurveColours();
    void formulaPictureSpeaksTheLanguage();
    void largeFormulaPictureIsDrawnAnew_data();
    void largeFormulaPictureIsDrawnAnew();
    void mainWindowShowsTheFormulaPictureOfItsLanguage_data();
    void mainWindowShowsTheFormulaPictureOfItsLanguage();
    void windowsCarryTheirPictures();
};

// The windows take the program's icon from the application, as in the program.
void AboutHelpTest::initTestCase() {
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
}

void AboutHelpTest::helpTextHasThirtyLines() {
    TForm4 help;
    // Each line of the help text is one block of the document, so the count of blocks is the count
    // of lines.
    QCOMPARE(help.Memo1->document()->blockCount(), 30);
}

void AboutHelpTest::helpLineIsAsWritten_data() {
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QString>("text");
    const auto row = [](int lineNumber, const char* text) {
        QTest::addRow("line %d", lineNumber) << lineNumber << QString::fromUtf8(text);
    };
    row(3, "   Создана в связи с тем, что расчет методом наименьших квадратов");
    row(4, "параметров линеаризированных кривых есть далеко не лучшая идея,");
    row(5, "с которой мирились в былые времена, когда не было компьютеров,");
    row(6, "лишь в силу ее простоты.");
    row(7, "");
    row(8, "Расчет ведется тремя методами:");
    row(9, " - методом наименьших квадратом на основании линеаризованной");
    row(11, " - градиентным методом - критерий согласия - критерий Чебышева");
    row(12, " - градиентным методом - критерий согласия - сумма квадратов");
    row(13, "   отклонений расчетных параметров от экспериментальных.");
    row(14, "");
    row(15, "   В результате расчетов каждым методом утилита выдает величины");
    row(16, "констант изотермы, а также ошибки расчета (величину критерия");
    row(17, "Чебышева и сумму квадратов отклонений), рассчитанные для каждого");
    row(18, "метода расчета.");
    row(19, "");
    row(20, "   Для проведения расчетов необходимо в окошко (по сути это ");
    row(21, "окошко простенького текстового редактора) ввести попарно");
    row(22, "через пробел экспериментальные значения равновесных ");
    row(23, "концентраций и соответствующих им значений удельной ");
    row(24, "адсорбции, например:");
    row(25, "0,023 1,3");
    row(26, "0,051 1,8");
    row(27, "0,092 2,3");
    row(28, ". . . . . . . .  и т.д.");
    row(29, "");
    row(30, "После чего нажимается кнопка \"Расчет\" и все.");
}

void AboutHelpTest::helpLineIsAsWritten() {
    QFETCH(int, lineNumber);
    QFETCH(QString, text);
    TForm4 help;
    QCOMPARE(HelpLine(help, lineNumber), text);
}

void AboutHelpTest::freelyWordedHelpLinesKeepTheirIndent_data() {
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<int>("indent");
    QTest::newRow("line 1 opens a paragraph") << 1 << 3;
    QTest::newRow("line 2 goes on with it") << 2 << 0;
    QTest::newRow("line 10 goes on with an item") << 10 << 3;
}

void AboutHelpTest::freelyWordedHelpLinesKeepTheirIndent() {
    QFETCH(int, lineNumber);
    QFETCH(int, indent);
    TForm4 help;
    const QString line = HelpLine(help, lineNumber);
    // The size check makes at(indent) valid. The last check then requires exactly `indent` spaces:
    // with indent 3, a line of four leading spaces fails, and so does one of two. With indent 0,
    // left(0) is empty and the first character must not be a blank.
    QVERIFY(line.size() > indent);
    QCOMPARE(line.left(indent), QString(indent, QLatin1Char(' ')));
    QVERIFY(!line.at(indent).isSpace());
}

void AboutHelpTest::helpTextCanBeSelectedButNotChanged() {
    TForm4 help;
    const QString before = help.Memo1->toPlainText();
    QVERIFY(help.Memo1->isReadOnly());

    // Typing, Return, Delete and Backspace must all leave the text as it was.
    QTest::keyClicks(help.Memo1, QStringLiteral("abc"));
    QTest::keyClick(help.Memo1, Qt::Key_Return);
    QTest::keyClick(help.Memo1, Qt::Key_Delete);
    QTest::keyClick(help.Memo1, Qt::Key_Backspace);
    QCOMPARE(help.Memo1->toPlainText(), before);

    // Shift+End must still select, so the text stays selectable. Ctrl+X on that selection must not
    // remove it.
    QTest::keyClick(help.Memo1, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(help.Memo1->textCursor().hasSelection());
    QTest::keyClick(help.Memo1, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(help.Memo1->toPlainText(), before);
}

void AboutHelpTest::helpShownAgainKeepsItsScrollPosition() {
    TForm4 help;
    help.ShowInFront();
    // Waits until the window is exposed, so the scroll bar has the range of a laid-out viewport.
    // The range must reach at least 5, so that setValue(5) is not clamped.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QScrollBar* scrollBar = help.Memo1->verticalScrollBar();
    QVERIFY(scrollBar->maximum() >= 5);
    scrollBar->setValue(5);

    // Showing a window that is already visible must not move the text.
    help.ShowInFront();
    QVERIFY(help.isVisible());
    QCOMPARE(scrollBar->value(), 5);

    // Closing only hides the window; showing it again brings back the same text at the same
    // place.
    QPointer<TForm4> stillThere(&help);
    QVERIFY(help.close());
    QVERIFY(!help.isVisible());
    QVERIFY(stillThere);
    help.ShowInFront();
    QVERIFY(help.isVisible());
    QCOMPARE(scrollBar->value(), 5);
}

// Registered as a metatype so that it can be a column of the test data.
enum class CloseWay { OkClick, ReturnKey, EnterKey, CloseBox };
Q_DECLARE_METATYPE(CloseWay)

void AboutHelpTest::aboutBoxClosesWithCancel_data() {
    QTest::addColumn<CloseWay>("way");
    QTest::addColumn<int>("okClicks");
    // Every way is expected to end with Rejected, so OK closes the box by rejecting. The close box
    // must not count as a click on OK, hence 0.
    QTest::newRow("OK clicked") << CloseWay::OkClick << 1;
    QTest::newRow("Return on OK") << CloseWay::ReturnKey << 1;
    QTest::newRow("Enter on OK") << CloseWay::EnterKey << 1;
    QTest::newRow("close box") << CloseWay::CloseBox << 0;
}

void AboutHelpTest::aboutBoxClosesWithCancel() {
    QFETCH(CloseWay, way);
    QFETCH(int, okClicks);
    TAboutBox box;
    QSignalSpy clicks(box.Button1, &QPushButton::clicked);
    QWidget* modalWhileOpen = nullptr;
    QWidget* focusWhileOpen = nullptr;

    const int result = ExecAboutBox(box, [&] {
        // Recorded inside the modal wait, before the box is closed, so the checks below can see
        // what was active and focused while the box stood open.
        modalWhileOpen = QApplication::activeModalWidget();
        focusWhileOpen = box.focusWidget();
        switch (way) {
        case CloseWay::OkClick:
            QTest::mouseClick(box.Button1, Qt::LeftButton);
            break;
        case CloseWay::ReturnKey:
            // Return and Enter go to whatever has focus, which the check below requires to be the
            // OK button.
            QTest::keyClick(focusWhileOpen, Qt::Key_Return);
            break;
        case CloseWay::EnterKey:
            QTest::keyClick(focusWhileOpen, Qt::Key_Enter);
            break;
        case CloseWay::CloseBox:
            box.close();
            break;
        }
    });

    QCOMPARE(modalWhileOpen, &box);
    QCOMPARE(focusWhileOpen, box.Button1);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(clicks.count(), okClicks);
    QVERIFY(!box.isVisible());
}

void AboutHelpTest::escapeDoesNotCloseAboutBox() {
    TAboutBox box;
    bool openAfterEscape = false;
    const int result = ExecAboutBox(box, [&] {
        // Escape goes both to the focused control and to the box itself. A QDialog ordinarily
        // rejects on Escape, so the box must still be open afterwards. A result of -1 means
        // ExecAboutBox had to end it.
        QTest::keyClick(box.focusWidget(), Qt::Key_Escape);
        QTest::keyClick(&box, Qt::Key_Escape);
        openAfterEscape = box.isVisible();
    });
    QVERIFY(openAfterEscape);
    QCOMPARE(result, -1);
}

void AboutHelpTest::okIsTheAboutBoxsOnlyFocusableControl() {
    TAboutBox box;
    QList<QWidget*> focusable;
    // findChildren searches recursively. Any child whose focus policy is not NoFocus counts as a
    // focusable control.
    for (QWidget* child : box.findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus)
            focusable.append(child);
    QCOMPARE(focusable, QList<QWidget*>{box.Button1});
    // As the default button, OK is the one Return and Enter press.
    QVERIFY(box.Button1->isDefault());
}

void AboutHelpTest::aboutBoxHasAFixedDialogFrame() {
    TAboutBox box;
    // Equal minimum and maximum sizes fix the box at 283 × 154.
    QCOMPARE(box.minimumSize(), QSize(283, 154));
    QCOMPARE(box.maximumSize(), QSize(283, 154));
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// The labels have fixed sizes; with the stand-in fonts their words must still fit.
void AboutHelpTest::aboutTextFitsItsLabel_data() {
    // The label column holds object names, found with findChild.
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("lines");
    QTest::newRow("product name") << "ProductName" << 2;
    QTest::newRow("version") << "Version" << 1;
    QTest::newRow("maker") << "Label1" << 2;
    QTest::newRow("terms of use") << "Label3" << 2;
}

void AboutHelpTest::aboutTextFitsItsLabel() {
    QFETCH(QString, label);
    QFETCH(int, lines);
    TAboutBox box;
    const QLabel* shown = box.findChild<QLabel*>(label);
    QVERIFY(shown);
    const QFontMetrics metrics(shown->font());
    // The rectangle has the label's width and a height of 1000, so only the width makes the words
    // wrap. Dividing the needed height by the line spacing gives the number of lines: for example,
    // a height of twice the spacing gives 2. The last check allows the needed height to exceed the
    // label's height by at most the font's leading.
    const QRect needed = metrics.boundingRect(QRect(0, 0, shown->width(), 1000),
                                              Qt::AlignHCenter | Qt::TextWordWrap, shown->text());
    QVERIFY(needed.width() <= shown->width());
    QCOMPARE(needed.height() / metrics.lineSpacing(), lines);
    QVERIFY(needed.height() <= shown->height() + metrics.leading());
}

void AboutHelpTest::pictureHasItsSize_data() {
    using sorbix::Language;
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pixelsPerPoint");
    QTest::newRow("program icon") << sorbix::ProgramIcon().pixmap(32, 32) << QSize(32, 32) << 1;
    // Four rows: each language at ratios 1 and 2. "%d00 %%" names them "at 100 %" and "at 200 %".
    for (const Language language : {Language::Russian, Language::English})
        for (const int ratio : {1, 2})
            QTest::addRow("formula and legend, %s, at %d00 %%",
                          language == Language::Russian ? "Russian" : "English", ratio)
                << sorbix::FormulaPicture(language, ratio) << QSize(241, 33) << ratio;
    QTest::newRow("About emblem") << sorbix::AboutEmblem() << QSize(65, 65) << 1;
}

void AboutHelpTest::pictureHasItsSize() {
    QFETCH(QPixmap, picture);
    QFETCH(QSize, size);
    QFETCH(int, pixelsPerPoint);
    QVERIFY(!picture.isNull());
    // The device-independent size is the pixel size divided by the pixel ratio. At ratio 2 a
    // picture of 241 × 33 holds 482 × 66 pixels.
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(picture.size(), size * pixelsPerPoint);
    // Bitmaps of sixteen colours, plus the transparency around the icon.
    QVERIFY(ColoursOf(picture).size() <= 17);
}

void AboutHelpTest::formulaPictureShowsTheCurveColours() {
    for (const sorbix::Language language : {sorbix::Language::Russian, sorbix::Language::English})
        for (const int ratio : {1, 2}) {
            const QPixmap formula = sorbix::FormulaPicture(language, ratio);
            // Drawn on the classic grey, shown on the window's own button face.
            QCOMPARE(formula.toImage().pixelColor(0, 0),
                     QGuiApplication::palette().color(QPalette::Window));
            const QSet<QRgb> colours = ColoursOf(formula);
            // Pure black, blue and green must each appear exactly, so they cannot be blended or
            // dithered away.
            for (const QRgb curve : {qRgb(0, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)})
                QVERIFY2(colours.contains(curve), qPrintable(QColor(curve).name()));
        }
    QVERIFY(ColoursOf(sorbix::ProgramIcon().pixmap(32, 32)).contains(qRgb(0, 0, 255)));
}

// The formula is the same in both languages, the legend's words are not.
void AboutHelpTest::formulaPictureSpeaksTheLanguage() {
    using sorbix::Language;
    for (const int ratio : {1, 2}) {
        const QImage russian = sorbix::FormulaPicture(Language::Russian, ratio).toImage();
        const QImage english = sorbix::FormulaPicture(Language::English, ratio).toImage();
        // At ratio 2 the formula strip covers x 0 to 159. The legend covers x 280 to 479 of the
        // 482 pixels. Both regions take the full height.
        const QRect formula(0, 0, 80 * ratio, russian.height());
        const QRect legend(140 * ratio, 0, 100 * ratio, russian.height());
        QCOMPARE(english.copy(formula), russian.copy(formula));
        QVERIFY(english.copy(legend) != russian.copy(legend));
    }
}

// Twice the size is drawn anew, with letters of twice the size, not the small picture's pixels
// doubled: doubled, every block of 2 × 2 pixels would be of one colour.
void AboutHelpTest::largeFormulaPictureIsDrawnAnew_data() {
    QTest::addColumn<sorbix::Language>("language");
    QTest::newRow("Russian") << sorbix::Language::Russian;
    QTest::newRow("English") << sorbix::Language::English;
}

void AboutHelpTest::largeFormulaPictureIsDrawnAnew() {
    QFETCH(sorbix::Language, language);
    const QImage small = sorbix::FormulaPicture(language, 1).toImage();
    const QImage large = sorbix::FormulaPicture(language, 2).toImage();
    // FastTransformation repeats each small pixel into a 2 × 2 block, giving the picture a plain
    // doubling would give. Both images are converted to one format, so only their pixels are
    // compared.
    const QImage doubled =
        small.scaled(large.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(doubled.size(), large.size());
    QVERIFY(doubled.convertToFormat(QImage::Format_RGB32) !=
            large.convertToFormat(QImage::Format_RGB32));
    int splitBlocks = 0;
    // Counts the 2 × 2 blocks whose top-left pixel differs from its right or diagonal neighbour. A
    // doubled picture has none, so more than 50 shows detail drawn at the larger size. Since 66
    // rows is even, every row falls into a block.
    for (int y = 0; y + 1 < large.height(); y += 2)
        for (int x = 0; x + 1 < large.width(); x += 2)
            if (large.pixel(x, y) != large.pixel(x + 1, y + 1) ||
                large.pixel(x, y) != large.pixel(x + 1, y))
                ++splitBlocks;
    QVERIFY2(splitBlocks > 50, qPrintable(QString::number(splitBlocks)));
}

// The main window shows the picture of its language, for the screen it stands on.
void AboutHelpTest::mainWindowShowsTheFormulaPictureOfItsLanguage_data() {
    // The same two languages as rows.
    largeFormulaPictureIsDrawnAnew_data();
}

void AboutHelpTest::mainWindowShowsTheFormulaPictureOfItsLanguage() {
    QFETCH(sorbix::Language, language);
    // The language is reset to Russian before the check. The window must therefore have taken its
    // picture while it was constructed, and later tests run in the language initTestCase set.
    sorbix::UseLanguage(language);
    TForm1 window;
    sorbix::UseLanguage(sorbix::Language::Russian);
    // The expected picture is drawn for the window's own pixel ratio.
    const QPixmap expected = sorbix::FormulaPicture(language, window.devicePixelRatioF());
    QCOMPARE(window.Image1->pixmap().toImage(), expected.toImage());
    QCOMPARE(window.Image1->pixmap().deviceIndependentSize(), QSizeF(241, 33));
}

void AboutHelpTest::windowsCarryTheirPictures() {
    TAboutBox box;
    // The About box shows the 65 × 65 emblem. The help window's icon must offer a 32 × 32 size.
    QCOMPARE(box.ProgramIcon->pixmap().size(), QSize(65, 65));
    TForm4 help;
    QVERIFY(help.windowIcon().availableSizes().contains(QSize(32, 32)));
}

// QTEST_MAIN creates the application and runs every test slot. Including the moc file is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(AboutHelpTest)
#include "gui_about_help_test.moc"
