#include "shape_families.h"

#include <algorithm>
#include <limits>

namespace sorbix::report {
namespace {

// Where a curve differs from its limit by e^−44 relatively, it equals it to the rounding of
// long double; the scans go a little beyond.
constexpr long double Reach = 48;
// Within this of a turn the curve changes fastest and is scanned finely.
constexpr long double Core = 6;
// The wider nodes beyond the core, in units of 1/scale.
constexpr std::array<long double, 7> Tail = {8, 11, 15, 20, 27, 36, Reach};
// The curves' own variation that equals their limit to rounding: the searches of a
// one-dimensional family's exponent start there.
constexpr long double Negligible = 1e-20L;
// A two-dimensional family's exponent starts where the curves differ from their limit by less
// than a scan in double resolves; its polish goes on from there if need be.
constexpr long double Unresolved = 1e-9L;
// Along a row of a two-dimensional lattice, this many nodes span the data's own turns, however
// many points there are: the polish that follows needs only a node in each basin.
constexpr int RowNodes = 24;
// The lattice's rows: an exponent times the span of ln C below this barely bends the curve
// over the data, and its rows lie wide apart; above it the rows lie `RowStep` apart, up to
// where the turn is `SharpTurn` times sharper than the closest points, and wider beyond.
constexpr long double Bent = 0.05L;
constexpr long double SharpTurn = 4;
constexpr long double WideRowStep = 2.3L;
constexpr long double RowStep = 0.6L;
constexpr long double SharpRowStep = 1.2L;
// A shape's largest value must stay this far from underflow for the cheap forms of the scans.
constexpr double SmallestShape = 1e-150;
// exp of more than this overflows a double.
constexpr double ExpLimit = 700;

long double Clipped(long double u) {
    return std::clamp(u, -DomainLog, DomainLog);
}

// Appends `node` unless it lies closer than `gap` to the last one.
void Append(std::vector<long double>& nodes, long double node, long double gap) {
    node = Clipped(node);
    if (nodes.empty() || node >= nodes.back() + gap)
        nodes.push_back(node);
}

// For x = К·C small, x/(e^x − 1) − 1 = (x − expm1 x)/expm1 x, whose numerator cancels: its
// series there.
template <typename T> T JovanovicRemainder(T x) {
    if (x > T(0.5))
        return x / std::expm1(x) - 1;
    T term = x * x / 2;
    T sum = 0;
    for (int k = 3; k < 40 && std::fabs(term) > T(1e-22L) * std::fabs(sum); ++k) {
        sum += term;
        term *= x / k;
    }
    return -sum / std::expm1(x);
}

// φ_i/max φ from ln φ, and ln max φ; NaN where ln φ is not finite.
template <typename T> T ScaledFromLog(std::span<T> shape) {
    T largest = -std::numeric_limits<T>::infinity();
    for (const T value : shape) {
        if (!std::isfinite(value))
            return std::numeric_limits<T>::quiet_NaN();
        largest = std::max(largest, value);
    }
    for (T& value : shape)
        value = std::exp(value - largest);
    return largest;
}

// The scan's shape at one node through the family's ln φ, for forms that would lose it.
void ScanByLogShape(const ShapeFamily& family, const Coordinates& u, std::span<double> shape) {
    family.LogShape(u, shape);
    ScaledFromLog(shape);
}

// A cheap form's shape is kept where its largest value is well inside the range of double.
bool Usable(std::span<const double> shape) {
    double largest = 0;
    for (const double value : shape) {
        if (!std::isfinite(value))
            return false;
        largest = std::max(largest, value);
    }
    return largest >= SmallestShape;
}

// The scan's sums of squares along a row: each node's shape from the family's cheap form, which
// says whether it could give one, else (or where it lost the shape) through ln φ.
template <typename CheapShape>
void ScanRowWith(const ShapeFamily& family, long double u1, std::span<const long double> u0,
                 std::span<double> sse, CheapShape cheapShape) {
    std::vector<double> shape(family.Data().Size());
    for (std::size_t k = 0; k < u0.size(); ++k) {
        if (!cheapShape(static_cast<double>(u0[k]), std::span<double>(shape)) || !Usable(shape))
            ScanByLogShape(family, {u0[k], u1}, shape);
        sse[k] = ProfileSse(shape, family.Data().relativeG);
    }
}

// A cheap form's shape scaled by its largest value, and ln of that; the family's ln φ where
// the cheap form lost the shape.
double ScaledCheaply(const ShapeFamily& family, const Coordinates& u, std::span<double> shape) {
    if (!Usable(shape))
        return family.ShapeFamily::ScaledShape(u, shape);
    double largest = 0;
    for (const double value : shape)
        largest = std::max(largest, value);
    for (double& value : shape)
        value /= largest;
    return std::log(largest);
}

// (1 + x)^p for x = e^lnX ≥ 0: without the logarithm and exponential where x is negligible
// beside 1 or 1 beside x.
double PowerOfOnePlus(double x, double p, double lnX) {
    constexpr double negligible = 1e-17;
    if (x < negligible)
        return std::fabs(p * x) < negligible ? 1 : std::exp(p * x);
    if (x > 1 / negligible)
        return std::exp(p * lnX);
    return std::exp(p * std::log1p(x));
}

// The rows of a two-dimensional family's exponent e, as ln e: wide apart where e·span is below
// `Bent`, `RowStep` apart up to `sharp`, wider up to `top`; from `bottom`.
std::vector<long double> ExponentRows(long double bottom, long double bent, long double sharp,
                                      long double top, long double sharpStep) {
    std::vector<long double> rows;
    bottom = Clipped(bottom);
    top = Clipped(top);
    bent = std::clamp(bent, bottom, top);
    sharp = std::clamp(sharp, bent, top);
    for (long double row = bottom; row < bent; row += WideRowStep)
        rows.push_back(row);
    const long double fine = std::ceil((sharp - bent) / RowStep);
    for (long double k = 0; k < fine; ++k)
        rows.push_back(bent + k * (sharp - bent) / fine);
    const long double wide = std::ceil((top - sharp) / sharpStep);
    for (long double k = 0; k <= wide; ++k)
        rows.push_back(sharp + k * (top - sharp) / std::max(1.0L, wide));
    return rows;
}

// The rows of Sips', Toth's and Redlich–Peterson's exponents: from barely bent curves to turns
// between neighbouring points sharper than the rounding of long double. `reach` is how far in
// ln C from the data the turn may lie within the domain, for an exponent that multiplies the
// turn's own parameter too (K^n): the curve bends over the data as much as e·(span + reach).
std::vector<long double> TurnExponentRows(const FitData& data, long double reach) {
    if (data.lnSpan <= 0)
        return {};
    return ExponentRows(
        std::log(Unresolved / (data.lnSpan + reach)), std::log(Bent / (data.lnSpan + reach)),
        std::log(SharpTurn / data.smallestGap), std::log(Reach / data.smallestGap), SharpRowStep);
}

// Columns in ln of a parameter that is e^(−factor·ξ) for turn positions ξ: ascending.
std::vector<long double> NegatedColumns(std::vector<long double> turns, long double factor) {
    for (long double& turn : turns)
        turn = Clipped(-factor * turn);
    std::ranges::reverse(turns);
    return turns;
}

// C^e relative to the geometric middle of C, for the rows of the cheap forms: nothing where
// that would overflow.
std::vector<double> RowPowers(const FitData& data, double e, double middle) {
    if (!(e * (data.levels.back() - data.levels.front()) / 2 < ExpLimit))
        return {};
    std::vector<double> powers;
    for (const double lnC : data.lnCDouble)
        powers.push_back(std::exp(e * (lnC - middle)));
    return powers;
}

double MiddleLevel(const FitData& data) {
    return static_cast<double>((data.levels.front() + data.levels.back()) / 2);
}

class Langmuir : public ShapeFamilyOf<Langmuir> {
public:
    using ShapeFamilyOf::ShapeFamilyOf;
    int Dimensions() const override { return 1; }
    template <typename T> void Fill(const Coordinates& u, std::span<T> out) const {
        const T lnK = static_cast<T>(u[0]);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = -Softplus(-(lnK + static_cast<T>(data_.lnC[i])));
    }
    // ∂ln φ/∂ln К = 1/(1 + К·C), which tends to 1 for small К·C.
    template <typename T> T Slopes(const Coordinates& u, int, std::span<T> out) const {
        const bool lineSide = u[0] + data_.levels.back() < 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T z = static_cast<T>(u[0] + data_.lnC[i]);
            out[i] = lineSide ? -Logistic(z) : Logistic(-z);
        }
        return lineSide ? 1 : 0;
    }
    std::vector<long double> Columns(long double) const override {
        std::vector<long double> centres;
        for (const long double level : data_.levels)
            centres.push_back(-level);
        std::ranges::reverse(centres);
        return TurnNodes(centres, 1, 0.25L);
    }
    // φ = К·C/(1 + К·C) itself, one exponential in all, where that stays in range.
    double ScaledShape(const Coordinates& u, std::span<double> out) const override {
        return Rational(u, out, SmallestShape);
    }
    long double ScaledShape(const Coordinates& u, std::span<long double> out) const override {
        return Rational(u, out, 1e-2000L);
    }
    template <typename T> T Rational(const Coordinates& u, std::span<T> out, T smallest) const {
        const T k = std::exp(static_cast<T>(u[0]));
        T largest = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T x = k * static_cast<T>(data_.c[i]);
            out[i] = x / (1 + x);
            largest = std::max(largest, out[i]);
        }
        if (!(largest >= smallest) || !std::isfinite(largest))
            return ShapeFamily::ScaledShape(u, out);
        for (T& value : out)
            value /= largest;
        return std::log(largest);
    }
    // The same in the scan.
    void ScanRow(long double u1, std::span<const long double> u0,
                 std::span<double> sse) const override {
        ScanRowWith(*this, u1, u0, sse, [this](double lnK, std::span<double> shape) {
            const double k = std::exp(lnK);
            for (std::size_t i = 0; i < shape.size(); ++i) {
                const double x = k * data_.cDouble[i];
                shape[i] = x / (1 + x);
            }
            return true;
        });
    }
};

