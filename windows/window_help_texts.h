#pragma once

#include <QString>

namespace sorbix {

// The short help of each window that has its own (F1 and its "?" button), in the user's
// language: one text per window, kept together here so that each is read and translated whole.
QString ReportWindowHelp();
QString FigureWindowHelp();

} // namespace sorbix
