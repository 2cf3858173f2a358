#pragma once

#include "isotherm_models.h"
#include "session_units.h"

#include <QString>

namespace sorbix {

// A parameter's unit as papers write it, from the units of C and G: Г in "мг/г", К in "л/мг",
// KH in "л/г" (what the two units share cancels), Freundlich's KF in "(мг/г)·(л/мг)^(1/n)".
// Empty for a dimensionless parameter, or where a unit it needs is not known. A unit that is
// not a plain product and quotient of names ("г/(м²·ч)") is taken whole.
QString ParameterUnitText(const report::ParameterUnit& unit, const Units& units);

} // namespace sorbix