class Jovanovic : public ShapeFamilyOf<Jovanovic> {
public:
    using ShapeFamilyOf::ShapeFamilyOf;
    int Dimensions() const override { return 1; }
    template <typename T> void Fill(const Coordinates& u, std::span<T> out) const {
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T x = std::exp(static_cast<T>(u[0] + data_.lnC[i]));
            out[i] = x > T(0.6931) ? std::log1p(-std::exp(-x)) : std::log(-std::expm1(-x));
        }
    }
    // ∂ln φ/∂ln K = x/(e^x − 1), x = K·C, which tends to 1 for small x.
    template <typename T> T Slopes(const Coordinates& u, int, std::span<T> out) const {
        const bool lineSide = u[0] + data_.levels.back() < 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T x = std::exp(static_cast<T>(u[0] + data_.lnC[i]));
            out[i] = lineSide ? JovanovicRemainder(x) : x / std::expm1(x);
        }
        return lineSide ? 1 : 0;
    }
    std::vector<long double> Columns(long double) const override {
        std::vector<long double> centres;
        for (const long double level : data_.levels)
            centres.push_back(-level);
        std::ranges::reverse(centres);
        return TurnNodes(centres, 1, 0.25L);
    }
    // φ = 1 − exp(−K·C): one exponential per point.
    double ScaledShape(const Coordinates& u, std::span<double> out) const override {
        const double k = std::exp(static_cast<double>(u[0]));
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = -std::expm1(-k * data_.cDouble[i]);
        return ScaledCheaply(*this, u, out);
    }
    // The same in the scan.
    void ScanRow(long double u1, std::span<const long double> u0,
                 std::span<double> sse) const override {
        ScanRowWith(*this, u1, u0, sse, [this](double lnK, std::span<double> shape) {
            const double k = std::exp(lnK);
            for (std::size_t i = 0; i < shape.size(); ++i)
                shape[i] = -std::expm1(-k * data_.cDouble[i]);
            return true;
        });
    }
};

