// ParseNumber on any text: it returns a finite value or raises the invalid-number message that
// names the whole text. A value it returns must be that of the text: the C library reads the
// same digits, and once both are narrowed to the stored double they agree to rounding. The
// stored double must then show in the three result patterns as the exact decimal expansion,
// rounded half away from zero at the last digit shown, has it.

#include "errors.h"
#include "number_format.h"
#include "parse_number.h"
#include "run_checks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace {

using sorbix::testing::AbortOnViolations;

// Adds one at the last digit of a string of decimal digits; true when a digit was added in
// front (999 -> 1000).
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// glibc prints the exact expansion of a double when asked for enough digits: 1074 after the
// point in fixed notation, 767 significant ones in scientific.
std::string ReferenceFixed(double magnitude, std::size_t decimals) {
    std::vector<char> text(1500);
    std::snprintf(text.data(), text.size(), "%.1074f", magnitude);
    const std::string exact(text.data());
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    if (exact[point + 1 + decimals] >= '5')
        Increment(digits);
    return digits.substr(0, digits.size() - decimals) + "." +
           digits.substr(digits.size() - decimals);
}

std::string ReferenceScientific(double magnitude) {
    std::vector<char> text(1000);
    std::snprintf(text.data(), text.size(), "%.800e", magnitude);
    const std::string exact(text.data());
    std::string digits = exact.substr(0, 1) + exact.substr(2, 3);
    int exponent = std::stoi(exact.substr(exact.find('e') + 1));
    if (exact[5] >= '5' && Increment(digits)) {
        digits.pop_back();
        ++exponent;
    }
    char exponentText[8];
    std::snprintf(exponentText, sizeof exponentText, "%+03d", exponent);
    return digits.substr(0, 1) + "." + digits.substr(1) + "E" + exponentText;
}

void CheckPatterns(double value, std::vector<std::string>& violations) {
    const std::string sign = value < 0 ? "-" : "";
    const double magnitude = std::fabs(value);
    const struct {
        sorbix::NumberPattern pattern;
        std::string expected;
    } cases[] = {{sorbix::NumberPattern::Scientific, sign + ReferenceScientific(magnitude)},
                 {sorbix::NumberPattern::TwoDecimals, sign + ReferenceFixed(magnitude, 2)},
                 {sorbix::NumberPattern::FourDecimals, sign + ReferenceFixed(magnitude, 4)}};
    for (const auto& pattern : cases) {
        const std::string shown = sorbix::FormatNumber(value, pattern.pattern);
        if (shown != pattern.expected)
            violations.push_back("shown as " + shown + " where " + pattern.expected + " is due");
    }
}

// Every text the syntax accepts is also read by strtold, which stops at an exponent letter
// without digits and reads a lone point as nothing, that is 0: both as the syntax has it.
void CheckValue(const std::string& text, long double value, std::vector<std::string>& violations) {
    if (!std::isfinite(value)) {
        violations.push_back("the value is not finite");
        return;
    }
    if (text.find_first_not_of(" +-.0123456789Ee") != std::string::npos)
        violations.push_back("a text with a character outside the syntax was read");
    const double reference = static_cast<double>(std::strtold(text.c_str(), nullptr));
    const double stored = static_cast<double>(value);
    if (std::isinf(reference) || std::isinf(stored))
        return; // too large for a double: the store raises the overflow error
    const double tolerance =
        std::fmax(std::fabs(reference) * 1e-15, 4 * std::numeric_limits<double>::denorm_min());
    if (!(std::fabs(stored - reference) <= tolerance))
        violations.push_back("the value differs from the C library's reading");
    CheckPatterns(stored, violations);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // An error's message is a C string that ends at a NUL, so the message checks cannot judge
    // such a text; what a NUL pasted into the data box becomes is the box's matter.
    if (text.find('\0') != std::string::npos)
        return 0;
    std::vector<std::string> violations;
    try {
        CheckValue(text, sorbix::ParseNumber(text), violations);
    } catch (const sorbix::ProgramError& error) {
        if (error.what() != "'" + text + "' is not a valid floating point value")
            violations.push_back(std::string("the error does not name the text: ") + error.what());
    }
    AbortOnViolations(violations, text);
    return 0;
}
