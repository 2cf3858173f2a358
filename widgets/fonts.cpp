#include "fonts.h"

#include <QFontDatabase>

namespace sorbix {
namespace {

// "Name [Foundry]" is the family "Name".
QStringView FamilyName(const QString& installedName) {
    const qsizetype foundry = installedName.indexOf(QLatin1String(" ["));
    return foundry < 0 ? QStringView(installedName) : QStringView(installedName).left(foundry);
}

// The font names only the one family the machine has: given a list, Qt would search for
// stand-ins for each missing family before it tried the next, which costs a noticeable part
// of the program's start-up. The family is looked up once, on the first call.
QFont FontOf(const QString& family, QFont::StyleHint hint, int pixelSize) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QString FirstInstalledFamily(const QStringList& wanted, const QStringList& installed) {
    for (const QString& family : wanted)
        for (const QString& name : installed)
            if (FamilyName(name).compare(family, Qt::CaseInsensitive) == 0)
                return family;
    return wanted.back();
}

QFont SansSerifFont(int pixelSize) {
    static const QString family =
        FirstInstalledFamily({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("DejaVu Sans")},
                             QFontDatabase::families());
    return FontOf(family, QFont::SansSerif, pixelSize);
}

QFont MonospaceFont(int pixelSize) {
    static const QString family =
        FirstInstalledFamily({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                              QStringLiteral("DejaVu Sans Mono")},
                             QFontDatabase::families());
    return FontOf(family, QFont::Monospace, pixelSize);
}

} // namespace sorbix
