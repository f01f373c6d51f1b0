#pragma once
// The smallest type a sheet's questions are printed in. The best fit shrinks a sheet onto
// one page; where that would set the questions below the floor, the page is turned to the
// other orientation, and where that is not enough the sheet is laid out again in bands of
// whole question blocks, one band a page, printed at the floor.

#include <functional>
#include <string_view>

#include "worksheet/sheet_control.h"
#include "worksheet/sheet_pipeline.h"
#include "worksheet/worksheet_layout.h"

namespace qinghe {

// 学龄前 to 二年级 read 12 points; 三年级 to 六年级 and the drill 10.5 (五号).
inline constexpr float kLowerGradesTypeFloor = 12.0f;
inline constexpr float kUpperGradesTypeFloor = 10.5f;

// The floor of a row of `stage` (a tab title; empty for the drill).
float default_type_floor(std::string_view stage);

// The questions' type as printed, in points: their font as the face draws it, times the
// scale the pages are drawn at. 0 without questions.
double printed_question_size(const SheetControl& sheet, const LayoutLists& lists);

// What keeping the floor did to a sheet.
struct FloorFit {
    bool turned = false;  // printed in the other orientation than the one chosen
    int pages = 1;        // pages the sheet prints on
    bool paged() const { return pages > 1; }
};

// Lays the sheet out anew: a fresh sheet on the same paper, its questions in blocks of
// `depth` arranged as `arrangement` says, headed and made ready for printing but for the
// orientation and the scale.
using SheetRelayout = std::function<void(SheetControl& sheet, LayoutLists& lists, int depth,
                                         const SheetArrangement& arrangement)>;

struct FloorRequest {
    float floor = 0;         // points; 0 keeps whatever the best fit left
    int question_count = 0;  // questions on the sheet
    int depth = 0;           // questions a block holds as laid out
    // Whether the sheet goes on further pages in bands of blocks; a paper of several
    // sections is cut between its rows wherever a page is full.
    bool bands = true;
};

// Run after the best fit left its scale on the sheet. A sheet whose questions print at or
// above the floor is left exactly as it is. Otherwise the other orientation's best fit is
// tried; and when that too sets them below the floor, the sheet is laid out again at the
// floor in bands of as many whole blocks as the page's width takes, each band as deep as
// the page's height takes (the first page also holds the heading), in whichever
// orientation needs fewer pages, the chosen one on a tie.
FloorFit keep_type_floor(SheetControl& sheet, LayoutLists& lists, const FloorRequest& request,
                         const SheetRelayout& relayout, const BetweenSteps& between = {});

// "横向放不下10.5磅的题目，已改为纵向打印（打印方向的设置没有改）。" and the like: what the
// preview's status says of a fit that turned or added pages; empty when it did neither.
std::string floor_fit_status(const FloorFit& fit, PrintOrientation printed, float floor);

}  // namespace qinghe
