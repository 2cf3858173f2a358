// The units of C and G that a table's header gives: in the names or on a line of their own.
#include "column_units.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace sorbix {
namespace {

struct UnitCase {
    const char* name;
    std::string header; // the lines over two numeric rows of three columns
    std::string first, second;
};

void PrintTo(const UnitCase& example, std::ostream* out) {
    *out << example.name;
}

class ColumnUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(ColumnUnits, AreTakenFromTheHeader) {
    const std::optional<DelimitedTable> table =
        ReadDelimitedTable(GetParam().header + "\n1;2;3\n4;5;6\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(ColumnUnit(*table, 0), GetParam().first);
    EXPECT_EQ(ColumnUnit(*table, 1), GetParam().second);
    EXPECT_EQ(ColumnUnit(*table, 5), ""); // no such column
}

INSTANTIATE_TEST_SUITE_P(
    Headers, ColumnUnits,
    ::testing::Values(UnitCase{"AfterAComma", "Ce, мг/л;qe, мг/г;x", "мг/л", "мг/г"},
                      UnitCase{"InBrackets", "Ce (mg/L);qe [mmol/g];x", "mg/L", "mmol/g"},
                      UnitCase{"AfterASlash", "C/(mg/l);G/(mg/g);x", "mg/l", "mg/g"},
                      UnitCase{"OnALineOfTheirOwn", "Ce;qe;x\n(мг/л);мг/г;", "мг/л", "мг/г"},
                      UnitCase{"PercentAndPpm", "C, ppm;G (%);x", "ppm", "%"},
                      UnitCase{"NamesWithoutUnits", "C;G;x", "", ""},
                      UnitCase{"AWordIsNoUnit", "Концентрация, равновесная;Адсорбция (опыт 2);x",
                               "", ""},
                      UnitCase{"NoHeader", "", "", ""}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace sorbix
