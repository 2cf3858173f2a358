// The nine models fitted without start values: against data made from known parameters,
// against the test's own brute-force grid, at their limits, and their figures and ranking.

#include "fit_report.h"
#include "number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace sorbix::report {
namespace {

using Theta = std::vector<long double>;

// The models' formulas, written here again so that nothing of the program's own is used.
long double Curve(const std::string& model, const Theta& p, long double c) {
    if (model == "langmuir")
        return p[0] * p[1] * c / (1 + p[1] * c);
    if (model == "henry")
        return p[0] * c;
    if (model == "freundlich")
        return p[0] * std::pow(c, 1 / p[1]);
    if (model == "temkin")
        return p[0] * std::log(p[1] * c);
    if (model == "jovanovic")
        return p[0] * (1 - std::exp(-p[1] * c));
    if (model == "sips") {
        const long double x = std::pow(p[1] * c, p[2]);
        return p[0] * x / (1 + x);
    }
    if (model == "toth")
        return p[0] * p[1] * c / std::pow(1 + std::pow(p[1] * c, p[2]), 1 / p[2]);
    if (model == "redlich-peterson")
        return p[0] * c / (1 + p[1] * std::pow(c, p[2]));
    return p[0] * p[1] * c / std::pow(1 + p[1] * c, p[2]); // khan
}

const ModelFit& FitOf(const std::vector<ModelFit>& fits, const std::string& key) {
    return *std::ranges::find_if(fits, [&](const ModelFit& fit) { return fit.model->key == key; });
}

FitReportInput Input(const std::vector<double>& conc, const std::vector<double>& ads) {
    return {conc, ads, {}};
}

FitReportInput ModelInput(const std::string& model, const Theta& p, const std::vector<double>& conc,
                          const std::vector<double>& relativeErrors = {0}) {
    FitReportInput input{conc, {}, {}};
    for (std::size_t i = 0; i < conc.size(); ++i)
        input.ads.push_back(static_cast<double>(Curve(model, p, conc[i]) *
                                                (1 + relativeErrors[i % relativeErrors.size()])));
    return input;
}

long double SumOfSquares(const std::string& model, const Theta& p, const FitReportInput& input) {
    long double sse = 0;
    for (std::size_t i = 0; i < input.conc.size(); ++i) {
        const long double r = input.ads[i] - Curve(model, p, input.conc[i]);
        sse += r * r;
    }
    return sse;
}

const std::vector<double> Conc = {0.05, 0.1, 0.2, 0.4, 0.7, 1.0, 1.5, 2.5, 4.0, 6.0};
const std::vector<double> Noise = {0.021, -0.013, 0.034, -0.027, 0.008, -0.019, 0.015, -0.031};

struct KnownModel {
    const char* model;
    Theta theta;
    // The parameters for C and G scaled by sc and sg.
    std::function<Theta(const Theta&, long double sc, long double sg)> scaled;
};

const std::vector<KnownModel> KnownModels = {
    {"langmuir",
     {3.2L, 1.7L},
     [](const Theta& p, long double sc, long double sg) {
         return Theta{p[0] * sg, p[1] / sc};
     }},
    {"henry",
     {0.8L},
     [](const Theta& p, long double sc, long double sg) { return Theta{p[0] * sg / sc}; }},
    {"freundlich",
     {1.3L, 2.4L},
     [](const Theta& p, long double sc, long double sg) {
         return Theta{p[0] * sg / std::pow(sc, 1 / p[1]), p[1]};
     }},
    {"temkin",
     {0.9L, 40},
     [](const Theta& p, long double sc, long double sg) {
         return Theta{p[0] * sg, p[1] / sc};
     }},
    {"jovanovic",
     {2.5L, 0.9L},
     [](const Theta& p, long double sc, long double sg) {
         return Theta{p[0] * sg, p[1] / sc};
     }},
    {"sips",
     {3.0L, 0.8L, 1.6L},
     [](const Theta& p, long double sc, long double sg) {
         return Theta{p[0] * sg, p[1] / sc, p[2]};
     }},
    {"toth",
     {3.0L, 2.2L, 0.6L},
     [](const Theta& p, long double sc, long double sg) {
         return Theta{p[0] * sg, p[1] / sc, p[2]};
     }},
    {"redlich-peterson",
     {4.0L, 1.5L, 0.8L},
     [](const Theta& p, long double sc, long double sg) {
         return Theta{p[0] * sg / sc, p[1] / std::pow(sc, p[2]), p[2]};
     }},
    {"khan",
     {3.0L, 1.2L, 0.7L},
     [](const Theta& p, long double sc, long double sg) {
         return Theta{p[0] * sg, p[1] / sc, p[2]};
     }},
};

// Data made exactly from known parameters, at magnitudes of C and G from 1e-9 to 1e9, give
// those parameters back (scaled as the magnitudes), and fit exactly.
TEST(IsothermModels, ExactDataGiveTheirParametersBackAtEveryMagnitude) {
    const std::array<std::array<long double, 2>, 4> scales = {
        {{1, 1}, {1e-9L, 1e-9L}, {1e9L, 1e9L}, {1e-9L, 1e9L}}};
    for (const KnownModel& known : KnownModels)
        for (const auto& [sc, sg] : scales) {
            std::vector<double> conc;
            for (const double c : Conc)
                conc.push_back(static_cast<double>(c * sc));
            const Theta theta = known.scaled(known.theta, sc, sg);
            const std::vector<ModelFit> fits = CompareModels(ModelInput(known.model, theta, conc));
            const ModelFit& fit = FitOf(fits, known.model);
            SCOPED_TRACE(std::string(known.model) + " at C×" + LongDoubleText(sc, 3) + ", G×" +
                         LongDoubleText(sg, 3));
            ASSERT_TRUE(fit.limit.empty());
            EXPECT_TRUE(fit.exact);
            EXPECT_EQ(fit.sse, 0);
            for (std::size_t j = 0; j < theta.size(); ++j)
                EXPECT_NEAR(static_cast<double>(fit.parameters[j].value / theta[j]), 1, 1e-7)
                    << fit.model->symbols[j];
        }
}

// The test's own search: a grid over the logarithms of the nonlinear parameters, with the
// amplitude (the first parameter) at its least squares for each node, narrowed around its best
// node round after round. It knows nothing of the program's scans.
struct GridCase {
    const char* model;
    std::array<long double, 2> low, high; // the nonlinear parameters' first range
    int dimensions;
};

long double AmplitudeSse(const std::string& model, Theta p, const FitReportInput& input) {
    p[0] = 1;
    long double sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < input.conc.size(); ++i) {
        const long double phi = Curve(model, p, input.conc[i]);
        sxy += phi * input.ads[i];
        sxx += phi * phi;
    }
    p[0] = sxy / sxx;
    return SumOfSquares(model, p, input);
}

