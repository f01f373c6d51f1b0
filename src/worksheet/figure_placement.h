#pragma once
// Where a cell's figures stand: side by side below the cell's text (the text then sits at
// the top of the cell), inside its padding, each at its natural size, all shrunk alike
// when together they are wider than the cell. The sheet's row heights, its painter and the
// workbook's pictures all place figures by this.

#include <vector>

#include "core/content.h"

namespace qinghe {

class SheetControl;
struct SheetCell;

// The padding between a cell's edge and its figures, and between two figures.
inline constexpr int kFigurePadding = 2;

struct FigureBox {
    Part figure;  // views into the cell's content
    // From the cell's top left corner, sheet pixels.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The boxes of the figures of cell (column, row), for a cell `width` pixels wide.
std::vector<FigureBox> figure_boxes(const SheetControl& sheet, int column, int row, int width);

// The width the cell's figures take side by side at their natural sizes, padding included;
// 0 without figures.
int figure_cell_width(const SheetCell& cell);

// The height the cell needs for its text and figures, padding included; 0 without figures.
int figure_cell_height(const SheetControl& sheet, int column, int row);

}  // namespace qinghe
