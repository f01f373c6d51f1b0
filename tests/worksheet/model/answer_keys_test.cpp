// A class set's answer keys on pages of their own: as many keys a page as fit at the type
// floor, each under its own line and never split over two pages; and the grey line at the
// foot of each question page stays readable and names a set dealt without repeats.
#include "worksheet/answer_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "worksheet/sheet_set.h"
#include "worksheet/type_floor.h"

namespace qinghe {
namespace {

Batch twenty(std::uint64_t seed) {
    Batch batch;
    for (int i = 1; i <= 20; ++i) {
        const int a = static_cast<int>(seed % 50) + i;
        batch.records.push_back({"", std::to_string(a) + "+" + std::to_string(i) + "=",
                                 std::to_string(a + i), ""});
    }
    batch.question_count = 20;
    return batch;
}

std::vector<SetSheet> class_of(int count) {
    SetRequest request;
    request.count = count;
    request.seed = 41;
    for (int i = 1; i <= count; ++i)
        request.names.push_back("学生" + std::to_string(i));
    return *make_sheet_set(request, twenty);
}

SetLayoutOptions apart(float floor) {
    SetLayoutOptions layout;
    layout.answers_apart = true;
    layout.print.type_floor = floor;
    layout.now = "2019/12/5 星期四 14:03:09";
    return layout;
}

// The printed page holding `row`, 0 when none does.
int page_of(const std::vector<SheetPage>& pages, int row) {
    for (const SheetPage& page : pages)
        for (int shown : page.rows)
            if (shown == row)
                return page.number;
    return 0;
}

TEST(AnswerKeys, FortyKeysOfTwentyTakeAtMostFourPagesEachKeyWholeUnderItsLine) {
    const std::vector<SetSheet> sheets = class_of(40);
    const std::vector<SetPage> pages = lay_out_sheet_set(sheets, apart(kUpperGradesTypeFloor));
    ASSERT_EQ(pages.size(), 41u);
    const SetPage& keys = pages.back();
    ASSERT_TRUE(keys.answers);
    const SheetControl& sheet = keys.sheet;
    const std::vector<SheetPage> printed = sheet.print_pages();
    EXPECT_LE(printed.size(), 4u);
    EXPECT_GE(printed_question_size(sheet, keys.lists), kUpperGradesTypeFloor - 1e-6);
    for (const SheetPage& page : printed)
        EXPECT_EQ(page.columns, printed.front().columns) << page.number;  // never cut across

    // Each key: its line, then its answers, every row of it on the line's page.
    int row = 1;
    for (const SetSheet& source : sheets) {
        SCOPED_TRACE(source.number);
        while (row <= sheet.row_count() &&
               sheet.cell_text(1, row) != answer_heading_text(source.number, source.name))
            ++row;
        ASSERT_LE(row, sheet.row_count()) << "no line for this key";
        const int page = page_of(printed, row);
        int found = 0;
        int at = row + 1;
        for (; found < 20 && at <= sheet.row_count(); ++at) {
            for (int column : keys.lists.question_columns) {
                const std::string& text = sheet.cell_text(column, at);
                if (text.empty())
                    continue;
                // The answer beside its question's number.
                const int serial = std::stoi(sheet.cell_text(column - 1, at));
                ASSERT_GE(serial, 1);
                ASSERT_LE(serial, 20);
                EXPECT_EQ(text, source.batch.records[serial - 1].answer);
                ++found;
            }
            EXPECT_EQ(page_of(printed, at), page) << "row " << at;
        }
        EXPECT_EQ(found, 20);
        row = at;
    }
}

TEST(AnswerKeys, TheFootLineIsTwoPointsBelowTheFloorAtLeastAndNamesADealWithoutRepeats) {
    const std::vector<SetSheet> sheets = class_of(3);
    for (const bool distinct : {false, true}) {
        SetLayoutOptions layout = apart(kLowerGradesTypeFloor);
        layout.distinct = distinct;
        const std::vector<SetPage> pages = lay_out_sheet_set(sheets, layout);
        for (std::size_t i = 0; i < 3; ++i) {
            const SheetControl& sheet = pages[i].sheet;
            EXPECT_EQ(sheet.cell_text(1, 2),
                      sheet_foot_text(sheets[i].number, sheets[i].seed, distinct));
            EXPECT_EQ(sheet.cell_text(1, 2).ends_with(" 不重复"), distinct);
            const double printed = sheet.measurer().drawn_point_size(sheet.cell(1, 2).font_size) *
                                   sheet.effective_print_scale();
            EXPECT_GE(printed, kLowerGradesTypeFloor - 2 - 1e-6) << i;
            EXPECT_GE(sheet.row_height(2), sheet.fitted_row_height(2)) << i;
        }
    }
}

}  // namespace
}  // namespace qinghe
