#pragma once

namespace sorbix::report {

// The report's own messages, for those that show it.
inline constexpr const char* NonPositiveDataMessage =
    "Отчет строится только по положительным C и G.";

} // namespace sorbix::report
