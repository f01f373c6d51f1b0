#include "worksheet/worksheet_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_text.h"

namespace qinghe {

namespace {

// The range the grid step borders, at least.
constexpr int kGridColumns = 50;
constexpr int kGridRows = 50;

void sort_unique(std::vector<int>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// Question i (1-based) of a layout with `per_column` rows per block.
struct QuestionPlace {
    int row;
    int block;
};

QuestionPlace place_of(int i, int per_column) {
    int row = i % per_column;
    return QuestionPlace{row == 0 ? per_column : row, (i + per_column - 1) / per_column};
}

// In bands of `blocks_across` blocks, one band below the other (0: one band of them all).
QuestionPlace place_of(int i, int per_column, int blocks_across) {
    if (blocks_across <= 0)
        return place_of(i, per_column);
    const int band_size = per_column * blocks_across;
    const int band = (i - 1) / band_size;
    const QuestionPlace inside = place_of((i - 1) % band_size + 1, per_column);
    return QuestionPlace{band * per_column + inside.row, inside.block};
}

void set_columns_shown(SheetControl& sheet, const std::vector<int>& columns, bool hidden) {
    for (int column : columns) {
        if (hidden)
            sheet.hide_columns(column, column);
        else
            sheet.show_columns(column, column);
    }
}

void set_width(SheetControl& sheet, const std::vector<int>& columns, int width) {
    for (int column : columns)
        sheet.set_column_width(column, width);
}

// Everything beyond the answers and below the deepest question row, the sheet's last
// column and row included: a shown empty last column would be printed (the heading spans
// it) and push the centred table off centre.
void apply_outside_area_step(SheetControl& sheet, const LayoutLists& lists) {
    if (!lists.answer_columns.empty())
        for (int column = lists.answer_columns.back() + 1; column <= sheet.column_count(); ++column)
            sheet.hide_columns(column, column);
    if (!lists.question_rows.empty())
        for (int row = lists.question_rows.back() + 1; row <= sheet.row_count(); ++row)
            sheet.hide_rows(row, row);
}

void apply_font_size_step(SheetControl& sheet, const LayoutLists& lists, int size) {
    if (size > 0)
        for (int column : lists.question_columns)
            sheet.format_column_font_size(column, static_cast<float>(size));
}

// Question rows lie `row_offset` below their layout number (1 once the heading is in).
void set_row_heights(SheetControl& sheet, const std::vector<int>& rows, int height,
                     int row_offset) {
    if (height <= 0)
        return;
    for (int row : rows) {
        const int at = row + row_offset;
        sheet.set_row_height(at, std::max(height, sheet.fitted_row_height(at)));
    }
}

// The fitting steps leave column 1 (the heading's anchor) and the fixed columns alone.
std::vector<int> unfitted_columns(const LayoutLists& lists) {
    std::vector<int> columns = lists.fixed_columns;
    columns.push_back(1);
    return columns;
}

// What a record's cell shows: its content as the sheet lays it out, or for a record made of
// texts alone (a hand-made list) its text.
void set_record_cell(SheetControl& sheet, int column, int row, const Content& content,
                     const std::string& text, std::string_view room_below) {
    if (content.empty() && room_below.empty()) {
        sheet.set_cell_text(column, row, text);
        return;
    }
    if (content.empty()) {
        sheet.set_cell_text(column, row, text + "\r\n" + std::string(room_below));
        return;
    }
    if (room_below.empty()) {
        sheet.set_cell_content(column, row, content);
        return;
    }
    // A question page's cell also holds the shape's lines to write on.
    Content with_room = content;
    with_room.line_break();
    for (std::size_t at = room_below.find("\r\n"); at != std::string_view::npos;
         at = room_below.find("\r\n")) {
        with_room.text(room_below.substr(0, at)).line_break();
        room_below.remove_prefix(at + 2);
    }
    sheet.set_cell_content(column, row, with_room.text(room_below));
}

bool has_heading(const SheetControl& sheet) {
    const CellRange* merge = sheet.merge_at(1, 1);
    return merge != nullptr && merge->last_row == 1 && sheet.cell(1, 1).wrap;
}

// What the option steps need to know of the shapes laid out: whether the questions start
// left-aligned, and the columns of fixed width with their width.
struct LaidOutShapes {
    bool starts_left_aligned = false;
    std::vector<std::pair<int, int>> fixed_widths;  // (column, width)
};

void apply_all(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options,
               const LaidOutShapes& shapes) {
    apply_bold_step(sheet, lists, options);
    apply_font_size_step(sheet, lists, options.question_font_size);
    apply_alignment_step(sheet, lists, options);
    if (shapes.starts_left_aligned)
        for (int column : lists.question_columns)
            sheet.format_column_alignment(column, CellAlignment::left);
    apply_serial_step(sheet, lists, options);
    apply_answers_step(sheet, lists, options);
    apply_grid_step(sheet, options);
    set_width(sheet, lists.spacer_columns, 40);
    set_width(sheet, lists.question_columns, 100);
    for (auto [column, width] : shapes.fixed_widths)
        sheet.set_column_width(column, width);
    set_width(sheet, lists.answer_columns, 40);
    apply_outside_area_step(sheet, lists);
    apply_orientation_step(sheet, options);
    apply_margins_step(sheet, options);
    sheet.fit_rows({});
    sheet.fit_columns(lists.fixed_columns);
    set_row_heights(sheet, lists.question_rows, options.question_row_height, 0);
    fit_heading_row(sheet);
}

int depth_of(const BatchSection& section) {
    return section.per_column < 1 ? sheet_shape(SheetShape::grade).per_column : section.per_column;
}

int blocks_of(const BatchSection& section, int blocks_across) {
    const int depth = depth_of(section);
    const int blocks = (section.count + depth - 1) / depth;
    return blocks_across > 0 ? std::min(blocks, blocks_across) : blocks;
}

// The rows a section's questions take, its bands one below the other.
int rows_of(const BatchSection& section, int blocks_across) {
    int rows = 0;
    for (int i = 1; i <= section.count; ++i)
        rows = std::max(rows, place_of(i, depth_of(section), blocks_across).row);
    return rows;
}

// A section's heading: one row across the sheet, above its questions.
void write_section_heading(SheetControl& sheet, int row, const std::string& text) {
    sheet.merge_cells(1, row, sheet.column_count(), row);
    sheet.set_cell_alignment(1, row, CellAlignment::middle_left);
    sheet.set_cell_font_style(1, row, kFontBold);
    sheet.set_cell_text(1, row, text);
}

}  // namespace

void lay_out_worksheet(SheetControl& sheet, const WorksheetList& list, int per_column,
                       SheetShape shape, const SheetOptions& options, LayoutLists& lists,
                       bool answer_page, const SheetArrangement& arrangement) {
    BatchSection whole;
    whole.count = list.size();
    whole.shape = shape;
    whole.per_column = per_column;
    lay_out_worksheet(sheet, list, std::vector<BatchSection>{whole}, options, lists, answer_page,
                      arrangement);
}

void lay_out_worksheet(SheetControl& sheet, const WorksheetList& list,
                       const std::vector<BatchSection>& sections, const SheetOptions& options,
                       LayoutLists& lists, bool answer_page, const SheetArrangement& arrangement) {
    lists = LayoutLists{};
    LaidOutShapes shapes;
    const int across = arrangement.blocks_across;
    int widest = 0;  // blocks
    int rows = 0;
    for (const BatchSection& section : sections) {
        if (section.count < 1)
            continue;
        widest = std::max(widest, blocks_of(section, across));
        rows += rows_of(section, across) + (section.heading.empty() ? 0 : 1);
        if (sheet_shape(section.shape).starts_left_aligned)
            shapes.starts_left_aligned = true;
    }
    if (widest > 0 && sheet.is_created()) {
        // Blocks that do not fit grow the sheet rather than fall outside it.
        if (sheet.column_count() < 4 * widest + 1)
            sheet.set_column_count(4 * widest + 1);
        if (sheet.row_count() < rows)
            sheet.set_row_count(rows);
        // Every section's answers stand to the right of the widest section's questions.
        const int last_question = 3 * widest - 1;
        lists.gap_column = last_question + 2;
        for (int k = 1; k <= widest; ++k)
            lists.answer_columns.push_back(last_question + 2 + k);
        sheet.set_column_width(lists.gap_column, kGapColumnWidth);

        int top = 0;  // the last row used
        std::vector<int> breaks;
        for (const BatchSection& section : sections) {
            if (section.count < 1)
                continue;
            const SheetShapeEntry& form = sheet_shape(section.shape);
            const int depth = depth_of(section);
            if (!section.heading.empty())
                write_section_heading(sheet, ++top, section.heading);
            // Each band after the first starts a printed page; a paper of several sections
            // goes on to the next page wherever the page is full.
            const int section_rows = rows_of(section, across);
            if (across > 0 && sections.size() == 1)
                for (int row = depth + 1; row <= section_rows; row += depth)
                    breaks.push_back(top + row);
            for (int i = 1; i <= section.count; ++i) {
                auto [place_row, block] = place_of(i, depth, across);
                const int row = top + place_row;
                const int serial = 3 * block - 2;
                const int question = 3 * block - 1;
                sheet.set_cell_style(serial, row, kStyleSerial);
                sheet.set_cell_text(serial, row, to_text(i));
                const QuestionRecord& record = list.at(section.first + i);
                set_record_cell(
                    sheet, question, row,
                    record.sheet_content.empty() ? record.content : record.sheet_content,
                    record.question, answer_page ? std::string_view() : form.room_below);
                if (form.wraps()) {
                    sheet.set_cell_wrap(question, row, true);
                    lists.fixed_columns.push_back(question);
                    shapes.fixed_widths.emplace_back(question, form.question_width);
                }
                lists.serial_columns.push_back(serial);
                lists.question_columns.push_back(question);
                lists.spacer_columns.push_back(question + 1);
                lists.question_rows.push_back(row);
                if (form.tall())
                    lists.tall_rows.push_back(row);
                set_record_cell(sheet, last_question + 2 + block, row, record.answer_content,
                                record.answer, {});
            }
            top += section_rows;
        }
        sheet.set_row_breaks(std::move(breaks));
        sort_unique(lists.serial_columns);
        sort_unique(lists.question_columns);
        sort_unique(lists.spacer_columns);
        sort_unique(lists.question_rows);
        sort_unique(lists.tall_rows);
        sort_unique(lists.fixed_columns);
        // Of the widths a column is given, the widest comes last and stays.
        std::sort(shapes.fixed_widths.begin(), shapes.fixed_widths.end());
    }
    apply_all(sheet, lists, options, shapes);
}

void apply_bold_step(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options) {
    for (int column : lists.question_columns)
        sheet.format_column_font_style(column, options.bold_questions ? kFontBold : kFontNormal);
}

void apply_alignment_step(SheetControl& sheet, const LayoutLists& lists,
                          const SheetOptions& options) {
    // Left wins when both boxes are checked.
    const CellAlignment code = options.left_align     ? CellAlignment::left
                               : options.centre_align ? CellAlignment::centred
                                                      : CellAlignment::general;
    for (int column : lists.question_columns)
        sheet.format_column_alignment(column, code);
}

void apply_serial_step(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options) {
    if (!lists.serial_columns.empty() &&
        sheet.column_width(lists.serial_columns.front()) != kSerialColumnWidth)
        set_width(sheet, lists.serial_columns, kSerialColumnWidth);
    set_columns_shown(sheet, lists.serial_columns, options.hide_serials);
    fit_heading_row(sheet);
}

void apply_answers_step(SheetControl& sheet, const LayoutLists& lists,
                        const SheetOptions& options) {
    set_columns_shown(sheet, lists.answer_columns, options.hide_answers);
    if (lists.gap_column > 0)
        set_columns_shown(sheet, {lists.gap_column}, options.hide_answers);
    fit_heading_row(sheet);
}

void apply_grid_step(SheetControl& sheet, const SheetOptions& options) {
    sheet.show_grid_lines(!options.hide_grid);
    // The first 50 rows, and every row below them that holds a question (a composed paper
    // runs longer), so no question stands outside the table.
    const int rows = std::max(kGridRows, sheet.used_area().last_row);
    sheet.set_range_border(1, 1, kGridColumns, rows, options.hide_grid ? kBorderNone : kBorderThin,
                           -1);
}

void apply_orientation_step(SheetControl& sheet, const SheetOptions& options) {
    sheet.set_print_orientation(options.landscape ? PrintOrientation::landscape
                                                  : PrintOrientation::portrait);
}

void apply_margins_step(SheetControl& sheet, const SheetOptions& options) {
    const PrintMargins& m = options.margins;
    sheet.set_print_margins(m.top, m.left, m.bottom, m.right);
}

void apply_question_font_size(SheetControl& sheet, const LayoutLists& lists, int size) {
    apply_font_size_step(sheet, lists, size);
    sheet.fit_rows({});
    sheet.fit_columns(unfitted_columns(lists));
    fit_heading_row(sheet);
}

void apply_question_row_height(SheetControl& sheet, const LayoutLists& lists, int height) {
    // Question rows sit below their layout number once the heading is in.
    set_row_heights(sheet, lists.question_rows, height, lists.heading_rows);
}

void apply_tall_row_height(SheetControl& sheet, const LayoutLists& lists, int height) {
    // A sheet laid out with no tall cells and printed as a tall shape makes every row tall.
    set_row_heights(sheet, lists.tall_rows.empty() ? lists.question_rows : lists.tall_rows, height,
                    lists.heading_rows);
}

void apply_bold_and_fit(SheetControl& sheet, const LayoutLists& lists,
                        const SheetOptions& options) {
    apply_bold_step(sheet, lists, options);
    sheet.fit_rows({});
    sheet.fit_columns(unfitted_columns(lists));
    fit_heading_row(sheet);
}

std::string heading_text(int question_count, const std::string& now) {
    return "题目数：" + to_text(question_count) +
           " 姓名：         年级：   班级：   用时：   得分：   日期：" + now;
}

void write_heading(SheetControl& sheet, const std::string& text) {
    sheet.insert_rows(1, 1);
    sheet.merge_cells(1, 1, sheet.column_count(), 1);
    sheet.set_row_height(1, kHeadingRowHeight);
    sheet.set_cell_alignment(1, 1, CellAlignment::middle_left);
    sheet.set_cell_wrap(1, 1, true);
    sheet.set_cell_text(1, 1, text);
    fit_heading_row(sheet);
}

void fit_heading_row(SheetControl& sheet) {
    if (!has_heading(sheet))
        return;
    const SheetCell& heading = sheet.cell(1, 1);
    const double line = sheet.measurer().line_height(heading.font_size, heading.bold());
    const double lines = static_cast<double>(sheet.cell_lines(1, 1).size());
    const int needed = static_cast<int>(std::ceil(line * lines)) + kFitHeightPadding;
    sheet.set_row_height(1, std::max(kHeadingRowHeight, needed));
}

}  // namespace qinghe
