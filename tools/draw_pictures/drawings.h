#pragma once

#include <QImage>

// The program's pictures, each drawn pixel by pixel in the sixteen colours.

// 32 × 32, transparent around it: a round-bottomed laboratory flask holding blue liquid.
QImage DrawFlaskIcon();

// 65 × 65, the size of its place in the About box: an isotherm plotted over measured points,
// with the flask in front of it.
QImage DrawAboutEmblem();

// 241 × 33 on the button-face grey: the model's formula as a built-up fraction, and the legend
// of the graph's three curves.
QImage DrawFormulaPicture();
