#include "data_text_generator.h"

#include <initializer_list>
#include <iterator>

namespace sorbix::testing {
namespace {

// The pieces in order: the elements of a braced list are evaluated from left to right, so the
// same seed gives the same text whatever the compiler, which operands of + do not promise.
std::string Concat(std::initializer_list<std::string> pieces) {
    std::string text;
    for (const std::string& piece : pieces)
        text += piece;
    return text;
}

} // namespace

std::string DataTextGenerator::Text() {
    static constexpr double damageRates[] = {0.0, 0.0, 0.03, 0.15, 0.6};
    damageRate_ = damageRates[Pick(std::size(damageRates))];
    std::string text;
    const int lines = LineCount();
    for (int i = 0; i < lines; ++i) {
        text += Line();
        if (i + 1 < lines || Chance(0.7)) // some texts lack the last line break
            text += LineEnd();
    }
    return text;
}

std::size_t DataTextGenerator::Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
}

bool DataTextGenerator::Chance(double probability) {
    return std::bernoulli_distribution(probability)(random_);
}

int DataTextGenerator::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

int DataTextGenerator::LineCount() {
    if (Chance(0.05))
        return Between(0, 2);
    if (Chance(0.08))
        return Between(250, 262); // around the limits of the line indexes
    return Between(1, 34);        // around the 30 points of the table
}

std::string DataTextGenerator::LineEnd() {
    static const char* const ends[] = {"\n", "\n", "\r\n", "\r"};
    return ends[Pick(std::size(ends))];
}

// Spaces and tabs, up to `most` of them.
std::string DataTextGenerator::Blanks(int most) {
    std::string blanks;
    for (int i = Between(0, most); i > 0; --i)
        blanks += Chance(0.3) ? '\t' : ' ';
    return blanks;
}

// Leading blanks start with a space, so that a tab never stands first by accident.
std::string DataTextGenerator::Leading() {
    return Chance(0.2) ? Concat({" ", Blanks(3)}) : "";
}

std::string DataTextGenerator::Line() {
    if (Chance(damageRate_))
        return DamagedLine();
    return Concat({Leading(), Number(), Chance(0.5) ? " " : "\t", Blanks(2), Number(),
                   Chance(0.2) ? Blanks(3) : ""});
}

std::string DataTextGenerator::DamagedLine() {
    switch (Pick(8)) {
    case 0:
        return Blanks(4); // blank, possibly of spaces and tabs
    case 1:
        return Concat({Number(), Chance(0.5) ? " " : ""}); // one number, no split
    case 2:
        return Concat({Number(), " ", Number(), " ", Number()});
    case 3:
        return Concat({Number(), Chance(0.5) ? ";" : ",", Number()});
    case 4:
        return Concat({Chance(0.5) ? "\t" : ",", Number(), " ", Number()}); // first character stays
    case 5:
        return Concat({Number(), " ", Junk()});
    case 6:
        return Concat({Junk(), " ", Number()});
    default:
        return Concat({Number(), " ", ExtremeNumber()});
    }
}

// A measurement as people type it: a positive decimal, sometimes with a decimal comma or an
// exponent.
std::string DataTextGenerator::Number() {
    if (Chance(0.04))
        return ExtremeNumber();
    std::string text = std::to_string(std::uniform_real_distribution<double>(0.01, 50)(random_));
    text.resize(text.find('.') + 1 + Pick(5));
    if (Chance(0.1))
        text += Concat({Chance(0.5) ? "e" : "E", std::to_string(Between(-3, 3))});
    if (Chance(0.3))
        text[text.find('.')] = ',';
    return text;
}

std::string DataTextGenerator::ExtremeNumber() {
    switch (Pick(6)) {
    case 0:
        return "0";
    case 1:
        return Concat({"-", Number()});
    case 2:
        return Concat({"1e", std::to_string(Between(250, 420))}); // beyond a double from 309 on
    case 3:
        return Concat(
            {"1e-", std::to_string(Between(150, 420))}); // its reciprocals overflow the sums
    case 4:
        return Concat({"7e", std::to_string(Between(4900, 5100))}); // beyond the extended format
    default:
        return ".";
    }
}

std::string DataTextGenerator::Junk() {
    static const char* const junk[] = {"abc", "1.2.3", "2,5\xD0\xB5-3", "1 000",
                                       "+-1", "--",    "0x10",          "NaN",
                                       "inf", "e5",    "\x01\x7F",      "\xD0\x93"};
    return junk[Pick(std::size(junk))];
}

} // namespace sorbix::testing
