#pragma once

#include "paint_canvas.h"
#include "state.h"

#include <QColor>
#include <QFont>

namespace sorbix {

// The graph's paper: the paint box's own colour, white.
inline const QColor PaintBoxColor{Qt::white};

// The font the graph window writes its tick labels in: MS Sans Serif of 11 pixels, or its
// stand-in, never smoothed, like the bitmap font it stands for.
QFont GraphFont();

// Draws the graph window's whole picture on a canvas of width × height pixels from the state
// as it stands: the frame, the two axes, the data points, the ticks with their labels and,
// when resultsReady is exactly 1, the points once more and the curves of the three fits.
// An error stops the drawing where it arises and goes on to the caller; what was drawn
// before it stays.
void DrawGraph(Canvas& canvas, const CalculationState& state, int resultsReady, int width,
               int height);

} // namespace sorbix
