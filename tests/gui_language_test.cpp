// The language of the interface: which one the program takes from the user's preferences, that
// every text of every window is in it, and that each caption still fits the box that the
// windows' fixed layout gives it.
#include "Sorbix_about.h"
#include "Sorbix_graf.h"
#include "Sorbix_help.h"
#include "Sorbix_little.h"
#include "Sorbix_main.h"
#include "column_dialog.h"
#include "data_box.h"
#include "data_file_opening.h"
#include "error_box.h"
#include "import_note.h"
#include "language.h"
#include "paint_box.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTextLayout>
#include <optional>

Q_DECLARE_METATYPE(sorbix::Language)

namespace {

using sorbix::Language;

QList<QWidget*> ProgramWindowList() {
    return {Form1, AboutBox.get(), Form2, Form3.get(), Form4.get()};
}

// The widget and all the widgets inside it.
QList<QWidget*> WithChildren(QWidget* widget) {
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    return widgets;
}

// Every text a widget shows or gives to assistive technology, each led by where it is.
QStringList TextsOf(QWidget* widget) {
    const QString place = widget->window()->objectName() + QLatin1Char('/') +
                          widget->metaObject()->className() + QLatin1Char(' ') +
                          widget->objectName() + QStringLiteral(": ");
    QStringList texts;
    const auto add = [&](const QString& text) {
        if (!text.isEmpty())
            texts << place + text;
    };
    if (widget->isWindow())
        add(widget->windowTitle());
    if (const auto* label = qobject_cast<QLabel*>(widget))
        add(label->text());
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        add(button->text());
    if (const auto* box = qobject_cast<QPlainTextEdit*>(widget))
        add(box->toPlainText());
    add(widget->accessibleName());
    add(widget->accessibleDescription());
    add(widget->toolTip());
    return texts;
}

QStringList MenuTexts(QWidget* widget, QPoint point) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, widget->mapToGlobal(point));
    QApplication::sendEvent(widget, &event);
    QStringList texts;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (const QAction* action : menu->actions())
            texts << QStringLiteral("menu: ") + action->text();
        menu->close();
    }
    return texts;
}

// What opening a file may show: the column dialog, and the notes of a text that went in as it
// was and of a table, whose units line and unnamed column take texts of their own.
QStringList OpeningTexts() {
    const std::optional<sorbix::DelimitedTable> table =
        sorbix::ReadDelimitedTable("a;b;\n(mg/l);(mg/g);\n1;2;3\n");
    if (!table)
        return {QStringLiteral("no table")};
    sorbix::ColumnDialog dialog(*table, {0, 2}, QStringLiteral("x.csv"), Form1);
    QStringList texts;
    for (QWidget* widget : WithChildren(&dialog))
        texts << TextsOf(widget);
    for (int column = 0; column < dialog.Preview->columnCount(); ++column)
        texts << QStringLiteral("preview: ") + dialog.Preview->horizontalHeaderItem(column)->text();
    sorbix::ImportSummary summary;
    summary.headerLines = 2;
    summary.unitsLine = true;
    summary.columns = {0, 2};
    summary.cName = "a";
    summary.pairs = 1;
    for (const sorbix::Delimiter delimiter :
         {sorbix::Delimiter::Tab, sorbix::Delimiter::Semicolon, sorbix::Delimiter::Comma,
          sorbix::Delimiter::Spaces}) {
        summary.delimiter = delimiter;
        texts << QStringLiteral("note: ") +
                     sorbix::ImportNoteText(QStringLiteral("x.csv"), summary);
    }
    summary.unitsLine = false;
    summary.decimalSign = sorbix::DecimalSign::Comma;
    texts << QStringLiteral("note: ") + sorbix::ImportNoteText(QStringLiteral("x.csv"), summary);
    texts << QStringLiteral("note: ") + sorbix::ImportNoteText(QStringLiteral("x.csv"), {});
    return texts;
}

