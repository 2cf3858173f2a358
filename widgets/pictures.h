#pragma once

#include <QIcon>
#include <QPixmap>

namespace sorbix {

// The program's pictures, kept as resources of the program (drawn by tools/draw_pictures).
QIcon ProgramIcon();      // the 32 × 32 flask: the program's and the windows' icon
QPixmap FormulaPicture(); // 241 × 33: the model's formula and the legend of the curves
QPixmap AboutEmblem();    // 65 × 65, the About box's emblem: an isotherm and the flask

} // namespace sorbix
