#pragma once
// The workbook's pictures of figures: each drawn by the figure painter into a PNG at print
// resolution, white behind it, the sheet size it covers kept; one grey channel when the
// drawing has no colour.

#include "worksheet/xls_from_sheet.h"

namespace qinghe {

inline constexpr int kFigureImageDpi = 300;

// Fills the room it is given; empty when the image cannot be made.
FigureImage xls_figure_image(const Part& figure, int width, int height);

}  // namespace qinghe
