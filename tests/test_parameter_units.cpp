// The units of every model's parameters agree with its formula: with C in units λ times larger
// and G in units μ times larger, parameters rescaled by their units give the same curve.
#include "isotherm_models.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sorbix::report {
namespace {

// A power such as "1/n" or "g": the named parameter's value, or its reciprocal.
long double PowerOf(const IsothermModel& model, const std::string& power,
                    const std::vector<long double>& theta) {
    const bool reciprocal = power.starts_with("1/");
    const std::string letter = reciprocal ? power.substr(2) : power;
    for (std::size_t j = 0; j < theta.size(); ++j)
        if (letter == model.letters[j])
            return reciprocal ? 1 / theta[j] : theta[j];
    ADD_FAILURE() << model.key << ": no parameter " << power;
    return 0;
}

TEST(ParameterUnits, RescaleEveryModelsCurveWithItsUnits) {
    for (const IsothermModel& model : IsothermModels()) {
        ASSERT_EQ(model.units.size(), model.symbols.size()) << model.key;
        const std::vector<long double> theta(model.symbols.size(), 1.7L);
        for (const auto& [lambda, mu] : {std::pair{1e-3L, 1e3L}, {1e3L, 1.0L}, {2.5L, 0.4L}}) {
            std::vector<long double> scaled = theta;
            for (std::size_t j = 0; j < theta.size(); ++j) {
                const ParameterUnit& unit = model.units[j];
                // A parameter in units U is U-times smaller when U grows.
                scaled[j] = theta[j] /
                            (std::pow(mu, unit.adsorption) * std::pow(lambda, unit.concentration));
                if (unit.power)
                    scaled[j] *= std::pow(lambda, PowerOf(model, unit.power, theta));
            }
            for (const long double c : {0.3L, 1.0L, 4.0L}) {
                const long double g = model.curve(theta, c);
                EXPECT_NEAR(model.curve(scaled, c / lambda), g / mu, 1e-15L * std::fabs(g / mu))
                    << model.key << " λ " << lambda << " μ " << mu << " C " << c;
            }
        }
    }
}

} // namespace
} // namespace sorbix::report