// C^e over a range of e given by its coordinate: e(u) and de/du.
template <long double (*Exponent)(long double), long double (*ExponentSlope)(long double),
          std::vector<long double> (*NodesOf)(const FitData&)>
class Power : public ShapeFamilyOf<Power<Exponent, ExponentSlope, NodesOf>> {
public:
    using ShapeFamilyOf<Power>::ShapeFamilyOf;
    int Dimensions() const override { return 1; }
    template <typename T> void Fill(const Coordinates& u, std::span<T> out) const {
        const T e = static_cast<T>(Exponent(u[0]));
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = e * static_cast<T>(this->data_.lnC[i]);
    }
    // ∂ln φ/∂u = e'(u)·ln C, less its value at the middle of the data, which with C on one
    // side of 1 would make most of it.
    template <typename T> T Slopes(const Coordinates& u, int, std::span<T> out) const {
        const T slope = static_cast<T>(ExponentSlope(u[0]));
        const T middle =
            static_cast<T>((this->data_.levels.front() + this->data_.levels.back()) / 2);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = slope * (static_cast<T>(this->data_.lnC[i]) - middle);
        return slope * middle;
    }
    std::vector<long double> Columns(long double) const override {
        return this->data_.lnSpan > 0 ? NodesOf(this->data_) : std::vector<long double>{};
    }
};

