// A number too wide for its label: which digits it keeps, and that the whole number stays what
// the label holds, reads out and shows as its tooltip. In the program's own font.
#include "fonts.h"
#include "number_label.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

namespace {

// Every width in these tests is measured in this font, and the label under test is given it too,
// so a room computed with WidthOf matches what the label has to fill.
QFont ProgramFont() {
    return sorbix::SansSerifFont(11);
}
constexpr int CellWidth = 70, CellHeight = 13; // a cell of the result grid

qreal WidthOf(const QString& text) {
    return QFontMetricsF(ProgramFont()).horizontalAdvance(text);
}

// Pixels of the label in a strong red, as the warning colour draws them.
int WarningPixels(QWidget& label) {
    const QImage image = label.grab().toImage();
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The comparison adds one for each pixel that passes and zero for any other.
            pixels += colour.red() > 100 && colour.green() < 60 && colour.blue() < 60;
        }
    return pixels;
}

} // namespace

class NumberLabelTest : public QObject {
    Q_OBJECT

private slots:
    void numberKeepsWhatFitsFromTheLeft_data();
    void numberKeepsWhatFitsFromTheLeft();
    void gridCellShowsTheDigitsBeforeThePoint_data();
    void gridCellShowsTheDigitsBeforeThePoint();
    void labelKeepsTheWholeNumber_data();
    void labelKeepsTheWholeNumber();
};

// The room is given as the width of a text in the program's font, less a little where it must
// be just too narrow for that text.
void NumberLabelTest::numberKeepsWhatFitsFromTheLeft_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<qreal>("room");
    QTest::addColumn<QString>("shown");
    // Set in every row where characters before the point are dropped, or where there is no point
    // and anything is dropped; trimming digits after the point, or keeping the exponent, leaves it
    // false.
    QTest::addColumn<bool>("leadingDigitsCut");
    const QString number = QStringLiteral("552542685.9408");
    const auto row = [](const char* name, const QString& number, qreal room, const char* shown,
                        bool cut) {
        QTest::newRow(name) << number << room << QString::fromUtf8(shown) << cut;
    };
    row("fits exactly", number, WidthOf(number), "552542685.9408", false);
    // The ellipsis needs room of its own, so 0.1 too little drops two trailing digits here and not
    // just one.
    row("just too narrow", number, WidthOf(number) - 0.1, "552542685.94…", false);
    row("digits go from the last", "552542685.940812", WidthOf("552542685.9408…"),
        "552542685.9408…", false);
    row("one digit after the point is left", number, WidthOf("552542685.9…"), "552542685.9…",
        false);
    row("all digits after the point go", number, WidthOf("552542685.9…") - 0.1, "552542685.…",
        false);
    row("only the digits before the point", number, WidthOf("552542685.…"), "552542685.…", false);
    // Once even the point cannot stay with an ellipsis, the point goes and digits before it are
    // cut from the right, keeping the leftmost ones.
    row("not even those", number, WidthOf("552542685.…") - 0.1, "55254268…", true);
    row("a few leading digits", number, WidthOf("552…"), "552…", true);
    // A room of 1 still yields a lone ellipsis, which is wider than the room; the width check
    // below allows for exactly this case.
    row("no room at all", number, 1, "…", true);
    row("the sign stays", "-552542685.9408", WidthOf("-552542685.9…"), "-552542685.9…", false);
    row("the sign counts as a leading character", "-552542685.94", WidthOf("-55…"), "-55…", true);
    // The cut falls inside the mantissa, so "E+308" comes after the ellipsis unchanged.
    row("the exponent stays whole", "-1.797E+308", WidthOf("-1.7…E+308"), "-1.7…E+308", false);
    row("a point with no digits after it", "-1.797E+308", WidthOf("-1.…E+308"), "-1.…E+308", false);
    row("no point", "12345678", WidthOf("1234…"), "1234…", true);
    row("not a number", "n/a text", WidthOf("n/a…"), "n/a…", true);
    // An empty number in no room gives empty text, with no ellipsis and no flag.
    row("empty", "", 0, "", false);
}

