/*
 * Reads a bench data text from the folder named by SORBIX_BENCH_DATA_DIR, as lines or as a state
 * holding its points.
 */
#include "bench_data.h"

#include "data_text.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sorbix::bench {

std::vector<std::string> DataLines(const std::string& name) {
    const std::string path = std::string(SORBIX_BENCH_DATA_DIR) + "/" + name;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return SplitIntoLines(text);
}

CalculationState StateWithPoints(const std::string& name) {
    VectorLineList lines(DataLines(name));
    StringList concentrations, adsorptions;
    CalculationState state;
    // Cleans the lines before reading the points, the same order FitAllMethods uses; the
    // concentration and adsorption lists are filled and then dropped.
    NormaliseDataText(lines);
    ReadDataPoints(state, lines, concentrations, adsorptions);
    return state;
}

} // namespace sorbix::bench
