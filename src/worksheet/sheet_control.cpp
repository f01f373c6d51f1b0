/*
 * Keeps one sheet in memory, measures and wraps its text, and cuts it into printed pages. Setters
 * check the position, store the value and end in changed(), which tells the listener; queries read
 * the same vectors. Cells lie row by row in one vector indexed through the column count, so a new
 * size means rebuilding it in resize(), which keeps widths, heights and hidden flags in step.
 * Fitted row heights depend on the current column widths through cell_lines(). print_pages()
 * scales the shown columns and rows of the used area and cuts both into runs that fit the paper.
 * Nearly every call needs create_in_frame() first.
 */
#include "worksheet/sheet_control.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/content_text.h"
#include "core/utf8.h"
#include "worksheet/figure_placement.h"

namespace qinghe {

namespace {

// cell() and cell_text() return references, so a query outside the sheet needs objects that
// outlive the call; these shared defaults serve for that.
const SheetCell kEmptyCell{};
const std::string kEmptyText;

// Calls `line` for each line of a cell text; "\r\n" and a lone "\n" both end a line.
template <typename LineFn>
void for_each_line(std::string_view text, LineFn line) {
    // A text with n newlines gives n + 1 calls: "" gives one empty line, and "a\r\n" gives "a" and
    // then an empty line. A "\r" is dropped only where it ends a line.
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!piece.empty() && piece.back() == '\r')
            piece.remove_suffix(1);
        // The piece points into the caller's text and is no copy; set_cell_text relies on this to
        // tell the first line by its address.
        line(piece);
        if (end == std::string_view::npos)
            return;
        start = end + 1;
    }
}

// The count is at least 1, since an empty text is one empty line; text_height therefore gives a
// cell showing only a figure the height of one line.
int line_count(std::string_view text) {
    int count = 0;
    for_each_line(text, [&](std::string_view) { ++count; });
    return count;
}

// A number of the text (12, 2.5, 3/8, 15%) starting at `at`: its bytes, 0 for none. A line
// is broken around a number, never inside it, so no pupil reads 1950 as 19 and 50.
std::size_t number_length(std::string_view text, std::size_t at) {
    const auto digit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    // Zero tells wrap_line that no number starts here, and it then moves on by a single character.
    if (!digit(at))
        return 0;
    std::size_t end = at;
    while (digit(end) || ((text[end] == '.' || text[end] == '/') && digit(end + 1)))
        ++end;
    // The percent sign belongs to the number, so "15%" counts 3 bytes and the sign cannot start
    // the next line alone.
    if (end < text.size() && text[end] == '%')
        ++end;
    return end - at;
}

// Breaks one line into pieces of at most `room` pixels: greedily, after a run of spaces,
// and between characters (a number as one) where a piece alone is too wide.
std::vector<std::string> wrap_line(std::string_view line, double room, const TextMeasurer& measurer,
                                   float size, bool bold) {
    // Measures without trailing spaces: the spaces before a break take no room, and adding spaces
    // to a full line does not make it too wide.
    const auto width = [&](std::string_view text) {
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        return measurer.line_width(text, size, bold);
    };
    const auto trimmed = [](std::string text) {
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        return text;
    };
    std::vector<std::string> lines;
    // The line being filled keeps its trailing spaces until it is pushed, because they separate it
    // from the next word if that still fits.
    std::string current;
    std::size_t start = 0;
    while (start < line.size()) {
        // A word and the spaces after it.
        std::size_t end = line.find(' ', start);
        // The piece runs up to the next word, so its spaces travel with it. Spaces at the start of
        // the line form a piece of their own.
        end = end == std::string_view::npos ? line.size() : line.find_first_not_of(' ', end);
        if (end == std::string_view::npos)
            end = line.size();
        const std::string_view piece = line.substr(start, end - start);
        start = end;
        // With room for five equal characters, "aa bb cc" comes as "aa ", "bb " and "cc": the
        // first two measure "aa bb" and fit, the third would make eight, so "aa bb" is pushed and
        // "cc" starts the next line.
        if (width(current + std::string(piece)) <= room) {
            current += piece;
            continue;
        }
        // A line of nothing but spaces is not pushed, so leading spaces before a word that does
        // not fit are dropped instead of leaving a blank line.
        if (!trimmed(current).empty())
            lines.push_back(trimmed(current));
        current.clear();
        // Too wide on its own: between characters.
        for (std::size_t at = 0; at < piece.size();) {
            const std::size_t number = number_length(piece, at);
            // Steps by whole UTF-8 characters so that a break cannot split one; the cap keeps a
            // sequence cut short at the end of the piece from reaching past it.
            std::size_t length = std::min(
                utf8::sequence_length(static_cast<unsigned char>(piece[at])), piece.size() - at);
            // A number wider than the room alone is broken like any word.
            if (number > 0 && width(piece.substr(at, number)) <= room)
                length = number;
            const std::string next = current + std::string(piece.substr(at, length));
            // A line that is still blank takes the next character even if it is too wide, so every
            // line carries something and the loop advances whatever the room, even a negative one.
            // With room for four characters, "ab1950" gives "ab" and "1950".
            if (!trimmed(current).empty() && width(next) > room) {
                lines.push_back(trimmed(current));
                current = std::string(piece.substr(at, length));
            } else {
                // A word that fits a line of its own also comes through here and is simply
                // gathered again in current; what is left of a longer word stays there too, and
                // the next word may join it.
                current = next;
            }
            at += length;
        }
    }
    // An empty or all-space line still yields one empty string, so blank lines in a cell keep
    // their height.
    if (!trimmed(current).empty() || lines.empty())
        lines.push_back(trimmed(current));
    return lines;
}

