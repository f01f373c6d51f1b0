// A batch through the shared road to a printable sheet: the layout it picks, the heading,
// and the print settings the preview leaves.
#include "worksheet/sheet_pipeline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/number_text.h"
#include "one_sheet.h"
#include "worksheet/text_measurer.h"

namespace qinghe {
namespace {

// Texts carry their number, so a test can tell from a cell which question landed there.
WorksheetList questions(int count) {
    WorksheetList list;
    for (int i = 1; i <= count; ++i)
        list.append(QuestionRecord{"", "q" + to_text(i), "a" + to_text(i), ""});
    return list;
}

TEST(SheetPipeline, TheBatchKindChoosesTheColumnDepthAndTheHeadingCarriesTheCount) {
    const WorksheetList list = questions(30);
    struct Case {
        SheetShape kind;
        int per_column_asked;
        int deepest_row;
    };
    // Only the drill shape follows the depth of 10 asked for; grade goes 25 deep and written 5.
    // With 30 questions a column is filled to its full depth in all three cases, so the last
    // question row equals that depth.
    for (const Case c : {Case{SheetShape::drill, 10, 10}, Case{SheetShape::grade, 10, 25},
                         Case{SheetShape::written, 10, 5}}) {
        SheetControl sheet;
        create_worksheet_sheet(sheet);
        EXPECT_EQ(sheet.column_count(), kSheetColumns);
        EXPECT_EQ(sheet.border_kind(), kBorderKindSingleLine);
        LayoutLists lists;
        testing::lay_out_one_sheet(sheet, list, 30, c.kind, c.per_column_asked, SheetOptions{},
                                   "NOW", lists);
        // question_rows count from the first row below the heading, so entry 1 is sheet row 2.
        EXPECT_EQ(lists.question_rows.back(), c.deepest_row);
        EXPECT_EQ(sheet.cell_text(1, 1), heading_text(30, "NOW"));
        // Question 1 sits below the heading.
        EXPECT_EQ(sheet.cell_text(2, 2), "q1");
    }
}

TEST(SheetPipeline, WrittenCalculationFillsFourColumnsOfTallRows) {
    // Twenty questions of seven lines each, as written calculation stands in its cell.
    WorksheetList list;
    // The final line break opens a seventh, empty line, and the blank line in the middle counts as
    // well. Both need their height in the row.
    const std::string seven_lines = "  23\r\n+ 34\r\n━━\r\n\r\n+ 38\r\n━━\r\n";
    for (int i = 1; i <= 20; ++i)
        list.append(QuestionRecord{"", seven_lines, "95", ""});
    SheetControl sheet;
    create_worksheet_sheet(sheet);
    LayoutLists lists;
    testing::lay_out_one_sheet(sheet, list, 20, SheetShape::written, 0, SheetOptions{}, "NOW",
                               lists);
    // Twenty questions at five to a column make four question columns, three sheet columns apart.
    // The rows listed as 1 to 5 are the sheet rows 2 to 6 measured below.
    EXPECT_EQ(lists.question_columns, (std::vector<int>{2, 5, 8, 11}));
    EXPECT_EQ(lists.question_rows, (std::vector<int>{1, 2, 3, 4, 5}));
    const FixedWidthMeasurer measurer;
    // The height is worked out again with a measurer of the test's own, at the font size the
    // layout left in the cell. It is a lower bound, since rows may carry padding.
    const double seven = 7 * measurer.line_height(sheet.cell(2, 2).font_size, false);
    for (int row = 2; row <= 6; ++row)
        EXPECT_GE(sheet.row_height(row), seven) << "row " << row;
}

TEST(SheetPipeline, PreparingForPrintSetsWhatThePreviewReads) {
    const WorksheetList list = questions(100);
    // Each case pairs the choices of the print dialogue with the state they must leave on the
    // sheet. The print values are whether to search for the best scale, the scale in percent and
    // the height for question rows.
    struct Case {
        const char* label;
        PrintChoices print;
        SheetShape shape;
        bool landscape_option;
        PrintOrientation orientation;
        double scale;
        int question_row_height;  // 0: as fitted by the layout
    };
    // A percentage of 150 becomes the scale 1.5. The fraction shape prints upright even when the
    // landscape option is set, and takes the chosen row height unless that is 0. The written shape
    // follows the landscape option and ignores the height of 50, because its rows are already as
    // tall as their lines.
    const Case cases[] = {
        {"chosen scale",
         {false, 150, 50},
         SheetShape::grade,
         true,
         PrintOrientation::landscape,
         1.5,
         0},
        {"portrait chosen",
         {false, 20, 50},
         SheetShape::grade,
         false,
         PrintOrientation::portrait,
         0.2,
         0},
        {"tall rows",
         {false, 100, 50},
         SheetShape::fraction,
         true,
         PrintOrientation::portrait,
         1.0,
         50},
        {"tall rows without a height",
         {false, 100, 0},
         SheetShape::fraction,
         true,
         PrintOrientation::portrait,
         1.0,
         0},
        {"written cells bring their own lines",
         {false, 100, 50},
         SheetShape::written,
         true,
         PrintOrientation::landscape,
         1.0,
         0},
    };
    for (const Case& c : cases) {
        SheetControl sheet;
        create_worksheet_sheet(sheet);
        SheetOptions options;
        options.landscape = c.landscape_option;
        // Four different margins make a mix-up of sides visible; the right one is the last.
        options.margins = {10, 20, 30, 40};
        LayoutLists lists;
        // The sheet is laid out as grade in all cases, and c.shape goes only to
        // prepare_for_printing. Differences between the cases thus come from that step alone.
        testing::lay_out_one_sheet(sheet, list, 100, SheetShape::grade, 0, options, "", lists);
        // Taken before the print step, which may replace it, as the expected height for cases that
        // keep the fitted rows.
        const int fitted = sheet.row_height(2);
        prepare_for_printing(sheet, lists, options, c.print, c.shape);
        EXPECT_EQ(sheet.print_orientation(), c.orientation) << c.label;
        EXPECT_DOUBLE_EQ(sheet.print_scale(), c.scale) << c.label;
        EXPECT_TRUE(sheet.print_centred_horizontally()) << c.label;
        EXPECT_FALSE(sheet.print_centred_vertically()) << c.label;
        EXPECT_EQ(sheet.print_margins().right, 40) << c.label;
        const int expected_height = c.question_row_height > 0 ? c.question_row_height : fitted;
        // With 25 questions to a column, rows 2 and 26 are the first and last question rows. The
        // heading in row 1 must keep its own height when the question rows are made taller.
        EXPECT_EQ(sheet.row_height(2), expected_height) << c.label;
        EXPECT_EQ(sheet.row_height(26), expected_height) << c.label;
        EXPECT_EQ(sheet.row_height(1), kHeadingRowHeight) << c.label;
    }
}

TEST(SheetPipeline, BestFitStopsAtTheFirstScaleThatFitsOnePage) {
    SheetControl sheet;
    create_worksheet_sheet(sheet);
    LayoutLists lists;
    testing::lay_out_one_sheet(sheet, questions(100), 100, SheetShape::grade, 0, SheetOptions{}, "",
                               lists);
    int steps = 0;
    // Default print choices search for the best scale, and the callback runs once for each scale
    // tried.
    prepare_for_printing(sheet, lists, SheetOptions{}, PrintChoices{}, SheetShape::grade,
                         [&] { ++steps; });
    const double best = sheet.print_scale();
    EXPECT_EQ(sheet.print_page_count(), 1);
    // The search goes down from 1.9 in steps of 0.1 and counts the scale that fits as well: ending
    // at 0.6 would make 13 + 1 = 14 calls. Rounding is needed because tenths are not exact in a
    // double.
    EXPECT_EQ(steps, static_cast<int>(std::lround((1.9 - best) * 10)) + 1);
    // At 1.9 there is no larger step to compare with. The bound lies halfway between two steps, so
    // a small rounding error in the scale can't change the branch. Below it, one step up must
    // already spill on to a second page.
    if (best < 1.85) {
        sheet.set_print_scale(best + 0.1);
        EXPECT_GT(sheet.print_page_count(), 1);
    }
}

}  // namespace
}  // namespace qinghe
