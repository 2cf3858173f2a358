#include "fonts.h"

#include <QStringList>

namespace sorbix {
namespace {

QFont FirstAvailable(const QStringList& families, QFont::StyleHint hint, int pixelSize) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont SansSerifFont(int pixelSize) {
    return FirstAvailable({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                           QStringLiteral("DejaVu Sans")},
                          QFont::SansSerif, pixelSize);
}

QFont MonospaceFont(int pixelSize) {
    return FirstAvailable({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("DejaVu Sans Mono")},
                          QFont::Monospace, pixelSize);
}

} // namespace sorbix
