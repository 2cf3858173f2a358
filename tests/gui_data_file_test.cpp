// Opening a data file: from the command line, by dropping it on the main window or on the data
// box; and a dropped piece of text, which is no file.
#include "Sorbix_main.h"
#include "data_box.h"
#include "data_file.h"
#include "data_file_opening.h"
#include "error_box.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <optional>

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
        sorbix::OpenCommandLineDataFile({"sorbix", path, "no such file.txt"});
        return;
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // A file is only ever copied, even when the user asks for a move: the file manager would
    // delete a file that was moved.
    const Actions copied{Qt::CopyAction, Qt::CopyAction, Qt::CopyAction};
    QCOMPARE(DragAndDrop(DropTarget(way), data, Qt::ShiftModifier), copied);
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
    void commandLineWithoutFileOpensNothing();
    void droppedTextIsInsertedAsText();
    void droppedTextOnTheMainWindowIsRefused();
    void lockedWindowTakesNoDrop_data();
    void lockedWindowTakesNoDrop();

private:
    QString Write(const QString& name, const QByteArray& bytes);

    std::optional<sorbix::ProgramWindows> windows_;
    QTemporaryDir folder_; // for the whole test, since the data functions write into it
    QStringList errorBoxes_;
};

void DataFileTest::initTestCase() {
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
    QVERIFY(folder_.isValid());
}

void DataFileTest::init() {
    errorBoxes_.clear();
    sorbix::SetErrorBoxPresenter([this](const QString& text) { errorBoxes_ << text; });
    windows_.emplace();
}

void DataFileTest::cleanup() {
    windows_.reset();
    sorbix::SetErrorBoxPresenter({});
}

QString DataFileTest::Write(const QString& name, const QByteArray& bytes) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void DataFileTest::fileFillsTheBoxAsAPasteWould_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } files[] = {
        {"UTF-8", "1,5\t0,2\n2 0.3", {"1,5\t0,2", "2 0.3"}},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "1 0,2\n",
         {"1 0,2"}},
        {"UTF-16 LE",
         QByteArray("\xFF\xFE"
                    "1\0 \0 \x04\n\0=\xD8\0\xDE",
                    14),
         {"1 Р", "😀"}},
        {"UTF-16 BE",
         QByteArray("\xFE\xFF\0"
                    "1\0 \x04 \0\n\xD8=\xDE\0",
                    14),
         {"1 Р", "😀"}},
        {"Windows-1251", "\xD0\xFF\xE4 1\n", {"Ряд 1"}},
        {"CR LF, CR and LF", "1 2\r\n3 4\r5 6\n\n7 8", {"1 2", "3 4", "5 6", "", "7 8"}},
    };
    for (const auto& way : Ways)
        for (const auto& file : files)
            QTest::addRow("%s, %s", file.name, way.name) << way.way << file.bytes << file.lines;
}

void DataFileTest::fileFillsTheBoxAsAPasteWould() {
    QFETCH(Way, way);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QVERIFY(!Form1->Button1->isEnabled());
    Open(way, Write(QStringLiteral("данные.txt"), bytes));
    QCOMPARE(errorBoxes_, QStringList());
    QCOMPARE(BoxLines(), lines);
    QVERIFY(Form1->Button1->isEnabled());
}

void DataFileTest::refusedFileLeavesTheBoxAsItWas_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    const QString missing = folder_.filePath(QStringLiteral("нет.txt"));
    const QString binary = Write(QStringLiteral("binary.dat"), QByteArray("1 2\0\x01", 5));
    const QString large =
        Write(QStringLiteral("large.txt"), QByteArray(sorbix::DataFileSizeLimit + 1, '1'));
    const auto shown = [](const QString& path) { return QDir::toNativeSeparators(path); };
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
    }
}

void DataFileTest::refusedFileLeavesTheBoxAsItWas() {
    QFETCH(Way, way);
    QFETCH(QString, path);
    QFETCH(QString, message);
    Form1->Memo1->setPlainText(QStringLiteral("1 0.2\n2 0.3"));
    Open(way, path);
    QCOMPARE(errorBoxes_, QStringList{message});
    QCOMPARE(Form1->Memo1->toPlainText(), QStringLiteral("1 0.2\n2 0.3"));
}

void DataFileTest::commandLineWithoutFileOpensNothing() {
    sorbix::OpenCommandLineDataFile({"sorbix"});
    QCOMPARE(errorBoxes_, QStringList());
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
