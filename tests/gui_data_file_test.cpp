// Opening a data file: from the command line, by dropping it on the main window or on the data
// box; and a dropped piece of text, which is no file.
#include "Sorbix_main.h"
#include "column_dialog.h"
#include "data_box.h"
#include "data_file.h"
#include "data_file_opening.h"
#include "error_box.h"
#include "gui_program_fixture.h"
#include "import_note.h"
#include "startup.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <optional>
#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

namespace {

enum class Way { CommandLine, DropOnMainWindow, DropOnDataBox };

const struct {
    Way way;
    const char* name;
} Ways[] = {{Way::CommandLine, "command line"},
            {Way::DropOnMainWindow, "dropped on the main window"},
            {Way::DropOnDataBox, "dropped on the data box"}};

using Actions = QList<Qt::DropAction>;

// A drag as Qt delivers it: it enters, moves (taken with the entry's action when the entry was
// accepted) and is dropped, each step only if the one before was accepted. Gives the action
// each step was accepted with, as far as they were accepted. Shift makes the drag propose a
// move.
Actions DragAndDrop(QWidget* target, const QMimeData& data,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPoint position = target->rect().center();
    const Qt::DropActions possible = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(position, possible, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return {};
    QDragMoveEvent move(position, possible, &data, Qt::LeftButton, modifiers);
    move.setDropAction(enter.dropAction());
    move.accept();
    QApplication::sendEvent(target, &move);
    if (!move.isAccepted())
        return {enter.dropAction()};
    QDropEvent drop(QPointF(position), possible, &data, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &drop);
    if (!drop.isAccepted())
        return {enter.dropAction(), move.dropAction()};
    return {enter.dropAction(), move.dropAction(), drop.dropAction()};
}

QWidget* DropTarget(Way way) {
    return way == Way::DropOnMainWindow ? static_cast<QWidget*>(Form1) : Form1->Memo1->viewport();
}

// The second argument would show an error box if it were opened too.
void Open(Way way, const QString& path) {
    if (way == Way::CommandLine) {
        sorbix::OpenCommandLineDataFile(*Form1->Memo1, {"sorbix", path, "no such file.txt"},
                                        Form1->Units());
        return;
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A file is only ever copied, even when the user asks for a move: the file manager would
    // delete a file that was moved.
    const Actions copied{Qt::CopyAction, Qt::CopyAction, Qt::CopyAction};
    QCOMPARE(DragAndDrop(DropTarget(way), data, Qt::ShiftModifier), copied);
    QCoreApplication::processEvents(); // the file opens once the drop has returned
}

QByteArray Utf16(const QString& text, QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

QStringList BoxLines() {
    QStringList lines;
    for (int index = 0; index < Form1->DataLines().Count(); ++index)
        lines << QString::fromStdString(Form1->DataLines().Get(index));
    return lines;
}

} // namespace

class DataFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileFillsTheBoxAsAPasteWould_data();
    void fileFillsTheBoxAsAPasteWould();
    void refusedFileLeavesTheBoxAsItWas_data();
    void refusedFileLeavesTheBoxAsItWas();
    void droppedFileOpensAfterTheDropHasReturned_data();
    void droppedFileOpensAfterTheDropHasReturned();
    void columnDialogAsksForThreeColumns_data();
    void columnDialogAsksForThreeColumns();
    void columnDialogSaysWhatItsControlsAre();
    void commandLineWithoutFileOpensNothing();
    void droppedTextIsInsertedAsText();
    void droppedTextOnTheMainWindowIsRefused();
    void lockedWindowTakesNoDrop_data();
    void lockedWindowTakesNoDrop();

private:
    QString Write(const QString& name, const QByteArray& bytes);

    sorbix::testing::ProgramUnderTest program_;
    QTemporaryDir folder_; // for the whole test, since the data functions write into it
};

void DataFileTest::initTestCase() {
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
    QVERIFY(folder_.isValid());
}

void DataFileTest::init() {
    program_.Start();
}

void DataFileTest::cleanup() {
    program_.Stop();
}

QString DataFileTest::Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A data text goes in as it is and says so in the note; a table goes in as its pairs, and its
// note, which also stands below the window for a while, says how it was read. The tables show
// that the header's names were decoded.
void DataFileTest::fileFillsTheBoxAsAPasteWould_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("noteSays"); // empty: the note of a text that went in unchanged
    const QString header = QStringLiteral("Ряд\t😀\n1\t0,2\n");
    const QString headerNames = QStringLiteral("C - столбец 1 «Ряд», G - столбец 2 «😀».");
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
        QString noteSays;
    } files[] = {
        {"UTF-8", "1,5\t0,2\n2 0.3", {"1,5\t0,2", "2 0.3"}, {}},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "1 0,2\n",
         {"1 0,2"},
         {}},
        {"UTF-16 LE", Utf16(header, QStringConverter::Utf16LE), {"1 0,2"}, headerNames},
        {"UTF-16 BE", Utf16(header, QStringConverter::Utf16BE), {"1 0,2"}, headerNames},
        {"Windows-1251",
         "\xD0\xFF\xE4\t\xC0\n1\t0,2\n",
         {"1 0,2"},
         QStringLiteral("C - столбец 1 «Ряд», G - столбец 2 «А».")},
        {"CR LF, CR and LF", "1 2\r\n3 4\r5 6\n\n7 8", {"1 2", "3 4", "5 6", "", "7 8"}, {}},
        {"semicolon CSV",
         "\xD0\xA1;G\r\n0,01;0,52\r\n0,02;1,12\r\n",
         {"0,01 0,52", "0,02 1,12"},
         QStringLiteral("Разделитель: точка с запятой; десятичный знак: запятая.")},
        {"columns swapped by their names, a row without its pair",
         "q (mg/g);Ce (mg/L)\r\n0,52;0,01\r\n1,12;0,02\r\n1,55;н/д\r\n",
         {"0,01 0,52", "0,02 1,12"},
         QStringLiteral("C - столбец 2 «Ce (mg/L)», G - столбец 1 «q (mg/g)».\n"
                        "По названиям столбцов C и G взяты в обратном порядке.\n"
                        "Взято пар: 2; пропущено строк без пары чисел: 1.")},
    };
    for (const auto& way : Ways)
        for (const auto& file : files)
            QTest::addRow("%s, %s", file.name, way.name)
                << way.way << file.bytes << file.lines << file.noteSays;
}

