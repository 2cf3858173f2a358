// Draws the program's pictures and stores them as 16-colour PNG files in the folder named on
// the command line (windows/pictures/ of the source tree).
#include "drawings.h"
#include "sixteen_colours.h"

#include <QDir>
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <map>

namespace {

void Store(const QImage& drawing, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!ToSixteenColours(drawing).save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
}

QString IconName(int size) {
    return QStringLiteral("flask_%1.png").arg(size);
}

// Larger icons for screens that ask for them: the 32 × 32 enlarged pixel for pixel, so that
// every size shows the same drawing.
void StoreLargerIcons(const QImage& icon, const QDir& folder) {
    constexpr std::array<int, 4> sizes = {48, 64, 128, 256};
    for (const int size : sizes)
        Store(icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation), folder,
              IconName(size));
}

// The colour a block of 2 × 2 pixels of the icon gets at half size. Dropping every other pixel
// would break the outline and averaging would leave the sixteen colours, so an outline pixel
// in the block wins; otherwise the colour most of the block's opaque pixels have, or nothing
// where the block is mostly transparent.
QColor HalvedPixel(const QImage& icon, int x, int y) {
    std::map<QRgb, int> counts;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const QColor pixel = icon.pixelColor(2 * x + dx, 2 * y + dy);
            if (pixel.alpha() == 255)
                ++counts[pixel.rgb()];
        }
    if (counts.contains(palette::Black.rgb()))
        return palette::Black;
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return most == counts.end() || most->second < 2 ? QColor(Qt::transparent) : QColor(most->first);
}

// Windows shows a 16 × 16 icon in title bars and lists.
void StoreSmallIcon(const QImage& icon, const QDir& folder) {
    QImage small = BlankCanvas(icon.width() / 2, icon.height() / 2, Qt::transparent);
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            small.setPixelColor(x, y, HalvedPixel(icon, x, y));
    Store(small, folder, IconName(small.width()));
}

// The legend in each language the program speaks, each at the layout's size and at twice it.
// The English words are those of the result grid's column captions.
void StoreFormulaPictures(const QDir& folder) {
    struct Language {
        QString suffix;
        LegendLabels labels;
    };
    const std::array<Language, 2> languages = {{
        {QString(),
         {QStringLiteral("МНК"), QStringLiteral("по Чебышеву"), QStringLiteral("квадр.откл")}},
        {QStringLiteral("_en"),
         {QStringLiteral("linear least squares"), QStringLiteral("Chebyshev fit"),
          QStringLiteral("nonlinear least squares")}},
    }};
    for (const Language& language : languages) {
        Store(DrawFormulaPicture(language.labels, 1), folder,
              QStringLiteral("formula%1.png").arg(language.suffix));
        Store(DrawFormulaPicture(language.labels, 2), folder,
              QStringLiteral("formula%1@2x.png").arg(language.suffix));
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        const QImage icon = DrawFlaskIcon();
        Store(icon, folder, QStringLiteral("flask.png"));
        StoreSmallIcon(icon, folder);
        StoreLargerIcons(icon, folder);
        Store(DrawAboutEmblem(), folder, QStringLiteral("about_emblem.png"));
        StoreFormulaPictures(folder);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
