#pragma once
// The worksheet layout over a SheetControl: numbered question blocks side by side, the
// answer key to their right, the option steps that format them and the heading row.
// The print window and the headless export share it; the window maps its option controls
// onto SheetOptions.

#include <string>
#include <vector>

#include "core/question_model.h"
#include "worksheet/sheet_control.h"

namespace qinghe {

// Rebuilt by every layout, read by the option steps; each list ascending, no duplicates.
// Question rows are numbered as before the heading row is inserted.
struct LayoutLists {
    std::vector<int> serial_columns;
    std::vector<int> question_columns;
    std::vector<int> spacer_columns;
    std::vector<int> answer_columns;
    int gap_column = 0;  // 0 when nothing was laid out
    std::vector<int> question_rows;
    // The question rows whose cells are taller than a line (every question row of a tall
    // sheet; on a composed paper those of its tall sections), which the preview makes tall.
    std::vector<int> tall_rows;
    // Columns the fitting steps leave at their width: question columns that wrap their text.
    std::vector<int> fixed_columns;
    // Rows above the first question row once the heading is in: the heading, and on the
    // sheets of a set the line at its foot.
    int heading_rows = 1;
};

// The values of the window's option controls.
struct SheetOptions {
    bool bold_questions = false;  // "选择框_题目字体加粗"
    bool left_align = false;      // "选择框_左对齐"
    bool centre_align = false;    // "选择框_居中对齐"
    bool hide_serials = false;    // "选择框_隐藏序号"
    bool hide_answers = false;    // "选择框_隐藏答案"
    bool hide_grid = false;       // "选择框_隐藏表格线"
    bool landscape = true;        // "单选框_横向"
    PrintMargins margins;         // "编辑框_页边距上/左/下/右"
    // What "组合框_自定义字号" and "组合框_设置行高" show; the layout uses them, so the sheet
    // is drawn as the selectors say. 0 leaves the size or the height as the layout fits it.
    int question_font_size = 10;
    int question_row_height = 20;
};

inline constexpr int kSheetColumns = 60;
inline constexpr int kSheetRows = 101;
inline constexpr int kGapColumnWidth = 20;
inline constexpr int kSerialColumnWidth = 25;
inline constexpr int kHeadingRowHeight = 40;

// How the blocks stand: all side by side, or in bands of a few blocks, one band below the
// other, each band starting a printed page (the questions in reading order page by page,
// each answer on its question's row).
struct SheetArrangement {
    int blocks_across = 0;  // blocks a band holds; 0: one band of every block
};

// Lays out every record of `list` on a sheet of `shape` with `per_column` questions per
// block (below 1 counts as 25), growing the sheet when the blocks do not fit, then applies
// all options (the question font size and row height included); a shape that starts
// left-aligned then left-aligns the question columns. A shape of fixed question width
// wraps each question in its cell, and the lines to write on follow each question, except
// on an answer page (`answer_page`: the answers stand where the questions stood). An empty
// list lays out nothing.
void lay_out_worksheet(SheetControl& sheet, const WorksheetList& list, int per_column,
                       SheetShape shape, const SheetOptions& options, LayoutLists& lists,
                       bool answer_page = false, const SheetArrangement& arrangement = {});

// The same for a composed paper: each section's records laid out below the section before,
// on its own shape and depth, under a row of its own holding its heading, its questions
// numbered from 1. The answer key stands in the same columns for every section, to the right
// of the widest. One section without a heading is the layout above.
void lay_out_worksheet(SheetControl& sheet, const WorksheetList& list,
                       const std::vector<BatchSection>& sections, const SheetOptions& options,
                       LayoutLists& lists, bool answer_page = false,
                       const SheetArrangement& arrangement = {});

// The option steps, each alone as the option handlers run them.
void apply_bold_step(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options);
void apply_alignment_step(SheetControl& sheet, const LayoutLists& lists,
                          const SheetOptions& options);
void apply_serial_step(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options);
void apply_answers_step(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options);
void apply_grid_step(SheetControl& sheet, const SheetOptions& options);
void apply_orientation_step(SheetControl& sheet, const SheetOptions& options);
void apply_margins_step(SheetControl& sheet, const SheetOptions& options);

// The handlers of "组合框_自定义字号" and "组合框_设置行高" and the bold box. A question row is
// never made lower than its text needs (stacked fractions take three lines).
void apply_question_font_size(SheetControl& sheet, const LayoutLists& lists, int size);
void apply_question_row_height(SheetControl& sheet, const LayoutLists& lists, int height);
// The preview's tall rows: `height` for the rows of tall cells only, or for every question
// row of a sheet that has none.
void apply_tall_row_height(SheetControl& sheet, const LayoutLists& lists, int height);
void apply_bold_and_fit(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options);

// "题目数：100 姓名：         年级：   班级：   用时：   得分：   日期：" + `now`.
std::string heading_text(int question_count, const std::string& now);
// Inserts row 1 and writes `text` into it, merged across the sheet. The heading wraps: where
// the visible columns are narrower than its text it goes on further lines, broken at its
// blanks, and its row grows to hold them.
void write_heading(SheetControl& sheet, const std::string& text);
// Gives the heading row the height its lines need at the current widths, at least 40; the
// steps that change widths or hide columns call it. Does nothing without a heading.
void fit_heading_row(SheetControl& sheet);

}  // namespace qinghe