long double GridMinimum(const GridCase& grid, const FitReportInput& input) {
    constexpr int Nodes = 10;
    std::array<long double, 2> centre{(std::log(grid.low[0]) + std::log(grid.high[0])) / 2,
                                      (std::log(grid.low[1]) + std::log(grid.high[1])) / 2};
    std::array<long double, 2> span{(std::log(grid.high[0]) - std::log(grid.low[0])) / 2,
                                    (std::log(grid.high[1]) - std::log(grid.low[1])) / 2};
    long double best = std::numeric_limits<long double>::infinity();
    for (int round = 0; round < 20; ++round) {
        std::array<long double, 2> bestNode = centre;
        for (int i = -Nodes; i <= Nodes; ++i)
            for (int j = grid.dimensions == 2 ? -Nodes : 0; j <= (grid.dimensions == 2 ? Nodes : 0);
                 ++j) {
                const std::array<long double, 2> node{centre[0] + span[0] * i / Nodes,
                                                      centre[1] + span[1] * j / Nodes};
                Theta p{1, std::exp(node[0])};
                if (grid.dimensions == 2)
                    p.push_back(std::exp(node[1]));
                const long double value = AmplitudeSse(grid.model, p, input);
                if (value < best) {
                    best = value;
                    bestNode = node;
                }
            }
        centre = bestNode;
        span[0] /= 3;
        span[1] /= 3;
    }
    return best;
}

