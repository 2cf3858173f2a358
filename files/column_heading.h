#pragma once

#include <string>
#include <string_view>

namespace sorbix {

// What a column's heading says of the quantity in it.
struct ColumnHeading {
    std::string name; // the quantity, as the heading names it ("Ce", "p/p0"); empty: unnamed
    std::string unit; // its unit, without brackets ("мг/л"); empty where the heading gives none
    bool operator==(const ColumnHeading&) const = default;
};

// Reads a heading written as "Ce, мг/л", "qe (mg/g)", "C [mmol/l]", "n/mmol" or "q/(mg/g)"; a
// ratio such as "p/p0" or "C/C0" is a name, not a name and its unit. `unitsField` is the
// column's field of a units line under the names ("мг/л", "(mg/g)"), which gives the unit
// where it holds one.
ColumnHeading ReadHeading(std::string_view heading, std::string_view unitsField = {});

// Whether a field of a header line is a unit such as "(мг/л)", "[mmol/g]", "ммоль/г" or "%":
// in brackets, or one short word made of a ratio, a percentage or degrees. "C, мг/л" or
// "C/(mg/l)" name a quantity, not a unit.
bool IsUnit(std::string_view field);

} // namespace sorbix