void DataFileTest::fileFillsTheBoxAsAPasteWould() {
    QFETCH(Way, way);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(QString, noteSays);
    QVERIFY(!Form1->Button1->isEnabled());
    Open(way, Write(QStringLiteral("данные.txt"), bytes));
    QCOMPARE(program_.ErrorBoxes(), QStringList());
    QCOMPARE(BoxLines(), lines);
    QVERIFY(Form1->Button1->isEnabled());

    const QString note = Form1->Memo1->toolTip();
    QCOMPARE(Form1->Memo1->statusTip(), note);
    const auto* popup = qobject_cast<QLabel*>(sorbix::ShownImportNote(*Form1->Memo1));
    if (noteSays.isEmpty()) {
        QCOMPARE(note, QStringLiteral("Файл «данные.txt» вставлен без изменений."));
        QVERIFY(!popup);
        return;
    }
    QVERIFY2(note.startsWith(QStringLiteral("Файл «данные.txt» прочитан как таблица.")),
             qPrintable(note));
    QVERIFY2(note.contains(noteSays), qPrintable(note));
    QVERIFY(popup && popup->isVisible());
    QCOMPARE(popup->text(), note);
}

void DataFileTest::refusedFileLeavesTheBoxAsItWas_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    const QString missing = folder_.filePath(QStringLiteral("нет.txt"));
    const QString binary = Write(QStringLiteral("binary.dat"), QByteArray("1 2\0\x01", 5));
    const QString large =
        Write(QStringLiteral("large.txt"), QByteArray(sorbix::DataFileSizeLimit + 1, '1'));
    const QString words = Write(QStringLiteral("words.csv"), "C;G\nнет;данных\n");
    const auto shown = [](const QString& path) { return QDir::toNativeSeparators(path); };