void NumberLabelTest::numberKeepsWhatFitsFromTheLeft() {
    QFETCH(QString, number);
    QFETCH(qreal, room);
    QFETCH(QString, shown);
    QFETCH(bool, leadingDigitsCut);
    const sorbix::ShownNumber result =
        sorbix::NumberInRoom(number, QFontMetricsF(ProgramFont()), room);
    QCOMPARE(result.text, shown);
    QCOMPARE(result.leadingDigitsCut, leadingDigitsCut);
    // The result never exceeds the room, except the lone ellipsis that is returned when nothing
    // else fits.
    QVERIFY(WidthOf(result.text) <= room || result.text == QStringLiteral("…"));
}

// The widest numbers the grid's patterns give for values that a run can reach: the digits before
// the point all show in a cell, up to nine of them.
void NumberLabelTest::gridCellShowsTheDigitsBeforeThePoint_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("beforeThePoint");
    QTest::newRow("four decimals") << "552542685.9408"
                                   << "552542685";
    QTest::newRow("two decimals, negative") << "-12345678.90"
                                            << "-12345678";
    QTest::newRow("scientific, largest double") << "-1.797E+308"
                                                << "-1";
}

void NumberLabelTest::gridCellShowsTheDigitsBeforeThePoint() {
    QFETCH(QString, number);
    QFETCH(QString, beforeThePoint);
    const sorbix::ShownNumber shown =
        sorbix::NumberInRoom(number, QFontMetricsF(ProgramFont()), CellWidth);
    // The point must follow, so the whole integer part is shown and not just a prefix of it.
    QVERIFY2(shown.text.startsWith(beforeThePoint + QLatin1Char('.')), qPrintable(shown.text));
    QVERIFY(!shown.leadingDigitsCut);
    // The text after the ellipsis must be the number's own tail, as "E+308" is of "-1.797E+308";
    // with no ellipsis the section is empty and the check always holds.
    QVERIFY(number.endsWith(shown.text.section(QStringLiteral("…"), 1)));
}

void NumberLabelTest::labelKeepsTheWholeNumber_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<bool>("warning");
    QTest::newRow("fits") << "3.2440" << false << false;
    QTest::newRow("digits after the point cut") << "552542685.9408" << true << false;
    // Twenty-one digits before the point cannot fit in a grid cell, so leading digits are cut and
    // the warning colour appears.
    QTest::newRow("leading digits cut") << "324403240526710860000.00" << true << true;
}

void NumberLabelTest::labelKeepsTheWholeNumber() {
    QFETCH(QString, number);
    QFETCH(bool, cut);
    QFETCH(bool, warning);
    sorbix::NumberLabel label;
    label.setFont(ProgramFont());
    label.setAlignment(Qt::AlignCenter);
    label.resize(CellWidth, CellHeight);
    label.setText(number);
    label.show();
    // Grabbing pixels and showing a tooltip both need a real, exposed window.
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    // text() keeps the whole number, while Shown() is what is drawn.
    QCOMPARE(label.text(), number);
    QCOMPARE(label.Shown().text != number, cut);
    QCOMPARE(label.Shown().leadingDigitsCut, warning);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    // A screen reader gets the whole number even when the label draws it cut.
    QCOMPARE(accessible->text(QAccessible::Name), number);
    QCOMPARE(WarningPixels(label) > 0, warning);

    // This is a tooltip request at the label's centre, with the global position a tooltip is
    // placed by, as a resting pointer would send.
    QHelpEvent ask(QEvent::ToolTip, label.rect().center(),
                   label.mapToGlobal(label.rect().center()));
    QCoreApplication::sendEvent(&label, &ask);
    QCOMPARE(QToolTip::isVisible(), cut);
    if (cut)
        QCOMPARE(QToolTip::text(), number);
    // The tooltip is hidden so that the next row starts with none visible.
    QToolTip::hideText();
}

QTEST_MAIN(NumberLabelTest)
#include "gui_number_label_test.moc"
