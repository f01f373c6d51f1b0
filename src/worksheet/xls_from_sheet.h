#pragma once
// The worksheet as the .xls writer's one-sheet workbook: every non-empty cell with its
// font, alignment and wrapping, bordered blanks inside the used area, column widths and
// row heights, hidden columns and rows, merges, grid display and the print settings.

#include <cstdint>
#include <string>
#include <vector>

#include "worksheet/xls_workbook.h"

namespace qinghe {

class SheetControl;

// Sizes of the sheet's 96-dpi pixels in the file's units.
int xls_column_width_of_pixels(int pixels);  // 1/256 of a "0", padding included
int xls_row_height_of_pixels(int pixels);    // twips

XlsSheet xls_sheet_of(const SheetControl& sheet);

// The complete .xls file of the sheets, one worksheet each, in order; empty with `error` set
// when it cannot be written (a sheet that was never created, or one beyond the format's
// limits).
std::vector<std::uint8_t> xls_file_of(const std::vector<const SheetControl*>& sheets,
                                      std::string* error);

}  // namespace qinghe
