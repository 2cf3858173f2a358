#include "data_file_opening.h"

#include "column_dialog.h"
#include "data_box.h"
#include "data_file.h"
#include "error_box.h"
#include "import_note.h"
#include "session_units.h"
#include "table_import.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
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

// Each unit the header gives; one it does not give stays as the session had it.
void TakeUnits(const ImportSummary& table, SessionUnits& units) {
    Units found = units.Current();
    if (!table.cHeading.unit.empty())
        found.concentration = QString::fromStdString(table.cHeading.unit);
    if (!table.gHeading.unit.empty())
        found.adsorption = QString::fromStdString(table.gHeading.unit);
    units.Set(found);
}

} // namespace

// Errors name the file as it was given; the dialog and the note, which say more about it,
// by its name alone.
void OpenDataFile(DataBox& box, const QString& path, SessionUnits& units) {
    RunHandler([&] {
        const std::string name = QDir::toNativeSeparators(path).toStdString();
        const QString fileName = QFileInfo(path).fileName();
        const std::optional<ImportedText> imported =
            ImportDataText(ReadDataFile(FileSystemPath(path), name), name,
                           ColumnQuestionInDialog(box.window(), fileName));
        if (!imported)
            return; // the user cancelled the choice of columns
        ReplaceText(box, QString::fromStdString(imported->text));
        if (imported->table)
            TakeUnits(*imported->table, units);
        ShowImportNote(box, ImportNoteText(fileName, imported->table), imported->table.has_value());
    });
}

void OpenCommandLineDataFile(DataBox& box, const QStringList& arguments, SessionUnits& units) {
    if (arguments.size() > 1)
        OpenDataFile(box, arguments[1], units);
}

bool AcceptDataFileDrag(QDropEvent& event) {
    if (!DraggedFile(event))
        return false;
    AcceptAsCopy(event);
    return true;
}

bool DropDataFile(DataBox& box, QDropEvent& event, SessionUnits& units) {
    const std::optional<QString> file = DraggedFile(event);
    if (!file)
        return false;
    AcceptAsCopy(event);
    // Opened once the drop has returned: a box shown inside the drop event would hold the drag
    // source until it is closed (on Windows, Explorer's drag loop; on X11 the source waits for
    // the drop's confirmation).
    QTimer::singleShot(0, &box, [&box, &units, path = *file] { OpenDataFile(box, path, units); });
    return true;
}

void OpenDataFilesDroppedOn(DataBox& box, SessionUnits& units) {
    box.TakeFileDrops({AcceptDataFileDrag, [&box, &units](QDropEvent& event) {
                           return DropDataFile(box, event, units);
                       }});
}

} // namespace sorbix
