#pragma once

#include <QImage>
#include <QString>
#include <array>

// The program's pictures, each drawn pixel by pixel in the sixteen colours.

// 32 × 32, transparent around it: a round-bottomed laboratory flask holding blue liquid.
QImage DrawFlaskIcon();

// 65 × 65, the size of its place in the About box: an isotherm plotted over measured points,
// with the flask in front of it.
QImage DrawAboutEmblem();

// The legend's words for the curves of methods 1, 2 and 3, in one language.
using LegendLabels = std::array<QString, 3>;

// 241 × 33 on the button-face grey, or `scale` times that for screens of more pixels, drawn
// anew at that size: the model's formula as a built-up fraction, and the legend of the graph's
// three curves.
QImage DrawFormulaPicture(const LegendLabels& labels, int scale);
