/*
 * Tests for the two steps a run applies to typed data: NormaliseDataText rewrites a list of lines
 * in place, and ReadDataPoints then splits each cleaned line into a concentration and an
 * adsorption and stores them in a CalculationState. The cleanup cases pin down which characters
 * change, its line-count and line-length limits, and how far it gets before a range error. The
 * parsing cases check the filled table, the maxima and the text columns. They also check exactly
 * what a failed read leaves behind, since state is not reset between reads.
 */
#include "data_text.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sorbix {
namespace {

using Lines = std::vector<std::string>;
using testing::InvalidNumber;
using testing::MessageOf;

// ---- Clean-up -------------------------------------------------------------------------------

struct CleanupCase {
    // name labels the generated test; before is the text handed to NormaliseDataText and after is
    // what its lines must read once it returns.
    const char* name;
    Lines before;
    Lines after;
};

class Cleanup : public ::testing::TestWithParam<CleanupCase> {};

TEST_P(Cleanup, RewritesTheLinesInPlace) {
    VectorLineList lines(GetParam().before);
    NormaliseDataText(lines);
    EXPECT_EQ(lines.Lines(), GetParam().after);
}

// Taken together: a comma or tab as a line's first character stays, every later comma becomes a
// dot and every later tab a space, leading spaces go, and lines left empty or blank are removed.
INSTANTIATE_TEST_SUITE_P(
    DataText, Cleanup,
    ::testing::Values(CleanupCase{"CommasAndTab", {"1,5\t0,3"}, {"1.5 0.3"}},
                      CleanupCase{"LeadingSpaces", {"   1 2"}, {"1 2"}},
                      CleanupCase{"FirstCharacterCommaStays", {",5 1,5"}, {",5 1.5"}},
                      CleanupCase{"FirstCharacterTabStays", {"\t1\t2"}, {"\t1 2"}},
                      CleanupCase{"SpaceThenTabBothGo", {" \t1 2"}, {"1 2"}},
                      CleanupCase{"InnerAndTrailingSpacesStay", {"1 \t 2  "}, {"1   2  "}},
                      CleanupCase{"EmptyAndBlankLinesGo",
                                  {"", "  ", "1 2", "", "", "3 4", " \t "},
                                  {"1 2", "3 4"}},
                      CleanupCase{"SingleCharacterLines", {",", "\t", " "}, {",", "\t"}},
                      CleanupCase{"EveryCommaAfterTheFirst", {"1,5,6 7"}, {"1.5.6 7"}},
                      CleanupCase{"Utf8TextUntouched", {"Г,К 1"}, {"Г.К 1"}}),
    [](const auto& info) { return info.param.name; });

// An empty list is not a no-op: it raises "Range check error" and stays empty.
TEST(Cleanup, EmptyBoxIsARangeErrorAndStaysEmpty) {
    VectorLineList lines;
    EXPECT_EQ(MessageOf([&] { NormaliseDataText(lines); }), "Range check error");
    EXPECT_TRUE(lines.Lines().empty());
}

// 255 lines are cleaned in full. 257 are refused before any line changes. 256 get through both
// character passes, then fail in the leading-space sweep after it has taken one of the two leading
// spaces from each line.
TEST(Cleanup, LineCountLimits) {
    const Lines twoHundredFiftyFive(255, " 1,5\t2");
    VectorLineList lines(twoHundredFiftyFive);
    NormaliseDataText(lines);
    EXPECT_EQ(lines.Lines(), Lines(255, "1.5 2"));

    VectorLineList tooMany(Lines(257, "  1,5\t2"));
    EXPECT_EQ(MessageOf([&] { NormaliseDataText(tooMany); }), "Range check error");
    EXPECT_EQ(tooMany.Lines(), Lines(257, "  1,5\t2")) << "nothing changes before the error";

    // 256 lines: both character passes run, the first leading-space sweep steps past line 255.
    VectorLineList twoHundredFiftySix(Lines(256, "  1,5\t2"));
    EXPECT_EQ(MessageOf([&] { NormaliseDataText(twoHundredFiftySix); }), "Range check error");
    EXPECT_EQ(twoHundredFiftySix.Lines(), Lines(256, " 1.5 2"));
}

// The comma pass works line by line and stops at a 65536-character line: the line before it is
// already changed, the line after it is not.
TEST(Cleanup, OverlongLineStopsTheCommaPassAtThatLine) {
    VectorLineList lines({"1,5 2", std::string(65536, 'x'), "3,5 1"});
    EXPECT_EQ(MessageOf([&] { NormaliseDataText(lines); }), "Range check error");
    EXPECT_EQ(lines.Get(0), "1.5 2");
    EXPECT_EQ(lines.Get(2), "3,5 1");
}

// The limit is 65535 characters, not bytes: 65535 two-byte letters pass (MessageOf gives "" when
// nothing is thrown), and one more letter fails.
TEST(Cleanup, LineLengthIsCountedInCharacters) {
    std::string cyrillic;
    for (int i = 0; i < 65535; ++i)
        cyrillic += "Г"; // two bytes each
    VectorLineList lines({cyrillic});
    EXPECT_EQ(MessageOf([&] { NormaliseDataText(lines); }), "");
    VectorLineList longer({cyrillic + "Г"});
    EXPECT_EQ(MessageOf([&] { NormaliseDataText(longer); }), "Range check error");
}

// A second cleanup of the first one's output must leave every line as it was.
TEST(Cleanup, CleaningACleanTextChangesNothing) {
    VectorLineList lines({" 1,5\t2", "", "\t3 4", "  ,5 6  "});
    NormaliseDataText(lines);
    const Lines once = lines.Lines();
    NormaliseDataText(lines);
    EXPECT_EQ(lines.Lines(), once);
}

// ---- Parsing --------------------------------------------------------------------------------

class ReadPoints : public ::testing::Test {
protected:
    // Cleans and reads `text` the way a run does; returns the error message or "".
    std::string Read(const Lines& text) {
        // Only the line list is replaced on each call; state and the two string lists carry over,
        // so a second Read shows what the first one left behind.
        lines = VectorLineList(text);
        return MessageOf([&] {
            NormaliseDataText(lines);
            ReadDataPoints(state, lines, concentrations, adsorptions);
        });
    }

