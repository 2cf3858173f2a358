// A double click on a number in a label selects all of it: sign, digits, point and exponent.
#include "number_selecting_label.h"

#include <QFontMetrics>
#include <QTest>

class NumberSelectingLabelTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheWholeNumber_data();
    void findsTheWholeNumber();
    void doubleClickSelectsTheWholeNumber_data();
    void doubleClickSelectsTheWholeNumber();
};

void NumberSelectingLabelTest::findsTheWholeNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("number");
    QTest::newRow("after the point") << "-0.108532" << 5 << "-0.108532";
    QTest::newRow("at the sign") << "-0.108532" << 0 << "-0.108532";
    QTest::newRow("in the exponent") << "1.5e-07" << 5 << "1.5e-07";
    QTest::newRow("a value") << "3.244 ± 0.068" << 2 << "3.244";
    QTest::newRow("its error") << "3.244 ± 0.068" << 9 << "0.068";
    // Position 6 is the "±", which belongs to neither number.
    QTest::newRow("between them") << "3.244 ± 0.068" << 6 << "";
    QTest::newRow("a word") << "не определено" << 3 << "";
    // Position 6 is the point of 24.0; the letter and "=" are not taken.
    QTest::newRow("a letter's equation") << "K = 24.0 ± 1.7" << 6 << "24.0";
}

void NumberSelectingLabelTest::findsTheWholeNumber() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, number);
    const auto [start, length] = sorbix::NumberAround(text, position);
    QCOMPARE(text.mid(start, length), number);
}

void NumberSelectingLabelTest::doubleClickSelectsTheWholeNumber_data() {
    // The same rows are reused, so the click and the search are checked on the same cases.
    findsTheWholeNumber_data();
}

// The pointer over the character at `position`, as a user double-clicks it.
void NumberSelectingLabelTest::doubleClickSelectsTheWholeNumber() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, number);
    // A row with no number has nothing to select by double click.
    if (number.isEmpty())
        return;
    sorbix::NumberSelectingLabel label(text);
    label.setMargin(0);
    label.setIndent(0);
    // With no margin or indent and left alignment, the text starts at x = 0, so font advances give
    // the character's place.
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    const QFontMetrics metrics(label.font());
    // For the character at position, x is its middle: the advance of the text before it plus half
    // its own width.
    const int x = metrics.horizontalAdvance(text.left(position)) +
                  metrics.horizontalAdvance(text.at(position)) / 2;
    QTest::mouseDClick(&label, Qt::LeftButton, {}, QPoint(x, label.height() / 2));
    QCOMPARE(label.selectedText(), number);
}

QTEST_MAIN(NumberSelectingLabelTest)
#include "gui_number_selecting_label_test.moc"