long double ExpOf(long double u) {
    return std::exp(u);
}
long double OneLessExp(long double u) {
    return 1 - std::exp(u);
}
long double MinusExp(long double u) {
    return -std::exp(u);
}
long double UnitOf(long double u) {
    return Logistic(u);
}
long double UnitSlope(long double u) {
    return Logistic(u) * Logistic(-u);
}

// e > 0: from a constant (e·span negligible) to a step at the largest C.
std::vector<long double> PositiveExponentNodes(const FitData& data) {
    return GradedNodes(std::log(Negligible / data.lnSpan), std::log(0.01L / data.lnSpan),
                       std::log(12 / data.topGap), std::log(Reach / data.topGap), 0.25L, 1.0L);
}
// 0 < e < 1: from a constant to a line through the origin.
std::vector<long double> UnitExponentNodes(const FitData& data) {
    const long double far = std::log(data.lnSpan / Negligible);
    const long double core = std::max(1.0L, std::log(data.lnSpan / 0.01L));
    return GradedNodes(-far, -core, core, far, 0.25L, 1.0L);
}
// e = 1 − g < 1: from a line through the origin (g small) to a spike at the smallest C.
std::vector<long double> LowExponentNodes(const FitData& data) {
    return GradedNodes(std::log(Negligible / data.lnSpan), std::log(0.01L / data.lnSpan),
                       std::log(12 / data.smallestGap), std::log(Reach / data.smallestGap), 0.25L,
                       1.0L);
}

class Decay : public ShapeFamilyOf<Decay> {
public:
    using ShapeFamilyOf::ShapeFamilyOf;
    int Dimensions() const override { return 1; }
    template <typename T> void Fill(const Coordinates& u, std::span<T> out) const {
        const T rate = std::exp(static_cast<T>(u[0]));
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<T>(data_.lnC[i]) - rate * static_cast<T>(data_.c[i]);
    }
    template <typename T> T Slopes(const Coordinates& u, int, std::span<T> out) const {
        const T rate = std::exp(static_cast<T>(u[0]));
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = -rate * static_cast<T>(data_.c[i]);
        return 0;
    }
    // From a line (λ·Cmax negligible) to a spike at the smallest C (the next point e^−48 below).
    std::vector<long double> Columns(long double) const override {
        if (data_.levels.size() < 2)
            return {};
        const long double gap = std::exp(data_.levels[1]) - std::exp(data_.levels[0]);
        const long double top = data_.levels.back();
        return GradedNodes(std::log(Negligible) - top, -Core - top, std::log(12 / gap),
                           std::log(Reach / gap), 0.3L, 1.0L);
    }
};

