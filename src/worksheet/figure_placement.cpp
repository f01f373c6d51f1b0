/*
 * Lays a cell's figures out in two passes: the first collects natural sizes, the second applies
 * one common scale and sets positions from left to right. The row height is read off those same
 * boxes at the cell's visible width, so it follows any shrinking, while the wanted cell width is
 * summed from natural sizes and ignores shrinking.
 */
#include "worksheet/figure_placement.h"

#include <algorithm>
#include <cmath>

#include "core/figure_kinds.h"
#include "worksheet/sheet_control.h"

namespace qinghe {

namespace {

// The top of the figures: below the cell's text lines when it has any.
double figures_top(const SheetControl& sheet, int column, int row) {
    const SheetCell& cell = sheet.cell(column, row);
    double top = kFigurePadding;
    if (!cell.text.empty()) {
        const double line = sheet.measurer().line_height(cell.font_size, cell.bold());
        top += std::ceil(line * static_cast<double>(sheet.cell_lines(column, row).size())) +
               kFigurePadding;
    }
    return top;
}

}  // namespace

std::vector<FigureBox> figure_boxes(const SheetControl& sheet, int column, int row, int width) {
    std::vector<FigureBox> boxes;
    const SheetCell& cell = sheet.cell(column, row);
    if (!cell.content.has(PartKind::figure))
        return boxes;
    double natural_width = 0;
    for (const Part& part : cell.content) {
        if (part.kind != PartKind::figure)
            continue;
        const FigureSize size = figure_natural_size(part);
        boxes.push_back(
            {part, 0, 0, static_cast<double>(size.width), static_cast<double>(size.height)});
        natural_width += size.width;
    }
    // There is one more gap than there are figures: two figures in a cell 100 wide leave 100 - 3 *
    // 2 = 94.
    const double room =
        static_cast<double>(width) - static_cast<double>(boxes.size() + 1) * kFigurePadding;
    // Figures are shrunk but not enlarged. Two figures of 94 each in a room of 94 get 0.5. The
    // floor of 1 keeps the scale positive in a cell narrower than its padding.
    const double scale = natural_width > room ? std::max(room, 1.0) / natural_width : 1.0;
    const double top = figures_top(sheet, column, row);
    double x = kFigurePadding;
    for (FigureBox& box : boxes) {
        box.width *= scale;
        box.height *= scale;
        box.x = x;
        box.y = top;
        x += box.width + kFigurePadding;
    }
    return boxes;
}

int figure_cell_width(const SheetCell& cell) {
    if (!cell.content.has(PartKind::figure))
        return 0;
    int width = kFigurePadding;
    for (const Part& part : cell.content)
        if (part.kind == PartKind::figure)
            width += figure_natural_size(part).width + kFigurePadding;
    return width;
}

int figure_cell_height(const SheetControl& sheet, int column, int row) {
    const std::vector<FigureBox> boxes =
        figure_boxes(sheet, column, row, sheet.visible_width(column, row));
    double bottom = 0;
    // The figures share one top, so the tallest decides; without figures the loop leaves 0.
    for (const FigureBox& box : boxes)
        bottom = std::max(bottom, box.y + box.height + kFigurePadding);
    return static_cast<int>(std::ceil(bottom));
}

}  // namespace qinghe
