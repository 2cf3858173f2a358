#pragma once

#include "errors.h"

namespace sorbix::report {

// The report's own messages, for those that show it; the windows translate them in the
// context "ReportTexts".
inline constexpr MessageTemplate NonPositiveDataMessage =
    SORBIX_TRANSLATABLE("ReportTexts", "Отчет строится только по положительным C и G.");

} // namespace sorbix::report
