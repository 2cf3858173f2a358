#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace sorbix {
namespace {

// The first of the families that the machine has, or the last one when it has none of them.
// Naming only that one spares Qt a search for stand-ins for each missing family before it
// tries the next, which costs a noticeable part of the program's start-up. The installed
// families are looked up as they are, since resolving each name's aliases costs as much.
QString FirstInstalled(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return families.back();
}

QFont FontOf(const QString& family, QFont::StyleHint hint, int pixelSize) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont SansSerifFont(int pixelSize) {
    static const QString family =
        FirstInstalled({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("DejaVu Sans")});
    return FontOf(family, QFont::SansSerif, pixelSize);
}

QFont MonospaceFont(int pixelSize) {
    static const QString family =
        FirstInstalled({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                        QStringLiteral("DejaVu Sans Mono")});
    return FontOf(family, QFont::Monospace, pixelSize);
}

} // namespace sorbix
