#include "amplitude_fits.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace sorbix::report {
namespace {

// The two lines that make up the largest deviation at one amplitude.
struct ActiveLines {
    long double up;   // U(A): the most the curve lies above a point
    int above;        // that point
    long double down; // D(A): the most the curve lies below a point
    int below;        // that point
};

ActiveLines LinesAt(long double amplitude, std::span<const long double> shape,
                    std::span<const double> ads) {
    constexpr long double lowest = -std::numeric_limits<long double>::infinity();
    ActiveLines lines{lowest, 0, lowest, 0};
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const long double deviation = amplitude * shape[i] - ads[i];
        if (deviation > lines.up)
            lines = {deviation, static_cast<int>(i), lines.down, lines.below};
        if (-deviation > lines.down)
            lines = {lines.up, lines.above, -deviation, static_cast<int>(i)};
    }
    return lines;
}

// Where the rising line of point `above` meets the falling line of point `below`.
long double Crossing(const ActiveLines& lines, std::span<const long double> shape,
                     std::span<const double> ads) {
    return (ads[lines.above] + ads[lines.below]) / (shape[lines.above] + shape[lines.below]);
}

// Far more than the steps that bisection alone needs to shrink the bracket to one unit in the
// last place of a long double.
constexpr int MaxSteps = 200;

} // namespace

SquaresAmplitude BestSquaresAmplitude(std::span<const long double> shape,
                                      std::span<const double> ads) {
    long double shapeTimesAds = 0;
    long double shapeSquared = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        shapeTimesAds += shape[i] * ads[i];
        shapeSquared += shape[i] * shape[i];
    }
    const long double amplitude = shapeTimesAds / shapeSquared;
    long double sse = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const long double residual = amplitude * shape[i] - ads[i];
        sse += residual * residual;
    }
    return {amplitude, sse};
}

ChebyshevAmplitude BestChebyshevAmplitude(std::span<const long double> shape,
                                          std::span<const double> ads) {
    // Between the amplitudes that fit single points exactly, U − D changes sign.
    long double low = std::numeric_limits<long double>::infinity();
    long double high = -low;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        low = std::min(low, ads[i] / shape[i]);
        high = std::max(high, ads[i] / shape[i]);
    }
    long double amplitude = low;
    ActiveLines lines = LinesAt(amplitude, shape, ads);
    for (int step = 0; step < MaxSteps && lines.up != lines.down; ++step) {
        (lines.up < lines.down ? low : high) = amplitude;
        const long double crossing = Crossing(lines, shape, ads);
        if (crossing == amplitude)
            break;
        const long double next =
            crossing > low && crossing < high ? crossing : low + (high - low) / 2;
        if (next == amplitude) // the bracket is down to neighbouring numbers
            break;
        amplitude = next;
        lines = LinesAt(amplitude, shape, ads);
    }
    return {amplitude, std::max(lines.up, lines.down), lines.above, lines.below};
}

} // namespace sorbix::report
