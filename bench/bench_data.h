#pragma once

#include "state.h"

#include <string>
#include <vector>

namespace sorbix::bench {

// The lines of a data text shipped in bench/data/.
std::vector<std::string> DataLines(const std::string& name);

// A state holding the points of a data text, read the way a run reads them.
CalculationState StateWithPoints(const std::string& name);

} // namespace sorbix::bench
