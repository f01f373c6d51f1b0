/*
 * Checks the sheet model that the layout writes into: cell text and formats, sizes, merges, hidden
 * rows and the fitted sizes derived from text. Columns and rows are numbered from 1, and cell
 * calls take the column first. A sheet must be created before it accepts anything, so the shared
 * fixture creates one and gives it 10 columns and 20 rows before each test. Calls that point
 * outside the sheet or ask for impossible sizes are ignored or held to a limit, and the tests read
 * the state back to see that.
 */
#include "worksheet/sheet_control.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

class Sheet : public ::testing::Test {
  protected:
    void SetUp() override {
        sheet.create_in_frame(5);
        sheet.set_column_count(10);
        sheet.set_row_count(20);
    }
    SheetControl sheet;
};

TEST(SheetUncreated, EveryOperationDoesNothing) {
    SheetControl sheet;
    int changes = 0;
    // The listener counts notifications, so the test also shows that an ignored call does not
    // announce a change. Readers answer with empty text, 0 or no merges, and the print scale stays
    // at 1.0 although 0.5 was asked for.
    sheet.set_change_listener([&] { ++changes; });
    sheet.set_column_count(10);
    sheet.set_row_count(10);
    sheet.set_cell_text(1, 1, "x");
    sheet.merge_cells(1, 1, 2, 2);
    sheet.set_column_width(1, 50);
    sheet.hide_columns(1, 1);
    sheet.insert_rows(1, 1);
    sheet.set_print_scale(0.5);
    sheet.fit_rows({});
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(sheet.column_count(), 0);
    EXPECT_EQ(sheet.cell_text(1, 1), "");
    EXPECT_EQ(sheet.column_width(1), 0);
    EXPECT_TRUE(sheet.merged_ranges().empty());
    EXPECT_EQ(sheet.print_scale(), 1.0);
}

TEST_F(Sheet, CellsOutsideAreIgnored) {
    // Column 11 is one past the last and column 0 one before the first. The empty used area at the
    // end shows that neither text was stored somewhere else.
    sheet.set_cell_text(11, 1, "beyond");
    sheet.set_cell_text(0, 1, "before");
    sheet.set_column_width(11, 99);
    EXPECT_EQ(sheet.cell_text(11, 1), "");
    EXPECT_EQ(sheet.column_width(11), 0);
    EXPECT_TRUE(sheet.used_area().empty());
}

