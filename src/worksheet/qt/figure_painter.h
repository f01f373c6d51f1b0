#pragma once
// The one figure painter: a figure part (its kind and parameters) drawn as vectors, for the
// sheet view, the preview, the printout, the PDF and the workbook's pictures alike.

#include <QRectF>
#include <string_view>

#include "core/content.h"

class QPainter;

namespace qinghe {

// Draws `figure` inside `box`, in the painter's units (sheet pixels at its scale): the
// figure at its natural proportions (core/figure_kinds.h), scaled to fit and centred. The
// workbook's pictures are painted on several threads at once, each on its own image.
void paint_figure(QPainter& painter, const Part& figure, const QRectF& box);

// Whether the painter has a drawing of that kind (otherwise it draws a frame with the
// kind's name).
bool can_paint_figure(std::string_view kind);

}  // namespace qinghe