#ifdef Q_OS_LINUX
    const QString fifo = folder_.filePath(QStringLiteral("data.fifo"));
    if (!QFile::exists(fifo) && mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        qFatal("cannot make %s", qPrintable(fifo));
#endif
    for (const auto& way : Ways) {
        QTest::addRow("missing, %s", way.name)
            << way.way << missing
            << QStringLiteral("Не удалось прочитать файл «%1».").arg(shown(missing));
        QTest::addRow("folder, %s", way.name)
            << way.way << folder_.path()
            << QStringLiteral("Не удалось прочитать файл «%1».").arg(shown(folder_.path()));
        QTest::addRow("binary, %s", way.name)
            << way.way << binary
            << QStringLiteral("Файл «%1» не похож на текст.").arg(shown(binary));
        QTest::addRow("too large, %s", way.name)
            << way.way << large << QStringLiteral("Файл «%1» больше 1 МБ.").arg(shown(large));
        QTest::addRow("no pairs of numbers, %s", way.name)
            << way.way << words
            << QStringLiteral("В файле «%1» не найдено пар чисел.").arg(shown(words));
#ifdef Q_OS_LINUX
        // Read, the FIFO would block the program for ever and the device never end.
        QTest::addRow("FIFO, %s", way.name)
            << way.way << fifo << QStringLiteral("Не удалось прочитать файл «%1».").arg(fifo);
        QTest::addRow("device, %s", way.name)
            << way.way << QStringLiteral("/dev/zero")
            << QStringLiteral("Не удалось прочитать файл «/dev/zero».");
#endif
    }
}

void DataFileTest::refusedFileLeavesTheBoxAsItWas() {
    QFETCH(Way, way);
    QFETCH(QString, path);
    QFETCH(QString, message);
    Form1->Memo1->setPlainText(QStringLiteral("1 0.2\n2 0.3"));
    Open(way, path);
    QCOMPARE(program_.ErrorBoxes(), QStringList{message});
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("1 0.2\n2 0.3"));
}

// Whatever the file brings, an error box or the column question, waits until the drop event
// has returned: shown inside it, it would hold the drag source until it is closed.
void DataFileTest::droppedFileOpensAfterTheDropHasReturned_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("readable");
    for (const auto& way : Ways) {
        if (way.way == Way::CommandLine)
            continue;
        QTest::addRow("readable, %s", way.name) << way.way << true;
        QTest::addRow("missing, %s", way.name) << way.way << false;
    }
}

void DataFileTest::droppedFileOpensAfterTheDropHasReturned() {
    QFETCH(Way, way);
    QFETCH(bool, readable);
    const QString path = readable ? Write(QStringLiteral("data.txt"), "1 0,2\n2 0,3")
                                  : folder_.filePath(QStringLiteral("missing.txt"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QCOMPARE(DragAndDrop(DropTarget(way), data).size(), 3);
    QCOMPARE(program_.ErrorBoxes(), QStringList());
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());

    QCoreApplication::processEvents();
    QCOMPARE(program_.ErrorBoxes().size(), readable ? 0 : 1);
    QCOMPARE(Form1->Memo1->toPlainText(), readable ? QStringLiteral("1 0,2\n2 0,3") : QString());
}

// The dialog's question, its preview (headers, then the first row) and its two choices (the
// choices offered, then the one set) as the user sees them.
QStringList DialogContents(const sorbix::ColumnDialog& dialog) {
    QStringList contents{dialog.Question->text()};
    QStringList headers, firstRow;
    for (int column = 0; column < dialog.Preview->columnCount(); ++column) {
        headers << dialog.Preview->horizontalHeaderItem(column)->text();
        firstRow << dialog.Preview->item(0, column)->text();
    }
    contents << headers.join(QLatin1Char('|')) << firstRow.join(QLatin1Char('|'));
    for (const QComboBox* choice : {dialog.ConcentrationColumn, dialog.AdsorptionColumn}) {
        QStringList offered;
        for (int index = 0; index < choice->count(); ++index)
            offered << choice->itemText(index);
        contents << offered.join(QLatin1Char('|')) << choice->currentText();
    }
    return contents;
}

void DataFileTest::columnDialogAsksForThreeColumns_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<bool>("choose");
    for (const auto& way : Ways) {
        QTest::addRow("choose, %s", way.name) << way.way << true;
        QTest::addRow("cancel, %s", way.name) << way.way << false;
    }
}

