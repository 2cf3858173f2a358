// Properties that hold for any data text, checked over many generated ones.

#include "data_text_generator.h"
#include "run_checks.h"
#include "text_lists.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace sorbix {
namespace {

using testing::CheckCleanup;
using testing::CheckedRun;
using testing::DataTextGenerator;
using testing::Ending;

constexpr std::uint32_t Seed = 20240611;

// Control characters spelled out, so that a failing text can be read in the test's output.
std::string Printable(const std::string& text) {
    std::string printable;
    for (const char c : text) {
        if (c == '\n')
            printable += "\\n\n";
        else if (c == '\r')
            printable += "\\r";
        else if (c == '\t')
            printable += "\\t";
        else
            printable += c;
    }
    return printable;
}

std::string Joined(const std::vector<std::string>& violations) {
    std::string joined;
    for (const std::string& violation : violations)
        joined += violation + "\n";
    return joined;
}

// How a run ended, with the error messages grouped by kind ("List index out of bounds (3)" and
// "(7)" are one kind).
std::string EndingKind(const testing::RunCheck& check) {
    switch (check.ending) {
    case Ending::Completed:
        return "completed";
    case Ending::Interrupted:
        return "interrupted";
    case Ending::Failed:
        break;
    }
    if (check.message.front() == '\'')
        return "invalid number";
    return check.message.substr(0, check.message.find(" ("));
}

TEST(Properties, EveryRunEndsIdleWithFiniteStateAndTheCleanedText) {
    // One state and one set of windows for all runs, as in the program, so that what each run
    // leaves behind meets the next.
    CalculationState state;
    MemoryWindowLayer windows;
    DataTextGenerator generator(Seed);
    std::mt19937 pumpChoice(Seed);
    static constexpr std::uint64_t interruptAtPump[] = {1, 25, 400};
    std::set<std::string> endings;
    for (int run = 0; run < 1500; ++run) {
        const std::string text = generator.Text();
        const testing::RunCheck check =
            CheckedRun(state, windows, text, interruptAtPump[pumpChoice() % 3]);
        ASSERT_TRUE(check.violations.empty()) << "run " << run << ":\n"
                                              << Joined(check.violations) << "text:\n"
                                              << Printable(text);
        endings.insert(EndingKind(check));
    }
    // Every kind of ending must have been met, or the properties above went unchecked for it.
    const std::set<std::string> expected = {"completed",
                                            "interrupted",
                                            "Range check error",
                                            "List index out of bounds",
                                            "invalid number",
                                            "Floating point division by zero",
                                            "Invalid floating point operation",
                                            "Floating point overflow"};
    EXPECT_EQ(endings, expected);
}

TEST(Properties, CleaningACleanedTextChangesNothing) {
    // Texts drawn from the characters the clean-up treats specially, densely mixed.
    std::mt19937 random(Seed);
    static constexpr char alphabet[] = {' ', ' ', '\t', ',', ',', '.', '1', 'e', '\n', '\r'};
    int cleaned = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 60)(random), ' ');
        for (char& c : text)
            c = alphabet[random() % std::size(alphabet)];
        const testing::CleanupCheck check = CheckCleanup(SplitIntoLines(text));
        ASSERT_TRUE(check.violations.empty()) << Joined(check.violations) << "text:\n"
                                              << Printable(text);
        cleaned += check.cleaned && !check.cleaned->empty();
    }
    EXPECT_GT(cleaned, 1000) << "too few texts kept a line through the clean-up";
}

} // namespace
} // namespace sorbix
