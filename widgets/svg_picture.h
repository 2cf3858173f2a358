#pragma once

#include "picture_size.h"

#include <QByteArray>
#include <QPaintDevice>
#include <QString>
#include <memory>

namespace sorbix {

class SvgPaintEngine;

// A picture that a painter draws as a standalone SVG 1.1 document, so that the routine that
// draws a figure on the screen or into a PNG draws the same figure as vector graphics, with
// its text kept as text. The document's size is the paper size in millimetres; the painter
// measures in pixels of the picture's resolution, which also sizes fonts given in points.
//
// Qt has an SVG writer of its own in Qt SVG, but the Windows build cannot have that module:
// the Debian archive this program is built from serves the Qt SVG sources' description and
// not the sources themselves. So the program writes its SVG itself, alike on both platforms.
class SvgPicture : public QPaintDevice {
public:
    explicit SvgPicture(PictureSize size = {});
    ~SvgPicture() override;

    PictureSize Size() const { return size_; }

    // The document's <title> and <desc>, which viewers show and search engines read.
    void SetTitle(const QString& title) { title_ = title; }
    void SetDescription(const QString& description) { description_ = description; }

    // The document with everything painted so far, once no painter is painting on it.
    QByteArray Document() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    PictureSize size_;
    QSize pixels_;
    QString title_;
    QString description_;
    std::unique_ptr<SvgPaintEngine> engine_;
};

} // namespace sorbix
