#pragma once

#include <QtContainerFwd>

class QDropEvent;
class QString;

namespace sorbix {

class DataBox;
class SessionUnits;

// Puts the text of a data file into the data box as selecting all and pasting it would, so
// that the box's change handler runs and Ctrl+Z brings the old text back; the run's clean-up
// deals with the text later as with any other. A text that is already data goes in as it is; a
// table becomes its C and G pairs (ImportDataText), the columns asked in the column dialog when
// there are more than two, and the import note says what was done. A file that cannot be read,
// is too large, is not text or holds no pairs of numbers shows the error box, which names the
// file; then, as after a cancelled choice of columns, the box keeps its text. The units of C
// and G that a table's header gives become the session's `units`; a file that gives none leaves
// them as they were.
void OpenDataFile(DataBox& box, const QString& path, SessionUnits& units);

// `sorbix FILE`: opens the first argument after the program's name in the data box. Further
// arguments are left alone, since the box holds one data text.
void OpenCommandLineDataFile(DataBox& box, const QStringList& arguments, SessionUnits& units);

// A file dragged onto the main window or the data box. AcceptDataFileDrag accepts a drag
// (entering or moving) that carries a local file and lets it be copied; DropDataFile accepts
// the drop and opens the first such file from the event loop, after the drop has returned. Both
// leave any other drag alone and return false, for the widget to treat as it would without them. A
// locked window gets no drag at all: Qt does not offer one to a disabled widget.
bool AcceptDataFileDrag(QDropEvent& event);
bool DropDataFile(DataBox& box, QDropEvent& event, SessionUnits& units);

// Has a data file dragged onto the box itself open in it, as one dropped on its window does.
void OpenDataFilesDroppedOn(DataBox& box, SessionUnits& units);

} // namespace sorbix