// Noisy data of each model and of another: no model's optimum is worse than the grid's.
TEST(IsothermModels, NoisyDataFitNoWorseThanABruteForceGrid) {
    const std::vector<GridCase> grids = {
        {"langmuir", {1e-4L, 1}, {1e4L, 1}, 1},  {"freundlich", {1e-2L, 1}, {1e2L, 1}, 1},
        {"jovanovic", {1e-4L, 1}, {1e4L, 1}, 1}, {"sips", {1e-3L, 0.1L}, {1e3L, 10}, 2},
        {"toth", {1e-3L, 0.05L}, {1e3L, 20}, 2}, {"redlich-peterson", {1e-3L, 0.05L}, {1e3L, 5}, 2},
        {"khan", {1e-3L, 0.05L}, {1e3L, 20}, 2},
    };
    for (const FitReportInput& input : {ModelInput("sips", {3.0L, 0.8L, 1.6L}, Conc, Noise),
                                        ModelInput("langmuir", {3.2L, 1.7L}, Conc, Noise),
                                        ModelInput("khan", {3.0L, 1.2L, 0.7L}, Conc, Noise)}) {
        const std::vector<ModelFit> fits = CompareModels(input);
        for (const GridCase& grid : grids) {
            SCOPED_TRACE(grid.model);
            const long double best = GridMinimum(grid, input);
            EXPECT_LE(FitOf(fits, grid.model).sse, best * (1 + 1e-9L));
        }
    }
}

// Data whose optimum lies in a narrow valley of the searched coordinates, or far from the data's
// own turns: a published-style set where Redlich–Peterson's exponent is pinned within a few per
// cent, and Temkin-like points at C near 1e-9 whose three-parameter optima lie just inside the
// power law. Each no worse than the test's grid about the optimum.
struct HardCase {
    const char* name;
    FitReportInput input;
    std::vector<GridCase> grids;
};

TEST(IsothermModels, NarrowValleysFitNoWorseThanABruteForceGrid) {
    const std::vector<HardCase> cases = {
        {"DyeOnCarbon",
         Input({8.46, 16.21, 30.46, 55.59, 101.58, 186.77},
               {67.71, 81.72, 96.03, 109.28, 119.87, 131.31}),
         {{"redlich-peterson", {0.02L, 0.5L}, {10, 1.2L}, 2}}},
        {"TemkinLikeAtNanomoles",
         Input({2.9034925789821197e-10, 1.3237132941954213e-09, 2.2982436237025213e-09,
                3.2907208729367637e-09, 4.356997618476008e-09, 5.29854369489265e-09,
                6.445575908112377e-09, 7.375419163291686e-09},
               {3.1194439968284646e-07, 4.310310719442643e-07, 4.743374627391056e-07,
                5.025143780361445e-07, 5.245462678137336e-07, 5.399038492546178e-07,
                5.552860134768186e-07, 5.658639896444355e-07}),
         {{"sips", {2e8L, 0.25L}, {2e9L, 0.5L}, 2},
          {"toth", {2e11L, 0.15L}, {2e12L, 0.3L}, 2},
          {"redlich-peterson", {3e8L, 0.6L}, {3e9L, 1.2L}, 2},
          {"khan", {6e9L, 0.6L}, {6e10L, 1.2L}, 2}}},
    };
    for (const HardCase& hard : cases) {
        const FitData data(Points{hard.input.conc, hard.input.ads});
        for (const GridCase& grid : hard.grids) {
            SCOPED_TRACE(std::string(hard.name) + " " + grid.model);
            const long double best = GridMinimum(grid, hard.input);
            EXPECT_LE(FitWithFigures(*ModelNamed(grid.model), data).sse, best * (1 + 1e-9L));
        }
    }
}

