#include "shape_families.h"

#include <algorithm>

namespace sorbix::report {
namespace {

// Where a curve differs from its limit by e^−44 relatively, it equals it to the rounding of
// long double; the scans go a little beyond.
constexpr long double Reach = 48;
// Within this of a turn the curve changes fastest and is scanned finely.
constexpr long double Core = 6;
// The wider nodes beyond the core, in units of 1/scale.
constexpr std::array<long double, 7> Tail = {8, 11, 15, 20, 27, 36, Reach};
// The curves' own variation that equals their limit to rounding: the searches of a shape
// exponent start there.
constexpr long double Negligible = 1e-20L;
// The scan along the first coordinate of a two-dimensional family, repeated for each node of
// the second, needs only to land in the basin of each line's best: wider steps than alone.
constexpr long double InnerStep = 0.9L;

long double Clipped(long double u) {
    return std::clamp(u, -DomainLog, DomainLog);
}

// Appends `node` unless it lies closer than `gap` to the last one.
void Append(std::vector<long double>& nodes, long double node, long double gap) {
    node = Clipped(node);
    if (nodes.empty() || node >= nodes.back() + gap)
        nodes.push_back(node);
}

// ln(e/(1−e))'s inverse and its derivative.
long double UnitOf(long double u) {
    return Logistic(u);
}

// For x = К·C small, x/(e^x − 1) − 1 = (x − expm1 x)/expm1 x, whose numerator cancels: its
// series there.
long double JovanovicRemainder(long double x) {
    if (x > 0.5L)
        return x / std::expm1(x) - 1;
    long double term = x * x / 2;
    long double sum = 0;
    for (int k = 3; k < 40 && std::fabs(term) > 1e-22L * std::fabs(sum); ++k) {
        sum += term;
        term *= x / k;
    }
    return -sum / std::expm1(x);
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
    long double LogSlopes(const Coordinates& u, int, std::span<long double> out) const override {
        const bool lineSide = u[0] + data_.levels.back() < 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const long double z = u[0] + data_.lnC[i];
            out[i] = lineSide ? -Logistic(z) : Logistic(-z);
        }
        return lineSide ? 1 : 0;
    }
    std::vector<long double> Nodes(int, const Coordinates&) const override {
        std::vector<long double> centres;
        for (const long double level : data_.levels)
            centres.push_back(-level);
        std::ranges::reverse(centres);
        return TurnNodes(centres, 1, 0.25L);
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
    long double LogSlopes(const Coordinates& u, int, std::span<long double> out) const override {
        const bool lineSide = u[0] + data_.levels.back() < 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const long double x = std::exp(u[0] + data_.lnC[i]);
            out[i] = lineSide ? JovanovicRemainder(x) : x / std::expm1(x);
        }
        return lineSide ? 1 : 0;
    }
    std::vector<long double> Nodes(int, const Coordinates&) const override {
        std::vector<long double> centres;
        for (const long double level : data_.levels)
            centres.push_back(-level);
        std::ranges::reverse(centres);
        return TurnNodes(centres, 1, 0.25L);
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
    long double LogSlopes(const Coordinates& u, int, std::span<long double> out) const override {
        const long double slope = ExponentSlope(u[0]);
        const long double middle = (this->data_.levels.front() + this->data_.levels.back()) / 2;
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = slope * (this->data_.lnC[i] - middle);
        return slope * middle;
    }
    std::vector<long double> Nodes(int, const Coordinates&) const override {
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
    long double LogSlopes(const Coordinates& u, int, std::span<long double> out) const override {
        const long double rate = std::exp(u[0]);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = -rate * data_.c[i];
        return 0;
    }
    // From a line (λ·Cmax negligible) to a spike at the smallest C (the next point e^−48 below).
    std::vector<long double> Nodes(int, const Coordinates&) const override {
        if (data_.levels.size() < 2)
            return {};
        const long double gap = std::exp(data_.levels[1]) - std::exp(data_.levels[0]);
        const long double top = data_.levels.back();
        return GradedNodes(std::log(Negligible) - top, -Core - top, std::log(12 / gap),
                           std::log(Reach / gap), 0.3L, 1.0L);
    }
};

// The shape exponent of a two-dimensional family: from where the curve no longer differs
// from a limit of lower dimension at the small end to where it turns in steps between
// neighbouring points at the large end.
std::vector<long double> ShapeExponentNodes(const FitData& data) {
    if (data.lnSpan <= 0)
        return {};
    return GradedNodes(std::log(Negligible / data.lnSpan), std::log(0.05L / data.lnSpan),
                       std::log(12 / data.smallestGap), std::log(Reach / data.smallestGap), 0.5L,
                       2.3L);
}

std::vector<long double> NegatedLevels(const FitData& data, long double factor,
                                       long double shift = 0) {
    std::vector<long double> centres;
    for (const long double level : data.levels)
        centres.push_back(-factor * level + shift);
    std::ranges::sort(centres);
    return centres;
}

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
    long double LogSlopes(const Coordinates& u, int j, std::span<long double> out) const override {
        const long double n = std::exp(u[1]);
        const bool powerSide = j == 0 && u[0] + data_.levels.back() < 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const long double y = n * (u[0] + data_.lnC[i]);
            out[i] = j == 1 ? y * Logistic(-y) : powerSide ? -n * Logistic(y) : n * Logistic(-y);
        }
        return powerSide ? n : 0;
    }
    std::vector<long double> Nodes(int j, const Coordinates& u) const override {
        if (j == 1)
            return ShapeExponentNodes(data_);
        return TurnNodes(NegatedLevels(data_, 1), std::exp(u[1]), InnerStep);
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
    long double LogSlopes(const Coordinates& u, int j, std::span<long double> out) const override {
        const long double t = std::exp(u[1]);
        const bool lineSide = j == 0 && u[0] + data_.levels.back() < 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const long double z = u[0] + data_.lnC[i];
            out[i] = j == 1     ? Softplus(t * z) / t - z * Logistic(t * z)
                     : lineSide ? -Logistic(t * z)
                                : Logistic(-t * z);
        }
        return lineSide ? 1 : 0;
    }
    std::vector<long double> Nodes(int j, const Coordinates& u) const override {
        if (j == 1)
            return ShapeExponentNodes(data_);
        return TurnNodes(NegatedLevels(data_, 1), std::exp(u[1]), InnerStep);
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
    long double LogSlopes(const Coordinates& u, int j, std::span<long double> out) const override {
        const long double g = std::exp(u[1]);
        const long double lowest = std::min(g * data_.levels.front(), g * data_.levels.back());
        const bool powerSide = j == 0 && u[0] + lowest > 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const long double w = u[0] + g * data_.lnC[i];
            out[i] = j == 1      ? -Logistic(w) * g * data_.lnC[i]
                     : powerSide ? Logistic(-w)
                                 : -Logistic(w);
        }
        return powerSide ? -1 : 0;
    }
    std::vector<long double> Nodes(int j, const Coordinates& u) const override {
        if (j == 1)
            return ShapeExponentNodes(data_);
        return TurnNodes(NegatedLevels(data_, std::exp(u[1])), 1, InnerStep);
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
    long double LogSlopes(const Coordinates& u, int j, std::span<long double> out) const override {
        const long double a = std::exp(u[1]);
        const bool lineSide = j == 0 && u[0] + data_.levels.back() < 0;
        const bool powerSide = j == 0 && u[0] + data_.levels.front() > 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const long double z = u[0] + data_.lnC[i];
            out[i] = j == 1      ? -a * Softplus(z)
                     : lineSide  ? -a * Logistic(z)
                     : powerSide ? a * Logistic(-z)
                                 : 1 - a * Logistic(z);
        }
        return lineSide ? 1 : powerSide ? 1 - a : 0;
    }
    std::vector<long double> Nodes(int j, const Coordinates& u) const override {
        if (j == 1) {
            if (data_.lnSpan <= 0)
                return {};
            return GradedNodes(std::log(Negligible / (data_.lnSpan + 1)), std::log(0.02L),
                               std::log(200.0L), std::log(1e22L), 0.7L, 2.3L);
        }
        // The curve turns where b·C = 1 and, for large a, where a·b·C = 1.
        const long double shift = std::max(0.0L, u[1]);
        std::vector<long double> centres = NegatedLevels(data_, 1, -shift);
        if (shift > 1)
            for (const long double centre : NegatedLevels(data_, 1, shift))
                centres.push_back(centre);
        std::ranges::sort(centres);
        return TurnNodes(centres, 1, InnerStep);
    }
};

} // namespace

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
