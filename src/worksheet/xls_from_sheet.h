#pragma once
// The worksheet as the .xls writer's one-sheet workbook: every non-empty cell with its
// font, alignment and wrapping, bordered blanks inside the used area, column widths and
// row heights, hidden columns and rows, merges, grid display and the print settings, and
// each figure as a picture anchored to its cell.
//
// A cell's figures lie side by side from the cell's top left corner, inside its padding,
// below its text when it has some (the text is then set at the top of the cell); the row
// grows where the figures need more height than the cell has.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/content.h"
#include "worksheet/figure_placement.h"
#include "worksheet/xls_workbook.h"

namespace qinghe {

class SheetControl;

// One figure drawn for the workbook: the sheet pixels (96 dpi) it covers and its PNG.
struct FigureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> png;
};

// Draws a figure part for a room of `width` × `height` sheet pixels; the image may take
// another size, the row then follows its height. An empty PNG leaves the figure out. A
// sheet's figures are drawn on several threads at once.
using FigureRenderer = std::function<FigureImage(const Part& figure, int width, int height)>;

// Sizes of the sheet's 96-dpi pixels in the file's units.
int xls_column_width_of_pixels(int pixels);  // 1/256 of a "0", padding included
int xls_row_height_of_pixels(int pixels);    // twips

// Without a renderer the figures are left out.
XlsSheet xls_sheet_of(const SheetControl& sheet, const FigureRenderer& figures = {});

// The complete .xls file of the sheets, one worksheet each, in order; empty with `error` set
// when it cannot be written (a sheet that was never created, or one beyond the format's
// limits).
std::vector<std::uint8_t> xls_file_of(const std::vector<const SheetControl*>& sheets,
                                      std::string* error, const FigureRenderer& figures = {});

}  // namespace qinghe