    CalculationState state;
    VectorLineList lines;
    // Each line's column texts, indexed from 0, while Conc and Ads in state are indexed from 1.
    StringList concentrations;
    StringList adsorptions;
};

TEST_F(ReadPoints, FillsTheTableAndTheMaxima) {
    ASSERT_EQ(Read({"1,5\t0,3", "3 0.1", "2   0.2  "}), "");
    EXPECT_EQ(state.PointCount, 3);
    EXPECT_EQ(state.Conc[1], 1.5);
    EXPECT_EQ(state.Ads[1], 0.3);
    EXPECT_EQ(state.Conc[3], 2.0);
    EXPECT_EQ(state.Ads[3], 0.2);
    EXPECT_EQ(state.ConcMax, 3.0);
    EXPECT_EQ(state.AdsMax, 0.3);
    EXPECT_EQ(concentrations.Get(2), "2");
    EXPECT_EQ(adsorptions.Get(2), "0.2  ") << "trailing spaces stay in the column text";
}

// The maxima are signed, not absolute: of -3, -1 and -2 the largest is -1. A later read takes them
// from its own points only.
TEST_F(ReadPoints, MaximaAreThePlainLargestValues) {
    ASSERT_EQ(Read({"-3 -0.5", "-1 -0.7", "-2 -0.1"}), "");
    EXPECT_EQ(state.ConcMax, -1.0);
    EXPECT_EQ(state.AdsMax, -0.1);
    ASSERT_EQ(Read({"0.25 4"}), "");
    EXPECT_EQ(state.ConcMax, 0.25);
    EXPECT_EQ(state.AdsMax, 4.0);
}

// Twelve points, then two: PointCount drops to 2 and ConcMax is 0.5, yet Conc[12] and Ads[3] still
// hold the first read's 12 and 30.
TEST_F(ReadPoints, AFewerPointRunKeepsTheOlderEntriesBeyondTheCount) {
    Lines twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.push_back(std::to_string(i) + " " + std::to_string(10 * i));
    ASSERT_EQ(Read(twelve), "");
    ASSERT_EQ(Read({"0.5 1", "0.25 2"}), "");
    EXPECT_EQ(state.PointCount, 2);
    EXPECT_EQ(state.ConcMax, 0.5);
    EXPECT_EQ(state.Conc[12], 12.0);
    EXPECT_EQ(state.Ads[3], 30.0);
}

// The cleanup removes every blank line, so there is nothing to read; the maxima come out 0 from a
// fresh state's entries.
TEST_F(ReadPoints, BlankTextGivesNoPointsAndMaximaFromTheFirstEntries) {
    ASSERT_EQ(Read({" ", "", "  "}), "");
    EXPECT_TRUE(lines.Lines().empty());
    EXPECT_EQ(state.PointCount, 0);
    EXPECT_EQ(state.ConcMax, 0.0);
    EXPECT_EQ(state.AdsMax, 0.0);
}

struct ReadFailure {
    const char* name;
    Lines text;
    std::string message;
    int pointsLeft;            // PointCount after the failure
    double firstConcentration; // Conc[1] after the failure (0 if never written)
};

class ReadPointsFailure : public ReadPoints, public ::testing::WithParamInterface<ReadFailure> {};

TEST_P(ReadPointsFailure, StopsWithItsMessageAndKeepsWhatWasStored) {
    const ReadFailure& failure = GetParam();
    // A 7 set beforehand shows whether a failing read ever reached the step that takes the maxima.
    state.ConcMax = 7;
    EXPECT_EQ(Read(failure.text), failure.message);
    EXPECT_EQ(state.PointCount, failure.pointsLeft);
    EXPECT_EQ(state.Conc[1], failure.firstConcentration);
    EXPECT_EQ(state.ConcMax, 7.0) << "the maxima are only taken after every conversion";
}

// Gives count lines "i 0.5" for i from 1, then last when it is not empty. WellFormed(31) therefore
// holds 31 points.
Lines WellFormed(int count, const std::string& last = "") {
    Lines text;
    for (int i = 1; i <= count; ++i)
        text.push_back(std::to_string(i) + " 0.5");
    if (!last.empty())
        text.push_back(last);
    return text;
}

// A concentration is stored as soon as it converts: "5  " leaves 5 in Conc[1], while the index
// errors leave 0. ThirtyOnePoints keeps the first 30 points before its range error.
INSTANTIATE_TEST_SUITE_P(
    DataText, ReadPointsFailure,
    ::testing::Values(
        ReadFailure{"OneTrailingSpaceDoesNotSplit", {"5 "}, "List index out of bounds (0)", 0, 0},
        ReadFailure{"TwoTrailingSpacesGiveAnEmptyText", {"5  "}, InvalidNumber(""), 0, 5},
        ReadFailure{"ThreeNumbers", {"1 2 3"}, InvalidNumber("2 3"), 0, 1},
        ReadFailure{"Semicolon", {"1;2"}, "List index out of bounds (0)", 0, 0},
        ReadFailure{"JoinedByAComma", {"1,2"}, "List index out of bounds (0)", 0, 0},
        ReadFailure{"ThousandsSeparatorComma", {"1,000.5 2"}, InvalidNumber("1.000.5"), 0, 0},
        ReadFailure{"CyrillicExponent", {"2,5\xD0\xB5-3 1"}, InvalidNumber("2.5\xD0\xB5-3"), 0, 0},
        ReadFailure{"LeadingTab", {"\t1 2"}, InvalidNumber("\t1"), 0, 0},
        ReadFailure{"LeadingComma", {",5 2"}, InvalidNumber(",5"), 0, 0},
        ReadFailure{"LineWithoutSpaceInTheMiddle",
                    {"1 2", "3", "4 5"},
                    "List index out of bounds (2)",
                    2,
                    1},
        ReadFailure{"TooLargeForADouble", {"1 2", "1E400 1"}, "Floating point overflow", 1, 1},
        ReadFailure{"ThirtyOnePoints", WellFormed(31), "Range check error", 30, 1},
        ReadFailure{"ThirtyFirstTextNotANumber", WellFormed(30, "x 1"), InvalidNumber("x"), 30, 1}),
    [](const auto& info) { return info.param.name; });

// Thirty is the most points accepted; ConcMax is the last line's 30.
TEST_F(ReadPoints, ThirtyPointsAreAccepted) {
    ASSERT_EQ(Read(WellFormed(30)), "");
    EXPECT_EQ(state.PointCount, 30);
    EXPECT_EQ(state.ConcMax, 30.0);
}

// Conc[2] is written before its adsorption fails to convert, yet PointCount stays at 1.
TEST_F(ReadPoints, SecondColumnFailureKeepsThatPointsConcentration) {
    EXPECT_EQ(Read({"1 2", "3 x"}), InvalidNumber("x"));
    EXPECT_EQ(state.Conc[2], 3.0);
    EXPECT_EQ(state.PointCount, 1);
}

} // namespace
} // namespace sorbix
