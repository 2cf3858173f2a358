#pragma once

#include <QFont>

namespace sorbix {

// The windows were designed with MS Sans Serif and Courier New at fixed pixel heights. Where a
// machine lacks them, the closest fonts it has stand in at the same pixel height, so the
// captions keep the size the layout was drawn for.
QFont SansSerifFont(int pixelSize); // MS Sans Serif, else Liberation Sans, else DejaVu Sans
QFont MonospaceFont(int pixelSize); // Courier New, else Liberation Mono, else DejaVu Sans Mono

} // namespace sorbix
