// A section drawing painted with QPainter: onto the screen's pixmaps, onto printed pages and into
// the pictures of saved reports, from the same primitives at whatever resolution the surface has.
#pragma once

#include "morvane/diagrams/section_drawing.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

namespace morvane::printout {

// Paints the primitives of a drawing, in order, onto a surface in logical pixels (15 twips each),
// the outline in its dark green and everything else in `foreground`. The surface is not cleared.
void paintDrawing(QPainter& painter, const diagrams::Drawing& drawing, const QColor& foreground);

// The drawing on a canvas of `logicalSize` pixels, cleared to `background`, with `ratio` device
// pixels to each logical one (the image carries that ratio, so it shows at its logical size).
QImage renderDrawing(const diagrams::Drawing& drawing, QSize logicalSize, double ratio, const QColor& background,
                     const QColor& foreground);

// Device pixels per logical pixel for a picture in a saved or printed report: 300 dots an inch
// against the screen's 96, rounded up.
inline constexpr int kPrintPictureRatio = 4;

}  // namespace morvane::printout