class Sips : public ShapeFamilyOf<Sips> {
public:
    using ShapeFamilyOf::ShapeFamilyOf;
    int Dimensions() const override { return 2; }
    template <typename T> void Fill(const Coordinates& u, std::span<T> out) const {
        const T n = std::exp(static_cast<T>(u[1]));
        const T lnK = static_cast<T>(u[0]);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = -Softplus(-n * (lnK + static_cast<T>(data_.lnC[i])));
    }
    // ∂/∂ln K = n/(1 + (K·C)^n), tending to n for small K·C; ∂/∂ln n = y/(1 + e^y),
    // y = n·ln(K·C).
    template <typename T> T Slopes(const Coordinates& u, int j, std::span<T> out) const {
        const T n = std::exp(static_cast<T>(u[1]));
        const bool powerSide = j == 0 && u[0] + data_.levels.back() < 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T y = n * static_cast<T>(u[0] + data_.lnC[i]);
            out[i] = j == 1 ? y * Logistic(-y) : powerSide ? -n * Logistic(y) : n * Logistic(-y);
        }
        return powerSide ? n : 0;
    }
    std::vector<long double> Rows() const override { return TurnExponentRows(data_, DomainLog); }
    // ln K = −ξ for turns ξ.
    std::vector<long double> Columns(long double u1) const override {
        return NegatedColumns(TurnColumns(data_.levels.front(), data_.levels.back(), std::exp(u1),
                                          RowNodes, DomainLog),
                              1);
    }
    // φ = 1/(1 + (K·C)^−n): one exponential per point.
    double ScaledShape(const Coordinates& u, std::span<double> out) const override {
        const double n = std::exp(static_cast<double>(u[1]));
        const double lnK = static_cast<double>(u[0]);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = Logistic(n * (lnK + data_.lnCDouble[i]));
        return ScaledCheaply(*this, u, out);
    }
    // In the scan, x/(1 + x) with x = K^n·C^n, the powers of C once a row.
    void ScanRow(long double u1, std::span<const long double> u0,
                 std::span<double> sse) const override {
        const double n = std::exp(static_cast<double>(u1));
        const double middle = MiddleLevel(data_);
        const std::vector<double> powers = RowPowers(data_, n, middle);
        ScanRowWith(*this, u1, u0, sse, [&](double lnK, std::span<double> shape) {
            const double scale = n * (lnK + middle);
            if (powers.empty() || !(std::fabs(scale) < ExpLimit))
                return false;
            const double factor = std::exp(scale);
            for (std::size_t i = 0; i < shape.size(); ++i) {
                const double x = factor * powers[i];
                shape[i] = x / (1 + x);
            }
            return true;
        });
    }
};

class Toth : public ShapeFamilyOf<Toth> {
public:
    using ShapeFamilyOf::ShapeFamilyOf;
    int Dimensions() const override { return 2; }
    template <typename T> void Fill(const Coordinates& u, std::span<T> out) const {
        const T t = std::exp(static_cast<T>(u[1]));
        const T lnK = static_cast<T>(u[0]);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T z = lnK + static_cast<T>(data_.lnC[i]);
            out[i] = z - Softplus(t * z) / t;
        }
    }
    // ∂/∂ln K = 1/(1 + (K·C)^t), tending to 1 for small K·C;
    // ∂/∂ln t = ln(1 + (K·C)^t)/t − ln(K·C)·(K·C)^t/(1 + (K·C)^t).
    template <typename T> T Slopes(const Coordinates& u, int j, std::span<T> out) const {
        const T t = std::exp(static_cast<T>(u[1]));
        const bool lineSide = j == 0 && u[0] + data_.levels.back() < 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T z = static_cast<T>(u[0] + data_.lnC[i]);
            out[i] = j == 1     ? Softplus(t * z) / t - z * Logistic(t * z)
                     : lineSide ? -Logistic(t * z)
                                : Logistic(-t * z);
        }
        return lineSide ? 1 : 0;
    }
    std::vector<long double> Rows() const override { return TurnExponentRows(data_, DomainLog); }
    std::vector<long double> Columns(long double u1) const override {
        return NegatedColumns(TurnColumns(data_.levels.front(), data_.levels.back(), std::exp(u1),
                                          RowNodes, DomainLog),
                              1);
    }
    // φ = C·(1 + (K·C)^t)^(−1/t) (K·C's K absorbed by the amplitude).
    double ScaledShape(const Coordinates& u, std::span<double> out) const override {
        const double t = std::exp(static_cast<double>(u[1]));
        const double lnK = static_cast<double>(u[0]);
        if (!(t * (lnK + data_.lnCDouble.back()) < ExpLimit) ||
            !(t * (lnK + data_.lnCDouble.front()) < ExpLimit))
            return ShapeFamily::ScaledShape(u, out);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = data_.cDouble[i] * PowerOfOnePlus(std::exp(t * (lnK + data_.lnCDouble[i])),
                                                       -1 / t, t * (lnK + data_.lnCDouble[i]));
        return ScaledCheaply(*this, u, out);
    }
    // In the scan, with K^t·C^t, the powers of C once a row.
    void ScanRow(long double u1, std::span<const long double> u0,
                 std::span<double> sse) const override {
        const double t = std::exp(static_cast<double>(u1));
        const double middle = MiddleLevel(data_);
        const double top = static_cast<double>(data_.levels.back());
        const std::vector<double> powers = RowPowers(data_, t, middle);
        ScanRowWith(*this, u1, u0, sse, [&](double lnK, std::span<double> shape) {
            if (powers.empty() || !(std::fabs(t * (lnK + middle)) < ExpLimit) ||
                !(t * (lnK + top) < ExpLimit))
                return false;
            const double factor = std::exp(t * (lnK + middle));
            for (std::size_t i = 0; i < shape.size(); ++i)
                shape[i] = data_.cDouble[i] * PowerOfOnePlus(factor * powers[i], -1 / t,
                                                             t * (lnK + data_.lnCDouble[i]));
            return true;
        });
    }
};

