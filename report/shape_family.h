#pragma once

#include "fit_data.h"

#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace sorbix::report {

// Where a curve family is searched: the natural logarithms of its nonlinear parameters (one or
// two; the second unused by a one-dimensional family).
using Coordinates = std::array<long double, 2>;

// A family of curves G = A·φ(C; u) with one amplitude A, which for fixed u is fitted exactly,
// and one or two coordinates u, which are searched. The family gives ln φ rather than φ, so
// that the searches can scale φ by its largest value and no parameter, however large or small,
// makes it overflow or underflow. Only its shape matters: any constant added to ln φ is
// absorbed by A.
class ShapeFamily {
public:
    explicit ShapeFamily(const FitData& data) : data_(data) {}
    virtual ~ShapeFamily() = default;

    virtual int Dimensions() const = 0;

    // ln φ_i at every point: in double for the scans, where only the basins matter, and in
    // long double for polishing.
    virtual void LogShape(const Coordinates& u, std::span<double> out) const = 0;
    virtual void LogShape(const Coordinates& u, std::span<long double> out) const = 0;

    // ∂ln φ_i/∂u_j less the constant α_j that it returns. Where a limit makes the derivative
    // nearly the same at every point, α_j is that value, so that the rest, which the searches'
    // slopes are made of (Σ r_i·φ_i = 0 at the best A), is computed as itself rather than as a
    // difference that cancels.
    virtual long double LogSlopes(const Coordinates& u, int j,
                                  std::span<long double> out) const = 0;

    // The nodes at which coordinate j is scanned, ascending: for j = 0 of a two-dimensional
    // family, with u[1] fixed. They reach as far as the curves still differ from their limits
    // to the rounding of long double.
    virtual std::vector<long double> Nodes(int j, const Coordinates& u) const = 0;

    const FitData& Data() const { return data_; }

protected:
    const FitData& data_;
};

// The concrete families fill ln φ by one template for both precisions.
template <class Family> class ShapeFamilyOf : public ShapeFamily {
public:
    using ShapeFamily::ShapeFamily;
    void LogShape(const Coordinates& u, std::span<double> out) const override {
        static_cast<const Family*>(this)->template Fill<double>(u, out);
    }
    void LogShape(const Coordinates& u, std::span<long double> out) const override {
        static_cast<const Family*>(this)->template Fill<long double>(u, out);
    }
};

// ln(1 + e^x) and 1/(1 + e^−x) without overflow.
template <typename T> T Softplus(T x) {
    return x > 0 ? x + std::log1p(std::exp(-x)) : std::log1p(std::exp(x));
}
template <typename T> T Logistic(T x) {
    if (x >= 0)
        return 1 / (1 + std::exp(-x));
    const T e = std::exp(x);
    return e / (1 + e);
}

// Nodes along a coordinate in which the curve turns at point i near centres[i], over a width
// of about 1/scale: `fine`/scale apart within 6/scale of a turn, then wider apart out to
// 48/scale beyond the outermost turns, where the curve equals its limit to the rounding of
// long double; between turns far apart, only the wider nodes. Clipped to the domain.
std::vector<long double> TurnNodes(std::vector<long double> centres, long double scale,
                                   long double fine);

// Nodes `fine` apart over [coreLow, coreHigh] and `coarse` apart from there out to low and
// high; clipped to the domain.
std::vector<long double> GradedNodes(long double low, long double coreLow, long double coreHigh,
                                     long double high, long double fine, long double coarse);

} // namespace sorbix::report
