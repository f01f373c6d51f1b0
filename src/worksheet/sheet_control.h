#pragma once
// The worksheet's spreadsheet: our own sheet model in place of a hosted grid control.
//
// Pieces of the worksheet library (plain C++, no Qt):
//   sheet_control.h    SheetControl, the sheet model the print window drives, its text
//                      measuring interface and its pagination (print_pages)
//   text_measurer.h    TextMeasurer and the fixed-width measurer used without a display
//   worksheet_layout.h the question/answer layout, the option steps and the heading
//   format_now.h       date and time pictures ("yyyy/M/d dddd", " hh:mm:ss") over a clock
//   sheet_pipeline.h   a batch to a sheet ready to print, as the window and the CLI take it
// The Qt side (worksheet/qt/) adds the sheet font and its measurer, the painter over this
// model, the sheet view widget and the print-settings window.
//
// Conventions: one sheet; columns and rows counted from 1. Widths, heights and margins are
// pixels at 96 dpi, font sizes points; sizes are held within what the .xls export can
// carry. Every operation on a sheet that was not created or on a cell outside the sheet
// does nothing; queries then answer 0 or the default cell.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/content.h"
#include "worksheet/text_measurer.h"

namespace qinghe {

// Cell style codes.
inline constexpr int kStyleNormal = 0;
inline constexpr int kStyleSerial = 7;  // muted grey serial numbers

// Cell alignments; the values are the grid control's codes, whose bits the painter and
// the export read (4 centred across, 8 top, 16 bottom).
enum class CellAlignment : int {
    left = 1,          // left, vertically centred
    general = 2,       // the default: left, vertically centred
    middle_left = 32,  // vertically centred, left
    centred = 36,      // centred both ways
};

// Cell font styles.
inline constexpr int kFontNormal = 0;
inline constexpr int kFontBold = 2;

// Range border styles (0 = never set).
inline constexpr int kBorderNone = 1;
inline constexpr int kBorderThin = 2;

enum class HorizontalAlignment { left, centre, right };
enum class VerticalAlignment { top, centre, bottom };
HorizontalAlignment horizontal_alignment(CellAlignment alignment);
VerticalAlignment vertical_alignment(CellAlignment alignment);

enum class PrintOrientation { portrait, landscape };

// The largest sizes a sheet holds: what an .xls row (409.5 points) and column can carry,
// and the largest font size the export writes.
inline constexpr int kMaxRowHeight = 546;
inline constexpr int kMaxColumnWidth = 1790;
inline constexpr float kMaxFontSize = 409.0f;

inline constexpr float kDefaultFontSize = 10.0f;
inline constexpr int kDefaultColumnWidth = 72;
inline constexpr int kDefaultRowHeight = 24;
// Padding the fitted sizes add around the text extent.
inline constexpr int kFitWidthPadding = 8;
inline constexpr int kFitHeightPadding = 6;

struct SheetCell {
    // What the cell shows, as parts (core/content.h): a question or an answer as its row made
    // it, a heading or a serial number as its text.
    Content content;
    // Its text (UTF-8, "\r\n" between lines) as the one renderer prints the content
    // (core/content_text.h), kept with it: what the measurer measures, the painter draws and
    // the .xls holds.
    std::string text;
    int style = kStyleNormal;
    CellAlignment alignment = CellAlignment::general;
    int font_style = kFontNormal;
    float font_size = kDefaultFontSize;
    int border = 0;  // kBorderNone, kBorderThin or 0 when never set
    // Lines wider than the cell's visible width go on further lines (see cell_lines).
    bool wrap = false;

    bool bold() const { return (font_style & kFontBold) != 0; }
    // A cell of no parts; a cell showing only a figure is not empty, though it has no text.
    bool empty() const { return content.empty(); }
};

// An inclusive block of cells shown as one; its anchor is (first_column, first_row).
struct CellRange {
    int first_column = 0;
    int first_row = 0;
    int last_column = 0;
    int last_row = 0;

