#pragma once

#include <QStringList>

namespace sorbix {

// Whether the program was started as `sorbix --figure ...`, to draw a figure and end.
bool IsFigureCommand(int argc, char** argv);

// sorbix --figure OUT FILE [--columns A,B] [--models NAME,NAME] [--band]
// Imports and runs FILE as sorbix-headless does, fits the report's models and writes the
// figure of its points and the chosen models' curves (the best by AICc and the monolayer
// isotherm unless named) to OUT, in the format its extension names, with the band of the first
// model named (or the best) on request. Messages go to standard error; the exit status is 0,
// 1 for a file that gives no figure, 2 for bad arguments or an OUT that cannot be written, which
// is then left as it was. `arguments` are the program's, its name first.
int RunFigureCommand(const QStringList& arguments);

} // namespace sorbix
