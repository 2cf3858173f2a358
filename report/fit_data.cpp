/*
 * Fills FitData once from the points. It keeps copies in long double and in double, the log
 * concentrations, and G divided by its largest absolute value. From the sorted distinct ln C it
 * works out the span and the gaps.
 */
#include "fit_data.h"

#include <algorithm>
#include <cmath>

namespace sorbix::report {

FitData::FitData(const Points& points) : largestG(0), lnSpan(0), smallestGap(0), topGap(0) {
    for (std::size_t i = 0; i < points.conc.size(); ++i) {
        c.push_back(points.conc[i]);
        g.push_back(points.ads[i]);
        lnC.push_back(std::log(static_cast<long double>(points.conc[i])));
        // largestG is the largest |G|, starting from 0.
        largestG = std::max(largestG, std::fabs(g.back()));
    }
    for (std::size_t i = 0; i < points.conc.size(); ++i) {
        cDouble.push_back(points.conc[i]);
        lnCDouble.push_back(static_cast<double>(lnC[i]));
        relativeG.push_back(static_cast<double>(g[i] / largestG));
    }
    levels = lnC;
    std::ranges::sort(levels);
    // std::unique removes only adjacent exact duplicates, so it needs the sort just above.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // With fewer than two distinct levels, the span and both gaps stay 0.
    if (levels.size() < 2)
        return;
    lnSpan = levels.back() - levels.front();
    smallestGap = lnSpan;
    for (std::size_t i = 1; i < levels.size(); ++i)
        smallestGap = std::min(smallestGap, levels[i] - levels[i - 1]);
    topGap = levels.back() - levels[levels.size() - 2];
}

long double ExactFitLevel(const FitData& data) {
    // For example, largestG = 10 and 4 points give level 1e-12 and a threshold of 4e-24.
    const long double level = 1e-13L * data.largestG;
    return data.Size() * level * level;
}

long double SumOfSquares(const FitData& data, const std::vector<long double>& fitted) {
    long double sse = 0;
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        const long double residual = data.g[i] - fitted[i];
        sse += residual * residual;
    }
    return sse;
}

} // namespace sorbix::report
