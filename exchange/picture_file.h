#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace sorbix {

// Puts a picture into an open file: an empty text when all of it went in, else why not.
using PictureWriting = std::function<QString(QIODevice& file)>;

// Writes a picture file in full or not at all: into a temporary file beside the target that is
// renamed over it only once everything is written, so that a failure leaves the target as it
// was and no temporary file behind. A failure throws, with a message that names the file and
// then gives the reason: the file's own (no permission, a full disk) where it had one, else
// the writer's.
void SavePictureFile(const QString& fileName, const PictureWriting& write);

// The same for a picture that is already the file's bytes, such as an SVG document.
void SavePictureFile(const QString& fileName, const QByteArray& contents);

} // namespace sorbix
