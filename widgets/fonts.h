#pragma once

#include <QFont>
#include <QStringList>

namespace sorbix {

// The windows were designed with MS Sans Serif and Courier New at fixed pixel heights. Where a
// machine lacks them, the closest fonts it has stand in at the same pixel height, so the
// captions keep the size the layout was drawn for.
QFont SansSerifFont(int pixelSize); // MS Sans Serif, else Liberation Sans, else DejaVu Sans
QFont MonospaceFont(int pixelSize); // Courier New, else Liberation Mono, else DejaVu Sans Mono

// The first of the `wanted` families among the `installed` ones, or the last wanted one when
// none is installed. A family that several foundries supply is installed as "Name [Foundry]".
QString FirstInstalledFamily(const QStringList& wanted, const QStringList& installed);

} // namespace sorbix
