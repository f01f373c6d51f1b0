// 答案另页 for the one sheet shown: its own questions with the answers hidden, then a page
// of its answers, whether or not the kind makes class sets; unchecked, the sheet is whole again.
#include <cups/cups.h>

#include <QCheckBox>

#include "core/random_engine.h"
#include "window_fixture.h"

namespace qinghe::testing {
namespace {

// Whether any column holding an answer ("2" … "31") is shown.
bool answers_shown(const SheetControl& sheet) {
    for (int column = 1; column <= sheet.column_count(); ++column)
        if (sheet.cell_text(column, 2) == "2" && !sheet.column_hidden(column))
            return true;
    return false;
}

class SingleAnswersWindow : public PrintWindowTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        cupsSetServer(folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit().constData());
        // With a maker the kind makes sets, whose sheets are other questions.
        if (GetParam())
            batch_maker = [](std::uint64_t seed) {
                RandomEngine random(seed);
                Batch batch;
                for (int i = 0; i < 30; ++i)
                    batch.records.push_back(
                        {"", to_text(random_between(random, 100, 999)) + "-1=", "x", ""});
                batch.question_count = 30;
                return batch;
            };
        pend_grade(30);
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }
};

TEST_P(SingleAnswersWindow, TheShownSheetKeepsItsQuestionsAndItsAnswersGoToAPageOfTheirOwn) {
    auto window = open();
    ASSERT_EQ(window->sheet().cell_text(2, 2), "1+1=");
    ASSERT_TRUE(answers_shown(window->sheet()));
    child<QCheckBox>(window.get(), "选择框_答案另页")->click();
    EXPECT_EQ(window->sheet().cell_text(2, 2), "1+1=");  // the view shows the question page
    EXPECT_FALSE(answers_shown(window->sheet()));

    const std::vector<SheetControl*> pages = window->pages_to_print(false);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]->cell_text(1, 1).rfind("题目数：30 ", 0), 0u);
    EXPECT_EQ(pages[0]->cell_text(2, 2), "1+1=");
    EXPECT_FALSE(answers_shown(*pages[0]));
    EXPECT_EQ(pages[1]->cell_text(1, 1).rfind("第1份 答案", 0), 0u) << pages[1]->cell_text(1, 1);
    EXPECT_EQ(pages[1]->cell_text(2, 2), "2");  // the answer where its question stood

    child<QCheckBox>(window.get(), "选择框_答案另页")->click();
    EXPECT_EQ(window->sheet().cell_text(2, 2), "1+1=");
    EXPECT_TRUE(answers_shown(window->sheet()));
    EXPECT_EQ(window->pages_to_print(false).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutSets, SingleAnswersWindow, ::testing::Bool());

}  // namespace
}  // namespace qinghe::testing