// Exact data of a model whose shape parameter nearly reaches its limit still fit exactly.
TEST(IsothermModels, ExactDataNearALimitFitExactly) {
    std::vector<double> conc;
    for (int i = 0; i < 30; ++i)
        conc.push_back(0.15 * std::pow(88.0, i / 29.0));
    const FitReportInput sips = ModelInput("sips", {1.08L, 4.84L, 0.003L}, conc);
    const ModelFit fit = FitWithFigures(*ModelNamed("sips"), FitData(Points{sips.conc, sips.ads}));
    EXPECT_TRUE(fit.limit.empty());
    EXPECT_TRUE(fit.exact);
}

// Points that a model can only approach: its fit is the limiting curve, named by the
// parameters that run off, fewest first, and exact where the curve goes through the points.
struct LimitCase {
    const char* name;
    FitReportInput input;
    std::vector<std::pair<const char*, const char*>> limits; // model, limit line's words
    std::vector<const char*> exact;                          // models fitting exactly
};

std::string LimitWords(const ModelFit& fit) {
    std::string words;
    for (const LimitTerm& term : fit.limit)
        words += std::string(words.empty() ? "" : " ") + fit.model->symbols[term.parameter] +
                 (term.infinite ? " infinite" : " zero");
    return words;
}

TEST(IsothermModels, LimitsAreNamedAndFitted) {
    const std::vector<LimitCase> cases = {
        {"Falling",
         Input({1, 2, 4, 8, 16}, {0.4, 0.3, 0.2, 0.15, 0.12}),
         {{"langmuir", "K infinite"},
          {"freundlich", "n infinite"},
          {"temkin", "B zero AT infinite"},
          {"jovanovic", "K infinite"},
          {"sips", "K infinite"},
          {"toth", "K infinite"}},
         {}},
        {"Constant",
         Input({1, 2, 4, 8, 16}, {0.5, 0.5, 0.5, 0.5, 0.5}),
         {{"langmuir", "K infinite"},
          {"freundlich", "n infinite"},
          {"temkin", "B zero AT infinite"},
          {"sips", "K infinite"},
          {"toth", "K infinite"},
          {"redlich-peterson", "KR infinite aR infinite"},
          {"khan", "b infinite"}},
         {"langmuir", "freundlich", "temkin", "jovanovic", "sips", "toth", "redlich-peterson",
          "khan"}},
        {"LineThroughTheOrigin",
         Input({1, 2, 3, 5, 8}, {0.5, 1, 1.5, 2.5, 4}),
         {{"langmuir", "gamma infinite K zero"},
          {"jovanovic", "Qm infinite K zero"},
          {"sips", "Qm infinite K zero"},
          {"toth", "Qm infinite K zero"},
          {"redlich-peterson", "aR zero"},
          {"khan", "a zero"}},
         {"langmuir", "henry", "freundlich", "jovanovic", "sips", "toth", "redlich-peterson",
          "khan"}},
        {"PowerLaw",
         Input({1, 4, 9, 16, 25},
               {1, std::pow(4, 0.3), std::pow(9, 0.3), std::pow(16, 0.3), std::pow(25, 0.3)}),
         {{"sips", "Qm infinite K zero"},
          {"toth", "Qm infinite K infinite t zero"},
          {"redlich-peterson", "KR infinite aR infinite"},
          {"khan", "Qm zero b infinite"}},
         {"freundlich", "sips", "toth", "redlich-peterson", "khan"}},
    };
    for (const LimitCase& limitCase : cases) {
        SCOPED_TRACE(limitCase.name);
        const std::vector<ModelFit> fits = CompareModels(limitCase.input);
        for (const auto& [model, words] : limitCase.limits)
            EXPECT_EQ(LimitWords(FitOf(fits, model)), words) << model;
        for (const char* model : limitCase.exact)
            EXPECT_TRUE(FitOf(fits, model).exact) << model;
        for (const ModelFit& fit : fits) {
            // A limit's figures are its curve's, with the model's own p.
            if (fit.limit.empty())
                continue;
            long double sse = 0;
            for (std::size_t i = 0; i < fit.fitted.size(); ++i) {
                EXPECT_NEAR(static_cast<double>(fit.curve.At(limitCase.input.conc[i])),
                            static_cast<double>(fit.fitted[i]), 1e-12);
                const long double r = limitCase.input.ads[i] - fit.fitted[i];
                sse += r * r;
            }
            if (!fit.exact) {
                EXPECT_NEAR(static_cast<double>(fit.sse / sse), 1, 1e-12) << fit.model->key;
            }
            EXPECT_TRUE(fit.parameters.empty());
        }
    }
}

