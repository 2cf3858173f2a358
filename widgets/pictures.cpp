#include "pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPalette>
#include <algorithm>

namespace sorbix {
namespace {

// A PNG picture of the resources, read by Qt's own PNG reader. Left to find the format itself,
// the reader would load every image-format plugin (and the JPEG library with one of them) to ask
// whether it reads PNG, which costs start-up a few milliseconds for nothing.
QImage ResourcePicture(const QString& name) {
    QImageReader reader(QStringLiteral(":/pictures/") + name, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

// From a picture rather than a file name, which would have Qt look for an icon-engine plugin
// for the file's kind first.
QIcon ProgramIcon() {
    return QIcon(QPixmap::fromImage(ResourcePicture(QStringLiteral("flask.png"))));
}

// The picture is drawn on the classic button-face grey; it is shown on the button-face colour
// the window actually has, so that it reads as part of the window and not as a grey block.
// The picture has a palette, so the grey is changed once there rather than in every pixel.
QPixmap FormulaPicture() {
    QImage image = ResourcePicture(QStringLiteral("formula.png"));
    const QRgb drawnFace = image.pixel(0, 0);
    const QRgb windowFace = QGuiApplication::palette().color(QPalette::Window).rgb();
    QList<QRgb> colours = image.colorTable();
    std::replace(colours.begin(), colours.end(), drawnFace, windowFace);
    image.setColorTable(colours);
    return QPixmap::fromImage(image);
}

QPixmap AboutEmblem() {
    return QPixmap::fromImage(ResourcePicture(QStringLiteral("about_emblem.png")));
}

} // namespace sorbix
