// Cells hold content: what a question's cell shows comes from its record's parts, and a cell
// is empty by its parts, not by its text.
#include <gtest/gtest.h>

#include "core/content_text.h"
#include "worksheet/sheet_control.h"
#include "worksheet/worksheet_layout.h"

namespace qinghe {
namespace {

class CellContent : public ::testing::Test {
  protected:
    void SetUp() override {
        sheet.create_in_frame(5);
        sheet.set_column_count(10);
        sheet.set_row_count(10);
    }
    SheetControl sheet;
};

TEST_F(CellContent, AFigureAloneIsNoEmptyCell) {
    sheet.set_cell_content(3, 4, Content().figure("clock", {{"hour", 3}}));
    EXPECT_FALSE(sheet.cell(3, 4).empty());
    EXPECT_EQ(sheet.cell_text(3, 4), "");
    const CellRange used = sheet.used_area();
    EXPECT_EQ(used.first_column, 3);
    EXPECT_EQ(used.last_row, 4);

    sheet.set_cell_text(3, 4, "");
    EXPECT_TRUE(sheet.cell(3, 4).empty());
    EXPECT_TRUE(sheet.used_area().empty());
}

TEST_F(CellContent, TextsAndContentPrintAsTheirCellText) {
    sheet.set_cell_text(1, 1, "heading\r\nsecond line");
    EXPECT_EQ(sheet.cell(1, 1).content.part_count(), 3u);  // text, line break, text
    const Content fraction = Content().fraction(3, 4).text(" ").op("=");
    sheet.set_cell_content(2, 2, fraction);
    EXPECT_EQ(sheet.cell(2, 2).content, fraction);
    EXPECT_EQ(sheet.cell_text(2, 2), printed_text(fraction));
    EXPECT_EQ(sheet.cell_lines(2, 2).size(), 3u);
}

TEST_F(CellContent, QuestionCellsTakeTheRecordsContent) {
    WorksheetList list;
    QuestionRecord plain{"", "2+3=", "5", ""};
    plain.content = Content().number(2).op("+").number(3).op("=");
    plain.answer_content = Content().number(5);
    list.append(plain);
    // Written calculation: the cell shows the columns, not the one-line content.
    QuestionRecord written{"", "  23\r\n+ 34", "57", ""};
    written.content = Content().number(23).op("+").number(34).op("=");
    written.sheet_content =
        Content().text("  ").number(23).line_break().op("+").text(" ").number(34);
    list.append(written);
    // A record made of texts alone shows its texts.
    list.append(QuestionRecord{"", "7-1=", "6", ""});
    LayoutLists lists;
    lay_out_worksheet(sheet, list, 25, SheetShape::grade, SheetOptions{}, lists);
    ASSERT_EQ(lists.question_columns.size(), 1u);
    const int column = lists.question_columns.front();
    EXPECT_EQ(sheet.cell(column, 1).content, plain.content);
    EXPECT_EQ(sheet.cell(column, 2).content, written.sheet_content);
    EXPECT_EQ(sheet.cell_text(column, 2), "  23\r\n+ 34");
    EXPECT_EQ(sheet.cell_text(column, 3), "7-1=");
    EXPECT_EQ(sheet.cell(lists.answer_columns.front(), 1).content, plain.answer_content);
}

}  // namespace
}  // namespace qinghe
