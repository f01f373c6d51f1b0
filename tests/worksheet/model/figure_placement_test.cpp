// Where a cell's figures stand and how tall their row grows: below the cell's text, side by
// side at their natural sizes, all shrunk alike when the cell is too narrow for them.
#include "worksheet/figure_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/figure_kinds.h"
#include "worksheet/sheet_control.h"

namespace qinghe {
namespace {

// Checks where figures are placed inside a cell, how high their row becomes and how large figures
// are by nature. The fixture's sheet gets a FixedWidthMeasurer, and expected positions are
// computed from that same measurer, not written as fixed numbers. figure_boxes works from the
// width it is passed, while row_height shows the result only after fit_rows has run. The tests on
// sizes and money labels need no sheet.
class FigurePlacement : public ::testing::Test {
  protected:
    void SetUp() override {
        sheet.create_in_frame(3);
        sheet.set_column_count(3);
        sheet.set_row_count(2);
    }
    SheetControl sheet{std::make_shared<FixedWidthMeasurer>()};
};

// Has no text of its own, so used alone it puts the figures at the very top of the cell.
const Content kTwoClocks = Content()
                               .figure("clock", {{"hour", 3}, {"minute", 0}})
                               .figure("clock", {{"hour", 9}, {"minute", 30}});

TEST_F(FigurePlacement, FiguresStandSideBySideAtTheirNaturalSizeBelowTheText) {
    // Two clocks of 110 and their padding fit easily into 400, so nothing is shrunk.
    sheet.set_column_width(1, 400);
    sheet.set_cell_content(1, 1, Content("哪个钟面是3时？").append(kTwoClocks));
    const std::vector<FigureBox> boxes = figure_boxes(sheet, 1, 1, 400);
    ASSERT_EQ(boxes.size(), 2u);
    const double line = sheet.measurer().line_height(sheet.cell(1, 1).font_size, false);
    for (const FigureBox& box : boxes) {
        EXPECT_EQ(box.width, 110);
        EXPECT_EQ(box.height, 110);
        // The text line is rounded up to a whole pixel, with padding above and below it.
        EXPECT_EQ(box.y, kFigurePadding + std::ceil(line) + kFigurePadding);
    }
    EXPECT_EQ(boxes[0].x, kFigurePadding);
    EXPECT_EQ(boxes[1].x, kFigurePadding + 110 + kFigurePadding);
    // Boxes keep the order of the content: the second one is the clock at half past nine.
    EXPECT_EQ(figure_parameter(boxes[1].figure, "minute"), 30);

    // The row grows to hold text and figures, and no more.
    sheet.fit_rows({});
    EXPECT_EQ(sheet.row_height(1), static_cast<int>(boxes[0].y + 110 + kFigurePadding));
    EXPECT_EQ(figure_cell_height(sheet, 1, 1), sheet.row_height(1));
}

// Two clocks need 220 pixels before any padding, so a width of 120 forces shrinking. Width must
// still equal height, or the clocks would be distorted.
TEST_F(FigurePlacement, TooNarrowACellShrinksEveryFigureAlike) {
    sheet.set_column_width(1, 120);
    sheet.set_cell_content(1, 1, kTwoClocks);
    const std::vector<FigureBox> boxes = figure_boxes(sheet, 1, 1, 120);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].y, kFigurePadding);  // no text above them
    EXPECT_DOUBLE_EQ(boxes[0].width, boxes[1].width);
    EXPECT_DOUBLE_EQ(boxes[0].width, boxes[0].height);
    // The tiny allowance absorbs floating-point rounding in the scaled widths.
    EXPECT_LE(boxes[1].x + boxes[1].width + kFigurePadding, 120.0 + 1e-9);
}

TEST_F(FigurePlacement, CellsWithoutFiguresKeepTheirHeight) {
    sheet.set_cell_text(1, 1, "3+4=");
    EXPECT_TRUE(figure_boxes(sheet, 1, 1, 100).empty());
    // 0 means that figures ask for no height, leaving the row to its text.
    EXPECT_EQ(figure_cell_height(sheet, 1, 1), 0);
    const int before = sheet.fitted_row_height(1);
    // The clocks go into row 2, and row 1 must not grow with them.
    sheet.set_cell_content(2, 2, kTwoClocks);
    EXPECT_EQ(sheet.fitted_row_height(1), before);
}

TEST(FigureSizes, GrowWithWhatTheyHold) {
    // Measures the first part only, so the content passed in must begin with the figure.
    const auto size_of = [](const Content& content) {
        return figure_natural_size(*content.begin());
    };
    const FigureSize one_note = size_of(Content().figure("money", {{"note", 1000}}));
    const FigureSize note_and_coins =
        size_of(Content().figure("money", {{"note", 1000}, {"coin", 50}, {"coin", 10}}));
    EXPECT_GT(note_and_coins.width, one_note.width);
    // Coins stand beside the note: they add width but no height.
    EXPECT_EQ(note_and_coins.height, one_note.height);
    const FigureSize small_grid = size_of(Content().figure("grid", {{"columns", 4}, {"rows", 3}}));
    const FigureSize large_grid = size_of(Content().figure("grid", {{"columns", 8}, {"rows", 6}}));
    // The size is a multiple of the cell count plus one extra pixel. With that pixel taken off,
    // twice the columns give exactly twice the width, and likewise for rows.
    EXPECT_EQ(large_grid.width - 1, 2 * (small_grid.width - 1));
    EXPECT_EQ(large_grid.height - 1, 2 * (small_grid.height - 1));
    const FigureSize low = size_of(Content().figure("cubes", {{"columns", 2}, {"height", 1}}));
    const FigureSize high = size_of(Content().figure("cubes", {{"columns", 2}, {"height", 3}}));
    EXPECT_GT(high.height, low.height);
}

TEST(MoneyLabels, NameTheUnitOfEachValue) {
    // 100 fen make one 元 and 10 make one 角, and the largest unit that fits is used: 500 is 5元, 50
    // is 5角 and 5 stays 5分.
    const std::vector<std::pair<int, std::string>> cases = {
        {10000, "100元"}, {500, "5元"}, {100, "1元"}, {50, "5角"}, {10, "1角"}, {5, "5分"}};
    for (const auto& [fen, label] : cases)
        EXPECT_EQ(money_label(fen), label) << fen;
}

}  // namespace
}  // namespace qinghe
