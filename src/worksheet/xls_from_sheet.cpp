#include "worksheet/xls_from_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "worksheet/sheet_control.h"

namespace qinghe {

namespace {

// Column widths count the default font's "0", 7 pixels at 96 dpi, cell padding included:
// the spreadsheet's default 64-pixel column is 2340/256 characters.
constexpr double kDigitPixels = 7.0;
constexpr int kTwipsPerPixel = 15;  // 20 twips a point, 0.75 point a pixel
constexpr double kPixelsPerInch = 96.0;
constexpr double kSmallestScale = 0.1 - 1e-9;

struct PaperCode {
    int width;
    int height;
    int code;
};
// Portrait sizes in 96-dpi pixels and the paper codes the file's page setup uses.
constexpr PaperCode kPaperCodes[] = {
    {794, 1123, 9},   // A4
    {1123, 1587, 8},  // A3
    {559, 794, 11},   // A5
    {816, 1056, 1},   // Letter
    {816, 1344, 5},   // Legal
};

int paper_code_of(PaperSize paper) {
    for (const PaperCode& known : kPaperCodes) {
        if (std::abs(known.width - paper.width) <= 2 &&
            std::abs(known.height - paper.height) <= 2) {
            return known.code;
        }
    }
    return 9;
}

XlsHorizontal xls_horizontal(CellAlignment alignment) {
    switch (horizontal_alignment(alignment)) {
        case HorizontalAlignment::left:
            return XlsHorizontal::left;
        case HorizontalAlignment::centre:
            return XlsHorizontal::centre;
        case HorizontalAlignment::right:
            return XlsHorizontal::right;
    }
    return XlsHorizontal::general;
}

XlsVertical xls_vertical(CellAlignment alignment) {
    switch (vertical_alignment(alignment)) {
        case VerticalAlignment::top:
            return XlsVertical::top;
        case VerticalAlignment::centre:
            return XlsVertical::centre;
        case VerticalAlignment::bottom:
            return XlsVertical::bottom;
    }
    return XlsVertical::bottom;
}

XlsCellFormat format_of(const SheetCell& cell) {
    XlsCellFormat format;
    format.font.size_points = cell.font_size;
    format.font.bold = cell.bold();
    format.font.grey = cell.style == kStyleSerial;
    format.horizontal = xls_horizontal(cell.alignment);
    format.vertical = xls_vertical(cell.alignment);
    format.wrap = cell.wrap || cell.text.find('\n') != std::string::npos;
    format.thin_border = cell.border == kBorderThin;
    return format;
}

XlsPageSetup page_setup_of(const SheetControl& sheet) {
    XlsPageSetup page;
    page.landscape = sheet.print_orientation() == PrintOrientation::landscape;
    const double scale = sheet.print_scale();
    // The best-fit search leaves 0.0 when nothing fitted: the spreadsheet's own
    // fit-to-one-page does what that asks for.
    page.fit_to_one_page = scale < kSmallestScale;
    page.scale_percent = page.fit_to_one_page ? 100 : static_cast<int>(std::lround(scale * 100));
    const PrintMargins& margins = sheet.print_margins();
    page.top_margin = std::max(0, margins.top) / kPixelsPerInch;
    page.left_margin = std::max(0, margins.left) / kPixelsPerInch;
    page.bottom_margin = std::max(0, margins.bottom) / kPixelsPerInch;
    page.right_margin = std::max(0, margins.right) / kPixelsPerInch;
    page.centre_horizontally = sheet.print_centred_horizontally();
    page.centre_vertically = sheet.print_centred_vertically();
    page.copies = std::max<int>(1, sheet.print_copies());
    page.paper_size = paper_code_of(sheet.paper_size());
    for (int row : sheet.row_breaks())
        page.row_breaks.push_back(row - 1);
    // The page number every page of a sheet of several pages carries.
    if (sheet.print_page_count() > 1)
        page.footer = "&C第&P页 共&N页";
    return page;
}

}  // namespace

int xls_column_width_of_pixels(int pixels) {
    const double characters = std::max(0, pixels) / kDigitPixels;
    return static_cast<int>(std::lround(std::min(characters, 255.0) * 256.0));
}

int xls_row_height_of_pixels(int pixels) {
    return std::max(0, pixels) * kTwipsPerPixel;
}

XlsSheet xls_sheet_of(const SheetControl& sheet) {
    XlsSheet out;
    if (!sheet.is_created())
        return out;
    if (!sheet.sheet_name().empty())
        out.name = sheet.sheet_name();
    const int columns = sheet.column_count();
    const int rows = sheet.row_count();
    out.default_row_height = xls_row_height_of_pixels(kDefaultRowHeight);
    out.grid_lines_shown = sheet.grid_lines_shown();
    out.page = page_setup_of(sheet);

    out.columns.reserve(columns);
    for (int c = 1; c <= columns; ++c) {
        out.columns.push_back(
            {xls_column_width_of_pixels(sheet.column_width(c)), sheet.column_hidden(c)});
    }
    out.rows.reserve(rows);
    for (int r = 1; r <= rows; ++r) {
        out.rows.push_back({xls_row_height_of_pixels(sheet.row_height(r)), sheet.row_hidden(r)});
    }
    for (const CellRange& merge : sheet.merged_ranges()) {
        out.merges.push_back({merge.first_row - 1, merge.last_row - 1, merge.first_column - 1,
                              merge.last_column - 1});
    }

    // Texts anywhere (hidden answers stay in the file); bordered blanks only where the
    // sheet is in use, so the lines look as printed without filling the whole grid.
    const CellRange used = sheet.used_area();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const SheetCell& cell = sheet.cell(c, r);
            const CellRange* merge = sheet.merge_at(c, r);
            const bool covered =
                merge != nullptr && (merge->first_column != c || merge->first_row != r);
            if (covered)
                continue;
            const bool bordered_blank =
                cell.empty() && cell.border == kBorderThin && !used.empty() && used.contains(c, r);
            if (cell.empty() && !bordered_blank)
                continue;
            std::string text = cell.text;
            std::erase(text, '\r');
            out.cells.push_back({r - 1, c - 1, std::move(text), format_of(cell)});
        }
    }
    return out;
}

std::vector<std::uint8_t> xls_file_of(const std::vector<const SheetControl*>& sheets,
                                      std::string* error) {
    std::vector<XlsSheet> out;
    for (const SheetControl* sheet : sheets) {
        if (sheet == nullptr || !sheet->is_created()) {
            if (error != nullptr)
                *error = "there is no worksheet to export";
            return {};
        }
        out.push_back(xls_sheet_of(*sheet));
    }
    return write_xls_workbook(out, error);
}

}  // namespace qinghe
