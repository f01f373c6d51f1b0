/*
 * Lays numbered test questions out on a sheet and reads the cells, widths, hidden flags, merges
 * and borders back. The layout call fills the sheet and also a LayoutLists, which records the
 * columns and rows given to serials, questions, spacers and answers; the later steps for hiding,
 * alignment, row height and font size find their targets through it, so they can only follow a
 * layout. A heading is written after the layout and pushes the rows down by one, while the
 * recorded row numbers stay as they were. The tests of papers made of several sections build their
 * own sheet, and the last one carries it on through print preparation.
 */
#include "worksheet/worksheet_layout.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/number_text.h"

namespace qinghe {
namespace {

// Both ends are included, so range_of(63, 67) holds five values. A last below first gives an empty
// vector instead of a negative size.
std::vector<int> range_of(int first, int last) {
    std::vector<int> values(std::max(0, last - first + 1));
    std::iota(values.begin(), values.end(), first);
    return values;
}

// Question i reads "qi" and its answer "ai", so the text of any cell tells which question landed
// there.
WorksheetList questions(int count) {
    WorksheetList list;
    for (int i = 1; i <= count; ++i)
        list.append(QuestionRecord{"", "q" + to_text(i), "a" + to_text(i), ""});
    return list;
}

class WorksheetLayout : public ::testing::Test {
  protected:
    // Tests with several cases call this again by hand between them. It touches only the sheet:
    // options keep their values from the case before, and lists is left for the next layout to
    // fill.
    void SetUp() override {
        sheet.create_in_frame(5);
        sheet.set_column_count(kSheetColumns);
        sheet.set_row_count(kSheetRows);
    }
    // The options are read during this call, so a test sets them beforehand or applies the
    // matching step afterwards.
    void lay_out(int count, int per_column, SheetShape kind = SheetShape::drill) {
        list = questions(count);
        lay_out_worksheet(sheet, list, per_column, kind, options, lists);
    }
    SheetControl sheet;
    SheetOptions options;
    WorksheetList list;
    LayoutLists lists;
};

TEST_F(WorksheetLayout, GeometryOfTheEdgeCases) {
    struct Case {
        int count, per_column;
        std::vector<int> serial, question, spacer, answer;
        int gap;
        int deepest;
    };
    // With B blocks the gap is column 3B + 1 and the answers fill 3B + 2 to 4B + 1. For 100
    // questions at 25, B is 4, giving gap 13 and answers 14 to 17. The deepest row is the smaller
    // of count and block size, hence 5 for five questions at 10.
    const Case cases[] = {
        {100, 25, {1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}, {14, 15, 16, 17}, 13, 25},
        {23, 10, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {11, 12, 13}, 10, 10},
        {5, 10, {1}, {2}, {3}, {5}, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " at P = " << c.per_column);
        SetUp();
        lay_out(c.count, c.per_column);
        EXPECT_EQ(lists.serial_columns, c.serial);
        EXPECT_EQ(lists.question_columns, c.question);
        EXPECT_EQ(lists.spacer_columns, c.spacer);
        EXPECT_EQ(lists.answer_columns, c.answer);
        EXPECT_EQ(lists.gap_column, c.gap);
        EXPECT_EQ(lists.question_rows, range_of(1, c.deepest));
        EXPECT_EQ(sheet.column_width(c.gap), kGapColumnWidth);

        // Every question and answer where the blocks put it, serials continuing.
        for (int i = 1; i <= c.count; ++i) {
            // A multiple of the block size belongs in the last row, not row 0. At 10 per block,
            // question 20 gives row 10 and block (20 + 9) / 10 = 2, so its serial is in column 4,
            // its text in column 5 and its answer in the second column after the gap.
            int row = i % c.per_column == 0 ? c.per_column : i % c.per_column;
            int block = (i + c.per_column - 1) / c.per_column;
            EXPECT_EQ(sheet.cell_text(3 * block - 2, row), to_text(i));
            EXPECT_EQ(sheet.cell(3 * block - 2, row).style, kStyleSerial);
            EXPECT_EQ(sheet.cell_text(3 * block - 1, row), "q" + to_text(i));
            EXPECT_EQ(sheet.cell_text(c.gap + block, row), "a" + to_text(i));
        }
        // Outside the layout: columns after the answers and rows below R hidden, the
        // sheet's last ones too (a shown empty last column would be printed); everything
        // inside shown.
        for (int column = 1; column <= kSheetColumns; ++column)
            EXPECT_EQ(sheet.column_hidden(column), column > c.answer.back()) << "column " << column;
        for (int row = 1; row <= kSheetRows; ++row)
            EXPECT_EQ(sheet.row_hidden(row), row > c.deepest) << "row " << row;
    }
}

TEST_F(WorksheetLayout, ShortLastBlockKeepsAllQuestionsVisible) {
    lay_out(23, 10);
    // Question 23 is third in block 3: text in column 8, answer in column 10 + 3 = 13. Row 4 is
    // blank in that block but still holds questions 4 and 14.
    EXPECT_EQ(sheet.cell_text(13, 3), "a23");
    EXPECT_EQ(sheet.cell_text(13, 4), "");
    EXPECT_EQ(sheet.cell_text(8, 3), "q23");
}

TEST_F(WorksheetLayout, HeadingMovesQuestionsDownAndSpansTheSheet) {
    lay_out(100, 25, SheetShape::grade);
    write_heading(sheet, heading_text(100, "now"));
    // Cell arguments are column, then row. The heading takes row 1, so q1 is now in row 2 and q25
    // in row 26.
    EXPECT_EQ(sheet.cell_text(2, 2), "q1");
    EXPECT_EQ(sheet.cell_text(2, 26), "q25");
    EXPECT_EQ(sheet.cell_text(4, 2), "26");  // question 26 heads block 2
    EXPECT_EQ(sheet.cell_text(5, 2), "q26");
    EXPECT_EQ(sheet.cell_text(14, 2), "a1");
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(sheet.cell_text(1, 1).rfind("题目数：100 姓名：", 0), 0u);
    // Column 30 lies far beyond the last answer column, 17, among the hidden ones; the merge must
    // still reach it.
    ASSERT_NE(sheet.merge_at(30, 1), nullptr);
    EXPECT_EQ(sheet.merge_at(30, 1)->last_column, sheet.column_count());
    EXPECT_EQ(sheet.merge_at(1, 2), nullptr);
    EXPECT_EQ(sheet.row_height(1), kHeadingRowHeight);
    EXPECT_EQ(sheet.cell(1, 1).alignment, CellAlignment::middle_left);
    // The rows hidden below the questions moved down with them.
    EXPECT_FALSE(sheet.row_hidden(26));
    // Questions occupied rows 1 to 25 before the heading and 2 to 26 after it, so the first hidden
    // row moves from 26 to 27.
    EXPECT_TRUE(sheet.row_hidden(27));
}

TEST_F(WorksheetLayout, AlignmentLeftWinsAndGradeStartsLeftAligned) {
    struct Case {
        bool left, centre;
        SheetShape kind;
        CellAlignment expected;
    };
    // For a drill sheet the boxes decide, and left beats centre when both are set. Grade and
    // written sheets start left-aligned even with the centre box on.
    const Case cases[] = {
        {false, false, SheetShape::drill, CellAlignment::general},
        {true, false, SheetShape::drill, CellAlignment::left},
        {false, true, SheetShape::drill, CellAlignment::centred},
        {true, true, SheetShape::drill, CellAlignment::left},
        {false, true, SheetShape::grade, CellAlignment::left},
        {false, false, SheetShape::grade, CellAlignment::left},
        {false, true, SheetShape::written, CellAlignment::left},
    };
    for (const Case& c : cases) {
        SetUp();
        options.left_align = c.left;
        options.centre_align = c.centre;
        lay_out(30, 25, c.kind);
        for (int column : lists.question_columns)
            for (int row : {1, 5, 25, 101})
                EXPECT_EQ(sheet.cell(column, row).alignment, c.expected);
        EXPECT_EQ(sheet.cell(1, 1).alignment, CellAlignment::general);  // serials keep theirs
    }
    // A grade sheet opened with the centre box checked: a later click applies the boxes.
    SetUp();
    // left_align is still false from the last case, because SetUp() does not reset the options;
    // only the centre box is on when the step runs.
    options.centre_align = true;
    lay_out(30, 25, SheetShape::grade);
    EXPECT_EQ(sheet.cell(2, 1).alignment, CellAlignment::left);
    apply_alignment_step(sheet, lists, options);
    EXPECT_EQ(sheet.cell(2, 1).alignment, CellAlignment::centred);
}

TEST_F(WorksheetLayout, HidingSerialsAnswersAndGapTogether) {
    lay_out(23, 10);
    options.hide_serials = true;
    options.hide_answers = true;
    apply_serial_step(sheet, lists, options);
    apply_answers_step(sheet, lists, options);
    // At 23 questions in blocks of 10 these are the serials 1, 4 and 7, the gap 10 and the answers
    // 11 to 13. The questions and their spacers must stay visible.
    for (int column : {1, 4, 7, 10, 11, 12, 13})
        EXPECT_TRUE(sheet.column_hidden(column));
    for (int column : {2, 3, 5, 6, 8, 9})
        EXPECT_FALSE(sheet.column_hidden(column));
    // Hiding is separate from width: the serial column keeps its width while hidden and needs no
    // new fit when shown again.
    EXPECT_EQ(sheet.column_width(4), kSerialColumnWidth);

    options.hide_serials = false;
    options.hide_answers = false;
    apply_serial_step(sheet, lists, options);
    apply_answers_step(sheet, lists, options);
    for (int column = 1; column <= 13; ++column)
        EXPECT_FALSE(sheet.column_hidden(column));
}

TEST_F(WorksheetLayout, GridBoxSwitchesGridLinesAndBorders) {
    options.hide_grid = true;
    lay_out(5, 10);
    EXPECT_FALSE(sheet.grid_lines_shown());
    // Five questions reach only column 5, so column 50 checks that the borders follow the box well
    // outside the questions too. Column 51, tested below, is past the bordered area and has none
    // either way.
    EXPECT_EQ(sheet.cell(50, 50).border, kBorderNone);
    options.hide_grid = false;
    apply_grid_step(sheet, options);
    EXPECT_TRUE(sheet.grid_lines_shown());
    EXPECT_EQ(sheet.cell(1, 1).border, kBorderThin);
    EXPECT_EQ(sheet.cell(50, 50).border, kBorderThin);
    EXPECT_EQ(sheet.cell(51, 50).border, 0);
}

TEST_F(WorksheetLayout, PrintSettingsAndBoldFromTheOptions) {
    options.landscape = false;
    // The order is top, left, bottom, right. Four different values make any swapped pair show up.
    options.margins = PrintMargins{11, 22, 33, 44};
    options.bold_questions = true;
    lay_out(5, 10);
    EXPECT_EQ(sheet.print_orientation(), PrintOrientation::portrait);
    EXPECT_EQ(sheet.print_margins().top, 11);
    EXPECT_EQ(sheet.print_margins().left, 22);
    EXPECT_EQ(sheet.print_margins().bottom, 33);
    EXPECT_EQ(sheet.print_margins().right, 44);
    // With one block the serial is column 1, the question 2 and the answer 5; bold may reach only
    // the question.
    EXPECT_TRUE(sheet.cell(2, 3).bold());
    EXPECT_FALSE(sheet.cell(1, 3).bold());
    EXPECT_FALSE(sheet.cell(5, 3).bold());
    // Fitted after the widths: question columns fit their text, spacers keep 40.
    EXPECT_EQ(sheet.column_width(2), sheet.fitted_column_width(2));
    EXPECT_EQ(sheet.column_width(3), 40);
    EXPECT_EQ(sheet.column_width(4), kGapColumnWidth);
}

TEST_F(WorksheetLayout, RowHeightSelectorTouchesQuestionRowsOnly) {
    lay_out(23, 10);
    write_heading(sheet, heading_text(23, "now"));
    const int below = sheet.row_height(12);
    const int heading = sheet.row_height(1);
    // write_heading() is not given the lists, so they still say rows 1 to 10 while the questions
    // now stand in 2 to 11. The step has to allow for the heading row, or it would resize the
    // heading and miss the last question row.
    apply_question_row_height(sheet, lists, 50);
    EXPECT_EQ(sheet.row_height(1), heading);
    for (int row = 2; row <= 11; ++row)
        EXPECT_EQ(sheet.row_height(row), 50);
    EXPECT_EQ(sheet.row_height(12), below);
}

TEST_F(WorksheetLayout, FontSizeSelectorResizesQuestionsAndRefits) {
    lay_out(5, 10);
    write_heading(sheet, heading_text(5, "now"));
    const int narrow = sheet.column_width(2);
    const int first_column = sheet.column_width(1);
    // Changing the size must also refit the question column and its rows, since larger text would
    // no longer fit the old ones. The serial column keeps both its font and its width.
    apply_question_font_size(sheet, lists, 24);
    EXPECT_EQ(sheet.cell(2, 2).font_size, 24.0f);
    EXPECT_EQ(sheet.cell(1, 2).font_size, kDefaultFontSize);
    EXPECT_GT(sheet.column_width(2), narrow);
    EXPECT_GT(sheet.row_height(2), sheet.row_height(1) / 2);
    EXPECT_EQ(sheet.column_width(1), first_column);
}

TEST_F(WorksheetLayout, NoQuestionsOrNoBlockSizeStillGiveAUsableSheet) {
    lay_out(0, 10);
    // Without blocks there is no last answer column to hide from, so every column must stay
    // visible; a gap column of 0 means there is none.
    EXPECT_TRUE(lists.question_columns.empty());
    EXPECT_EQ(lists.gap_column, 0);
    write_heading(sheet, heading_text(0, "now"));
    EXPECT_EQ(sheet.cell_text(1, 1).rfind("题目数：0 ", 0), 0u);
    for (int column = 1; column <= kSheetColumns; ++column)
        EXPECT_FALSE(sheet.column_hidden(column));

    SetUp();
    lay_out(30, 0);  // no block size chosen: blocks of 25
    EXPECT_EQ(lists.question_rows, range_of(1, 25));
    // Question 30 is fifth in the second block of 25, so its text is in column 5, row 5.
    EXPECT_EQ(sheet.cell_text(5, 5), "q30");
}

TEST_F(WorksheetLayout, BlocksBeyondTheSheetGrowIt) {
    // 20 blocks take 60 columns, the gap is column 61 and the answers run from 62 to 81.
    lay_out(100, 5);  // 20 blocks: 81 columns
    EXPECT_EQ(sheet.column_count(), 81);
    EXPECT_EQ(lists.answer_columns.back(), 81);
    EXPECT_EQ(sheet.cell_text(81, 5), "a100");
    SetUp();
    lay_out(150, 150);
    EXPECT_EQ(sheet.row_count(), 150);
    EXPECT_EQ(sheet.cell_text(2, 150), "q150");
}

TEST(WorksheetLayoutUncreated, LayoutOnAnUncreatedSheetDoesNothing) {
    // Without create_in_frame() the sheet has no columns or rows, and both calls must leave it
    // that way instead of growing it to fit ten questions.
    SheetControl sheet;
    LayoutLists lists;
    lay_out_worksheet(sheet, questions(10), 5, SheetShape::grade, SheetOptions{}, lists);
    write_heading(sheet, "heading");
    EXPECT_EQ(sheet.column_count(), 0);
    EXPECT_EQ(sheet.cell_text(1, 1), "");
    EXPECT_EQ(sheet.print_page_count(), 0);
}

}  // namespace
}  // namespace qinghe

