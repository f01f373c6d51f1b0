#include "worksheet/xls_from_sheet.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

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

// A figure's image where it lies: the cell (1-based) and its offset in it, sheet pixels.
struct PlacedFigure {
    int column;
    int row;
    int x;
    int y;
    FigureImage image;
};

// One figure of a cell to draw: its cell, its place in the cell and the room it has (sheet
// pixels), and which of the workbook sheet's cells it belongs to.
struct FigureRequest {
    int column;
    int row;
    Part part;
    int x;
    int y;
    int width;
    int height;
    std::size_t cell;
};

// The cell's figures as requests, at their boxes (figure_placement.h).
void request_figures(const SheetControl& sheet, int column, int row, std::size_t cell_index,
                     std::vector<FigureRequest>& out) {
    const auto pixels = [](double value) {
        return std::max(1, static_cast<int>(std::lround(value)));
    };
    for (const FigureBox& box : figure_boxes(sheet, column, row, sheet.visible_width(column, row)))
        out.push_back({column, row, box.figure, static_cast<int>(std::lround(box.x)),
                       static_cast<int>(std::lround(box.y)), pixels(box.width), pixels(box.height),
                       cell_index});
}

// Every request drawn, on as many threads as there are cores: drawing and packing the PNGs
// is most of a figure sheet's export. The first exception the renderer throws is thrown
// again here once all threads are done.
std::vector<FigureImage> render_all(const std::vector<FigureRequest>& requests,
                                    const FigureRenderer& render) {
    std::vector<FigureImage> images(requests.size());
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::exception_ptr failure;
    const auto work = [&] {
        for (std::size_t i = next++; i < requests.size(); i = next++) {
            try {
                const FigureRequest& request = requests[i];
                images[i] = render(request.part, request.width, request.height);
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, requests.size());
    {
        std::vector<std::jthread> helpers;
        for (std::size_t k = 1; k < workers; ++k)
            helpers.emplace_back(work);
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
    return images;
}

// A point `offset` pixels past the start of cell `first` (0-based) along sizes that
// `size_of` gives, as the file's cell and its fraction in `units`. A point on a boundary
// stays in the earlier cell when `closing` (the far corner of a picture).
std::pair<int, int> cell_point(int first, double offset, int limit, int units, bool closing,
                               const std::function<int(int)>& size_of) {
    int index = first;
    while (index + 1 < limit) {
        const int size = size_of(index);
        if (closing ? offset <= size : offset < size)
            break;
        offset -= size;
        ++index;
    }
    const int size = size_of(index);
    const int fraction = size > 0 ? static_cast<int>(offset * units / size) : 0;
    return {index, std::clamp(fraction, 0, units - 1)};
}

XlsAnchor anchor_of(const PlacedFigure& figure, const std::vector<int>& column_pixels,
                    const std::vector<int>& row_pixels) {
    constexpr int kColumns = 256;
    constexpr int kRows = 65536;
    constexpr int kDefaultFileColumnPixels = 64;
    const auto column_size = [&](int c) {
        return c < static_cast<int>(column_pixels.size()) ? column_pixels[c]
                                                          : kDefaultFileColumnPixels;
    };
    const auto row_size = [&](int r) {
        return r < static_cast<int>(row_pixels.size()) ? row_pixels[r] : kDefaultRowHeight;
    };
    XlsAnchor a;
    const int c = figure.column - 1;
    const int r = figure.row - 1;
    std::tie(a.first_column, a.first_column_offset) =
        cell_point(c, figure.x, kColumns, 1024, false, column_size);
    std::tie(a.last_column, a.last_column_offset) =
        cell_point(c, figure.x + figure.image.width, kColumns, 1024, true, column_size);
    std::tie(a.first_row, a.first_row_offset) =
        cell_point(r, figure.y, kRows, 256, false, row_size);
    std::tie(a.last_row, a.last_row_offset) =
        cell_point(r, figure.y + figure.image.height, kRows, 256, true, row_size);
    return a;
}

}  // namespace

int xls_column_width_of_pixels(int pixels) {
    const double characters = std::max(0, pixels) / kDigitPixels;
    return static_cast<int>(std::lround(std::min(characters, 255.0) * 256.0));
}

int xls_row_height_of_pixels(int pixels) {
    return std::max(0, pixels) * kTwipsPerPixel;
}

XlsSheet xls_sheet_of(const SheetControl& sheet, const FigureRenderer& figures) {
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
    std::vector<int> column_pixels;
    for (int c = 1; c <= columns; ++c)
        column_pixels.push_back(sheet.column_width(c));
    std::vector<int> row_pixels;
    for (int r = 1; r <= rows; ++r)
        row_pixels.push_back(sheet.row_height(r));
    std::vector<FigureRequest> requests;
    std::vector<PlacedFigure> placed;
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
            if (figures && cell.content.has(PartKind::figure))
                request_figures(sheet, c, r, out.cells.size(), requests);
            out.cells.push_back({r - 1, c - 1, std::move(text), format_of(cell)});
        }
    }

    // The figures drawn and placed in their cells, and the rows grown to hold them; a cell's
    // text then stands at its top, above them.
    std::vector<FigureImage> images =
        requests.empty() ? std::vector<FigureImage>() : render_all(requests, figures);
    for (std::size_t first = 0; first < requests.size();) {
        const FigureRequest& cell = requests[first];
        std::size_t end = first;
        int bottom = 0;
        for (; end < requests.size() && requests[end].cell == cell.cell; ++end) {
            const FigureRequest& request = requests[end];
            FigureImage& image = images[end];
            if (image.png.empty() || image.width <= 0 || image.height <= 0)
                continue;
            bottom = std::max(bottom, request.y + image.height + kFigurePadding);
            placed.push_back({cell.column, cell.row, request.x, request.y, std::move(image)});
        }
        first = end;
        if (bottom == 0)
            continue;
        XlsCell& written = out.cells[cell.cell];
        if (!written.text.empty())
            written.format.vertical = XlsVertical::top;
        int& height = row_pixels[cell.row - 1];
        const CellRange* merge = sheet.merge_at(cell.column, cell.row);
        int others = 0;  // the merge's further rows
        for (int k = cell.row + 1; merge != nullptr && k <= merge->last_row; ++k)
            others += sheet.row_hidden(k) ? 0 : row_pixels[k - 1];
        height = std::clamp(bottom - others, height, std::max(height, kMaxRowHeight));
    }
    out.rows.reserve(rows);
    for (int r = 1; r <= rows; ++r)
        out.rows.push_back({xls_row_height_of_pixels(row_pixels[r - 1]), sheet.row_hidden(r)});
    for (PlacedFigure& figure : placed) {
        out.pictures.push_back(
            {anchor_of(figure, column_pixels, row_pixels), std::move(figure.image.png)});
    }
    return out;
}

std::vector<std::uint8_t> xls_file_of(const std::vector<const SheetControl*>& sheets,
                                      std::string* error, const FigureRenderer& figures) {
    std::vector<XlsSheet> out;
    for (const SheetControl* sheet : sheets) {
        if (sheet == nullptr || !sheet->is_created()) {
            if (error != nullptr)
                *error = "there is no worksheet to export";
            return {};
        }
        out.push_back(xls_sheet_of(*sheet, figures));
    }
    return write_xls_workbook(out, error);
}

}  // namespace qinghe
