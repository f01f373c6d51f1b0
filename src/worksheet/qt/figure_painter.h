#pragma once
// The one figure painter: a figure part (its kind and parameters) drawn as vectors, for the
// sheet view, the preview, the printout, the PDF and the workbook's pictures alike.

#include <QRectF>

#include "core/content.h"

class QPainter;

namespace qinghe {

// Draws `figure` inside `box`, in the painter's units (sheet pixels at its scale). The
// workbook's pictures are painted on several threads at once, each on its own image.
void paint_figure(QPainter& painter, const Part& figure, const QRectF& box);

}  // namespace qinghe