bool contains_value(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Splits `sizes` (already scaled) into runs that fit `room`; each run holds at least one,
// and a run always starts where `starts` says (empty: nowhere in particular).
std::vector<std::pair<std::size_t, std::size_t>> cut_into_runs(
    const std::vector<double>& sizes, double room, const std::vector<char>& starts = {}) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    // Indexes past the end of `starts` are not forced, which lets the column cut leave the list
    // out.
    const auto forced = [&](std::size_t i) { return i < starts.size() && starts[i]; };
    std::size_t first = 0;
    while (first < sizes.size()) {
        // The first item is taken without comparing it to the room. A column wider than the page
        // thus gets a run to itself, and the outer loop always moves on.
        double used = sizes[first];
        std::size_t last = first + 1;
        // Sizes 400, 400, 400 in a room of 1000 give the runs (0, 2) and (2, 3). The small
        // tolerance keeps rounding in the scaled sums from pushing out an item that fits exactly.
        while (last < sizes.size() && !forced(last) && used + sizes[last] <= room + 1e-9)
            used += sizes[last++];
        // The pair is half open: `last` is the first index after the run and the start of the next
        // one.
        runs.emplace_back(first, last);
        first = last;
    }
    return runs;
}

}  // namespace

// Bit 4 is tested first, so centred (36 = 32 + 4) is centred across. Bit 2 means right only in a
// combined code: general is the bare 2 and stays left, as do 1 and 32.
HorizontalAlignment horizontal_alignment(CellAlignment alignment) {
    const int code = static_cast<int>(alignment);
    if (code & 4)
        return HorizontalAlignment::centre;
    if (code & 2 && alignment != CellAlignment::general)
        return HorizontalAlignment::right;
    return HorizontalAlignment::left;
}

// Without bit 8 or 16 the cell is centred vertically, which covers all four named alignments; top
// and bottom come only from other codes cast to the enum.
VerticalAlignment vertical_alignment(CellAlignment alignment) {
    const int code = static_cast<int>(alignment);
    if (code & 8)
        return VerticalAlignment::top;
    if (code & 16)
        return VerticalAlignment::bottom;
    return VerticalAlignment::centre;
}

std::string page_number_text(int number, int count) {
    return "第" + std::to_string(number) + "页 共" + std::to_string(count) + "页";
}

// A null measurer is replaced here, so measurer_ is always set and the measuring methods use it
// without a check.
SheetControl::SheetControl(std::shared_ptr<const TextMeasurer> measurer)
    : measurer_(measurer ? std::move(measurer) : std::make_shared<FixedWidthMeasurer>()) {}

