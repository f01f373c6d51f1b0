// What the printed sheet must hold whole: the heading inside the visible columns however
// narrow the sheet, question rows tall enough for their lines, and the table centred on the
// page with no empty column beside it. Measured with the sheet's text measurer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/number_text.h"
#include "one_sheet.h"
#include "worksheet/sheet_pipeline.h"

namespace qinghe {
namespace {

constexpr const char* kNow = "2026/12/19 Saturday 23:59:59";

std::string without_spaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

struct SheetCase {
    const char* name;
    int count;
    SheetShape kind;
    int per_column;
    bool hide_answers;
    bool hide_serials;
    bool landscape;
    const char* question;  // "\r\n" between the lines of a stacked fraction
};

class SheetFit : public ::testing::TestWithParam<SheetCase> {
  protected:
    void SetUp() override {
        const SheetCase& c = GetParam();
        for (int i = 1; i <= c.count; ++i)
            list.append({"", c.question, to_text(i), ""});
        options.hide_answers = c.hide_answers;
        options.hide_serials = c.hide_serials;
        options.landscape = c.landscape;
        create_worksheet_sheet(sheet);
        testing::lay_out_one_sheet(sheet, list, c.count, c.kind, c.per_column, options, kNow,
                                   lists);
    }
    WorksheetList list;
    SheetOptions options;
    SheetControl sheet;
    LayoutLists lists;
};

TEST_P(SheetFit, HeadingLinesStayInsideTheVisibleColumns) {
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const SheetCell& heading = sheet.cell(1, 1);
        const std::vector<std::string> lines = sheet.cell_lines(1, 1);
        const double room = sheet.visible_width(1, 1) - kFitWidthPadding;
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(sheet.measurer().line_width(line, heading.font_size, heading.bold()), room)
                << line;
            joined += line;
        }
        // Every character of the heading is drawn, in order.
        EXPECT_EQ(without_spaces(joined), without_spaces(heading.text));
        EXPECT_EQ(heading.text, heading_text(GetParam().count, kNow));
        const double line = sheet.measurer().line_height(heading.font_size, heading.bold());
        EXPECT_GE(sheet.row_height(1), line * static_cast<double>(lines.size()));
    };
    check("as laid out");
    SheetOptions toggled = options;
    toggled.hide_answers = !options.hide_answers;
    apply_answers_step(sheet, lists, toggled);
    check("answers toggled");
    toggled.hide_serials = !options.hide_serials;
    apply_serial_step(sheet, lists, toggled);
    check("serials toggled");
    apply_question_font_size(sheet, lists, 24);
    check("font size 24");
}

TEST_P(SheetFit, TallRowsNeverCutTheirLines) {
    for (int height : {10, 50, 100}) {
        apply_question_row_height(sheet, lists, height);
        for (int row : lists.question_rows) {
            const int at = row + 1;
            EXPECT_GE(sheet.row_height(at), sheet.fitted_row_height(at)) << at;
            EXPECT_GE(sheet.row_height(at), height) << at;
        }
    }
}

TEST_P(SheetFit, TableIsCentredAcrossWithNoEmptyColumnPrinted) {
    prepare_for_printing(sheet, lists, options, PrintChoices{}, GetParam().kind);
    const std::vector<SheetPage> pages = sheet.print_pages();
    ASSERT_EQ(pages.size(), 1u);
    const SheetPage& page = pages.front();
    // The last printed column is the last one of the layout still shown: the answers, or
    // the spacer beside the questions when they are hidden.
    EXPECT_EQ(page.columns.back(),
              GetParam().hide_answers ? lists.spacer_columns.back() : lists.answer_columns.back());
    double width = 0;
    for (int column : page.columns)
        width += sheet.column_width(column) * page.scale;
    const PrintMargins& m = sheet.print_margins();
    const double left = page.origin_x - m.left;
    const double right = sheet.oriented_paper().width - m.right - (page.origin_x + width);
    EXPECT_NEAR(left, right, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetFit,
    ::testing::Values(
        SheetCase{"one_question", 1, SheetShape::drill, 10, false, false, true, "1+1="},
        SheetCase{"five_answers_hidden", 5, SheetShape::drill, 10, true, false, true, "1+2="},
        SheetCase{"serials_hidden", 23, SheetShape::drill, 10, false, true, false, "12+3="},
        SheetCase{"grade_hundred", 100, SheetShape::grade, 25, false, false, true,
                  "3个十和5个一组成（）"},
        SheetCase{"fractions", 100, SheetShape::grade, 25, true, false, false,
                  " 8      9\r\n━━ × ━━ =\r\n 33     52"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qinghe
