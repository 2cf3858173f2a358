#pragma once

#include "delimited_table.h"

#include <cstddef>
#include <string>

namespace sorbix {

// The unit a table's header gives a column, as written and without its brackets: from a units
// line under the names ("(мг/л)" gives "мг/л"), else from the name itself, in brackets at its
// end ("qe (mg/g)", "C/[mmol/l]") or after its last comma ("Ce, мг/л"). Only what reads as a
// unit counts, a ratio, a percentage or parts per million; empty where the header gives none.
std::string ColumnUnit(const DelimitedTable& table, std::size_t column);

} // namespace sorbix
