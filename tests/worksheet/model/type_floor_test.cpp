// The type floor on the road every sheet takes to the printer: a sheet that prints at or
// above the floor keeps its best fit, one that does not is turned, and one that fits
// neither way goes on further pages at the floor, split between whole bands of blocks.
#include "worksheet/type_floor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "worksheet/sheet_set.h"

namespace qinghe {
namespace {

// Question i is "i + i % 9", so record 10 reads "10+1=" with answer "11". Question i sits at index
// i - 1, and the paging test depends on that when it looks a printed serial up again.
SetSheet grade_sheet(int count) {
    SetSheet source;
    source.number = 1;
    for (int i = 1; i <= count; ++i) {
        QuestionRecord record{"", std::to_string(i) + "+" + std::to_string(i % 9) + "=",
                              std::to_string(i + i % 9), ""};
        source.batch.records.push_back(record);
    }
    source.batch.question_count = count;
    source.batch.shape = SheetShape::grade;
    return source;
}

struct Printed {
    SheetControl sheet;
    LayoutLists lists;
    FloorFit fit;
};

// Runs the layout and then the print preparation on one sheet, in that order, because the second
// call works on the cells and lists the first one filled. The time text is fixed, so two runs that
// differ only in floor or orientation can be compared for equal scales and row heights. The tests
// pass a floor of 0 to get the fit with no floor in force.
Printed print(const SetSheet& source, float floor, bool landscape = true) {
    SetLayoutOptions layout;
    layout.numbered = false;
    layout.now = "2019/12/5 星期四 14:03:09";
    layout.options.landscape = landscape;
    layout.print.type_floor = floor;
    Printed out;
    create_worksheet_sheet(out.sheet);
    lay_out_set_page(out.sheet, out.lists, source, false, layout);
    out.sheet.set_paper_size(PaperSize{});
    out.fit = prepare_set_page(out.sheet, out.lists, source, false, layout);
    return out;
}

// The serial number a row shows in a block, or 0.
int serial_at(const SheetControl& sheet, int column, int row) {
    // atoi gives 0 for blank text and for text that does not start with a number, which is how
    // callers tell a row without a question.
    return std::atoi(sheet.cell_text(column, row).c_str());
}

TEST(TypeFloor, ASheetAtOrAboveTheFloorKeepsItsBestFitExactly) {
    const SetSheet source = grade_sheet(100);
    const Printed free = print(source, 0);
    const double size = printed_question_size(free.sheet, free.lists);
    ASSERT_GT(size, 0);
    // The second floor is the size just measured, so it tests the boundary itself: a sheet
    // printing exactly at the floor must not be turned or split.
    for (const float floor : {1.0f, static_cast<float>(size)}) {
        SCOPED_TRACE(floor);
        const Printed kept = print(source, floor);
        EXPECT_FALSE(kept.fit.turned);
        EXPECT_EQ(kept.fit.pages, 1);
        EXPECT_EQ(kept.sheet.print_scale(), free.sheet.print_scale());
        EXPECT_EQ(kept.sheet.print_orientation(), PrintOrientation::landscape);
        EXPECT_TRUE(kept.sheet.row_breaks().empty());
        for (int row = 1; row <= free.sheet.row_count(); ++row)
            EXPECT_EQ(kept.sheet.row_height(row), free.sheet.row_height(row)) << row;
    }
}

TEST(TypeFloor, TurnsThePageWhenTheOtherOrientationPrintsAtTheFloor) {
    const SetSheet source = grade_sheet(100);
    const Printed landscape = print(source, 0, true);
    const Printed portrait = print(source, 0, false);
    const double flat = printed_question_size(landscape.sheet, landscape.lists);
    const double upright = printed_question_size(portrait.sheet, portrait.lists);
    // A hundred questions in four blocks are taller than wide: portrait prints them larger.
    ASSERT_GT(upright, flat);
    // Halfway between the two sizes, so landscape misses the floor and portrait clears it: sizes
    // of 8 and 12 would give a floor of 10.
    const float floor = static_cast<float>((flat + upright) / 2);
    const Printed turned = print(source, floor, true);
    EXPECT_TRUE(turned.fit.turned);
    EXPECT_EQ(turned.fit.pages, 1);
    EXPECT_EQ(turned.sheet.print_orientation(), PrintOrientation::portrait);
    // A turned sheet must end at the same scale as one that was portrait from the start, so
    // nothing of the landscape fit may linger.
    EXPECT_EQ(turned.sheet.print_scale(), portrait.sheet.print_scale());
    EXPECT_NE(floor_fit_status(turned.fit, PrintOrientation::portrait, floor).find("已改为纵向"),
              std::string::npos);
}

TEST(TypeFloor, ASheetTooLargeEitherWayGoesOnPagesOfWholeBandsInReadingOrder) {
    // 37 is prime, so it cannot be divided into several equal blocks of more than one question;
    // the blank cells of a short block are covered as well as the even case of 100.
    for (const int count : {100, 37}) {
        SCOPED_TRACE(count);
        const SetSheet source = grade_sheet(count);
        const Printed free = print(source, 0);
        // Three times the size of the free landscape fit, chosen so that turning the page is not
        // enough either.
        const float floor = static_cast<float>(printed_question_size(free.sheet, free.lists) * 3);
        const Printed paged = print(source, floor);
        const SheetControl& sheet = paged.sheet;
        const LayoutLists& lists = paged.lists;
        ASSERT_TRUE(paged.fit.paged());
        // The floor is a float and the measured size a double, hence the small tolerance.
        EXPECT_GE(printed_question_size(sheet, lists), floor - 1e-6);
        const std::vector<SheetPage> pages = sheet.print_pages();
        ASSERT_EQ(static_cast<int>(pages.size()), paged.fit.pages);
        // Breaks stand between pages, so n pages have n - 1 of them.
        ASSERT_EQ(static_cast<int>(sheet.row_breaks().size()), paged.fit.pages - 1);

        // Three checks together prove that each question prints exactly once: insert() reports a
        // repeated serial, each page must start right after the highest serial of the page before,
        // and the final size must equal the count, which catches a gap inside a page.
        std::set<int> seen;
        int last_of_page = 0;
        for (const SheetPage& page : pages) {
            SCOPED_TRACE(page.number);
            EXPECT_EQ(page.count, paged.fit.pages);
            // Never split across: every page carries every shown column, answers included.
            EXPECT_EQ(page.columns, pages.front().columns);
            // The heading on the first page only.
            EXPECT_EQ(page.rows.front() == 1, page.number == 1);
            // 0 means no serial met yet. A page without questions leaves it at 0 and fails the
            // check against last_of_page + 1, which is at least 1.
            int first = 0;
            int last = 0;
            for (int row : page.rows) {
                // The three column lists run in parallel: entry k of each belongs to block k.
                for (std::size_t k = 0; k < lists.serial_columns.size(); ++k) {
                    const int serial = serial_at(sheet, lists.serial_columns[k], row);
                    if (row <= lists.heading_rows || serial == 0)
                        continue;
                    // The question and its answer on the serial's row.
                    const std::string& record = source.batch.records[serial - 1].question;
                    EXPECT_EQ(sheet.cell_text(lists.question_columns[k], row), record);
                    EXPECT_EQ(sheet.cell_text(lists.answer_columns[k], row),
                              source.batch.records[serial - 1].answer);
                    EXPECT_TRUE(seen.insert(serial).second) << serial;
                    first = first == 0 ? serial : std::min(first, serial);
                    last = std::max(last, serial);
                }
            }
            // Each page goes on where the one before stopped.
            EXPECT_EQ(first, last_of_page + 1);
            last_of_page = last;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), count);
        EXPECT_NE(floor_fit_status(paged.fit, sheet.print_orientation(), floor).find("页打印"),
                  std::string::npos);
    }
}

// The floor is chosen from the stage text alone, so each label is checked separately and a failure
// prints the one concerned.
TEST(TypeFloor, DefaultsByStage) {
    for (const char* stage : {"学龄前", "一年级", "二年级"})
        EXPECT_EQ(default_type_floor(stage), kLowerGradesTypeFloor) << stage;
    for (const char* stage : {"三年级", "四年级", "五年级", "六年级", ""})
        EXPECT_EQ(default_type_floor(stage), kUpperGradesTypeFloor) << stage;
}

}  // namespace
}  // namespace qinghe
