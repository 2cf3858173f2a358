#include "pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>

namespace sorbix {

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/pictures/flask.png"));
}

// The picture is drawn on the classic button-face grey; it is shown on the button-face colour
// the window actually has, so that it reads as part of the window and not as a grey block.
// The picture has a palette, so the grey is changed once there rather than in every pixel.
QPixmap FormulaPicture() {
    QImage image(QStringLiteral(":/pictures/formula.png"));
    const QRgb drawnFace = image.pixel(0, 0);
    const QRgb windowFace = QGuiApplication::palette().color(QPalette::Window).rgb();
    QList<QRgb> colours = image.colorTable();
    std::replace(colours.begin(), colours.end(), drawnFace, windowFace);
    image.setColorTable(colours);
    return QPixmap::fromImage(image);
}

QPixmap AboutEmblem() {
    return QPixmap(QStringLiteral(":/pictures/about_emblem.png"));
}

} // namespace sorbix
