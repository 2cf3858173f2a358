#pragma once

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace sorbix::report {

// The one-dimensional tools of the searches: Brent's minimiser within a bracket, and the root
// of a slope near a point, which places a smooth minimum to the last bits where the minimiser
// alone stops at the square root of the precision.

struct Bracket {
    long double low, high;
};

inline constexpr std::uintmax_t MaxIterations = 200;

template <typename Function> long double MinimiserAnswer(Function f, const Bracket& bracket) {
    std::uintmax_t iterations = MaxIterations;
    // Boost caps the bits at half of these, the most a smooth minimum allows.
    return boost::math::tools::brent_find_minima(
               f, bracket.low, bracket.high, std::numeric_limits<long double>::digits, iterations)
        .first;
}

// A root of `f` near x, where f rises through zero, to the last bits of x; nothing when no
// window around x within the bracket shows that rise. The first window is beyond what the
// minimiser leaves uncertain, and widens by doubling.
template <typename Function>
std::optional<long double> RootNear(Function f, long double x, const Bracket& bracket) {
    constexpr long double epsilon = std::numeric_limits<long double>::epsilon();
    long double width = 1e-8L * (1 + std::fabs(x));
    for (int widening = 0; widening < 48; ++widening, width *= 2) {
        const long double low = std::max(x - width, bracket.low);
        const long double high = std::min(x + width, bracket.high);
        const long double atLow = f(low);
        const long double atHigh = f(high);
        if (atLow <= 0 && atHigh >= 0) {
            if (atLow == 0)
                return low;
            if (atHigh == 0)
                return high;
            std::uintmax_t iterations = MaxIterations;
            const auto root = boost::math::tools::toms748_solve(
                f, low, high, atLow, atHigh,
                [](long double a, long double b) {
                    return std::fabs(a - b) <= 8 * epsilon * std::max(1.0L, std::fabs(a));
                },
                iterations);
            return root.first + (root.second - root.first) / 2;
        }
        if (low == bracket.low && high == bracket.high)
            break;
    }
    return std::nullopt;
}

} // namespace sorbix::report