// May be called again to start over: every cell, size, merge, break and print setting goes back to
// its default. The paper size and the listener are kept.
void SheetControl::create_in_frame(int border_kind) {
    created_ = true;
    border_kind_ = border_kind;
    // Zero counts make resize() below find nothing to carry over, so the new sheet starts blank.
    columns_ = 0;
    rows_ = 0;
    cells_.clear();
    column_widths_.clear();
    row_heights_.clear();
    column_hidden_.clear();
    row_hidden_.clear();
    merges_.clear();
    row_breaks_.clear();
    grid_lines_ = true;
    orientation_ = PrintOrientation::portrait;
    margins_ = PrintMargins{};
    centre_horizontally_ = false;
    centre_vertically_ = false;
    scale_ = 1.0;
    copies_ = 1;
    sheet_name_.clear();
    resize(26, 100);
    changed();
}

// Replaces the listener set before; an empty function turns notification off.
void SheetControl::set_change_listener(std::function<void()> listener) {
    listener_ = std::move(listener);
}

// Runs the listener inside the setter that made the change, and setters call it even when the
// stored value stays the same. A listener that changes the sheet itself would come back here.
void SheetControl::changed() const {
    if (listener_)
        listener_();
}

bool SheetControl::in_sheet(int column, int row) const {
    return created_ && column >= 1 && column <= columns_ && row >= 1 && row <= rows_;
}

// The pointer holds only until the next resize(), which replaces the cell vector. Null stands for
// a position outside the sheet or a sheet not created, and the cell setters then do nothing.
SheetCell* SheetControl::mutable_cell(int column, int row) {
    return in_sheet(column, row) ? &cells_[cell_index(column, row)] : nullptr;
}

// Does not notify; the callers do so once their own work is complete.
void SheetControl::resize(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    std::vector<SheetCell> cells(static_cast<std::size_t>(columns) * rows);
    int keep_columns = std::min(columns, columns_);
    int keep_rows = std::min(rows, rows_);
    // The old cells are read through cell_index(), which still uses the old columns_, while the
    // target index uses the new count. columns_ must therefore not change before this loop is
    // done.
    for (int row = 1; row <= keep_rows; ++row)
        for (int column = 1; column <= keep_columns; ++column)
            cells[(row - 1) * columns + (column - 1)] = std::move(cells_[cell_index(column, row)]);
    cells_ = std::move(cells);
    columns_ = columns;
    rows_ = rows;
    // Columns and rows that stay keep their size and hidden flag; only added ones get the
    // defaults.
    column_widths_.resize(columns, kDefaultColumnWidth);
    column_hidden_.resize(columns, 0);
    row_heights_.resize(rows, kDefaultRowHeight);
    row_hidden_.resize(rows, 0);
    // Merges are clipped to the sheet; a merge left with one cell is no merge.
    std::vector<CellRange> kept;
    for (CellRange range : merges_) {
        // A merge starting beyond the new edge goes entirely. One over columns 2 to 5 cut to 3
        // columns becomes 2 to 3; cut to 2 columns it is a single column, and stays only if it
        // spans several rows.
        if (range.first_column > columns || range.first_row > rows)
            continue;
        range.last_column = std::min(range.last_column, columns);
        range.last_row = std::min(range.last_row, rows);
        if (range.last_column > range.first_column || range.last_row > range.first_row)
            kept.push_back(range);
    }
    merges_ = std::move(kept);
}

void SheetControl::set_column_count(int count) {
    if (!created_)
        return;
    resize(count, rows_);
    changed();
}

void SheetControl::set_row_count(int count) {
    if (!created_)
        return;
    resize(columns_, count);
    changed();
}

int SheetControl::column_count() const {
    return created_ ? columns_ : 0;
}
int SheetControl::row_count() const {
    return created_ ? rows_ : 0;
}

