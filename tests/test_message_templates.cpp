// The program's own messages: their values filled into the Russian sentence, which is what the
// headless tool prints, and the template kept beside the text for the windows to translate.
#include "errors.h"

#include <gtest/gtest.h>

namespace sorbix {
namespace {

// One filling case: a template with %N placeholders, the values for %1, %2 and so on in order, and
// the text expected after filling.
struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> values;
    const char* filled;
};

class FilledTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FilledTest, PutsEachValueInItsPlaceOnce) {
    EXPECT_EQ(Filled(GetParam().pattern, GetParam().values), GetParam().filled);
}

// Placeholders are replaced only from the pattern, so a value that itself holds "%2" is copied as
// it is and not filled again; a placeholder with no value, and a percent sign not followed by a
// digit, stay in the text unchanged; one placeholder may be used twice.
INSTANTIATE_TEST_SUITE_P(
    Messages, FilledTest,
    ::testing::Values(
        FillCase{"InOrder", "Файл «%1» больше 1 МБ", {"a.txt"}, "Файл «a.txt» больше 1 МБ"},
        FillCase{"OutOfOrder", "столбец %2 файла «%1»", {"a.csv", "3"}, "столбец 3 файла «a.csv»"},
        FillCase{
            "Repeated", "%2 пар, не больше %2 строк", {"f", "255"}, "255 пар, не больше 255 строк"},
        FillCase{"ValueHoldingAPlaceholder", "«%1» и %2", {"%2", "x"}, "«%2» и x"},
        FillCase{"PlaceholderWithoutValue", "%1 %2", {"a"}, "a %2"},
        FillCase{"PercentAtTheEnd", "100%", {}, "100%"},
        FillCase{"PercentBeforeALetter", "%z %1", {"v"}, "%z v"}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// An error built from a template gives the filled text through what() and keeps the template's
// context and text together with the values.
TEST(ProgramErrorTest, MadeFromATemplateCarriesItWithItsValues) {
    const MessageTemplate message = SORBIX_TRANSLATABLE("DataFile", "Файл «%1» не похож на текст");
    const ProgramError error(message, {"data.bin"});
    EXPECT_STREQ(error.what(), "Файл «data.bin» не похож на текст");
    ASSERT_TRUE(error.Template());
    EXPECT_STREQ(error.Template()->context, "DataFile");
    EXPECT_STREQ(error.Template()->text, message.text);
    EXPECT_EQ(error.Values(), std::vector<std::string>{"data.bin"});
}

// Errors made from the fixed texts in messages keep only their text, so Template() is empty for
// them.
TEST(ProgramErrorTest, TheRunsFixedTextsCarryNoTemplate) {
    const ProgramError error(messages::RangeCheck);
    EXPECT_STREQ(error.what(), "Range check error");
    EXPECT_FALSE(error.Template());
}

} // namespace
} // namespace sorbix
