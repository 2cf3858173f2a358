// Draws the program's pictures and stores them as 16-colour PNG files in the folder named on
// the command line (windows/pictures/ of the source tree).
#include "drawings.h"
#include "sixteen_colours.h"

#include <QDir>
#include <QGuiApplication>
#include <array>
#include <cstdio>
#include <exception>

namespace {

void Store(const QImage& drawing, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!ToSixteenColours(drawing).save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
}

// Larger icons for screens that ask for them: the 32 × 32 enlarged pixel for pixel, so that
// every size shows the same drawing.
void StoreLargerIcons(const QImage& icon, const QDir& folder) {
    constexpr std::array<int, 4> sizes = {48, 64, 128, 256};
    for (const int size : sizes)
        Store(icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation), folder,
              QStringLiteral("flask_%1.png").arg(size));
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
        StoreLargerIcons(icon, folder);
        Store(DrawAboutEmblem(), folder, QStringLiteral("about_emblem.png"));
        Store(DrawFormulaPicture(), folder, QStringLiteral("formula.png"));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