// first_row may be one past the last row, which appends. Anything beyond that, or a count below 1,
// changes nothing.
void SheetControl::insert_rows(int first_row, int count) {
    if (!created_ || count <= 0 || first_row < 1 || first_row > rows_ + 1)
        return;
    int old_rows = rows_;
    resize(columns_, rows_ + count);
    // Moves from the bottom up, so no row is overwritten before it has moved itself. Inserting 2
    // rows at 3 in a sheet of 5 moves row 5 to 7, then 4 to 6, then 3 to 5.
    for (int row = old_rows; row >= first_row; --row) {
        for (int column = 1; column <= columns_; ++column)
            cells_[cell_index(column, row + count)] = std::move(cells_[cell_index(column, row)]);
        row_heights_[row + count - 1] = row_heights_[row - 1];
        row_hidden_[row + count - 1] = row_hidden_[row - 1];
    }
    // The opened rows still hold moved-from cells and old sizes and flags, so everything in them
    // is reset.
    for (int row = first_row; row < first_row + count; ++row) {
        for (int column = 1; column <= columns_; ++column)
            cells_[cell_index(column, row)] = SheetCell{};
        row_heights_[row - 1] = kDefaultRowHeight;
        row_hidden_[row - 1] = 0;
    }
    // A merge starting at or below the new rows moves as a whole, one that reaches across the
    // insertion point grows, and one that ends above it stays.
    for (CellRange& range : merges_) {
        if (range.first_row >= first_row) {
            range.first_row += count;
            range.last_row += count;
        } else if (range.last_row >= first_row) {
            range.last_row += count;  // the inserted rows open inside the merge
        }
    }
    // Breaks from first_row on all shift by the same count, so the list stays sorted and free of
    // duplicates.
    for (int& row : row_breaks_)
        if (row >= first_row)
            row += count;
    changed();
}

// Stores the text as given and rebuilds the content from its lines, so both halves of the cell
// agree.
void SheetControl::set_cell_text(int column, int row, const std::string& text) {
    if (SheetCell* target = mutable_cell(column, row)) {
        target->text = text;
        target->content.clear();
        for_each_line(text, [&](std::string_view line) {
            // Only the first line starts where the text itself starts; each later one is preceded
            // by a line break part. The test works on addresses because the first line may be
            // empty.
            if (line.data() != text.data())
                target->content.line_break();
            target->content.text(line);
        });
        changed();
    }
}

// The opposite way from set_cell_text: the content is given and the text is printed from it.
// Changing one without the other would make measuring and emptiness, which reads the content,
// disagree.
void SheetControl::set_cell_content(int column, int row, const Content& content) {
    if (SheetCell* target = mutable_cell(column, row)) {
        target->content = content;
        printed_into(content, target->text);
        changed();
    }
}

void SheetControl::set_cell_style(int column, int row, int code) {
    if (SheetCell* target = mutable_cell(column, row)) {
        target->style = code;
        changed();
    }
}

void SheetControl::set_cell_alignment(int column, int row, CellAlignment alignment) {
    if (SheetCell* target = mutable_cell(column, row)) {
        target->alignment = alignment;
        changed();
    }
}

void SheetControl::set_cell_font_style(int column, int row, int style) {
    if (SheetCell* target = mutable_cell(column, row)) {
        target->font_style = style;
        changed();
    }
}

void SheetControl::set_cell_wrap(int column, int row, bool wrap) {
    if (SheetCell* target = mutable_cell(column, row)) {
        target->wrap = wrap;
        changed();
    }
}

// For a merged cell any column of the merge gives the same answer, and hidden columns add nothing.
// A cell outside merges gives its column's width even when that column is hidden.
int SheetControl::visible_width(int column, int row) const {
    if (!in_sheet(column, row))
        return 0;
    const CellRange* merge = merge_at(column, row);
    if (merge == nullptr)
        return column_widths_[column - 1];
    int width = 0;
    for (int c = merge->first_column; c <= merge->last_column; ++c)
        if (!column_hidden_[c - 1])
            width += column_widths_[c - 1];
    return width;
}

std::vector<std::string> SheetControl::cell_lines(int column, int row) const {
    const SheetCell& source = cell(column, row);
    std::vector<std::string> lines;
    // Takes off the padding that fitted_column_width adds. It turns negative for a column narrower
    // than 8 pixels, where wrap_line puts one character on a line.
    const double room = visible_width(column, row) - kFitWidthPadding;
    for_each_line(source.text, [&](std::string_view line) {
        if (!source.wrap) {
            lines.emplace_back(line);
            return;
        }
        for (std::string& piece :
             wrap_line(line, room, *measurer_, source.font_size, source.bold()))
            lines.push_back(std::move(piece));
    });
    return lines;
}

// The test is negated because a size that is not a number compares false with everything; `size <=
// 0` would let it through.
void SheetControl::set_cell_font_size(int column, int row, float size) {
    // A size of zero or below (a selector text that is no number) would draw nothing.
    if (!(size > 0.0f))
        return;
    if (SheetCell* target = mutable_cell(column, row)) {
        target->font_size = std::min(size, kMaxFontSize);
        changed();
    }
}

