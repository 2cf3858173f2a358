#include "pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>

namespace sorbix {

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/pictures/flask.png"));
}

// The picture is drawn on the classic button-face grey; it is shown on the button-face colour
// the window actually has, so that it reads as part of the window and not as a grey block.
QPixmap FormulaPicture() {
    QImage image =
        QImage(QStringLiteral(":/pictures/formula.png")).convertToFormat(QImage::Format_RGB32);
    const QRgb drawnFace = image.pixel(0, 0);
    const QRgb windowFace = QGuiApplication::palette().color(QPalette::Window).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == drawnFace)
                image.setPixel(x, y, windowFace);
    return QPixmap::fromImage(image);
}

QPixmap AboutEmblem() {
    return QPixmap(QStringLiteral(":/pictures/about_emblem.png"));
}

} // namespace sorbix
