#pragma once

#include <QColor>
#include <QImage>

// The sixteen colours of the classic VGA palette: the pictures are 16-colour bitmaps, so
// every pixel a drawing puts down is one of these.
namespace palette {
inline const QColor Black(0, 0, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor Teal(0, 128, 128);
inline const QColor Silver(192, 192, 192); // also the button-face grey behind the formula
inline const QColor Grey(128, 128, 128);
inline const QColor Red(255, 0, 0);
inline const QColor Lime(0, 255, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Aqua(0, 255, 255);
inline const QColor White(255, 255, 255);
} // namespace palette

// A drawing canvas: 32-bit with alpha, so that a transparent background survives until the
// picture is stored.
QImage BlankCanvas(int width, int height, const QColor& background);

// The picture as a 16-colour indexed bitmap (plus one fully transparent entry for icons).
// Throws std::runtime_error when a pixel is not one of the sixteen colours, which would mean
// that something was drawn with antialiasing.
QImage ToSixteenColours(const QImage& drawing);