// The reference points into the cell vector, so it must not be kept across a change of the sheet's
// size.
const SheetCell& SheetControl::cell(int column, int row) const {
    return in_sheet(column, row) ? cells_[cell_index(column, row)] : kEmptyCell;
}

const std::string& SheetControl::cell_text(int column, int row) const {
    return in_sheet(column, row) ? cells_[cell_index(column, row)].text : kEmptyText;
}

void SheetControl::merge_cells(int first_column, int first_row, int last_column, int last_row) {
    if (!created_)
        return;
    // Corners may come in any order. They are swapped before clipping, so a reversed range is not
    // mistaken for one outside the sheet.
    if (first_column > last_column)
        std::swap(first_column, last_column);
    if (first_row > last_row)
        std::swap(first_row, last_row);
    first_column = std::max(first_column, 1);
    first_row = std::max(first_row, 1);
    last_column = std::min(last_column, columns_);
    last_row = std::min(last_row, rows_);
    if (first_column > last_column || first_row > last_row)
        return;
    CellRange range{first_column, first_row, last_column, last_row};
    // Dropping every overlapping merge keeps a cell in at most one merge, which is why merge_at
    // can return the first hit. With columns 1 to 2 merged, merging 2 to 3 in the same row leaves
    // only 2 to 3.
    std::erase_if(merges_, [&](const CellRange& other) {
        return other.first_column <= range.last_column && range.first_column <= other.last_column &&
               other.first_row <= range.last_row && range.first_row <= other.last_row;
    });
    // A single cell is not stored as a merge, though the overlapping ones are already gone;
    // merging one cell with itself thus takes its merge apart.
    if (last_column > first_column || last_row > first_row)
        merges_.push_back(range);
    changed();
}

// The pointer goes into merges_ and is void once merges change or the sheet is resized.
const CellRange* SheetControl::merge_at(int column, int row) const {
    for (const CellRange& range : merges_)
        if (range.contains(column, row))
            return &range;
    return nullptr;
}

void SheetControl::set_column_width(int column, int width) {
    if (!created_ || column < 1 || column > columns_)
        return;
    column_widths_[column - 1] = std::clamp(width, 0, kMaxColumnWidth);
    changed();
}

void SheetControl::set_row_height(int row, int height) {
    if (!created_ || row < 1 || row > rows_)
        return;
    row_heights_[row - 1] = std::clamp(height, 0, kMaxRowHeight);
    changed();
}

int SheetControl::column_width(int column) const {
    if (!created_ || column < 1 || column > columns_)
        return 0;
    return column_widths_[column - 1];
}

int SheetControl::row_height(int row) const {
    if (!created_ || row < 1 || row > rows_)
        return 0;
    return row_heights_[row - 1];
}

// Measures the cell's own lines unbroken, even in a wrapping cell, and rounds up so that the
// widest line is not cut by a fraction of a pixel.
int SheetControl::text_width(const SheetCell& source) const {
    double widest = 0;
    for_each_line(source.text, [&](std::string_view line) {
        widest = std::max(widest, measurer_->line_width(line, source.font_size, source.bold()));
    });
    return static_cast<int>(std::ceil(widest));
}

// Indexes the cells without a check, so the caller must pass a position inside the sheet. For a
// wrapping cell the result follows the column widths through cell_lines.
int SheetControl::text_height(int column, int row) const {
    const SheetCell& source = cells_[cell_index(column, row)];
    const double line = measurer_->line_height(source.font_size, source.bold());
    // Only a wrapping cell needs its lines broken to count them.
    const std::size_t lines = source.wrap ? cell_lines(column, row).size()
                                          : static_cast<std::size_t>(line_count(source.text));
    return static_cast<int>(std::ceil(line * static_cast<double>(lines)));
}

