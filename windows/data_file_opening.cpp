#include "data_file_opening.h"

#include "Sorbix_main.h"
#include "data_box.h"
#include "data_file.h"
#include "error_box.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <optional>

namespace sorbix {
namespace {

// Only a copy: a drop accepted as a move would have the file manager delete the file.
std::optional<QString> DraggedFile(const QDropEvent& event) {
    if (!(event.possibleActions() & Qt::CopyAction) || !event.mimeData()->hasUrls())
        return std::nullopt;
    for (const QUrl& url : event.mimeData()->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return std::nullopt;
}

void AcceptAsCopy(QDropEvent& event) {
    event.setDropAction(Qt::CopyAction);
    event.accept();
}

// Taken from UTF-8, the path names the same file on Windows as on Linux.
std::filesystem::path FileSystemPath(const QString& path) {
    return PathFromUtf8(path.toStdString());
}

void ReplaceText(DataBox& box, const QString& text) {
    box.selectAll();
    box.insertPlainText(text);
}

} // namespace

void OpenDataFile(DataBox& box, const QString& path) {
    RunHandler([&] {
        const std::string text =
            ReadDataFile(FileSystemPath(path), QDir::toNativeSeparators(path).toStdString());
        ReplaceText(box, QString::fromStdString(text));
    });
}

void OpenCommandLineDataFile(const QStringList& arguments) {
    if (arguments.size() > 1)
        OpenDataFile(*Form1->Memo1, arguments[1]);
}

bool AcceptDataFileDrag(QDropEvent& event) {
    if (!DraggedFile(event))
        return false;
    AcceptAsCopy(event);
    return true;
}

bool DropDataFile(DataBox& box, QDropEvent& event) {
    const std::optional<QString> file = DraggedFile(event);
    if (!file)
        return false;
    AcceptAsCopy(event);
    // Opened once the drop has returned: a box shown inside the drop event would hold the drag
    // source until it is closed (on Windows, Explorer's drag loop; on X11 the source waits for
    // the drop's confirmation).
    QTimer::singleShot(0, &box, [&box, path = *file] { OpenDataFile(box, path); });
    return true;
}

} // namespace sorbix
