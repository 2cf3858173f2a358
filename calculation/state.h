#pragma once

#include "checked.h"

#include <cstdint>

namespace sorbix {

inline constexpr int MaxPoints = 30;
inline constexpr int MethodCount = 3;

// Method numbers index the fit table, pick the result column and the curve's colour.
enum Method : int {
    LeastSquares = 1, // least squares on the linearised curve
    ChebyshevFit = 2, // coordinate search on the largest absolute deviation
    SquaresFit = 3,   // coordinate search on the sum of squared deviations
};

// Everything a calculation run leaves behind for the result grid and the graph. The program
// holds exactly one for its whole life; nothing clears it between runs, so entries beyond
// the current PointCount keep what earlier runs wrote.
struct CalculationState {
    double ConcMax = 3.0; // largest equilibrium concentration of the points; the graph's x scale
    double AdsMax = 0.46; // largest specific adsorption of the points; the graph's y scale
    std::uint8_t PointCount = 0;                   // points in use: Conc[1..PointCount]
    CheckedArray<double, 1, MaxPoints> Conc;       // equilibrium concentration C of each point
    CheckedArray<double, 1, MaxPoints> Ads;        // specific adsorption G measured at Conc[i]
    CheckedArray<double, 1, MethodCount> GammaFit; // limiting adsorption Г found by each method
    CheckedArray<double, 1, MethodCount> KFit;     // isotherm constant К found by each method

    // Sets PointCount with the range check of its 8-bit type.
    void SetPointCount(int count) { PointCount = CheckedNarrow<std::uint8_t>(count); }

    // The points as two parallel arrays of PointCount entries; raises "Range check error"
    // if the count exceeds the table, so loops over them need no check of their own.
    struct Points {
        const double* conc;
        const double* ads;
        int count;
    };
    Points CurrentPoints() const {
        if (PointCount > MaxPoints)
            RaiseRangeCheck();
        return {Conc.Begin(), Ads.Begin(), PointCount};
    }
};

} // namespace sorbix