int SheetControl::fitted_column_width(int column) const {
    if (!created_ || column < 1 || column > columns_)
        return 0;
    // Minus one means no cell has counted yet, which keeps a column without content at its width
    // instead of shrinking it to the padding.
    int widest = -1;
    for (int row = 1; row <= rows_; ++row) {
        const SheetCell& source = cells_[cell_index(column, row)];
        if (source.empty())
            continue;
        const CellRange* merge = merge_at(column, row);
        if (merge && merge->last_column > merge->first_column)
            continue;
        // The padding of 8 is added once at the end, so a figure's width goes in without it: a
        // 60-pixel text gives 68, while a 100-pixel figure gives 92 + 8 = 100.
        widest = std::max(widest, text_width(source));
        // Figures bring their own padding.
        widest = std::max(widest, figure_cell_width(source) - kFitWidthPadding);
    }
    return widest < 0 ? column_widths_[column - 1] : widest + kFitWidthPadding;
}

int SheetControl::fitted_row_height(int row) const {
    if (!created_ || row < 1 || row > rows_)
        return 0;
    int tallest = -1;
    for (int column = 1; column <= columns_; ++column) {
        const SheetCell& source = cells_[cell_index(column, row)];
        if (source.empty())
            continue;
        const CellRange* merge = merge_at(column, row);
        // A merge over several rows has no single row to charge its height to, so it is left out;
        // a merge across columns in one row still counts.
        if (merge && merge->last_row > merge->first_row)
            continue;
        tallest = std::max(tallest, text_height(column, row));
        // Figures bring their own padding.
        tallest = std::max(tallest, figure_cell_height(*this, column, row) - kFitHeightPadding);
    }
    return tallest < 0 ? row_heights_[row - 1] : tallest + kFitHeightPadding;
}

// Hiding only sets flags. The widths stay stored, so showing the columns again brings back their
// old size.
void SheetControl::set_columns_hidden(int first, int last, bool hidden) {
    if (!created_)
        return;
    first = std::max(first, 1);
    last = std::min(last, columns_);
    if (first > last)
        return;
    for (int column = first; column <= last; ++column)
        column_hidden_[column - 1] = hidden;
    changed();
}

void SheetControl::set_rows_hidden(int first, int last, bool hidden) {
    if (!created_)
        return;
    first = std::max(first, 1);
    last = std::min(last, rows_);
    if (first > last)
        return;
    for (int row = first; row <= last; ++row)
        row_hidden_[row - 1] = hidden;
    changed();
}

void SheetControl::hide_columns(int first, int last) {
    set_columns_hidden(first, last, true);
}
void SheetControl::show_columns(int first, int last) {
    set_columns_hidden(first, last, false);
}
void SheetControl::hide_rows(int first, int last) {
    set_rows_hidden(first, last, true);
}
void SheetControl::show_rows(int first, int last) {
    set_rows_hidden(first, last, false);
}

bool SheetControl::column_hidden(int column) const {
    return created_ && column >= 1 && column <= columns_ && column_hidden_[column - 1];
}

bool SheetControl::row_hidden(int row) const {
    return created_ && row >= 1 && row <= rows_ && row_hidden_[row - 1];
}

void SheetControl::show_grid_lines(bool on) {
    if (!created_)
        return;
    grid_lines_ = on;
    changed();
}

void SheetControl::set_range_border(int first_column, int first_row, int last_column, int last_row,
                                    int style, int) {
    if (!created_)
        return;
    first_column = std::max(first_column, 1);
    first_row = std::max(first_row, 1);
    last_column = std::min(last_column, columns_);
    last_row = std::min(last_row, rows_);
    for (int row = first_row; row <= last_row; ++row)
        for (int column = first_column; column <= last_column; ++column)
            cells_[cell_index(column, row)].border = style;
    changed();
}

// Works through the cell setter, so the listener runs once for each row, and a column outside the
// sheet changes nothing.
void SheetControl::format_column_alignment(int column, CellAlignment alignment) {
    for (int row = 1; row <= row_count(); ++row)
        set_cell_alignment(column, row, alignment);
}

void SheetControl::format_column_font_style(int column, int style) {
    for (int row = 1; row <= row_count(); ++row)
        set_cell_font_style(column, row, style);
}

void SheetControl::format_column_font_size(int column, float size) {
    for (int row = 1; row <= row_count(); ++row)
        set_cell_font_size(column, row, size);
}

// Call it after the column widths are final: wrapping cells take their height from the width at
// this moment, and later width changes do not refit the rows.
void SheetControl::fit_rows(const std::vector<int>& excluded) {
    for (int row = 1; row <= row_count(); ++row)
        if (!contains_value(excluded, row))
            set_row_height(row, fitted_row_height(row));
}

