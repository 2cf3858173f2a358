/*
 * Each Cell maps to its widget name by its position in the enum, so this table must keep the
 * enum's declared order.
 */
#include "window_layer.h"

namespace sorbix {

const char* CellName(Cell cell) {
    static constexpr const char* names[] = {"Label3",  "Label4",  "Label5",  "Label6",
                                            "Label11", "Label12", "Label13", "Label14",
                                            "Label16", "Label17", "Label18", "Label19"};
    return names[static_cast<int>(cell)];
}

} // namespace sorbix