    bool contains(int column, int row) const {
        return column >= first_column && column <= last_column && row >= first_row &&
               row <= last_row;
    }
    bool empty() const { return first_column == 0; }
};

struct PrintMargins {
    int top = 50;
    int left = 50;
    int bottom = 50;
    int right = 50;
};

// Paper in portrait position, pixels at 96 dpi (A4 by default).
struct PaperSize {
    int width = 794;
    int height = 1123;
};

// One printed page: the visible columns and rows it carries, in order, and where the top
// left corner of its first cell lands on the paper (paper pixels at 96 dpi, margins and
// centring included). Cells are drawn at `scale` times their sheet size.
struct SheetPage {
    std::vector<int> columns;
    std::vector<int> rows;
    double origin_x = 0;
    double origin_y = 0;
    double scale = 1.0;
    // Its place among the sheet's pages (1-based) and how many there are.
    int number = 1;
    int count = 1;
    // The band of paper below the printed area, where a page number stands.
    double foot_top = 0;
    double foot_height = 0;
    double paper_width = 0;
};

// "第2页 共3页": the number a page of a sheet of several pages carries at its foot.
std::string page_number_text(int number, int count);

class SheetControl {
  public:
    // Without a measurer the fixed-width measurer serves (headless use, tests).
    explicit SheetControl(std::shared_ptr<const TextMeasurer> measurer = nullptr);

    // Creating the sheet: a fresh sheet of 26 columns and 100 rows. The border kind (5,
    // single line) is kept for the view that hosts the sheet in its frame.
    void create_in_frame(int border_kind);
    bool is_created() const { return created_; }
    int border_kind() const { return border_kind_; }

    // Called after every change (the view repaints on it).
    void set_change_listener(std::function<void()> listener);

    // Size.
    void set_column_count(int count);
    void set_row_count(int count);
    int column_count() const;
    int row_count() const;
    // Rows first … move down by count; the new rows are empty, of default height and shown.
    // Page breaks at or below first move down with their rows.
    void insert_rows(int first_row, int count);

    // Cells.
    // A text of its own (a heading, a serial number): its lines as the content's text parts.
    void set_cell_text(int column, int row, const std::string& text);
    void set_cell_content(int column, int row, const Content& content);
    void set_cell_style(int column, int row, int code);
    void set_cell_alignment(int column, int row, CellAlignment alignment);
    void set_cell_font_style(int column, int row, int style);
    // Sizes above kMaxFontSize are held there; zero, below or not a number change nothing.
    void set_cell_font_size(int column, int row, float size);
    void set_cell_wrap(int column, int row, bool wrap);
    const SheetCell& cell(int column, int row) const;
    const std::string& cell_text(int column, int row) const;

    // The lines a cell's text is drawn in: its own lines ("\r\n" or "\n"), and for a
    // wrapping cell each of them broken to fit the cell's visible width less the padding,
    // after a run of spaces where one fits, else between characters. Trailing spaces of a
    // broken line are dropped; the cell text itself is left as it is.
    std::vector<std::string> cell_lines(int column, int row) const;
    // The width the cell shows: its column, or the visible columns of the merge holding it.
    int visible_width(int column, int row) const;

    // Merges: a range overlapping earlier merges replaces them.
    void merge_cells(int first_column, int first_row, int last_column, int last_row);
    const std::vector<CellRange>& merged_ranges() const { return merges_; }
    // The merge holding the cell, or nullptr.
    const CellRange* merge_at(int column, int row) const;

    // Sizes in pixels, held within 0 … kMaxColumnWidth and 0 … kMaxRowHeight.
    void set_column_width(int column, int width);
    void set_row_height(int row, int height);
    int column_width(int column) const;
    int row_height(int row) const;
    // Text extent plus padding over the cells of one column (merges spanning several
    // columns left out) or one row (merges spanning several rows left out; a wrapping
    // cell counts the lines it is drawn in); the current size when no such cell holds
    // text.
    int fitted_column_width(int column) const;
    int fitted_row_height(int row) const;

    // Visibility.
    void hide_columns(int first, int last);
    void show_columns(int first, int last);
    void hide_rows(int first, int last);
    void show_rows(int first, int last);
    bool column_hidden(int column) const;
    bool row_hidden(int row) const;

