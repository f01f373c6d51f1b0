#pragma once
// One road from a batch to a sheet ready to print, taken by the print-settings window and
// by qinghe-cli alike: the sheet as the window's frame "外形框1" creates it, the batch laid
// out with the option values and headed, then the print settings the preview sets.
//
// Finding the paper is the caller's: the best-fit search counts pages on the paper the
// sheet holds when it runs.

#include <functional>
#include <string>

#include "core/question_model.h"
#include "worksheet/format_now.h"
#include "worksheet/sheet_control.h"
#include "worksheet/worksheet_layout.h"

namespace qinghe {

// The border the sheet is created with.
inline constexpr int kBorderKindSingleLine = 5;

// The row height the preview gives a batch of tall rows (entry 8 of "组合框_设置行高").
inline constexpr int kTallRowHeight = 50;

// A fresh sheet of 60 columns and 101 rows, bordered as the window's frame shows it.
void create_worksheet_sheet(SheetControl& sheet);

// The heading's date and time: "2019/12/5 星期四 14:03:09".
std::string heading_time(const Clock& clock, const WeekdayNames& names);

// What the preview reads besides the sheet options.
struct PrintChoices {
    bool best_scale = true;   // "选择框_寻找最佳打印缩放比例"
    int scale_percent = 100;  // "组合框_设置缩放"
    // The question rows of a tall shape's sheet; 0 leaves the rows as they are.
    int tall_row_height = kTallRowHeight;
    // The smallest type, in points, the best fit sets the questions in ("组合框_最小字号");
    // 0: none.
    float type_floor = 0;
};

// Runs between the steps of the best-fit search (the window keeps painting).
using BetweenSteps = std::function<void()>;

// Tries the scales 1.9, 1.8, … 0.0 and keeps the first that prints on one page (0.0 when
// none does); returns the scale left on the sheet.
double search_best_print_scale(SheetControl& sheet, const BetweenSteps& between = {});

// The preview's steps but the scale: orientation, tall rows (a sheet of `shape` whose
// cells are taller than a line is printed portrait, its question rows made tall), margins,
// centred across.
void prepare_page_setup(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options,
                        const PrintChoices& print, SheetShape shape);

// The preview's steps: the page setup, then the chosen or the best-fit scale.
void prepare_for_printing(SheetControl& sheet, const LayoutLists& lists,
                          const SheetOptions& options, const PrintChoices& print, SheetShape shape,
                          const BetweenSteps& between = {});

}  // namespace qinghe
