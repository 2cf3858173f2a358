/*
 * Checks SplitIntoLines against each case from LineBreakCases, one test per case, by comparing the
 * whole list of lines it returns.
 */
#include "line_break_cases.h"
#include "text_lists.h"

#include <cctype>
#include <gtest/gtest.h>

namespace sorbix {
namespace {

using testing::LineBreakCase;

class LineBreaks : public ::testing::TestWithParam<LineBreakCase> {};

TEST_P(LineBreaks, SplitTheTextAsTheDataBoxDoes) {
    EXPECT_EQ(SplitIntoLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(SplitIntoLines, LineBreaks, ::testing::ValuesIn(testing::LineBreakCases()),
                         [](const auto& info) {
                             std::string name;
                             // gtest accepts only letters, digits and underscores in parameter
                             // names, so every other character of the case name is dropped; the
                             // cast to unsigned char keeps isalnum defined for bytes above 127,
                             // such as those of UTF-8 text.
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
} // namespace sorbix