class RedlichPeterson : public ShapeFamilyOf<RedlichPeterson> {
public:
    using ShapeFamilyOf::ShapeFamilyOf;
    int Dimensions() const override { return 2; }
    template <typename T> void Fill(const Coordinates& u, std::span<T> out) const {
        const T g = std::exp(static_cast<T>(u[1]));
        const T lnA = static_cast<T>(u[0]);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T lnC = static_cast<T>(data_.lnC[i]);
            out[i] = lnC - Softplus(lnA + g * lnC);
        }
    }
    // ∂/∂ln aR = −w/(1 + w), w = aR·C^g, tending to −1 for large w; ∂/∂ln g = that times g·ln C.
    template <typename T> T Slopes(const Coordinates& u, int j, std::span<T> out) const {
        const T g = std::exp(static_cast<T>(u[1]));
        const long double lowest =
            std::min(std::exp(u[1]) * data_.levels.front(), std::exp(u[1]) * data_.levels.back());
        const bool powerSide = j == 0 && u[0] + lowest > 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T lnC = static_cast<T>(data_.lnC[i]);
            const T w = static_cast<T>(u[0]) + g * lnC;
            out[i] = j == 1 ? -Logistic(w) * g * lnC : powerSide ? Logistic(-w) : -Logistic(w);
        }
        return powerSide ? -1 : 0;
    }
    std::vector<long double> Rows() const override { return TurnExponentRows(data_, 0); }
    // ln aR = −g·ξ for turns ξ.
    std::vector<long double> Columns(long double u1) const override {
        const long double g = std::exp(u1);
        return NegatedColumns(
            TurnColumns(data_.levels.front(), data_.levels.back(), g, RowNodes, DomainLog / g), g);
    }
    // φ = C/(1 + aR·C^g): one exponential per point.
    double ScaledShape(const Coordinates& u, std::span<double> out) const override {
        const double g = std::exp(static_cast<double>(u[1]));
        const double lnA = static_cast<double>(u[0]);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = data_.cDouble[i] * Logistic(-(lnA + g * data_.lnCDouble[i]));
        return ScaledCheaply(*this, u, out);
    }
    // In the scan, with the powers of C once a row: no exponential per point.
    void ScanRow(long double u1, std::span<const long double> u0,
                 std::span<double> sse) const override {
        const double g = std::exp(static_cast<double>(u1));
        const double middle = MiddleLevel(data_);
        const double top = static_cast<double>(data_.levels.back());
        const std::vector<double> powers = RowPowers(data_, g, middle);
        ScanRowWith(*this, u1, u0, sse, [&](double lnA, std::span<double> shape) {
            if (powers.empty() || !(std::fabs(lnA + g * middle) < ExpLimit) ||
                !(lnA + g * top < ExpLimit))
                return false;
            const double factor = std::exp(lnA + g * middle);
            for (std::size_t i = 0; i < shape.size(); ++i)
                shape[i] = data_.cDouble[i] / (1 + factor * powers[i]);
            return true;
        });
    }
};

