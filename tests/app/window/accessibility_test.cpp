// The main window for the keyboard and screen readers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "core/app_context.h"
#include "generators/generator_registry.h"
#include "support/focus_chain.h"

namespace qinghe {
namespace {

using testing::focus_stops;

TEST(MainWindowAccessibility, TabReachesEveryControlByItsOwnNameInPageOrder) {
    QTemporaryDir folder;
    AppContext context;
    const GeneratorRegistry registry;
    MainWindow window(context, registry, folder.filePath("data/config.abc"));
    window.show();  // the tab bar decides on its scroll buttons when it is laid out
    QApplication::processEvents();
    const auto stops = focus_stops(&window);
    ASSERT_GE(stops.size(), 20u);
    testing::expect_distinct_names(stops);
    testing::expect_reading_order(stops);

    // The boxes that share the one sentence of their group are told apart.
    QStringList names;
    for (const auto& stop : stops)
        names << stop.name;
    for (const char* name :
         {"n元运算", "数字范围从", "数字范围到", "答案范围以内", "出题数量", "每列显示题目数量",
          "一年级题型列表", "六年级题型列表", "自定义题型模板", "论坛地址"}) {
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    }
}

TEST(MainWindowAccessibility, DrillButtonHasItsMnemonic) {
    QTemporaryDir folder;
    AppContext context;
    const GeneratorRegistry registry;
    MainWindow window(context, registry, folder.filePath("data/config.abc"));
    auto* button = window.findChild<QPushButton*>(QString::fromUtf8("按钮_出题"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | Qt::Key_C));
}

}  // namespace
}  // namespace qinghe