namespace qinghe {
namespace {

// A composed paper: each section below the one before under its heading row, numbered from
// 1, its answers in the key's columns to the right of the widest section.
TEST(SectionLayout, SectionsStandBelowEachOtherUnderTheirHeadings) {
    SheetControl sheet;
    sheet.create_in_frame(5);
    sheet.set_column_count(kSheetColumns);
    sheet.set_row_count(kSheetRows);
    const WorksheetList list = questions(13);
    std::vector<BatchSection> sections(3);
    // The third and fourth values are the zero-based start in the list and the number of
    // questions: the second section starts at 8, which is q9. The widest section sets the columns
    // for all: four blocks put the gap at 13 and the answers at 14 to 17, even for sections with
    // two blocks.
    sections[0] = {"k1", "一、口算", 0, 8, SheetShape::grade, 2, 1};       // 4 blocks of 2
    sections[1] = {"k2", "二、应用题", 8, 3, SheetShape::sentence, 2, 0};  // 2 blocks of 2
    sections[2] = {"k3", "", 11, 2, SheetShape::grade, 1, 0};              // no heading
    LayoutLists lists;
    lay_out_worksheet(sheet, list, sections, SheetOptions{}, lists);

    EXPECT_EQ(lists.question_columns, (std::vector<int>{2, 5, 8, 11}));
    EXPECT_EQ(lists.gap_column, 13);
    EXPECT_EQ(lists.answer_columns, (std::vector<int>{14, 15, 16, 17}));
    // Rows: heading 1, questions 2-3, heading 4, questions 5-6, questions 7.
    EXPECT_EQ(lists.question_rows, (std::vector<int>{2, 3, 5, 6, 7}));
    const struct {
        int column, row;
        const char* text;
    } cells[] = {
        {1, 1, "一、口算"}, {1, 2, "1"},   {2, 2, "q1"},         {2, 3, "q2"},   {11, 3, "q8"},
        {14, 2, "a1"},      {17, 3, "a8"}, {1, 4, "二、应用题"}, {1, 5, "1"},    {14, 5, "a9"},
        {15, 5, "a11"},     {1, 7, "1"},   {14, 7, "a12"},       {15, 7, "a13"},
    };
    // Only the start of each cell is compared, up to the length of the expected text, so a cell
    // may carry more after it.
    for (const auto& c : cells)
        EXPECT_EQ(sheet.cell_text(c.column, c.row).substr(0, std::string(c.text).size()), c.text)
            << c.column << "," << c.row;
    // The sentence section's questions keep its room to write and its wrapping width.
    EXPECT_NE(sheet.cell_text(2, 5).find("列式："), std::string::npos);
    EXPECT_TRUE(sheet.cell(2, 5).wrap);
    // The sentence section has two blocks, so question columns 2 and 5 take its fixed width
    // although the grade section above shares them.
    EXPECT_EQ(lists.fixed_columns, (std::vector<int>{2, 5}));
    EXPECT_EQ(sheet.column_width(2), sheet_shape(SheetShape::sentence).question_width);
    // The headings span the sheet and are no heading of the paper's.
    ASSERT_NE(sheet.merge_at(1, 4), nullptr);
    EXPECT_EQ(sheet.merge_at(1, 4)->last_column, sheet.column_count());
    EXPECT_TRUE(sheet.cell(1, 4).bold());
    EXPECT_TRUE(sheet.row_hidden(8));
    EXPECT_FALSE(sheet.row_hidden(7));
}

}  // namespace
}  // namespace qinghe