// set_column_width clamps the fitted width, so a very long line ends at kMaxColumnWidth.
void SheetControl::fit_columns(const std::vector<int>& excluded) {
    for (int column = 1; column <= column_count(); ++column)
        if (!contains_value(excluded, column))
            set_column_width(column, fitted_column_width(column));
}

// Row numbers are not checked against the sheet; print_pages ignores a break below the last shown
// row of the used area.
void SheetControl::set_row_breaks(std::vector<int> rows) {
    if (!created_)
        return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    row_breaks_ = std::move(rows);
    changed();
}

void SheetControl::set_print_orientation(PrintOrientation orientation) {
    if (!created_)
        return;
    orientation_ = orientation;
    changed();
}

void SheetControl::set_print_margins(int top, int left, int bottom, int right) {
    if (!created_)
        return;
    // Negative margins would place cells off the paper; they count as none.
    margins_ =
        PrintMargins{std::max(top, 0), std::max(left, 0), std::max(bottom, 0), std::max(right, 0)};
    changed();
}

void SheetControl::set_print_option(bool centre_horizontally, bool centre_vertically) {
    if (!created_)
        return;
    centre_horizontally_ = centre_horizontally;
    centre_vertically_ = centre_vertically;
    changed();
}

// Zero and negative scales are stored on purpose: effective_print_scale reads them as "fit to one
// page". Infinite and not-a-number values are refused, as they would spoil every size computed
// from them.
void SheetControl::set_print_scale(double scale) {
    if (!created_ || !std::isfinite(scale))
        return;
    scale_ = scale;
    changed();
}

void SheetControl::set_print_copies(std::int16_t copies) {
    if (!created_)
        return;
    copies_ = copies;
    changed();
}

void SheetControl::set_sheet_name(const std::string& name) {
    if (!created_)
        return;
    sheet_name_ = name;
    changed();
}

// Works before the sheet is created, unlike the other print settings, and takes the paper in
// portrait position; oriented_paper turns it.
void SheetControl::set_paper_size(PaperSize paper) {
    if (paper.width <= 0 || paper.height <= 0)
        return;
    paper_ = paper;
    changed();
}

PaperSize SheetControl::oriented_paper() const {
    if (orientation_ == PrintOrientation::landscape)
        return PaperSize{paper_.height, paper_.width};
    return paper_;
}

double SheetControl::effective_print_scale() const {
    // The floor of 0.1 applies to a given scale only, so 0.05 prints at 0.1 while the fitted ratio
    // below may be smaller.
    if (scale_ > 0)
        return std::max(scale_, 0.1);
    const CellRange area = used_area();
    if (area.empty())
        return 1.0;
    double width = 0;
    double height = 0;
    for (int column = area.first_column; column <= area.last_column; ++column)
        if (!column_hidden_[column - 1])
            width += column_widths_[column - 1];
    for (int row = area.first_row; row <= area.last_row; ++row)
        if (!row_hidden_[row - 1])
            height += row_heights_[row - 1];
    if (width <= 0 || height <= 0)
        return 1.0;
    const PaperSize paper = oriented_paper();
    // At least one pixel of room remains even if the margins exceed the paper, so the ratio stays
    // positive. On the default paper and margins the room is 694 by 1023; an area of 1000 by 1000
    // gives min(0.694, 1.023) = 0.694.
    const double room_x = std::max(1, paper.width - margins_.left - margins_.right);
    const double room_y = std::max(1, paper.height - margins_.top - margins_.bottom);
    // A hair below the exact ratio, so rounding cannot push the last column onto a page
    // of its own.
    return std::min(room_x / width, room_y / height) * (1 - 1e-9);
}

CellRange SheetControl::used_area() const {
    CellRange area;
    auto include = [&](int column, int row) {
        // An area counts as empty while first_column is 0, which no real cell has, so the first
        // cell sets all four edges.
        if (area.empty()) {
            area = CellRange{column, row, column, row};
            return;
        }
        area.first_column = std::min(area.first_column, column);
        area.first_row = std::min(area.first_row, row);
        area.last_column = std::max(area.last_column, column);
        area.last_row = std::max(area.last_row, row);
    };
    if (!created_)
        return area;
    for (int row = 1; row <= rows_; ++row)
        for (int column = 1; column <= columns_; ++column)
            if (!cells_[cell_index(column, row)].empty())
                include(column, row);
    // A merge counts even where its cells are blank, and its two corners are enough to widen the
    // box. Cells with only a border or style do not count.
    for (const CellRange& range : merges_) {
        include(range.first_column, range.first_row);
        include(range.last_column, range.last_row);
    }
    return area;
}

