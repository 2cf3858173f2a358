#include "graph_export.h"

#include "error_box.h"
#include "picture_file.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QImageWriter>
#include <QMenu>

namespace sorbix {
namespace {

// The graph window's texts.
QString Text(const char* text) {
    return QCoreApplication::translate("TForm2", text);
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

void SavePicture(const QImage& picture, const QString& fileName) {
    SavePictureFile(fileName, [&picture](QIODevice& file) {
        QImageWriter writer(&file, "PNG");
        return writer.write(picture) ? QString() : writer.errorString();
    });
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
