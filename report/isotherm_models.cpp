/*
 * Builds the one table of isotherm models that the report fits and ranks. For each model it gives
 * its names and formula, the parameter symbols and which of them are linear, and how its optimum
 * is found. It also gives the shape family and the map from a family fit back to parameters, the
 * curve and gradient, the limiting curves with the parameters that run off to reach them, and the
 * units. Powers are written through logarithms, so a large or small K·C is never formed directly.
 * The table is built once, on first use, and handed out by reference; ModelNamed finds an entry by
 * its key.
 */
#include "isotherm_models.h"

#include "shape_families.h"

#include <cmath>
#include <cstring>

namespace sorbix::report {
namespace {

using Theta = std::span<const long double>;
using Out = std::span<long double>;

// Shorthands for the limit terms that the face functions below return: the parameter's index, and
// whether it runs to infinity rather than to 0.
constexpr LimitTerm Zero(int parameter) {
    return {parameter, false};
}
constexpr LimitTerm Infinite(int parameter) {
    return {parameter, true};
}

// A family fit carries ln of the amplitude and ln of each nonlinear parameter, so exponentiating
// gives positive parameters by construction; for example, u[0] = ln 2 gives К = 2.
std::vector<long double> AmplitudeAndOne(long double lnAmplitude, const Coordinates& u) {
    return {std::exp(lnAmplitude), std::exp(u[0])};
}
std::vector<long double> AmplitudeAndTwo(long double lnAmplitude, const Coordinates& u) {
    return {std::exp(lnAmplitude), std::exp(u[0]), std::exp(u[1])};
}

// G = Г·К·C/(1 + К·C)
long double LangmuirCurve(Theta p, long double c) {
    return p[0] * p[1] * c / (1 + p[1] * c);
}
// ∂G/∂Г = К·C/(1+К·C) and ∂G/∂К = Г·C/(1+К·C)²; for example, Г = 2, К = 1, C = 1 gives d = 2 and
// both slopes 0.5.
void LangmuirGradient(Theta p, long double c, Out out) {
    const long double d = 1 + p[1] * c;
    out[0] = p[1] * c / d;
    out[1] = p[0] * c / (d * d);
}

// The sum and product of two long doubles as a pair (value, rounding error), exact: the
// error-free transformations that carry the monolayer's residual to twice the precision.
struct Pair {
    long double high, low;
};
Pair ExactSum(long double a, long double b) {
    // sum + error equals a + b exactly whichever operand is larger, as long as nothing overflows.
    const long double sum = a + b;
    const long double b1 = sum - a;
    return {sum, (a - (sum - b1)) + (b - b1)};
}
Pair ExactProduct(long double a, long double b) {
    const long double product = a * b;
    // The fma gives a·b − product with a single rounding, which is exactly the error of the
    // rounded product.
    return {product, std::fma(a, b, -product)};
}

// G − Г·К·C/(1 + К·C) in twice the precision of long double, rounded once at the end: a sum of
// squares of such residuals holds to the last digits even where the residuals are a tiny part
// of G, so that no curve of the model can seem to beat the optimum by rounding alone.
long double LangmuirResidual(Theta p, long double c, long double g) {
    // К·C as a pair; its error is then folded into the low part of 1 + К·C, so d.high + d.low
    // holds the denominator to about twice the precision.
    const Pair x = ExactProduct(p[1], c);
    Pair d = ExactSum(1, x.high);
    d.low += x.low;
    const long double q = x.high / d.high;
    // q approximates К·C/(1+К·C); the fma gives x.high − q·d.high exactly, and adding the low
    // parts before dividing yields q's first-order correction.
    const long double qLow = (std::fma(-q, d.high, x.high) + x.low - q * d.low) / d.high;
    const Pair f = ExactProduct(p[0], q);
    const Pair r = ExactSum(g, -f.high);
    // The leading terms g − Г·q are formed exactly; every low-order piece (the sum's error, the
    // product's error, Г times q's correction) joins the small remainder before the one final
    // rounding.
    return r.high + (r.low - f.low - p[0] * qLow);
}

// G = KH·C
long double HenryCurve(Theta p, long double c) {
    return p[0] * c;
}
void HenryGradient(Theta, long double c, Out out) {
    out[0] = c;
}

// G = KF·C^(1/n)
long double FreundlichCurve(Theta p, long double c) {
    // C^(1/n) as exp(ln C / n), defined for C > 0.
    return p[0] * std::exp(std::log(c) / p[1]);
}
void FreundlichGradient(Theta p, long double c, Out out) {
    const long double power = std::exp(std::log(c) / p[1]);
    out[0] = power;
    // The slope in n is −KF·C^(1/n)·ln C/n².
    out[1] = -p[0] * power * std::log(c) / (p[1] * p[1]);
}

// G = B·ln(AT·C)
long double TemkinCurve(Theta p, long double c) {
    // ln(AT·C) is split into ln AT + ln C, so the product is never formed; G is negative where
    // AT·C < 1.
    return p[0] * (std::log(p[1]) + std::log(c));
}
void TemkinGradient(Theta p, long double c, Out out) {
    out[0] = std::log(p[1]) + std::log(c);
    out[1] = p[0] / p[1];
}

// G = Qm·(1 − exp(−K·C))
long double JovanovicCurve(Theta p, long double c) {
    // −expm1(−K·C) gives 1 − e^(−K·C) without cancellation: K·C = 1e-20 keeps about 1e-20 instead
    // of rounding to 0.
    return -p[0] * std::expm1(-p[1] * c);
}
void JovanovicGradient(Theta p, long double c, Out out) {
    out[0] = -std::expm1(-p[1] * c);
    out[1] = p[0] * c * std::exp(-p[1] * c);
}

// G = Qm·(K·C)^n/(1 + (K·C)^n), a logistic in n·ln(K·C)
long double SipsCurve(Theta p, long double c) {
    // (K·C)^n/(1 + (K·C)^n) is the logistic of n·ln(K·C), which is taken without forming (K·C)^n.
    return p[0] * Logistic(p[2] * std::log(p[1] * c));
}
void SipsGradient(Theta p, long double c, Out out) {
    const long double z = std::log(p[1] * c);
    const long double s = Logistic(p[2] * z);
    // Qm·s·(1 − s) is Qm times the logistic's derivative; the chain rule multiplies it by n/K for
    // K and by ln(K·C) for n.
    const long double spread = p[0] * s * Logistic(-p[2] * z);
    out[0] = s;
    out[1] = spread * p[2] / p[1];
    out[2] = spread * z;
}

// G = Qm·K·C/(1 + (K·C)^t)^(1/t)
long double TothLogShape(Theta p, long double c) {
    // The formula's ln(1 + (K·C)^t) is taken as the Softplus of t·ln(K·C), so the shape's
    // logarithm never forms (K·C)^t.
    const long double z = std::log(p[1] * c);
    return z - Softplus(p[2] * z) / p[2];
}
long double TothCurve(Theta p, long double c) {
    return p[0] * std::exp(TothLogShape(p, c));
}
void TothGradient(Theta p, long double c, Out out) {
    const long double z = std::log(p[1] * c);
    const long double shape = std::exp(TothLogShape(p, c));
    out[0] = shape;
    // The slope of the log shape in K is (1 − Logistic(t·z))/K = Logistic(−t·z)/K.
    out[1] = p[0] * shape * Logistic(-p[2] * z) / p[1];
    // The slope of z − Softplus(t·z)/t in t is Softplus(t·z)/t² − z·Logistic(t·z)/t.
    out[2] = p[0] * shape * (Softplus(p[2] * z) / p[2] - z * Logistic(p[2] * z)) / p[2];
}

// G = KR·C/(1 + aR·C^g)
long double RedlichPetersonCurve(Theta p, long double c) {
    // KR·C/(1 + aR·C^g) is KR·C times the logistic of −(ln aR + g·ln C), so aR·C^g is never
    // formed.
    return p[0] * c * Logistic(-(std::log(p[1]) + p[2] * std::log(c)));
}
void RedlichPetersonGradient(Theta p, long double c, Out out) {
    const long double w = std::log(p[1]) + p[2] * std::log(c);
    const long double value = p[0] * c * Logistic(-w);
    out[0] = c * Logistic(-w);
    // The logistic of −w falls with w at the rate Logistic(−w)·Logistic(w); w moves by 1/aR per
    // unit of aR and by ln C per unit of g.
    out[1] = -value * Logistic(w) / p[1];
    out[2] = -value * Logistic(w) * std::log(c);
}

// G = Qm·b·C/(1 + b·C)^a
long double KhanCurve(Theta p, long double c) {
    const long double z = std::log(p[1] * c);
    // b·C/(1+b·C)^a = exp(z − a·ln(1 + e^z)) with z = ln(b·C).
    return p[0] * std::exp(z - p[2] * Softplus(z));
}
void KhanGradient(Theta p, long double c, Out out) {
    const long double z = std::log(p[1] * c);
    const long double shape = std::exp(z - p[2] * Softplus(z));
    out[0] = shape;
    // The slope of the log shape in b is (1 − a·Logistic(z))/b, since z changes by 1/b.
    out[1] = p[0] * shape * (1 - p[2] * Logistic(z)) / p[1];
    out[2] = -p[0] * shape * Softplus(z);
}

// Naming of the limits, given the limiting curve's fit where it matters.
std::vector<LimitTerm> SecondInfinite(const FaceFit&) {
    return {Infinite(1)};
}
std::vector<LimitTerm> FirstInfiniteSecondZero(const FaceFit&) {
    // Г → ∞ and К → 0 with Г·К held turn Г·К·C/(1+К·C) into the line Г·К·C.
    return {Infinite(0), Zero(1)};
}
std::vector<LimitTerm> ThirdInfinite(const FaceFit&) {
    return {Infinite(2)};
}
std::vector<LimitTerm> TemkinFlat(const FaceFit&) {
    return {Zero(0), Infinite(1)};
}
// Toth's power law C^e: (K·C)^t tends to 1 + t·ln(K·C) with t·ln K held, e = 1 − that's
// logistic: K runs to 0 for e > 1/2, to infinity for e < 1/2.
std::vector<LimitTerm> TothPower(const FaceFit& fit) {
    const long double e = fit.curve.parameters[1];
    // At e = 1/2 exactly, K tends neither way under the rule above, so it is not named.
    if (e == 0.5L)
        return {Infinite(0), Zero(2)};
    return {Infinite(0), e > 0.5L ? Zero(1) : Infinite(1), Zero(2)};
}
std::vector<LimitTerm> RedlichPetersonLine(const FaceFit&) {
    return {Zero(1)};
}
std::vector<LimitTerm> RedlichPetersonPower(const FaceFit&) {
    return {Infinite(0), Infinite(1)};
}
// aR·C^g = (C/c*)^g: aR runs to 0 for c* > 1, to infinity for c* < 1.
std::vector<LimitTerm> RedlichPetersonDrop(const FaceFit& fit) {
    const long double corner = fit.curve.parameters[1];
    // With c* = 1, aR·C^g = C^g needs no change in aR, so only g is named.
    if (corner == 1)
        return {Infinite(2)};
    return {corner > 1 ? Zero(1) : Infinite(1), Infinite(2)};
}
std::vector<LimitTerm> KhanLine(const FaceFit&) {
    return {Zero(2)};
}
std::vector<LimitTerm> KhanDecay(const FaceFit&) {
    return {Infinite(0), Zero(1), Infinite(2)};
}
// b → ∞: Qm·b^(1−a)·C^(1−a), so Qm runs to 0 for a < 1 (e > 0), to infinity for a > 1.
std::vector<LimitTerm> KhanPower(const FaceFit& fit) {
    const long double e = fit.curve.parameters[1];
    // With e = 0 the power 1 − a is 0 and Qm need not move, so only b is named.
    if (e == 0)
        return {Infinite(1)};
    return {e > 0 ? Zero(0) : Infinite(0), Infinite(1)};
}

// Entries follow IsothermModel's field order, ending with units as powers of G and C (for example
// {0, −1} for К in 1/C) and, for langmuir alone, the exact residual.
std::vector<IsothermModel> MakeTable() {
    std::vector<IsothermModel> table;
    table.push_back(
        {"langmuir",
         SORBIX_TRANSLATABLE("IsothermModels", "Ленгмюр (мономолекулярный слой)"),
         "G = Г·К·C/(1 + К·C)",
         {"gamma", "K"},
         {"Г", "К"},
         {true, false},
         FitMethod::Profile,
         &LangmuirShape,
         &AmplitudeAndOne,
         &LangmuirCurve,
         &LangmuirGradient,
         {{FaceKind::Constant, &SecondInfinite}, {FaceKind::Line, &FirstInfiniteSecondZero}},
         {{1, 0}, {0, -1}},
         &LangmuirResidual});
    // Henry's and Temkin's closed forms search no family, so their shape and parameter map are
    // nullptr; Henry has no limiting curves.
    table.push_back({"henry",
                     SORBIX_TRANSLATABLE("IsothermModels", "Генри"),
                     "G = KH·C",
                     {"KH"},
                     {"KH"},
                     {true},
                     FitMethod::Henry,
                     nullptr,
                     nullptr,
                     &HenryCurve,
                     &HenryGradient,
                     {},
                     {{1, -1}}});
    table.push_back({"freundlich",
                     SORBIX_TRANSLATABLE("IsothermModels", "Фрейндлих"),
                     "G = KF·C^(1/n)",
                     {"KF", "n"},
                     {"KF", "n"},
                     {true, false},
                     FitMethod::Profile,
                     &PowerShape,
                     [](long double lnAmplitude, const Coordinates& u) {
                         // Freundlich's coordinate is ln(1/n), so n = e^(−u[0]); u[0] = 0 gives n
                         // = 1.
                         return std::vector<long double>{std::exp(lnAmplitude), std::exp(-u[0])};
                     },
                     &FreundlichCurve,
                     &FreundlichGradient,
                     {{FaceKind::Constant, &SecondInfinite}},
                     {{1, 0, "1/n"}, {0, 0}}});
    table.push_back({"temkin",
                     SORBIX_TRANSLATABLE("IsothermModels", "Темкин"),
                     "G = B·ln(AT·C)",
                     {"B", "AT"},
                     {"B", "AT"},
                     {true, false},
                     FitMethod::Temkin,
                     nullptr,
                     nullptr,
                     &TemkinCurve,
                     &TemkinGradient,
                     {{FaceKind::Constant, &TemkinFlat}},
                     {{1, 0}, {0, -1}}});
    table.push_back(
        {"jovanovic",
         SORBIX_TRANSLATABLE("IsothermModels", "Йованович"),
         "G = Qm·(1 − exp(−K·C))",
         {"Qm", "K"},
         {"Qm", "K"},
         {true, false},
         FitMethod::Profile,
         &JovanovicShape,
         &AmplitudeAndOne,
         &JovanovicCurve,
         &JovanovicGradient,
         {{FaceKind::Constant, &SecondInfinite}, {FaceKind::Line, &FirstInfiniteSecondZero}},
         {{1, 0}, {0, -1}}});
    table.push_back({"sips",
                     SORBIX_TRANSLATABLE("IsothermModels", "Сипс"),
                     "G = Qm·(K·C)^n/(1 + (K·C)^n)",
                     {"Qm", "K", "n"},
                     {"Qm", "K", "n"},
                     {true, false, false},
                     FitMethod::Profile,
                     &SipsShape,
                     &AmplitudeAndTwo,
                     &SipsCurve,
                     &SipsGradient,
                     {{FaceKind::Constant, &SecondInfinite},
                      {FaceKind::Power, &FirstInfiniteSecondZero},
                      {FaceKind::Step, &ThirdInfinite}},
                     {{1, 0}, {0, -1}, {0, 0}}});
    table.push_back({"toth",
                     SORBIX_TRANSLATABLE("IsothermModels", "Тот"),
                     "G = Qm·K·C/(1 + (K·C)^t)^(1/t)",
                     {"Qm", "K", "t"},
                     {"Qm", "K", "t"},
                     {true, false, false},
                     FitMethod::Profile,
                     &TothShape,
                     &AmplitudeAndTwo,
                     &TothCurve,
                     &TothGradient,
                     {{FaceKind::Constant, &SecondInfinite},
                      {FaceKind::Line, &FirstInfiniteSecondZero},
                      {FaceKind::UnitPower, &TothPower},
                      {FaceKind::BrokenLine, &ThirdInfinite}},
                     {{1, 0}, {0, -1}, {0, 0}}});
    // KR is in G/C, so its unit is {1, −1}; aR carries (1/C)^g through its named power.
    table.push_back({"redlich-peterson",
                     SORBIX_TRANSLATABLE("IsothermModels", "Редлих – Петерсон"),
                     "G = KR·C/(1 + aR·C^g)",
                     {"KR", "aR", "g"},
                     {"KR", "aR", "g"},
                     {true, false, false},
                     FitMethod::Profile,
                     &RedlichPetersonShape,
                     &AmplitudeAndTwo,
                     &RedlichPetersonCurve,
                     &RedlichPetersonGradient,
                     {{FaceKind::Line, &RedlichPetersonLine},
                      {FaceKind::LowPower, &RedlichPetersonPower},
                      {FaceKind::LineDrop, &RedlichPetersonDrop}},
                     {{1, -1}, {0, 0, "g"}, {0, 0}}});
    table.push_back({"khan",
                     SORBIX_TRANSLATABLE("IsothermModels", "Хан"),
                     "G = Qm·b·C/(1 + b·C)^a",
                     {"Qm", "b", "a"},
                     {"Qm", "b", "a"},
                     {true, false, false},
                     FitMethod::Profile,
                     &KhanShape,
                     &AmplitudeAndTwo,
                     &KhanCurve,
                     &KhanGradient,
                     {{FaceKind::Constant, &SecondInfinite},
                      {FaceKind::Line, &KhanLine},
                      {FaceKind::LowPower, &KhanPower},
                      {FaceKind::Decay, &KhanDecay}},
                     {{1, 0}, {0, -1}, {0, 0}}});
    return table;
}

} // namespace

const std::vector<IsothermModel>& IsothermModels() {
    // A function-local static: built on the first call, with the language guaranteeing a single
    // initialisation even under concurrent first calls, and alive for the rest of the program.
    static const std::vector<IsothermModel> table = MakeTable();
    return table;
}

// A linear search by strcmp over the keys; the pointer returned points into the static table and
// stays valid.
const IsothermModel* ModelNamed(const char* key) {
    for (const IsothermModel& model : IsothermModels())
        if (std::strcmp(model.key, key) == 0)
            return &model;
    return nullptr;
}

} // namespace sorbix::report
