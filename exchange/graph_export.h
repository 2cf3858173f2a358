#pragma once

#include <QPoint>
#include <QString>
#include <functional>

class QImage;
class QWidget;

namespace sorbix {

// Asks the user where the picture is to be saved; an empty name when the user gives none.
using PictureFileQuestion = std::function<QString(QWidget& parent)>;

// The save dialog of the desktop, for a PNG file.
QString AskPictureFileNameInDialog(QWidget& parent);

void CopyPicture(const QImage& picture);

// Writes the picture as a PNG file, in full or not at all: into a temporary file beside the
// target that is renamed over it only once everything is written. A failure throws, with a
// message that names the file and then gives the reason of the file or of the PNG writer.
void SavePicture(const QImage& picture, const QString& fileName);

// The graph's context menu: copy the picture, save it as a file. The picture is drawn anew
// when a command is chosen; a drawing that fails throws into the error box, so that no part
// of a picture is ever copied or saved.
void OfferPictureMenu(QWidget& window, QPoint globalPos, std::function<QImage()> picture,
                      PictureFileQuestion askFileName);

} // namespace sorbix