#include "worksheet/sheet_pipeline.h"

namespace qinghe {
namespace {

// A long composed paper: every question stands inside the table however far down, and the
// preview makes the rows of its tall section tall, not the others.
TEST(SectionLayout, ALongPaperIsBorderedToItsLastRowAndOnlyItsTallSectionIsMadeTall) {
    SheetControl sheet;
    create_worksheet_sheet(sheet);
    const WorksheetList list = questions(130);
    std::vector<BatchSection> sections(2);
    sections[0] = {"k1", "一、口算", 0, 120, SheetShape::grade, 60, 0};
    sections[1] = {"k2", "二、分数", 120, 10, SheetShape::fraction, 5, 0};
    LayoutLists lists;
    lay_out_worksheet(sheet, list, sections, SheetOptions{}, lists);
    write_heading(sheet, heading_text(130, "2019/12/5"));
    // Recorded before the heading moved the rows: the section's five rows are 63 to 67 here and 64
    // to 68 on the sheet.
    EXPECT_EQ(lists.tall_rows, range_of(63, 67));
    // Rows: heading, section heading, 60 rows, section heading, 5 rows.
    for (int row : {2, 3, 51, 62, 64, 68})
        EXPECT_EQ(sheet.cell(2, row).border, kBorderThin) << row;
    PrintChoices print;
    print.best_scale = false;
    // The shape passed for the whole paper is the tall one, yet row 30 belongs to the grade
    // section and must stay lower; the recorded tall rows keep the two apart.
    prepare_for_printing(sheet, lists, SheetOptions{}, print, SheetShape::fraction);
    EXPECT_GE(sheet.row_height(66), kTallRowHeight);
    EXPECT_LT(sheet.row_height(30), kTallRowHeight);
    EXPECT_EQ(sheet.print_orientation(), PrintOrientation::portrait);
}

}  // namespace
}  // namespace qinghe
