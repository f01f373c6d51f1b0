// The print-settings window for the keyboard and screen readers.
#include <QKeySequence>
#include <QPushButton>

#include "support/focus_chain.h"
#include "window_fixture.h"

namespace qinghe::testing {
namespace {

TEST_F(PrintWindowTest, TabReachesEveryControlByItsOwnNameInPageOrder) {
    pend_four_ops(23, 10);
    auto window = open({"PDF", "办公室"}, "PDF");
    const auto stops = focus_stops(window.get());
    ASSERT_GE(stops.size(), 18u);
    expect_distinct_names(stops);
    expect_reading_order(stops);

    QStringList order;
    for (const auto& stop : stops)
        order << stop.widget->objectName();
    const QStringList margins{"编辑框_页边距上", "编辑框_页边距左", "编辑框_页边距右",
                              "编辑框_页边距下"};
    const qsizetype top = order.indexOf(margins.front());
    ASSERT_GE(top, 0);
    EXPECT_EQ(order.mid(top, 4), margins);
    // The sheet comes after every option above it; the class-set group below it comes last.
    const QStringList below{"表格1", "编辑框_份数", "选择框_答案另页", "编辑框_学生名单",
                            "按钮_载入名单"};
    EXPECT_EQ(order.mid(order.size() - below.size()), below);

    // A selector is named by its label and tells its chosen entry as its value.
    QAccessibleInterface* row_height =
        QAccessible::queryAccessibleInterface(child<QWidget>(window.get(), "组合框_设置行高"));
    ASSERT_NE(row_height, nullptr);
    EXPECT_EQ(row_height->text(QAccessible::Name), QStringLiteral("设置行高"));
    EXPECT_EQ(row_height->text(QAccessible::Value), QStringLiteral("20"));
    EXPECT_EQ(row_height->role(), QAccessible::ComboBox);
}

TEST_F(PrintWindowTest, CommandButtonsHaveDistinctMnemonics) {
    auto window = open();
    struct Case {
        const char* name;
        Qt::Key key;
    };
    for (const Case& c :
         {Case{"按钮_打印预览", Qt::Key_V}, Case{"按钮_打印", Qt::Key_P},
          Case{"按钮_默认打印机设置", Qt::Key_D}, Case{"按钮_导出execl", Qt::Key_E}}) {
        auto* button = child<QPushButton>(window.get(), c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | c.key)) << c.name;
    }
}

}  // namespace
}  // namespace qinghe::testing
