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

    // ln φ_i at every point: in double for the scans and the first polish, where only the
    // basins matter, and in long double for the last.
    virtual void LogShape(const Coordinates& u, std::span<double> out) const = 0;
    virtual void LogShape(const Coordinates& u, std::span<long double> out) const = 0;

    // φ_i divided by the largest of them, and ln of that largest: by default from ln φ;
    // families with a cheaper form override them.
    virtual double ScaledShape(const Coordinates& u, std::span<double> out) const;
    virtual long double ScaledShape(const Coordinates& u, std::span<long double> out) const;

    // ∂ln φ_i/∂u_j less the constant α_j that it returns. Where a limit makes the derivative
    // nearly the same at every point, α_j is that value, so that the rest, which the searches'
    // slopes are made of (Σ r_i·φ_i = 0 at the best A), is computed as itself rather than as a
    // difference that cancels.
    virtual long double LogSlopes(const Coordinates& u, int j,
                                  std::span<long double> out) const = 0;
    virtual double LogSlopes(const Coordinates& u, int j, std::span<double> out) const = 0;

    // The scan covers a lattice: rows of the second coordinate (one row for a one-dimensional
    // family), and along each row nodes of the first, ascending, as many in every row, so that
    // the nodes of neighbouring rows pair up by their place. Together they reach as far as the
    // curves still differ from their limits to the rounding of long double.
    virtual std::vector<long double> Rows() const { return {0}; }
    virtual std::vector<long double> Columns(long double u1) const = 0;

    // Σ (G_i/Gmax − A·φ_i)² at the best A at every node of a row, in double; infinite where the
    // shape is not finite or A not positive. Families with a cheaper form than ln φ override it.
    virtual void ScanRow(long double u1, std::span<const long double> u0,
                         std::span<double> sse) const;

    const FitData& Data() const { return data_; }

protected:
    const FitData& data_;
};

// The concrete families fill ln φ and its slopes by one template for both precisions.
template <class Family> class ShapeFamilyOf : public ShapeFamily {
public:
    using ShapeFamily::ShapeFamily;
    void LogShape(const Coordinates& u, std::span<double> out) const override {
        static_cast<const Family*>(this)->template Fill<double>(u, out);
    }
    void LogShape(const Coordinates& u, std::span<long double> out) const override {
        static_cast<const Family*>(this)->template Fill<long double>(u, out);
    }
    long double LogSlopes(const Coordinates& u, int j, std::span<long double> out) const override {
        return static_cast<const Family*>(this)->template Slopes<long double>(u, j, out);
    }
    double LogSlopes(const Coordinates& u, int j, std::span<double> out) const override {
        return static_cast<const Family*>(this)->template Slopes<double>(u, j, out);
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

// Σ (g_i − A·φ_i)² at the best A for a shape given as φ_i (any positive scale; scaled here by
// its largest); infinite where that is not finite or A is not positive.
double ProfileSse(std::span<double> shape, std::span<const double> g);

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

// The turn positions of one row of a lattice, ascending: `count` nodes evenly over
// [low − 6/scale, high + 6/scale], where curves turning over a width 1/scale still differ, and
// seven nodes on either side beyond, out to 48/scale, where they equal their limits; all within
// the turns the domain allows, ±reach.
std::vector<long double> TurnColumns(long double low, long double high, long double scale,
                                     int count, long double reach);

} // namespace sorbix::report