TEST_F(Sheet, SizesAreHeldWithinWhatTheWorkbookCarries) {
    struct Case {
        int asked;
        int row_height;
        int column_width;
    };
    // The same number is asked for as a height and as a width. Negative sizes become 0, and the
    // two upper limits differ: one more than the greatest row height is still a valid column
    // width. The last case is the largest int, where any sum made before the limit is applied
    // would overflow.
    const Case cases[] = {
        {-5, 0, 0},
        {0, 0, 0},
        {40, 40, 40},
        {kMaxRowHeight + 1, kMaxRowHeight, kMaxRowHeight + 1},
        {200'000'000, kMaxRowHeight, kMaxColumnWidth},
        {2'147'483'647, kMaxRowHeight, kMaxColumnWidth},
    };
    for (const Case& c : cases) {
        sheet.set_row_height(2, c.asked);
        sheet.set_column_width(2, c.asked);
        EXPECT_EQ(sheet.row_height(2), c.row_height) << c.asked;
        EXPECT_EQ(sheet.column_width(2), c.column_width) << c.asked;
    }
    sheet.set_cell_font_size(2, 2, 1e9f);
    EXPECT_EQ(sheet.cell(2, 2).font_size, kMaxFontSize);
}

TEST_F(Sheet, InsertRowsMovesCellsSizesVisibilityAndMerges) {
    sheet.set_cell_text(2, 1, "first");
    sheet.set_cell_font_style(2, 1, kFontBold);
    sheet.set_row_height(1, 55);
    sheet.hide_rows(3, 3);
    sheet.merge_cells(1, 4, 3, 5);
    sheet.merge_cells(5, 1, 5, 3);  // spans the insertion point once it is at row 2
    // Two rows go in before row 2. Row 1 stays, hidden row 3 becomes row 5, the merge over rows 4
    // to 5 moves to 6 to 7, and the merge over rows 1 to 3 is stretched to end at row 5.
    sheet.insert_rows(2, 2);
    EXPECT_EQ(sheet.row_count(), 22);
    EXPECT_EQ(sheet.cell_text(2, 1), "first");
    EXPECT_TRUE(sheet.cell(2, 1).bold());
    EXPECT_EQ(sheet.row_height(1), 55);
    // The new rows start at the default height and visible, so row 3 must not keep the hidden flag
    // that moved on to row 5.
    EXPECT_EQ(sheet.row_height(2), kDefaultRowHeight);
    EXPECT_TRUE(sheet.row_hidden(5));
    EXPECT_FALSE(sheet.row_hidden(3));
    ASSERT_NE(sheet.merge_at(2, 6), nullptr);
    EXPECT_EQ(sheet.merge_at(2, 6)->first_row, 6);
    EXPECT_EQ(sheet.merge_at(2, 6)->last_row, 7);
    EXPECT_EQ(sheet.merge_at(5, 1)->last_row, 5);
}

TEST_F(Sheet, MergeReplacesOverlappingMergesAndClipsToTheSheet) {
    sheet.merge_cells(1, 1, 3, 1);
    // This range shares cells 2 and 3 of row 1 with the first merge, which is dropped whole; cell
    // 1 therefore belongs to no merge afterwards. Its end at column 40 is cut to 10.
    sheet.merge_cells(2, 1, 40, 2);
    ASSERT_EQ(sheet.merged_ranges().size(), 1u);
    EXPECT_EQ(sheet.merged_ranges()[0].last_column, 10);
    EXPECT_EQ(sheet.merge_at(1, 1), nullptr);
    // Taking columns away cuts existing merges too, so that none reaches past the sheet's edge.
    sheet.set_column_count(5);
    EXPECT_EQ(sheet.merged_ranges()[0].last_column, 5);
}

TEST_F(Sheet, FittedSizesFollowTheWidestLineAndTheLineCount) {
    // Fixed-width measurer: ASCII half an em, a CJK character one em; 12 pt = 16 px.
    sheet.set_cell_text(3, 2, "12+3=");
    sheet.set_cell_font_size(3, 2, 12.0f);
    sheet.set_cell_text(3, 4, "□□\r\n1");
    sheet.set_cell_font_size(3, 4, 12.0f);
    // The widest line decides, not the longest cell: "12+3=" takes 5 × 8 = 40 px, while the two
    // lines of the other cell take 32 and 8. Heights add up by line at 24 px each, so row 4 needs
    // 48. The three squares added next take 48 px and become the widest.
    EXPECT_EQ(sheet.fitted_column_width(3), 5 * 8 + kFitWidthPadding);
    EXPECT_EQ(sheet.fitted_row_height(2), 24 + kFitHeightPadding);
    EXPECT_EQ(sheet.fitted_row_height(4), 48 + kFitHeightPadding);
    sheet.set_cell_text(3, 5, "□□□");
    sheet.set_cell_font_size(3, 5, 12.0f);
    EXPECT_EQ(sheet.fitted_column_width(3), 48 + kFitWidthPadding);

    // Without text a column or row keeps its size; merged text across columns is no
    // column's content.
    sheet.set_column_width(4, 33);
    sheet.set_row_height(3, 44);
    EXPECT_EQ(sheet.fitted_column_width(4), 33);
    EXPECT_EQ(sheet.fitted_row_height(3), 44);
    sheet.set_cell_text(1, 10, "a very long heading that spans columns");
    sheet.merge_cells(1, 10, 10, 10);
    // The long heading starts in column 1 but is merged over ten, so it must not widen that
    // column. It still counts for the height of its row.
    EXPECT_EQ(sheet.fitted_column_width(1), kDefaultColumnWidth);
    EXPECT_GT(sheet.fitted_row_height(10), 0);

    // Column 3 is fitted although only 4 is listed, so the list does not name the columns to fit.
    // Column 4 has no text and keeps its 33 px.
    sheet.fit_columns({4});
    EXPECT_EQ(sheet.column_width(3), 48 + kFitWidthPadding);
    EXPECT_EQ(sheet.column_width(4), 33);
}

TEST_F(Sheet, ColumnHelpersCoverEveryRow) {
    sheet.format_column_alignment(2, CellAlignment::centred);
    sheet.format_column_font_style(2, kFontBold);
    sheet.format_column_font_size(2, 18.0f);
    // The zero is ignored and the 18 set just before stays.
    sheet.format_column_font_size(2, 0.0f);  // no size: the text would vanish
    for (int row = 1; row <= 20; ++row) {
        EXPECT_EQ(sheet.cell(2, row).alignment, CellAlignment::centred);
        EXPECT_TRUE(sheet.cell(2, row).bold());
        EXPECT_EQ(sheet.cell(2, row).font_size, 18.0f);
    }
    EXPECT_EQ(sheet.cell(3, 1).alignment, CellAlignment::general);
}

TEST_F(Sheet, UsedAreaBoundsTextAndMerges) {
    EXPECT_TRUE(sheet.used_area().empty());
    sheet.set_cell_text(3, 4, "x");
    sheet.set_cell_text(5, 2, "y");
    // The area is the smallest rectangle around both texts, so it has corners, such as column 3 of
    // row 2, that hold nothing.
    CellRange area = sheet.used_area();
    EXPECT_EQ(area.first_column, 3);
    EXPECT_EQ(area.first_row, 2);
    EXPECT_EQ(area.last_column, 5);
    EXPECT_EQ(area.last_row, 4);
    // Merged cells count as used even without text, which widens the area to columns 1 to 8 and up
    // to row 1.
    sheet.merge_cells(1, 1, 8, 1);
    area = sheet.used_area();
    EXPECT_EQ(area.first_column, 1);
    EXPECT_EQ(area.first_row, 1);
    EXPECT_EQ(area.last_column, 8);
}

// One code stands for both directions. Across, only centred differs and general falls back to
// left; down, all four codes give the centre.
TEST(SheetAlignmentCodes, DecodeAsTheLayoutUsesThem) {
    EXPECT_EQ(horizontal_alignment(CellAlignment::left), HorizontalAlignment::left);
    EXPECT_EQ(horizontal_alignment(CellAlignment::general), HorizontalAlignment::left);
    EXPECT_EQ(horizontal_alignment(CellAlignment::middle_left), HorizontalAlignment::left);
    EXPECT_EQ(horizontal_alignment(CellAlignment::centred), HorizontalAlignment::centre);
    for (CellAlignment code : {CellAlignment::left, CellAlignment::general,
                               CellAlignment::middle_left, CellAlignment::centred})
        EXPECT_EQ(vertical_alignment(code), VerticalAlignment::centre);
}

}  // namespace
}  // namespace qinghe
