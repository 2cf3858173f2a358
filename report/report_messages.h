#pragma once

// Read by the translation tools as QT_TRANSLATE_NOOP: the text is the program's own, and the
// windows that show it look it up in the context given.
#ifndef SORBIX_TRANSLATABLE
#define SORBIX_TRANSLATABLE(context, text) text
#endif

namespace sorbix::report {

// The report's own messages, for those that show it; the windows translate them in the
// context "ReportTexts".
inline constexpr const char* NonPositiveDataMessage =
    SORBIX_TRANSLATABLE("ReportTexts", "Отчет строится только по положительным C и G.");

} // namespace sorbix::report