    void show_grid_lines(bool on);
    bool grid_lines_shown() const { return grid_lines_; }
    // Sets the border style of every cell of the range; colour -1 is the default colour.
    void set_range_border(int first_column, int first_row, int last_column, int last_row, int style,
                          int colour);

    // Whole-column and whole-sheet helpers over rows 1 … row_count and columns
    // 1 … column_count; `excluded` lists rows or columns to leave alone.
    void format_column_alignment(int column, CellAlignment alignment);
    void format_column_font_style(int column, int style);
    void format_column_font_size(int column, float size);
    void fit_rows(const std::vector<int>& excluded);
    void fit_columns(const std::vector<int>& excluded);

    // Print settings, kept until the sheet is created anew.
    void set_print_orientation(PrintOrientation orientation);
    void set_print_margins(int top, int left, int bottom, int right);
    // Centring on the page: (true, false) centres the sheet across, leaves it at the top
    // margin.
    void set_print_option(bool centre_horizontally, bool centre_vertically);
    void set_print_scale(double scale);  // 1.0 = full size
    void set_print_copies(std::int16_t copies);
    void set_sheet_name(const std::string& name);
    void set_paper_size(PaperSize paper);

    // Rows a printed page must start at, whatever room the page before still has.
    void set_row_breaks(std::vector<int> rows);
    const std::vector<int>& row_breaks() const { return row_breaks_; }

    PrintOrientation print_orientation() const { return orientation_; }
    const PrintMargins& print_margins() const { return margins_; }
    bool print_centred_horizontally() const { return centre_horizontally_; }
    bool print_centred_vertically() const { return centre_vertically_; }
    double print_scale() const { return scale_; }
    std::int16_t print_copies() const { return copies_; }
    const std::string& sheet_name() const { return sheet_name_; }
    PaperSize paper_size() const { return paper_; }
    // The paper as it lies for the current orientation.
    PaperSize oriented_paper() const;
    // The scale pages are drawn at: print_scale, at least 0.1; a scale of 0 or below (where
    // the best-fit search ends when no listed scale fits) is the one that fits the visible
    // used area on one page.
    double effective_print_scale() const;

    // The bounding box of the cells holding text and of the merged ranges; empty when none.
    CellRange used_area() const;

    // Pagination over the visible columns and rows of the used area at the current paper,
    // orientation, margins, centring and scale: rows are cut first, then columns, and
    // pages run down and then across; a row break always starts a page. An empty used area
    // gives one empty page.
    std::vector<SheetPage> print_pages() const;
    // 1 = fits one page; 0 when the sheet was not created.
    int print_page_count() const;

    const TextMeasurer& measurer() const { return *measurer_; }

  private:
    bool in_sheet(int column, int row) const;
    SheetCell* mutable_cell(int column, int row);
    int cell_index(int column, int row) const { return (row - 1) * columns_ + (column - 1); }
    void resize(int columns, int rows);
    void set_columns_hidden(int first, int last, bool hidden);
    void set_rows_hidden(int first, int last, bool hidden);
    int text_width(const SheetCell& cell) const;
    int text_height(int column, int row) const;
    void changed() const;

    std::shared_ptr<const TextMeasurer> measurer_;
    std::function<void()> listener_;
    bool created_ = false;
    int border_kind_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<SheetCell> cells_;  // row-major, columns_ × rows_
    std::vector<int> column_widths_;
    std::vector<int> row_heights_;
    std::vector<char> column_hidden_;
    std::vector<char> row_hidden_;
    std::vector<CellRange> merges_;
    std::vector<int> row_breaks_;
    bool grid_lines_ = true;

    PrintOrientation orientation_ = PrintOrientation::portrait;
    PrintMargins margins_;
    bool centre_horizontally_ = false;
    bool centre_vertically_ = false;
    double scale_ = 1.0;
    std::int16_t copies_ = 1;
    std::string sheet_name_;
    PaperSize paper_;
};

}  // namespace qinghe
