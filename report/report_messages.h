#pragma once

#include "errors.h"

namespace sorbix::report {

// The report's own messages, for those that show it; the windows translate them in the
// context "ReportTexts".
inline constexpr MessageTemplate NonPositiveDataMessage =
    SORBIX_TRANSLATABLE("ReportTexts", "Отчет строится только по положительным C и G.");
// Points left out of the report's fits that the data do not have, or so many that fewer than
// two stay.
inline constexpr MessageTemplate NoPointToLeaveOutMessage =
    SORBIX_TRANSLATABLE("ReportTexts", "Точки %1 нет: точек всего %2.");
inline constexpr MessageTemplate TooFewPointsKeptMessage =
    SORBIX_TRANSLATABLE("ReportTexts", "Отчету нужны хотя бы две точки в расчете.");

} // namespace sorbix::report
