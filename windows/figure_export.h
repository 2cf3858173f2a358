#pragma once

#include "isotherm_figure.h"
#include "picture_size.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <optional>

namespace sorbix {

// The files a figure is saved as, told by the file name's extension.
enum class FigureFormat { Svg, Pdf, Png };
std::optional<FigureFormat> FigureFormatOf(const QString& fileName);

// A figure for print: 8 × 6 cm at 300 dots per inch unless the user says otherwise.
inline constexpr PictureSize PrintFigureSize{PictureSize::JournalColumn, 300};

// The figure's font, in points so that it keeps its size on paper at any resolution: a
// scalable one, as print and vector files need.
QFont FigureFont();

// The figure drawn by its one routine on each device, at the size and resolution given.
QImage FigureImage(const FigureDescription& figure, const PictureSize& size);
QByteArray FigureSvg(const FigureDescription& figure, const PictureSize& size);

// Saves the figure in the format its extension names, in full or not at all; an unknown
// extension or a failed save throws ProgramError with the reason.
void SaveFigure(const QString& fileName, const FigureDescription& figure, const PictureSize& size);

// Puts the figure on the clipboard as an image and as SVG.
void CopyFigure(const FigureDescription& figure, const PictureSize& size);

// The reason an extension is refused, naming the file.
QString UnknownFigureFormatMessage(const QString& fileName);

} // namespace sorbix