// Every figure of Henry's fit to four points, worked out by hand: KH = 31/30, the residuals
// −1/30, −2/30, −33/30, 26/30, SSE = 59/30, Σ(G − Ḡ)² = 9.
TEST(IsothermModels, FiguresFollowTheirDefinitions) {
    const std::vector<ModelFit> fits = CompareModels(Input({1, 2, 3, 4}, {1, 2, 2, 5}));
    const ModelFit& henry = FitOf(fits, "henry");
    const long double sse = 59.0L / 30;
    EXPECT_NEAR(static_cast<double>(henry.parameters[0].value), 31.0 / 30, 1e-15);
    EXPECT_NEAR(static_cast<double>(henry.sse), static_cast<double>(sse), 1e-15);
    EXPECT_NEAR(static_cast<double>(*henry.s), std::sqrt(59.0 / 90), 1e-15);
    EXPECT_NEAR(static_cast<double>(*henry.r2), 211.0 / 270, 1e-15);
    EXPECT_NEAR(static_cast<double>(*henry.adjustedR2), 211.0 / 270, 1e-15);
    const double chi2 = (1.0 / 900) * 30 * (1.0 / 31 + 4.0 / 62 + 1089.0 / 93 + 676.0 / 124);
    EXPECT_NEAR(static_cast<double>(*henry.chi2), chi2, 1e-14);
    EXPECT_NEAR(static_cast<double>(*henry.are),
                25 * (1.0 / 30 + 1.0 / 30 + 33.0 / 60 + 26.0 / 150), 1e-13);
    EXPECT_NEAR(static_cast<double>(*henry.rmse), std::sqrt(59.0 / 120), 1e-15);
    // k = p + 1 = 2: AICc = n·ln(SSE/n) + 2k + 2k(k+1)/(n−k−1), BIC = n·ln(SSE/n) + k·ln n.
    EXPECT_NEAR(static_cast<double>(*henry.aicc), 4 * std::log(59.0 / 120) + 4 + 12, 1e-13);
    EXPECT_NEAR(static_cast<double>(*henry.bic), 4 * std::log(59.0 / 120) + 2 * std::log(4.0),
                1e-13);
    // SE = s/√ΣC², t(3 degrees of freedom, 97.5 %) = 3.1824463052837084.
    const double se = std::sqrt(59.0 / 90) / std::sqrt(30.0);
    EXPECT_NEAR(static_cast<double>(*henry.parameters[0].standardError), se, 1e-15);
    EXPECT_NEAR(static_cast<double>(*henry.parameters[0].high), 31.0 / 30 + 3.1824463052837084 * se,
                1e-14);
    // Two-parameter models leave n − k − 1 = 0: AICc undefined, BIC defined.
    EXPECT_FALSE(FitOf(fits, "langmuir").aicc);
    EXPECT_TRUE(FitOf(fits, "langmuir").bic);
    EXPECT_FALSE(FitOf(fits, "langmuir").deltaAicc);
    EXPECT_FALSE(FitOf(fits, "langmuir").weight);
    // Henry alone has an AICc: its Δ is 0 and its weight 1, and it ranks first.
    EXPECT_EQ(*henry.deltaAicc, 0);
    EXPECT_EQ(*henry.weight, 1);
    EXPECT_EQ(henry.rank, 1);
}