class Khan : public ShapeFamilyOf<Khan> {
public:
    using ShapeFamilyOf::ShapeFamilyOf;
    int Dimensions() const override { return 2; }
    template <typename T> void Fill(const Coordinates& u, std::span<T> out) const {
        const T a = std::exp(static_cast<T>(u[1]));
        const T lnB = static_cast<T>(u[0]);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T z = lnB + static_cast<T>(data_.lnC[i]);
            out[i] = z - a * Softplus(z);
        }
    }
    // ∂/∂ln b = 1 − a·bC/(1 + bC): 1 for small b·C, 1 − a for large; ∂/∂ln a = −a·ln(1 + bC).
    template <typename T> T Slopes(const Coordinates& u, int j, std::span<T> out) const {
        const T a = std::exp(static_cast<T>(u[1]));
        const bool lineSide = j == 0 && u[0] + data_.levels.back() < 0;
        const bool powerSide = j == 0 && u[0] + data_.levels.front() > 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const T z = static_cast<T>(u[0] + data_.lnC[i]);
            out[i] = j == 1      ? -a * Softplus(z)
                     : lineSide  ? -a * Logistic(z)
                     : powerSide ? a * Logistic(-z)
                                 : 1 - a * Logistic(z);
        }
        return lineSide ? 1 : powerSide ? 1 - a : 0;
    }
    // From a nearly straight line to a decay within the closest points (a·b·C = 1 there).
    std::vector<long double> Rows() const override {
        if (data_.lnSpan <= 0)
            return {};
        return ExponentRows(std::log(Unresolved / (data_.lnSpan + 1)),
                            std::log(Bent / (data_.lnSpan + 1)), std::log(200.0L), std::log(1e22L),
                            WideRowStep);
    }
    // The curve turns where b·C = 1 and, for large a, where a·b·C = 1: ln b = −ξ over both.
    std::vector<long double> Columns(long double u1) const override {
        return NegatedColumns(TurnColumns(data_.levels.front(),
                                          data_.levels.back() + std::max(0.0L, u1), 1, RowNodes,
                                          DomainLog),
                              1);
    }
    // φ = b·C·(1 + b·C)^−a.
    double ScaledShape(const Coordinates& u, std::span<double> out) const override {
        const double a = std::exp(static_cast<double>(u[1]));
        const double lnB = static_cast<double>(u[0]);
        if (!(lnB + data_.lnCDouble.back() < ExpLimit) ||
            !(lnB + data_.lnCDouble.front() < ExpLimit))
            return ShapeFamily::ScaledShape(u, out);
        const double b = std::exp(lnB);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double x = b * data_.cDouble[i];
            out[i] = x * PowerOfOnePlus(x, -a, lnB + data_.lnCDouble[i]);
        }
        return ScaledCheaply(*this, u, out);
    }
    void ScanRow(long double u1, std::span<const long double> u0,
                 std::span<double> sse) const override {
        std::vector<double> shape(data_.Size());
        for (std::size_t k = 0; k < u0.size(); ++k) {
            ScaledShape({u0[k], u1}, shape);
            sse[k] = ProfileSse(shape, data_.relativeG);
        }
    }
};

} // namespace

double ShapeFamily::ScaledShape(const Coordinates& u, std::span<double> out) const {
    LogShape(u, out);
    return ScaledFromLog(out);
}

long double ShapeFamily::ScaledShape(const Coordinates& u, std::span<long double> out) const {
    LogShape(u, out);
    return ScaledFromLog(out);
}

void ShapeFamily::ScanRow(long double u1, std::span<const long double> u0,
                          std::span<double> sse) const {
    std::vector<double> shape(data_.Size());
    for (std::size_t k = 0; k < u0.size(); ++k) {
        ScanByLogShape(*this, {u0[k], u1}, shape);
        sse[k] = ProfileSse(shape, data_.relativeG);
    }
}

double ProfileSse(std::span<double> shape, std::span<const double> g) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    double largest = 0;
    for (const double value : shape)
        largest = std::max(largest, value);
    if (!(largest > 0) || !std::isfinite(largest))
        return infinity;
    double shapeTimesAds = 0, shapeSquared = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        shape[i] /= largest;
        shapeTimesAds += shape[i] * g[i];
        shapeSquared += shape[i] * shape[i];
    }
    const double amplitude = shapeTimesAds / shapeSquared;
    if (!(amplitude > 0) || !std::isfinite(amplitude))
        return infinity;
    double sse = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const double residual = g[i] - amplitude * shape[i];
        sse += residual * residual;
    }
    return std::isfinite(sse) ? sse : infinity;
}

