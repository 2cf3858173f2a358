#pragma once

#include "language.h"

#include <QIcon>
#include <QPixmap>

namespace sorbix {

// The program's pictures, kept as resources of the program (drawn by tools/draw_pictures).
QIcon ProgramIcon();   // the 32 × 32 flask: the program's and the windows' icon
QPixmap AboutEmblem(); // 65 × 65, the About box's emblem: an isotherm and the flask

// 241 × 33: the model's formula and the legend of the curves, whose words are in `language`.
// For a screen of more pixels than the layout's (a `devicePixelRatio` above 1) it is the
// drawing of twice the size, which stays sharp there.
QPixmap FormulaPicture(Language language, qreal devicePixelRatio);

} // namespace sorbix
