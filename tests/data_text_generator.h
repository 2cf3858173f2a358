#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace sorbix::testing {

// Data texts as users type and paste them, from a seed: mostly well-formed pairs, mixed with
// decimal commas, tabs, stray spaces, blank lines, junk, extreme exponents, signs, zeros and
// too many lines. How many lines of a text are damaged varies from text to text, so that runs
// reach the search as well as every kind of error.
class DataTextGenerator {
public:
    explicit DataTextGenerator(std::uint32_t seed) : random_(seed) {}

    std::string Text();

private:
    std::size_t Pick(std::size_t count);
    bool Chance(double probability);
    int Between(int low, int high);

    int LineCount();
    std::string LineEnd();
    std::string Blanks(int most);
    std::string Leading();
    std::string Line();
    std::string DamagedLine();
    std::string Number();
    std::string ExtremeNumber();
    std::string Junk();

    std::mt19937 random_;
    double damageRate_ = 0;
};

} // namespace sorbix::testing