// Exact fits rank first, the fewer parameters then the table's order first; the rest by
// AICc, their weights summing to 1.
TEST(IsothermModels, RankingPutsExactFitsFirstThenAicc) {
    const std::vector<ModelFit> fits = CompareModels(ModelInput("langmuir", {3.2L, 1.7L}, Conc));
    const std::vector<std::string> first = {"langmuir", "sips", "toth", "redlich-peterson", "khan"};
    for (std::size_t r = 0; r < first.size(); ++r) {
        const ModelFit& fit = FitOf(fits, first[r]);
        EXPECT_EQ(fit.rank, static_cast<int>(r + 1)) << first[r];
        EXPECT_TRUE(fit.exact) << first[r];
        EXPECT_FALSE(fit.aicc) << first[r];
        EXPECT_FALSE(fit.bic) << first[r];
        // The models that contain the monolayer isotherm find it.
        EXPECT_EQ(*fit.parameters.back().standardError, 0) << first[r];
    }
    long double weights = 0;
    std::vector<long double> aiccByRank(fits.size() + 1, 0);
    for (const ModelFit& fit : fits)
        if (fit.aicc) {
            weights += *fit.weight;
            aiccByRank[fit.rank] = *fit.aicc;
            EXPECT_GE(*fit.deltaAicc, 0);
        }
    EXPECT_NEAR(static_cast<double>(weights), 1, 1e-15);
    for (std::size_t r = first.size() + 2; r < aiccByRank.size(); ++r)
        EXPECT_LE(aiccByRank[r - 1], aiccByRank[r]);
}

// Few points: a model with more parameters than points is not fitted; with as many, its
// figures that need degrees of freedom are undefined, though it still fits.
TEST(IsothermModels, FewPointsLeaveFiguresUndefined) {
    const std::vector<ModelFit> two = CompareModels(Input({1, 4}, {0.3, 0.6}));
    EXPECT_TRUE(FitOf(two, "sips").tooFewPoints);
    EXPECT_EQ(FitOf(two, "sips").rank, 0);
    const ModelFit& langmuir = FitOf(two, "langmuir");
    EXPECT_FALSE(langmuir.tooFewPoints);
    EXPECT_TRUE(langmuir.exact);
    EXPECT_FALSE(langmuir.s);
    EXPECT_FALSE(langmuir.adjustedR2);
    EXPECT_FALSE(langmuir.parameters[0].standardError);
    EXPECT_NEAR(static_cast<double>(langmuir.parameters[1].value), 0.5, 1e-15);
    // Five points leave every three-parameter AICc undefined.
    const std::vector<ModelFit> five =
        CompareModels(ModelInput("sips", {3.0L, 0.8L, 1.6L}, {0.1, 0.4, 1, 2.5, 6}, Noise));
    for (const char* model : {"sips", "toth", "redlich-peterson", "khan"})
        EXPECT_FALSE(FitOf(five, model).aicc) << model;
    EXPECT_TRUE(FitOf(five, "langmuir").aicc);
}

// The printing of a long double beyond the range of a double, on every system.
TEST(IsothermModels, LongDoublesPrintWithAllTheirDigits) {
    EXPECT_EQ(LongDoubleText(1.25e-4000L, 17), "1.25e-4000");
    EXPECT_EQ(LongDoubleText(-3.0e4000L, 6), "-3e+4000");
    EXPECT_EQ(LongDoubleText(1.0L / 3, 17), "0.33333333333333333");
}

} // namespace
} // namespace sorbix::report
