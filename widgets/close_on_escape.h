#pragma once

class QWidget;

namespace sorbix {

// Escape closes the window, whichever of its controls has the focus, unless that control uses
// Escape itself; a popup of the window, such as its context menu, takes it first and closes
// alone.
void CloseOnEscape(QWidget& window);

} // namespace sorbix
