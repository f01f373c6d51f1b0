// 题量 in the print window: the box shows the row's own number until the user chooses, a
// choice deals the shown sheet and the class set anew and is kept, a settings file without
// it opens on the row's own number, and the drill keeps its own count.
#include <cups/cups.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>

#include "core/random_engine.h"
#include "settings/profile_file.h"
#include "settings/stored_values.h"
#include "ui/selector_box.h"
#include "window_fixture.h"

namespace qinghe::testing {
namespace {

// `count` different questions from the seed; the row's own number is 100.
Batch counted(std::uint64_t seed, int count) {
    RandomEngine random(seed);
    Batch batch;
    const int questions = count == kRowsOwnCount ? 100 : count;
    for (int i = 0; i < questions; ++i) {
        const int a = random_between(random, 100, 999);
        batch.records.push_back({"", to_text(a) + "+" + to_text(i) + "=", to_text(a + i), ""});
    }
    batch.question_count = questions;
    return batch;
}

class CountWindow : public PrintWindowTest {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        cupsSetServer(folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit().constData());
        counted_batch_maker = [](int count) {
            return [count](std::uint64_t seed) { return counted(seed, count); };
        };
        batch_maker = counted_batch_maker(kRowsOwnCount);
        pend_grade(100);
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }

    static SelectorBox* box(PrintSettingsWindow& window) {
        return child<SelectorBox>(&window, "组合框_题量");
    }
    static void choose(PrintSettingsWindow& window, const QString& count) {
        SelectorBox* counts = box(window);
        counts->setCurrentIndex(counts->findText(count));
        ASSERT_GE(counts->currentIndex(), 0) << count.toStdString();
        emit counts->activated(counts->currentIndex());
    }
    static std::string heading(PrintSettingsWindow& window) {
        return window.sheet().cell_text(1, 1);
    }
    // The box's current text in the settings file; nothing without its key.
    std::optional<std::string> stored_count() const {
        const auto value = ProfileFile::load(QFile::encodeName(settings_file()).toStdString())
                               .value("组合框", "组合框_题量");
        if (!value)
            return std::nullopt;
        const std::optional<SelectorValue> selector = parse_selector_value(*value);
        return selector ? std::optional(selector->text) : std::nullopt;
    }
    // The question cells of the shown sheet ("a+b=").
    static int questions_shown(const SheetControl& sheet) {
        int questions = 0;
        for (int row = 2; row <= sheet.row_count(); ++row)
            for (int column = 1; column <= sheet.column_count(); ++column)
                if (sheet.cell_text(column, row).ends_with("="))
                    ++questions;
        return questions;
    }
};

TEST_F(CountWindow, AChoiceDealsTheSheetAndTheSetAnewAndIsKept) {
    {
        auto window = open();
        SelectorBox* counts = box(*window);
        ASSERT_NE(counts, nullptr);
        EXPECT_TRUE(counts->isEnabled());
        EXPECT_EQ(counts->current_text(), QStringLiteral("100"));  // the row's own number
        EXPECT_EQ(heading(*window).rfind("题目数：100 ", 0), 0u);
        choose(*window, QStringLiteral("30"));
        EXPECT_EQ(heading(*window).rfind("题目数：30 ", 0), 0u);
        EXPECT_EQ(questions_shown(window->sheet()), 30);

        // The set's sheets hold the count too.
        child<QLineEdit>(window.get(), "编辑框_份数")->setText(QStringLiteral("3"));
        const std::vector<SheetControl*> pages = window->pages_to_print(false);
        ASSERT_EQ(pages.size(), 3u);
        for (const SheetControl* page : pages)
            EXPECT_EQ(page->cell_text(1, 1).rfind("题目数：30 ", 0), 0u);
        child<QLineEdit>(window.get(), "编辑框_份数")->setText(QStringLiteral("1"));
        emit child<QLineEdit>(window.get(), "编辑框_份数")->editingFinished();
        EXPECT_EQ(questions_shown(window->sheet()), 30);
        // One sheet with its answers apart: the 10 shown, and a page of their answers.
        child<QCheckBox>(window.get(), "选择框_答案另页")->click();
        choose(*window, QStringLiteral("10"));
        EXPECT_EQ(questions_shown(window->sheet()), 10);
        const std::vector<SheetControl*> apart = window->pages_to_print(false);
        ASSERT_EQ(apart.size(), 2u);
        EXPECT_EQ(questions_shown(*apart[0]), 10);
        child<QCheckBox>(window.get(), "选择框_答案另页")->click();
        EXPECT_EQ(questions_shown(window->sheet()), 10);
        // Back to the row's own number: the sheet the window opened on.
        choose(*window, QStringLiteral("100"));
        EXPECT_EQ(heading(*window).rfind("题目数：100 ", 0), 0u);
        EXPECT_EQ(window->sheet().cell_text(2, 2), "1+1=");
        EXPECT_EQ(questions_shown(window->sheet()), 100);
        choose(*window, QStringLiteral("50"));
        window->done(0);
    }
    EXPECT_EQ(stored_count(), "50");
    pend_grade(100);
    auto again = open();
    EXPECT_EQ(box(*again)->current_text(), QStringLiteral("50"));
    EXPECT_EQ(heading(*again).rfind("题目数：50 ", 0), 0u);
}

TEST_F(CountWindow, UnchosenTheRowsOwnNumberStaysTheDefault) {
    // A settings file of today, without the box.
    ProfileFile today;
    today.set_value("组合框", "组合框_自定义字号", "12");
    ASSERT_TRUE(today.save(QFile::encodeName(settings_file()).toStdString()));
    {
        auto window = open();
        EXPECT_EQ(box(*window)->current_text(), QStringLiteral("100"));
        EXPECT_EQ(heading(*window).rfind("题目数：100 ", 0), 0u);
        window->done(0);
    }
    EXPECT_EQ(stored_count(), std::nullopt);
    // A written-calculation row's own number is 20.
    fill(20);
    context.state.layout_pending = true;
    auto written = open();
    EXPECT_EQ(box(*written)->current_text(), QStringLiteral("20"));
    EXPECT_EQ(heading(*written).rfind("题目数：20 ", 0), 0u);
}

TEST_F(CountWindow, TheDrillCountsItsOwnAndLeavesTheChoiceStored) {
    ProfileFile stored;
    SelectorValue thirty;
    for (const char* entry : {"10", "20", "30", "50", "100"})
        thirty.entries.push_back({entry, 0});
    thirty.index = 2;
    thirty.text = "30";
    stored.set_value("组合框", "组合框_题量", selector_value(thirty));
    ASSERT_TRUE(stored.save(QFile::encodeName(settings_file()).toStdString()));
    counted_batch_maker = {};
    pend_four_ops(37, 10);
    {
        auto window = open();
        EXPECT_FALSE(box(*window)->isEnabled());
        EXPECT_EQ(box(*window)->current_text(), QStringLiteral("37"));
        EXPECT_EQ(heading(*window).rfind("题目数：37 ", 0), 0u);
        window->done(0);
    }
    EXPECT_EQ(stored_count(), "30");
}

}  // namespace
}  // namespace qinghe::testing
