/*
 * Checks how a sheet is cut into printed pages. The tests fill a sheet with cells of known pixel
 * size, set margins, scale, orientation or hidden cells, and then read from print_pages which
 * columns and rows landed on which page and where the page's content starts. Expected counts
 * follow from the room left between the margins of an A4 page, 694 × 1023 px upright with margins
 * of 50.
 */
#include <gtest/gtest.h>

#include <set>

#include "worksheet/sheet_control.h"

namespace qinghe {
namespace {

// A sheet of `columns` × `rows` cells of 100 × 30 px, all holding text.
SheetControl filled_sheet(int columns, int rows) {
    SheetControl sheet;
    sheet.create_in_frame(5);
    // Five spare columns and rows stay empty around the text, so a page that printed the whole
    // sheet and not just its used area would show up in the tests.
    sheet.set_column_count(columns + 5);
    sheet.set_row_count(rows + 5);
    for (int column = 1; column <= columns; ++column) {
        sheet.set_column_width(column, 100);
        for (int row = 1; row <= rows; ++row)
            sheet.set_cell_text(column, row, "x");
    }
    for (int row = 1; row <= rows; ++row)
        sheet.set_row_height(row, 30);
    sheet.set_print_margins(50, 50, 50, 50);
    return sheet;
}

TEST(Pagination, SmallSheetIsOnePageWithTheUsedAreaOnly) {
    SheetControl sheet = filled_sheet(3, 5);
    ASSERT_EQ(sheet.print_page_count(), 1);
    SheetPage page = sheet.print_pages().front();
    EXPECT_EQ(page.columns, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(page.rows, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_DOUBLE_EQ(page.origin_x, 50);
    EXPECT_DOUBLE_EQ(page.origin_y, 50);
}

TEST(Pagination, LargerScaleGivesMorePagesAndEveryCellLandsOnce) {
    // 17 columns of 100 px: 1700 px, landscape room 1123 - 100 = 1023 px.
    SheetControl sheet = filled_sheet(17, 26);
    sheet.set_print_orientation(PrintOrientation::landscape);
    // Scales fall from pass to pass, so the page count may stay or drop but not rise. The huge
    // start value lets the first scale pass.
    int previous = 1 << 30;
    for (double scale : {1.9, 1.5, 1.0, 0.6, 0.3}) {
        sheet.set_print_scale(scale);
        std::vector<SheetPage> pages = sheet.print_pages();
        EXPECT_LE(static_cast<int>(pages.size()), previous) << scale;
        previous = static_cast<int>(pages.size());
        std::set<std::pair<int, int>> seen;
        for (const SheetPage& page : pages) {
            double width = 100 * scale * static_cast<double>(page.columns.size());
            EXPECT_LE(width, 1023 + 1e-6);
            // insert reports false for a pair already in the set, so a cell printed twice fails
            // here. With no repeats, the 442 pairs counted below mean that no cell was lost
            // either.
            for (int column : page.columns)
                for (int row : page.rows)
                    EXPECT_TRUE(seen.insert({column, row}).second);
        }
        EXPECT_EQ(seen.size(), 17u * 26u);
    }
    // At 1.9 a column is 190 px and five fit into 1023, so 17 columns alone need four pages
    // across. At 0.6 they take 1020 px and the 26 rows 468 px, which fits one page.
    sheet.set_print_scale(1.9);
    EXPECT_GT(sheet.print_page_count(), 2);
    sheet.set_print_scale(0.6);
    EXPECT_EQ(sheet.print_page_count(), 1);
}

TEST(Pagination, PagesRunDownThenAcross) {
    SheetControl sheet = filled_sheet(12, 40);  // portrait room 694 × 1023 px
    std::vector<SheetPage> pages = sheet.print_pages();
    // Six columns (600 of 694 px) and 34 rows (1020 of 1023 px) fit a page, so 12 × 40 cells make
    // two by two pages. Page 1 goes on with rows 35 to 40 of the same columns, and page 2 starts
    // again at the top with column 7.
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0].columns.front(), 1);
    EXPECT_EQ(pages[1].columns.front(), 1);
    EXPECT_EQ(pages[1].rows.front(), pages[0].rows.back() + 1);
    EXPECT_EQ(pages[2].columns.front(), pages[0].columns.back() + 1);
    EXPECT_EQ(pages[0].columns.size(), 6u);
    EXPECT_EQ(pages[0].rows.size(), 34u);
}

TEST(Pagination, HiddenColumnsAndRowsAreNotPrinted) {
    SheetControl sheet = filled_sheet(8, 5);
    sheet.hide_columns(2, 7);
    sheet.hide_rows(1, 1);
    SheetPage page = sheet.print_pages().front();
    // Columns 1 and 8 end up side by side; a page's lists hold sheet numbers, which need not be
    // consecutive.
    EXPECT_EQ(page.columns, (std::vector<int>{1, 8}));
    EXPECT_EQ(page.rows, (std::vector<int>{2, 3, 4, 5}));
}

TEST(Pagination, CentringAcrossAndTheSmallestScale) {
    SheetControl sheet = filled_sheet(2, 2);
    sheet.set_print_option(true, false);
    SheetPage page = sheet.print_pages().front();
    // The table is 200 px wide, so half of the 494 px left over is added to the margin and it
    // starts at 297. The vertical flag is off, so the top stays at the margin.
    EXPECT_DOUBLE_EQ(page.origin_x, 50 + (694 - 200) / 2.0);
    EXPECT_DOUBLE_EQ(page.origin_y, 50);
    // Small scales are drawn at 0.1 at least.
    sheet.set_print_scale(0.05);
    EXPECT_DOUBLE_EQ(sheet.print_pages().front().scale, 0.1);
}

TEST(Pagination, ScaleZeroFitsTheUsedAreaOnOnePage) {
    // Far too wide and too tall for one A4 page at any listed scale.
    SheetControl sheet = filled_sheet(4, 4);
    for (int column = 1; column <= 4; ++column)
        sheet.set_column_width(column, 3000);
    sheet.set_row_height(2, 5000);
    sheet.set_print_scale(0.1);
    ASSERT_GT(sheet.print_page_count(), 1);

    // Zero asks for a fit and is not raised to the 0.1 floor as 0.05 is. The 12000 px of width
    // need a scale below 0.06 to go into 694 px, while the 5090 px of height would be content with
    // about 0.2, so the width decides.
    sheet.set_print_scale(0.0);
    const std::vector<SheetPage> pages = sheet.print_pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages.front().columns.size(), 4u);
    EXPECT_EQ(pages.front().rows.size(), 4u);
    EXPECT_GT(pages.front().scale, 0.0);
    EXPECT_LT(pages.front().scale, 0.1);
}

TEST(Pagination, OversizedCellsAndMarginsStillMakeProgress) {
    SheetControl sheet = filled_sheet(3, 3);
    sheet.set_column_width(2, 5000);
    sheet.set_print_margins(2000, 2000, 2000, 2000);
    // The margins exceed the paper, so there is no room at all. A page must still take one column
    // and one row, or paging could not move past a cell that doesn't fit; 3 × 3 cells then give
    // nine pages.
    std::vector<SheetPage> pages = sheet.print_pages();
    EXPECT_EQ(pages.size(), 9u);  // one cell per page, none lost
}

TEST(Pagination, EmptySheetIsOneBlankPage) {
    SheetControl sheet;
    sheet.create_in_frame(5);
    // Even with nothing to print the list holds one page, so callers may take front() of it.
    ASSERT_EQ(sheet.print_page_count(), 1);
    EXPECT_TRUE(sheet.print_pages().front().columns.empty());
}

}  // namespace
}  // namespace qinghe
