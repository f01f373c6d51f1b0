#pragma once
// The .xls export: an Excel 97-2003 workbook (BIFF8) inside an OLE2 compound document,
// built in memory so callers decide where the bytes go.
//
// Pieces:
//   xls_workbook.h           XlsSheet, the one-sheet workbook the writer understands
//                            (cells, fonts, alignment, sizes, hidden rows and columns,
//                            merges, grid display, page setup), and write_xls_workbook
//   xls_from_sheet.h         XlsSheet from the worksheet's SheetControl
//   xls_records.h            one function per BIFF8 record kind
//   xls_drawing.h            the drawing layer's containers that carry the pictures
//   xls_byte_buffer.h        little-endian bytes, record framing and UTF-16 text
//   xls_compound_document.h  the compound-document container with its "Workbook" stream
// Nothing varies between runs: no clock, user name or random identifier is written, so
// the same sheet always gives the same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace qinghe {

enum class XlsHorizontal : std::uint8_t { general = 0, left = 1, centre = 2, right = 3 };
enum class XlsVertical : std::uint8_t { top = 0, centre = 1, bottom = 2 };

struct XlsFont {
    float size_points = 10.0f;
    bool bold = false;
    bool grey = false;  // the muted serial-number colour

    bool operator==(const XlsFont&) const = default;
};

struct XlsCellFormat {
    XlsFont font;
    XlsHorizontal horizontal = XlsHorizontal::general;
    XlsVertical vertical = XlsVertical::bottom;
    bool wrap = false;
    bool thin_border = false;  // a thin black line on all four sides

    bool operator==(const XlsCellFormat&) const = default;
};

// Rows and columns are 0-based here, as the file counts them.
struct XlsCell {
    int row = 0;
    int column = 0;
    std::string text;  // UTF-8, lines separated by "\n"; empty writes a formatted blank
    XlsCellFormat format;
};

struct XlsColumn {
    int width = 0;  // 1/256 of the width of the default font's "0"
    bool hidden = false;
};

struct XlsRow {
    int height = 0;  // twips (1/20 point)
    bool hidden = false;
};

struct XlsMerge {
    int first_row = 0;
    int last_row = 0;
    int first_column = 0;
    int last_column = 0;
};

// Where a picture lies over the cells: the cells of its top left and bottom right corners,
// each with the corner's place inside it, across in 1/1024 of the cell's width and down in
// 1/256 of its height, as the file counts them.
struct XlsAnchor {
    int first_column = 0;
    int first_column_offset = 0;
    int first_row = 0;
    int first_row_offset = 0;
    int last_column = 0;
    int last_column_offset = 0;
    int last_row = 0;
    int last_row_offset = 0;
};

// A picture on the sheet; it moves and resizes with the cells under it, so it hides with
// them.
struct XlsPicture {
    XlsAnchor anchor;
    std::vector<std::uint8_t> png;
};

struct XlsPageSetup {
    bool landscape = false;
    int scale_percent = 100;       // 10 … 400
    bool fit_to_one_page = false;  // scale left open: the used area on one page
    double top_margin = 0.75;      // inches
    double left_margin = 0.7;
    double bottom_margin = 0.75;
    double right_margin = 0.7;
    bool centre_horizontally = false;
    bool centre_vertically = false;
    int copies = 1;
    int paper_size = 9;  // A4
    // Rows (0-based) a printed page starts at, ascending.
    std::vector<int> row_breaks;
    // The page footer in the spreadsheet's codes ("&P" the page, "&N" the pages); empty:
    // none.
    std::string footer;
};

struct XlsSheet {
    std::string name = "Sheet1";
    std::vector<XlsCell> cells;      // any order; one per (row, column)
    std::vector<XlsColumn> columns;  // index = column; columns past the end keep defaults
    std::vector<XlsRow> rows;        // index = row; rows past the end keep defaults
    int default_row_height = 255;    // twips
    std::vector<XlsMerge> merges;
    bool grid_lines_shown = true;
    XlsPageSetup page;
    std::vector<XlsPicture> pictures;  // in drawing order; equal PNGs are stored once
};

// The bytes of a complete .xls file of the sheets in their order, the first one selected;
// empty with `error` set when a sheet cannot be written (beyond the format's 65536 rows or
// 256 columns, more than 1022 pictures, a picture without PNG bytes or anchored outside the
// grid, or too large for the container). Fonts, formats and texts are shared. A name
// given twice is made unique with " (2)", " (3)" ….
std::vector<std::uint8_t> write_xls_workbook(const std::vector<XlsSheet>& sheets,
                                             std::string* error);

}  // namespace qinghe
