#pragma once

#include "table_import.h"

#include <QString>
#include <optional>

class QWidget;

namespace sorbix {

class DataBox;

// What opening a file did, in a few short lines: that its text went in unchanged, or how it was
// read as a table (delimiter, decimal sign, header and comment lines, the columns taken for C
// and G, the pairs taken and the rows left out).
QString ImportNoteText(const QString& fileName, const std::optional<ImportSummary>& table);

// The note stays on the data box as its tooltip and status tip until the next file. A note of
// a table also stands below the main window for a while, where it covers none of the window's
// controls and keeps nobody from working; a click takes it away sooner.
void ShowImportNote(DataBox& box, const QString& note, bool standsOut);

// The note standing below the main window, if any.
QWidget* ShownImportNote(const DataBox& box);

} // namespace sorbix
