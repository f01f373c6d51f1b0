/*
 * Works out how many questions one sheet can hold for a given column depth, and words the reason
 * when a count does not fit. Both functions resolve the depth the same way, so the limit and the
 * message agree.
 */
#include "worksheet/sheet_capacity.h"

#include "core/sheet_shape.h"

namespace qinghe {

namespace {

constexpr int kColumnsPerBlock = 4;
// The rows above the questions: the heading and, on a set's sheets, the line at its foot.
constexpr int kMostHeadingRows = 2;

// A depth below 1 stands for the grade shape's own depth.
int depth_of(int per_column) {
    return per_column < 1 ? sheet_shape(SheetShape::grade).per_column : per_column;
}

}  // namespace

int max_sheet_questions(int per_column) {
    const int depth = depth_of(per_column);
    if (depth > kWorkbookRows - kMostHeadingRows)
        return 0;
    // Blocks use columns 1 … 4 × blocks + 1.
    const int blocks = (kWorkbookColumns - 1) / kColumnsPerBlock;
    // The division drops an incomplete block: 12 columns would give (12 - 1) / 4 = 2 blocks.
    return blocks * depth;
}

std::optional<std::string> sheet_capacity_problem(int count, int per_column) {
    const int depth = depth_of(per_column);
    const int most = max_sheet_questions(depth);
    // Tested before the count, so too deep a column is reported whatever the count is.
    if (most == 0)
        return "a column of " + std::to_string(depth) + " questions is deeper than a sheet's " +
               std::to_string(kWorkbookRows - kMostHeadingRows) + " rows";
    if (count <= most)
        return std::nullopt;
    return std::to_string(count) + " questions do not fit one sheet: its " +
           std::to_string(kWorkbookColumns) + " columns hold " +
           std::to_string((kWorkbookColumns - 1) / kColumnsPerBlock) + " columns of " +
           std::to_string(depth) + " questions, at most " + std::to_string(most) +
           " questions (more questions to a column let more fit)";
}

}  // namespace qinghe
