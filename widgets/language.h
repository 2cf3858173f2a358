#pragma once

#include <QStringList>

namespace sorbix {

// The languages the desktop program speaks. Russian is the language its texts are written in;
// every other one comes from a translation embedded in the program.
enum class Language { Russian, English };

// The first of the user's preferred interface languages (most preferred first, as
// QLocale::uiLanguages() gives them, e.g. "ru-RU" or "en") that the program speaks; English
// when it speaks none of them.
Language PreferredLanguage(const QStringList& uiLanguages);

// The language of the user's desktop: on Linux as LANGUAGE, LC_ALL, LC_MESSAGES and LANG say,
// on Windows the user's display language.
Language SystemLanguage();

// Puts the program's texts into `language` for every window created from now on. Call it
// before the windows are made: a window keeps the texts it was made with.
void UseLanguage(Language language);

} // namespace sorbix
