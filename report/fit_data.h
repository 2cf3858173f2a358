#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace sorbix::report {

// The points a report is made for: positive concentrations and adsorptions, in data order.
struct Points {
    std::span<const double> conc;
    std::span<const double> ads;
};

// The points as the searches use them, with what every curve needs of them worked out once.
struct FitData {
    explicit FitData(const Points& points);
    std::size_t Size() const { return c.size(); }

    std::vector<long double> c;      // concentrations
    std::vector<long double> g;      // adsorptions
    std::vector<long double> lnC;    // ln C of each point
    std::vector<long double> levels; // the distinct ln C, ascending
    long double largestG;            // the largest G
    long double lnSpan;              // ln Cmax − ln Cmin
    long double smallestGap;         // least distance between neighbouring levels; 0 for one level
    long double topGap;              // distance between the two highest levels; 0 for one level
    // The same in double for the scans, G relative to the largest so that neither G near
    // 1e-200 nor near 1e200 underflows or overflows in their squares.
    std::vector<double> cDouble, lnCDouble, relativeG;
};

// Every parameter of a model lies between 1e-100 and 1e100: ln of either bound.
inline constexpr long double DomainLog = 230.25850929940456840179914546843642L;

// The sum of squares that counts as an exact fit: the points fitted to 1e-13 of the largest G.
long double ExactFitLevel(const FitData& data);

// Σ (G_i − Ĝ_i)² of fitted values Ĝ at the data's points.
long double SumOfSquares(const FitData& data, const std::vector<long double>& fitted);

} // namespace sorbix::report
