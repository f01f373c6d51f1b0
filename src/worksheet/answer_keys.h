#pragma once
// The answer keys of a set on pages of their own: every sheet's key under its own line
// ("第3份 答案 姓名：张三"), its answers in blocks as wide as the page takes them, as many
// keys a page as fit at the type floor, a page never breaking inside a key.

#include <vector>

#include "core/question_model.h"
#include "worksheet/sheet_control.h"
#include "worksheet/sheet_pipeline.h"
#include "worksheet/worksheet_layout.h"

namespace qinghe {

struct SetSheet;
struct SetLayoutOptions;

// A sheet's answers where its questions stood.
WorksheetList answer_list_of(const std::vector<QuestionRecord>& records);

// "答案（共40份）": the heading of the keys' sheet.
std::string answer_keys_heading(int sheets);

// Lays the keys of `sheets` out on `sheet` below one heading, each key (each section of a
// paper's key) in `across` blocks side by side, as deep as that takes (0: blocks of its
// shape's own depth); the key of a sheet alone is headed by its line.
void lay_out_answer_keys(SheetControl& sheet, LayoutLists& lists,
                         const std::vector<SetSheet>& sheets, const SetLayoutOptions& layout,
                         int across = 0);

// Readies the laid-out keys for printing on the sheet's paper: at the type floor of
// layout.print (or the best fit when all the keys fit one page at or above it), in the
// orientation that takes the fewest pages (the chosen one on a tie), the blocks as wide as
// the page, and a page break before every key that would not fit the rest of its page.
// Returns the pages the keys print on.
int prepare_answer_keys(SheetControl& sheet, LayoutLists& lists,
                        const std::vector<SetSheet>& sheets, const SetLayoutOptions& layout,
                        const BetweenSteps& between = {});

}  // namespace qinghe