// An instrument's table of three numeric columns: the dialog shows it with the guess from the
// names; the user takes the initial concentration as C instead, or cancels.
void DataFileTest::columnDialogAsksForThreeColumns() {
    QFETCH(Way, way);
    QFETCH(bool, choose);
    const QByteArray instrument = "# образец 5\nC0;Ce;qe\nммоль/л;ммоль/л;ммоль/г\n"
                                  "0,50;0,01;0,52\n0,90;0,02;1,12\n";
    Form1->Memo1->setPlainText(QStringLiteral("1 0.2"));
    const QString hint = Form1->Memo1->toolTip();
    QStringList shown;
    bool sameColumnRefused = false;
    QTimer answer; // polls, since a dropped file opens only once the drop has returned
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<sorbix::ColumnDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        shown = DialogContents(*dialog);
        QPushButton* ok = dialog->Buttons->button(QDialogButtonBox::Ok);
        dialog->ConcentrationColumn->setCurrentIndex(2); // "3: qe", as G is
        sameColumnRefused = !ok->isEnabled();
        dialog->ConcentrationColumn->setCurrentIndex(0);
        QTest::mouseClick(choose ? ok : dialog->Buttons->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    answer.start();
    Open(way, Write(QStringLiteral("instrument.csv"), instrument));

    const QStringList expected{
        QStringLiteral("В файле «instrument.csv» больше двух столбцов чисел. Выберите столбец "
                       "концентрации C и столбец адсорбции G."),
        QStringLiteral("1: C0|2: Ce|3: qe"),
        QStringLiteral("0,50|0,01|0,52"),
        QStringLiteral("1: C0|2: Ce|3: qe"),
        QStringLiteral("2: Ce"),
        QStringLiteral("1: C0|2: Ce|3: qe"),
        QStringLiteral("3: qe")};
    QCOMPARE(shown, expected);
    QVERIFY(sameColumnRefused);
    QCOMPARE(program_.ErrorBoxes(), QStringList());
    if (!choose) {
        QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("1 0.2"));
        QCOMPARE(Form1->Memo1->toolTip(), hint);
        return;
    }
    QCOMPARE(BoxLines(), (QStringList{"0,50 0,52", "0,90 1,12"}));
    QVERIFY2(
        Form1->Memo1->toolTip().contains(QStringLiteral("C - столбец 1 «C0», G - столбец 3 «qe».")),
        qPrintable(Form1->Memo1->toolTip()));
    Form1->Memo1->undo(); // the old text comes back, as after any paste
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("1 0.2"));
}

// The choices are named as their labels read and say what they are.
void DataFileTest::columnDialogSaysWhatItsControlsAre() {
    const std::optional<sorbix::DelimitedTable> table =
        sorbix::ReadDelimitedTable("a;b;c\n1;2;3\n");
    QVERIFY(table);
    sorbix::ColumnDialog dialog(*table, {0, 1}, QStringLiteral("x.csv"), Form1);
    const auto* form = dialog.findChild<QFormLayout*>();
    QVERIFY(form);
    for (QComboBox* choice : {dialog.ConcentrationColumn, dialog.AdsorptionColumn}) {
        const auto* label = qobject_cast<QLabel*>(form->labelForField(choice));
        QVERIFY(label);
        QCOMPARE(choice->accessibleName() + QLatin1Char(':'), label->text());
        QVERIFY(!choice->accessibleDescription().isEmpty());
    }
    QVERIFY(!dialog.Preview->accessibleName().isEmpty());
    QVERIFY(!dialog.Preview->accessibleDescription().isEmpty());
}

void DataFileTest::commandLineWithoutFileOpensNothing() {
    sorbix::OpenCommandLineDataFile(*Form1->Memo1, {"sorbix"}, Form1->Units());
    QCOMPARE(program_.ErrorBoxes(), QStringList());
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());
    QVERIFY(!Form1->Button1->isEnabled());
}

// A dragged text goes in as a pasted one does, without its NUL characters.
void DataFileTest::droppedTextIsInsertedAsText() {
    QMimeData data;
    data.setText(QString::fromUtf8("1 0,2\n2\0 0,3", 12));
    QCOMPARE(DragAndDrop(Form1->Memo1->viewport(), data).size(), 3);
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("1 0,2\n2 0,3"));
    QVERIFY(Form1->Button1->isEnabled());
}

void DataFileTest::droppedTextOnTheMainWindowIsRefused() {
    QMimeData data;
    data.setText(QStringLiteral("1 0,2"));
    QCOMPARE(DragAndDrop(Form1, data), Actions());
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());
}

void DataFileTest::lockedWindowTakesNoDrop_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("main window") << Way::DropOnMainWindow;
    QTest::newRow("data box") << Way::DropOnDataBox;
}

void DataFileTest::lockedWindowTakesNoDrop() {
    QFETCH(Way, way);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Write(QStringLiteral("data.txt"), "1 0.2"))});
    Form1->setEnabled(false); // as a run locks it
    QCOMPARE(DragAndDrop(DropTarget(way), data), Actions());
    QVERIFY(Form1->Memo1->toPlainText().isEmpty());
}

QTEST_MAIN(DataFileTest)
#include "gui_data_file_test.moc"
