// 最小字号 in the print window: unchosen it shows the floor of the row's grade and is not
// stored, the preview keeps the questions at it (turning the page or adding pages, the
// status bar says which, the orientation buttons left as they were), and a choice is kept.
#include <cups/cups.h>

#include <QFile>
#include <QRadioButton>
#include <QStatusBar>

#include "settings/profile_file.h"
#include "settings/stored_values.h"
#include "ui/selector_box.h"
#include "window_fixture.h"
#include "worksheet/type_floor.h"

namespace qinghe::testing {
namespace {

class FloorWindow : public PrintWindowTest {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        cupsSetServer(folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit().constData());
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }
    void pend_first_grade() {
        pend_grade(100);
        context.state.selected_tab = "一年级";
    }
    static SelectorBox* box(PrintSettingsWindow& window) {
        return child<SelectorBox>(&window, "组合框_最小字号");
    }
    static QString status(PrintSettingsWindow& window) {
        return child<QStatusBar>(&window, "状态栏")->currentMessage();
    }
    std::optional<std::string> stored_floor() const {
        const auto value = ProfileFile::load(QFile::encodeName(settings_file()).toStdString())
                               .value("组合框", "组合框_最小字号");
        if (!value)
            return std::nullopt;
        const std::optional<SelectorValue> selector = parse_selector_value(*value);
        return selector ? std::optional(selector->text) : std::nullopt;
    }
};

TEST_F(FloorWindow, TheGradesFloorHoldsAtThePreviewAndIsNotStoredUnchosen) {
    // A settings file of today, without the box.
    ProfileFile today;
    today.set_value("组合框", "组合框_自定义字号", "10");
    ASSERT_TRUE(today.save(QFile::encodeName(settings_file()).toStdString()));
    pend_first_grade();
    {
        auto window = open();
        EXPECT_EQ(box(*window)->current_text(), QStringLiteral("12"));
        window->prepare_preview();
        EXPECT_GE(printed_question_size(window->sheet(), window->lists()), 12.0 - 1e-6);
        // A hundred first-grade questions do not fit a landscape page at 12 points.
        EXPECT_TRUE(status(*window).contains(QStringLiteral("12磅")))
            << status(*window).toStdString();
        EXPECT_TRUE(child<QRadioButton>(window.get(), "单选框_横向")->isChecked());
        window->done(0);
    }
    EXPECT_EQ(stored_floor(), std::nullopt);
    // An upper grade's floor is 10.5.
    pend_grade(100);
    context.state.selected_tab = "四年级";
    auto upper = open();
    EXPECT_EQ(box(*upper)->current_text(), QStringLiteral("10.5"));
}

TEST_F(FloorWindow, AChosenFloorIsUsedAndKept) {
    pend_first_grade();
    {
        auto window = open();
        SelectorBox* floors = box(*window);
        floors->setCurrentIndex(floors->findText(QStringLiteral("8")));
        emit floors->activated(floors->currentIndex());
        window->prepare_preview();
        // Eight points are below the one-page best fit: the sheet prints as it always did.
        EXPECT_EQ(window->sheet().print_orientation(), PrintOrientation::landscape);
        EXPECT_EQ(window->sheet().print_page_count(), 1);
        EXPECT_TRUE(window->sheet().row_breaks().empty());
        EXPECT_TRUE(status(*window).isEmpty()) << status(*window).toStdString();
        window->done(0);
    }
    EXPECT_EQ(stored_floor(), "8");
    pend_first_grade();
    auto again = open();
    EXPECT_EQ(box(*again)->current_text(), QStringLiteral("8"));
}

}  // namespace
}  // namespace qinghe::testing
