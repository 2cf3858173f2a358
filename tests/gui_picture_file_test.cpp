// Picture files are written whole or not at all, and a failure says which file and why.
#include "errors.h"
#include "picture_file.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

namespace {

// In the save test this is written twice, making the old file longer than the new picture, so
// leftover bytes would show if the save only overwrote its start.
const QByteArray Earlier = "the picture saved before";

QStringList Entries(const QString& folder) {
    // Hidden entries are listed too, so that any temporary file left beside the target is counted.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Returns the message of a ProgramError thrown by save, or an empty string when it returns
// normally; other exceptions pass through.
QString FailureOf(const std::function<void()>& save) {
    try {
        save();
    } catch (const sorbix::ProgramError& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// This is the opening every failure message must have, with the path in the platform's separators.
QString Sentence(const QString& path) {
    return QStringLiteral("Не удалось сохранить рисунок в файл «") +
           QDir::toNativeSeparators(path) + QStringLiteral("»");
}

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT

private slots:
    void contentsReplaceTheFile();
    void writerFailureLeavesTheFileAsItWas_data();
    void writerFailureLeavesTheFileAsItWas();
    void missingFolderIsReported();
};

void PictureFileTest::contentsReplaceTheFile() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("figure.svg"));
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write(Earlier + Earlier);
    earlier.close();
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
    sorbix::SavePictureFile(path, svg);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), svg);
    // Only the target remains, with no second file left from writing it.
    QCOMPARE(Entries(folder.path()), QStringList{QStringLiteral("figure.svg")});
}

void PictureFileTest::writerFailureLeavesTheFileAsItWas_data() {
    QTest::addColumn<bool>("existed");
    QTest::newRow("new file") << false;
    QTest::newRow("file there before") << true;
}

// The writer has put part of the picture in when it gives up: none of it reaches the target.
void PictureFileTest::writerFailureLeavesTheFileAsItWas() {
    QFETCH(bool, existed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("figure.pdf"));
    if (existed) {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // The QFile closes at the brace, before the save runs.
        earlier.write(Earlier);
    }
    const QString failure = FailureOf([&] {
        sorbix::SavePictureFile(path, [](QIODevice& file) {
            file.write("%PDF-1.4 half a page");
            // The writer returns a reason after writing part of the page; the save reports it
            // after the sentence and a full stop.
            return QStringLiteral("The page could not be drawn");
        });
    });
    QCOMPARE(failure, Sentence(path) + QStringLiteral(". The page could not be drawn"));
    QCOMPARE(Entries(folder.path()),
             existed ? QStringList{QStringLiteral("figure.pdf")} : QStringList());
    if (existed) {
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), Earlier);
    }
}

void PictureFileTest::missingFolderIsReported() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The subfolder "gone" is never made, so the save cannot open the file.
    const QString path = folder.filePath(QStringLiteral("gone/figure.svg"));
    const QString failure = FailureOf([&] { sorbix::SavePictureFile(path, QByteArray("<svg/>")); });
    QVERIFY2(failure.startsWith(Sentence(path) + QStringLiteral(". ")), qPrintable(failure));
    QVERIFY(failure.size() > Sentence(path).size() + 2); // the file's own reason follows
    // The failing save leaves nothing in the folder, not even the subfolder.
    QCOMPARE(Entries(folder.path()), QStringList());
}

QTEST_MAIN(PictureFileTest)
#include "gui_picture_file_test.moc"