std::vector<SheetPage> SheetControl::print_pages() const {
    if (!created_)
        return {};
    const double scale = effective_print_scale();
    const PaperSize paper = oriented_paper();
    // The room is in paper pixels, so the sheet sizes below are multiplied by the scale before
    // they are compared with it.
    const double room_x = std::max(1, paper.width - margins_.left - margins_.right);
    const double room_y = std::max(1, paper.height - margins_.top - margins_.bottom);

    std::vector<int> columns;
    std::vector<int> rows;
    std::vector<double> widths;
    std::vector<double> heights;
    std::vector<char> page_starts;
    CellRange area = used_area();
    if (!area.empty()) {
        for (int column = area.first_column; column <= area.last_column; ++column)
            if (!column_hidden_[column - 1]) {
                columns.push_back(column);
                widths.push_back(column_widths_[column - 1] * scale);
            }
        for (int row = area.first_row; row <= area.last_row; ++row)
            if (!row_hidden_[row - 1]) {
                rows.push_back(row);
                heights.push_back(row_heights_[row - 1] * scale);
                // A break on a hidden row starts the page at the next shown one.
                const bool breaks =
                    std::any_of(row_breaks_.begin(), row_breaks_.end(), [&](int at) {
                        // The row was just added, so the entry before it is the last shown row
                        // above. With rows 5 and 6 hidden and a break at 5, row 7 starts the page
                        // because 5 <= 7 and 5 > 4.
                        return at <= row && (rows.size() < 2 || at > rows[rows.size() - 2]);
                    });
                page_starts.push_back(breaks ? 1 : 0);
            }
    }
    // Also reached when the used area has content but all its columns or all its rows are hidden.
    if (columns.empty() || rows.empty()) {
        SheetPage blank;
        blank.origin_x = margins_.left;
        blank.origin_y = margins_.top;
        blank.scale = scale;
        return {blank};
    }

    auto column_runs = cut_into_runs(widths, room_x);
    auto row_runs = cut_into_runs(heights, room_y, page_starts);
    std::vector<SheetPage> pages;
    // Columns are the outer loop, so all row runs of the first column run come before the second:
    // two column runs and three row runs give pages 1 to 3 down the left and 4 to 6 down the
    // right.
    for (auto [first_column, end_column] : column_runs) {
        double run_width = 0;
        for (std::size_t i = first_column; i < end_column; ++i)
            run_width += widths[i];
        for (auto [first_row, end_row] : row_runs) {
            double run_height = 0;
            for (std::size_t i = first_row; i < end_row; ++i)
                run_height += heights[i];
            SheetPage page;
            page.columns.assign(columns.begin() + first_column, columns.begin() + end_column);
            page.rows.assign(rows.begin() + first_row, rows.begin() + end_row);
            page.scale = scale;
            page.origin_x = margins_.left;
            page.origin_y = margins_.top;
            // A run 300 wide in a room of 694 moves right by 197, from the margin at 50 to 247.
            // Each run is centred by its own size, and one wider than the room stays at the
            // margin.
            if (centre_horizontally_ && run_width < room_x)
                page.origin_x += (room_x - run_width) / 2;
            if (centre_vertically_ && run_height < room_y)
                page.origin_y += (room_y - run_height) / 2;
            pages.push_back(std::move(page));
        }
    }
    // Numbers wait for a second pass because each page also carries the total, which is known only
    // now.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i].number = static_cast<int>(i) + 1;
        pages[i].count = static_cast<int>(pages.size());
        pages[i].foot_top = paper.height - margins_.bottom;
        pages[i].foot_height = margins_.bottom;
        pages[i].paper_width = paper.width;
    }
    return pages;
}

// Builds the whole pagination to count it, so a caller that also needs the pages does better to
// call print_pages once.
int SheetControl::print_page_count() const {
    return static_cast<int>(print_pages().size());
}

}  // namespace qinghe