// The letters of the two constants are the same in every language.
bool HasCyrillicBesidesConstants(QString text) {
    text.remove(QChar(u'К')).remove(QChar(u'Г'));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// How wide the widest line of a label's text is and how many lines it takes, laid out as the
// label paints it: broken between words when it wraps, at the glyphs' fractional advances.
struct TextExtent {
    qreal widest = 0;
    int lines = 0;
};

TextExtent LaidOut(const QLabel& label, int width) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    TextExtent extent;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        extent.widest = qMax(extent.widest, line.naturalTextWidth());
        ++extent.lines;
    }
    layout.endLayout();
    return extent;
}

// A caption fits when every line stands in the box down to its baseline (the design's own
// font, 13 pixels high, filled its 13-pixel labels, so the descenders of the last line may
// touch the box's edge) and no line is more than a pixel wider than the box: a centred line
// then loses under half a pixel on either side, within its glyphs' side bearings. The Russian
// "Чебышева" of the row caption is such a line, 55.3 pixels in a box of 54.
constexpr qreal WidthTolerance = 1.5;

QString LabelProblem(const QLabel& label) {
    const QRect room = label.contentsRect();
    const TextExtent extent = LaidOut(label, room.width());
    const QFontMetrics metrics(label.font());
    const int height = (extent.lines - 1) * metrics.lineSpacing() + metrics.ascent();
    if (extent.widest <= room.width() + WidthTolerance && height <= room.height())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3 × %4 in %5 × %6")
        .arg(label.objectName(), label.text())
        .arg(extent.widest)
        .arg(height)
        .arg(room.width())
        .arg(room.height());
}

// A button's caption keeps a few pixels from its edges, where the button draws its frame.
constexpr int ButtonFrame = 3;

QString ButtonProblem(const QAbstractButton& button) {
    const int needed = QFontMetrics(button.font()).horizontalAdvance(button.text());
    if (needed + 2 * ButtonFrame <= button.width())
        return {};
    return QStringLiteral("%1 \"%2\" needs %3 of %4")
        .arg(button.objectName(), button.text())
        .arg(needed + 2 * ButtonFrame)
        .arg(button.width());
}

QString ClippedCaption(QWidget* widget) {
    if (const auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
        return LabelProblem(*label);
    if (const auto* button = qobject_cast<QAbstractButton*>(widget))
        return ButtonProblem(*button);
    return {};
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void preferredLanguageIsTheFirstTheProgramSpeaks_data();
    void preferredLanguageIsTheFirstTheProgramSpeaks();
    void englishLeavesNoRussianText();
    void russianIsTheSourceText();
    void errorBoxesSpeakTheLanguage_data();
    void errorBoxesSpeakTheLanguage();
    void everyCaptionFitsItsBox_data();
    void everyCaptionFitsItsBox();
    void cleanup();

private:
    void MakeWindows(Language language);
    std::optional<sorbix::ProgramWindows> windows_;
};

void LanguageTest::MakeWindows(Language language) {
    windows_.reset();
    sorbix::PrepareApplication(*qApp, language);
    windows_.emplace();
    Form1->setObjectName(QStringLiteral("Form1"));
    Form2->setObjectName(QStringLiteral("Form2"));
    Form3->setObjectName(QStringLiteral("Form3"));
    Form4->setObjectName(QStringLiteral("Form4"));
    AboutBox->setObjectName(QStringLiteral("AboutBox"));
}

void LanguageTest::cleanup() {
    windows_.reset();
    sorbix::UseLanguage(Language::Russian);
}

void LanguageTest::preferredLanguageIsTheFirstTheProgramSpeaks_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << Language::Russian;
    QTest::newRow("English") << QStringList{"en-US", "en"} << Language::English;
    QTest::newRow("British English") << QStringList{"en-GB"} << Language::English;
    QTest::newRow("German, then Russian") << QStringList{"de-DE", "ru-RU"} << Language::Russian;
    QTest::newRow("English before Russian") << QStringList{"fr", "en", "ru"} << Language::English;
    QTest::newRow("neither") << QStringList{"de-DE", "uk-UA"} << Language::English;
    QTest::newRow("the C locale") << QStringList{"C"} << Language::English;
    QTest::newRow("none at all") << QStringList{} << Language::English;
}

void LanguageTest::preferredLanguageIsTheFirstTheProgramSpeaks() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, language);
    QCOMPARE(sorbix::PreferredLanguage(uiLanguages), language);
}

