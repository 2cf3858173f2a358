/*
 * Turns a FigureDescription into SVG, PDF and PNG files and clipboard data. Each output sets
 * FigureFont on a painter and calls DrawFigure, so all of them show the same drawing.
 * FigureFormatOf picks the format from the file name's extension, and SaveFigure sends the figure
 * to SavePictureFile either as finished bytes or as a writer that gets the open device. A writer
 * returns an empty string on success and the device's reason otherwise. A painter that cannot
 * start throws ProgramError.
 */
#include "figure_export.h"

#include "errors.h"
#include "fonts.h"
#include "picture_file.h"
#include "svg_picture.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageWriter>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

namespace sorbix {
namespace {

// A journal's figure font size.
constexpr double FontPoints = 8;
// Converts dots per inch to the dots per metre that QImage records.
constexpr double MetresPerInch = 0.0254;

QString Text(const char* text) {
    // Translated under the "TForm6" context, the same context the QT_TRANSLATE_NOOP marks use.
    return QCoreApplication::translate("TForm6", text);
}

QRectF Whole(const PictureSize& size) {
    // The whole picture, from the origin to its size in pixels.
    return {QPointF(), QSizeF(size.Pixels())};
}

void Paint(QPaintDevice& device, const QRectF& area, const FigureDescription& figure) {
    QPainter painter;
    if (!painter.begin(&device))
        throw ProgramError(
            Text(QT_TRANSLATE_NOOP("TForm6", "Рисунок не удалось нарисовать")).toStdString());
    painter.setFont(FigureFont());
    DrawFigure(painter, area, figure);
}

QString WritePdf(QIODevice& file, const FigureDescription& figure, const PictureSize& size) {
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Sorbix"));
    // The page is the paper size with no margins, and the resolution is the figure's, so the PDF's
    // width and height in device units are the drawing area.
    pdf.setPageSize(QPageSize(size.millimetres, QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF());
    pdf.setResolution(size.dotsPerInch);
    QPainter painter;
    if (!painter.begin(&pdf))
        return Text(QT_TRANSLATE_NOOP("TForm6", "Рисунок не удалось нарисовать"));
    painter.setFont(FigureFont());
    DrawFigure(painter, QRectF(QPointF(), QSizeF(pdf.width(), pdf.height())), figure);
    // end() flushes the page; a failure there is reported with the file's own reason.
    return painter.end() ? QString() : file.errorString();
}

} // namespace

std::optional<FigureFormat> FigureFormatOf(const QString& fileName) {
    // QFileInfo takes the part after the last dot, lowercased: "Fig.PNG" is Png, "a.tar.svg" is
    // Svg, and a name with no dot gives no format.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QStringLiteral("svg"))
        return FigureFormat::Svg;
    if (suffix == QStringLiteral("pdf"))
        return FigureFormat::Pdf;
    if (suffix == QStringLiteral("png"))
        return FigureFormat::Png;
    return std::nullopt;
}

QString UnknownFigureFormatMessage(const QString& fileName) {
    return Text(QT_TRANSLATE_NOOP("TForm6", "Рисунок не сохраняется в файл «%1»: расширение "
                                            "имени должно быть .svg, .pdf или .png"))
        .arg(QDir::toNativeSeparators(fileName));
}

QFont FigureFont() {
    // The family is chosen once per run, on the first call.
    static const QString family = FirstInstalledFamily(
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
        QFontDatabase::families());
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(FontPoints);
    return font;
}

QImage FigureImage(const FigureDescription& figure, const PictureSize& size) {
    QImage image(size.Pixels(), QImage::Format_RGB32);
    // At 300 dots per inch this is 300 / 0.0254 ≈ 11811.02, rounded to 11811, so the PNG records
    // its print resolution.
    const int dotsPerMetre = static_cast<int>(std::lround(size.dotsPerInch / MetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage's pixels are not set, so the paper is filled white before drawing.
    image.fill(Qt::white);
    Paint(image, Whole(size), figure);
    return image;
}

QByteArray FigureSvg(const FigureDescription& figure, const PictureSize& size) {
    SvgPicture svg(size);
    // The document's title reads "yTitle (xTitle)".
    svg.SetTitle(figure.yTitle + QStringLiteral(" (") + figure.xTitle + QLatin1Char(')'));
    Paint(svg, Whole(size), figure);
    return svg.Document();
}

void SaveFigure(const QString& fileName, const FigureDescription& figure, const PictureSize& size) {
    const std::optional<FigureFormat> format = FigureFormatOf(fileName);
    if (!format)
        throw ProgramError(UnknownFigureFormatMessage(fileName).toStdString());
    switch (*format) {
    case FigureFormat::Svg:
        SavePictureFile(fileName, FigureSvg(figure, size));
        return;
    case FigureFormat::Pdf:
        SavePictureFile(fileName, [&](QIODevice& file) { return WritePdf(file, figure, size); });
        return;
    case FigureFormat::Png: {
        // The image is drawn before the file is opened, so a drawing failure leaves the file as it
        // was.
        const QImage image = FigureImage(figure, size);
        SavePictureFile(fileName, [&image](QIODevice& file) {
            QImageWriter writer(&file, "PNG");
            return writer.write(image) ? QString() : writer.errorString();
        });
        return;
    }
    }
}

void CopyFigure(const FigureDescription& figure, const PictureSize& size) {
    auto* data = new QMimeData;
    data->setImageData(FigureImage(figure, size));
    data->setData(QStringLiteral("image/svg+xml"), FigureSvg(figure, size));
    // The clipboard takes ownership of the QMimeData, which holds a bitmap and the SVG document.
    QApplication::clipboard()->setMimeData(data);
}

} // namespace sorbix