std::vector<long double> TurnNodes(std::vector<long double> centres, long double scale,
                                   long double fine) {
    std::vector<long double> nodes;
    if (centres.empty() || !(scale > 0))
        return nodes;
    const long double unit = 1 / scale;
    const long double gap = 0.8L * fine * unit;
    // Left tail, then each run of overlapping cores, with the tails between runs.
    std::vector<long double> leftTail;
    for (auto it = Tail.rbegin(); it != Tail.rend(); ++it)
        leftTail.push_back(centres.front() - *it * unit);
    for (const long double node : leftTail)
        Append(nodes, node, gap);
    std::size_t start = 0;
    while (start < centres.size()) {
        std::size_t end = start;
        while (end + 1 < centres.size() && centres[end + 1] - centres[end] <= 2 * Core * unit)
            ++end;
        const long double low = centres[start] - Core * unit;
        const long double high = centres[end] + Core * unit;
        const long double step = fine * unit;
        const long double count = std::ceil((high - low) / step);
        if (count > 1e6L) // a run beyond what any scan can resolve: the domain's own span
            break;
        for (long double k = 0; k <= count; ++k)
            Append(nodes, low + k * step, gap);
        const long double next =
            end + 1 < centres.size() ? centres[end + 1] - Core * unit : DomainLog + 1;
        // The right tail of this run and the left tail of the next meet in between.
        std::vector<long double> between;
        for (const long double offset : Tail) {
            const long double node = centres[end] + offset * unit;
            if (node < next)
                between.push_back(node);
        }
        if (end + 1 < centres.size())
            for (auto it = Tail.rbegin(); it != Tail.rend(); ++it) {
                const long double node = centres[end + 1] - *it * unit;
                if (node > high)
                    between.push_back(node);
            }
        std::ranges::sort(between);
        for (const long double node : between)
            Append(nodes, node, gap);
        start = end + 1;
    }
    return nodes;
}

std::vector<long double> GradedNodes(long double low, long double coreLow, long double coreHigh,
                                     long double high, long double fine, long double coarse) {
    std::vector<long double> nodes;
    low = Clipped(low);
    high = Clipped(high);
    coreLow = std::clamp(coreLow, low, high);
    coreHigh = std::clamp(coreHigh, coreLow, high);
    const long double outer = std::ceil((coreLow - low) / coarse);
    for (long double k = outer; k > 0; --k)
        Append(nodes, coreLow - k * coarse, 0.5L * fine);
    const long double inner = std::ceil((coreHigh - coreLow) / fine);
    for (long double k = 0; k <= inner; ++k)
        Append(nodes, coreLow + k * (coreHigh - coreLow) / std::max(1.0L, inner), 0.5L * fine);
    const long double upper = std::ceil((high - coreHigh) / coarse);
    for (long double k = 1; k <= upper; ++k)
        Append(nodes, coreHigh + k * coarse, 0.5L * fine);
    return nodes;
}

std::vector<long double> TurnColumns(long double low, long double high, long double scale,
                                     int count, long double reach) {
    const long double unit = 1 / scale;
    const auto within = [&](long double x) { return std::clamp(x, -reach, reach); };
    std::vector<long double> columns;
    for (auto it = Tail.rbegin(); it != Tail.rend(); ++it)
        columns.push_back(within(low - *it * unit));
    const long double first = within(low - Core * unit);
    const long double last = within(high + Core * unit);
    for (int k = 0; k < count; ++k)
        columns.push_back(first + (last - first) * k / (count - 1));
    for (const long double offset : Tail)
        columns.push_back(within(high + offset * unit));
    return columns;
}

std::unique_ptr<ShapeFamily> LangmuirShape(const FitData& data) {
    return std::make_unique<Langmuir>(data);
}
std::unique_ptr<ShapeFamily> JovanovicShape(const FitData& data) {
    return std::make_unique<Jovanovic>(data);
}
std::unique_ptr<ShapeFamily> PowerShape(const FitData& data) {
    return std::make_unique<Power<ExpOf, ExpOf, PositiveExponentNodes>>(data);
}
std::unique_ptr<ShapeFamily> UnitPowerShape(const FitData& data) {
    return std::make_unique<Power<UnitOf, UnitSlope, UnitExponentNodes>>(data);
}
std::unique_ptr<ShapeFamily> LowPowerShape(const FitData& data) {
    return std::make_unique<Power<OneLessExp, MinusExp, LowExponentNodes>>(data);
}
std::unique_ptr<ShapeFamily> DecayShape(const FitData& data) {
    return std::make_unique<Decay>(data);
}
std::unique_ptr<ShapeFamily> SipsShape(const FitData& data) {
    return std::make_unique<Sips>(data);
}
std::unique_ptr<ShapeFamily> TothShape(const FitData& data) {
    return std::make_unique<Toth>(data);
}
std::unique_ptr<ShapeFamily> RedlichPetersonShape(const FitData& data) {
    return std::make_unique<RedlichPeterson>(data);
}
std::unique_ptr<ShapeFamily> KhanShape(const FitData& data) {
    return std::make_unique<Khan>(data);
}

} // namespace sorbix::report