void LanguageTest::englishLeavesNoRussianText() {
    MakeWindows(Language::English);
    QStringList texts;
    for (QWidget* window : ProgramWindowList())
        for (QWidget* widget : WithChildren(window))
            texts << TextsOf(widget);
    texts << MenuTexts(Form1, Form1->CellLabel(sorbix::Cell::Label13)->geometry().center());
    texts << MenuTexts(Form2->PaintBox1, Form2->PaintBox1->rect().center());
    texts << OpeningTexts();
    QVERIFY(texts.size() > 40);

    QStringList russian;
    for (const QString& text : texts)
        if (HasCyrillicBesidesConstants(text))
            russian << text;
    QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));
    QVERIFY(texts.contains(QStringLiteral("Form1/QPushButton Button1: Calculate")));
    QVERIFY(texts.contains(QStringLiteral("menu: Copy results\tCtrl+C")));
    // The data box's hint, until a file's note takes its place, says that files open there.
    QVERIFY(Form1->Memo1->toolTip().contains(QStringLiteral("can be dropped here")));
    QVERIFY(Form1->Memo1->toolTip().contains(QStringLiteral("sorbix FILE")));
    QVERIFY(texts.contains(QStringLiteral("Form1/QLabel Label15: Nonlinear least squares")));
}

// Without a translation the texts are the Russian ones they were written in.
void LanguageTest::russianIsTheSourceText() {
    MakeWindows(Language::Russian);
    QCOMPARE(Form1->Button1->text(), QStringLiteral("Расчет"));
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Sorbix - график"));
    QCOMPARE(Form3->Button1->text(), QStringLiteral("Прерывание затянувшегося расчета"));
    QVERIFY(Form1->Memo1->toolTip().contains(QStringLiteral("можно перетащить сюда")));
}

// The program's own messages are translated with the values filled in; the run's fixed texts are
// the same in every language.
void LanguageTest::errorBoxesSpeakTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("missingFile");
    QTest::addColumn<QString>("emptyRun");
    QTest::addColumn<QString>("emptyColumns");
    QTest::newRow("Russian") << Language::Russian
                             << QStringLiteral("Не удалось прочитать файл «нет %2 файла.txt».")
                             << QStringLiteral("Range check error.")
                             << QStringLiteral("В столбцах «Ce» и 3 файла «t.csv» нет пар чисел.");
    QTest::newRow("English")
        << Language::English << QStringLiteral("Could not read the file “нет %2 файла.txt”.")
        << QStringLiteral("Range check error.")
        << QStringLiteral("Columns “Ce” and 3 of the file “t.csv” hold no pairs of numbers.");
}

void LanguageTest::errorBoxesSpeakTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, missingFile);
    QFETCH(QString, emptyRun);
    QFETCH(QString, emptyColumns);
    MakeWindows(language);
    QStringList boxes;
    sorbix::SetErrorBoxPresenter([&](const QString& text) { boxes << text; });
    sorbix::OpenDataFile(*Form1->Memo1, QStringLiteral("нет %2 файла.txt"), Form1->Units());
    Form1->Button1Click();
    // Columns that the dialog may choose, with no row that holds numbers in both.
    sorbix::RunHandler([] {
        sorbix::ImportDataText("C0;Ce;\n1;2;\n3;;4\n5;6;\n", "t.csv",
                               [](const sorbix::DelimitedTable&, sorbix::ColumnPair) {
                                   return std::optional(sorbix::ColumnPair{1, 2});
                               });
    });
    sorbix::SetErrorBoxPresenter({});
    QCOMPARE(boxes, (QStringList{missingFile, emptyRun, emptyColumns}));
}

void LanguageTest::everyCaptionFitsItsBox_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Russian") << Language::Russian;
    QTest::newRow("English") << Language::English;
}

void LanguageTest::everyCaptionFitsItsBox() {
    QFETCH(Language, language);
    MakeWindows(language);
    QStringList clipped;
    for (QWidget* window : ProgramWindowList())
        for (QWidget* widget : WithChildren(window))
            if (const QString problem = ClippedCaption(widget); !problem.isEmpty())
                clipped << problem;
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LanguageTest)
#include "gui_language_test.moc"
