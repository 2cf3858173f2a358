#include "picture_file.h"

#include "errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace sorbix {
namespace {

// Qt's reason is in English whatever the program's language: it follows the program's own
// sentence, which says all that matters, as a sentence of its own. The sentence is the graph
// window's, whose saving came first.
std::string SaveFailureMessage(const QString& fileName, const QString& reason) {
    // Marked apart from the call that translates it: lupdate does not see a text marked inside
    // translate()'s own arguments, and the build would drop its translation.
    static const char* const failure =
        QT_TRANSLATE_NOOP("TForm2", "Не удалось сохранить рисунок в файл «%1»");
    QString message =
        QCoreApplication::translate("TForm2", failure).arg(QDir::toNativeSeparators(fileName));
    if (!reason.isEmpty())
        message += QStringLiteral(". ") + reason;
    return message.toStdString();
}

} // namespace

// Without a commit the save file removes its temporary file when it goes.
void SavePictureFile(const QString& fileName, const PictureWriting& write) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ProgramError(SaveFailureMessage(fileName, file.errorString()));
    if (const QString reason = write(file); !reason.isEmpty())
        throw ProgramError(SaveFailureMessage(
            fileName, file.error() != QFileDevice::NoError ? file.errorString() : reason));
    if (!file.commit())
        throw ProgramError(SaveFailureMessage(fileName, file.errorString()));
}

void SavePictureFile(const QString& fileName, const QByteArray& contents) {
    SavePictureFile(fileName, [&contents](QIODevice& file) {
        return file.write(contents) == contents.size() ? QString() : file.errorString();
    });
}

} // namespace sorbix
