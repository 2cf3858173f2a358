/*
 * Picks the program's language from the user's preferred interface languages and switches its
 * texts by installing or removing one English translator, which is loaded from the program's
 * resources on first use; Russian needs no translator.
 */
#include "language.h"

#include "errors.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace sorbix {
namespace {

QTranslator& EnglishTranslator() {
    // One translator for the program's whole life, so UseLanguage can remove exactly the one it
    // installed.
    static QTranslator translator;
    return translator;
}

// Loaded once, when first asked for: a program that speaks Russian never reads it.
void LoadEnglish() {
    QTranslator& translator = EnglishTranslator();
    if (translator.isEmpty() && !translator.load(QStringLiteral(":/i18n/sorbix_en.qm")))
        throw ProgramError("The English translation is missing from the program");
}

} // namespace

Language PreferredLanguage(const QStringList& uiLanguages) {
    for (const QString& tag : uiLanguages) {
        switch (QLocale(tag).language()) {
        case QLocale::Russian:
            return Language::Russian;
        case QLocale::English:
            return Language::English;
        default:
            break;
        }
    }
    return Language::English;
}

Language SystemLanguage() {
    return PreferredLanguage(QLocale::system().uiLanguages());
}

void UseLanguage(Language language) {
    QTranslator& english = EnglishTranslator();
    // Removed first in either case, so choosing English again never installs the translator twice,
    // and choosing Russian takes it away.
    QCoreApplication::removeTranslator(&english);
    if (language == Language::English) {
        LoadEnglish();
        QCoreApplication::installTranslator(&english);
    }
}

} // namespace sorbix
