/*
 * Keeps the session's units trimmed, and emits Changed only when a Set alters them.
 */
#include "session_units.h"

namespace sorbix {

void SessionUnits::Set(const Units& units) {
    const Units trimmed{units.concentration.trimmed(), units.adsorption.trimmed()};
    if (trimmed == units_)
        return;
    units_ = trimmed;
    emit Changed();
}

} // namespace sorbix
