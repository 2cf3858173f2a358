#include "graph_export.h"

#include "error_box.h"
#include "errors.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageWriter>
#include <QMenu>
#include <QSaveFile>

namespace sorbix {
namespace {

// The graph window's texts.
QString Text(const char* text) {
    return QCoreApplication::translate("TForm2", text);
}

// Qt's reason is in English whatever the program's language: it follows the program's own
// sentence, which says all that matters, as a sentence of its own.
std::string SaveFailureMessage(const QString& fileName, const QString& reason) {
    QString message = Text(QT_TRANSLATE_NOOP("TForm2", "Не удалось сохранить рисунок в файл «%1»"))
                          .arg(QDir::toNativeSeparators(fileName));
    if (!reason.isEmpty())
        message += QStringLiteral(". ") + reason;
    return message.toStdString();
}

// The file's own failure if it had one (no permission, a full disk), else the image writer's
// (a picture the encoder refused).
QString WriteFailureReason(const QSaveFile& file, const QImageWriter& writer) {
    return file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
}

void SaveAsked(const QImage& picture, QWidget& window, const PictureFileQuestion& askFileName) {
    const QString fileName = askFileName(window);
    if (!fileName.isEmpty())
        SavePicture(picture, fileName);
}

} // namespace

QString AskPictureFileNameInDialog(QWidget& parent) {
    QFileDialog dialog(&parent, Text(QT_TRANSLATE_NOOP("TForm2", "Сохранить рисунок")), {},
                       Text(QT_TRANSLATE_NOOP("TForm2", "Рисунок PNG (*.png)")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.selectFile(Text(QT_TRANSLATE_NOOP("TForm2", "Sorbix-график.png")));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void CopyPicture(const QImage& picture) {
    QApplication::clipboard()->setImage(picture);
}

// Without a commit the save file removes its temporary file when it goes.
void SavePicture(const QImage& picture, const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ProgramError(SaveFailureMessage(fileName, file.errorString()));
    QImageWriter writer(&file, "PNG");
    if (!writer.write(picture))
        throw ProgramError(SaveFailureMessage(fileName, WriteFailureReason(file, writer)));
    if (!file.commit())
        throw ProgramError(SaveFailureMessage(fileName, file.errorString()));
}

void OfferPictureMenu(QWidget& window, QPoint globalPos, std::function<QImage()> picture,
                      PictureFileQuestion askFileName) {
    auto* menu = new QMenu(&window);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(Text(QT_TRANSLATE_NOOP("TForm2", "Копировать рисунок")), &window,
                    [picture] { RunHandler([&picture] { CopyPicture(picture()); }); });
    menu->addAction(Text(QT_TRANSLATE_NOOP("TForm2", "Сохранить рисунок как...")), &window,
                    [&window, picture, askFileName] {
                        RunHandler([&] { SaveAsked(picture(), window, askFileName); });
                    });
    menu->popup(globalPos);
}

} // namespace sorbix
