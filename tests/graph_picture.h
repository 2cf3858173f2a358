#pragma once

#include "graph_drawing.h"
#include "image_canvas.h"
#include "state.h"

#include <QImage>

namespace sorbix::testing {

// The graph's picture drawn straight into an image of the given size, as the graph window's
// paint box draws it: in the window's font, the labels in black.
inline QImage RenderGraph(const CalculationState& state, int resultsReady, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::magenta); // the drawing itself must cover every pixel
    ImageCanvas canvas(image, GraphFont(), Qt::black);
    DrawGraph(canvas, state, resultsReady, size.width(), size.height());
    return image;
}

} // namespace sorbix::testing
