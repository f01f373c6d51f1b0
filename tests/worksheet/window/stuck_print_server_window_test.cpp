// The print window over the system's printers while the print server takes connections and
// never answers: opening, preview, direct print and the default printer all come back
// within a few seconds, the failures in a message box.
#include <cups/cups.h>

#include <QMessageBox>
#include <QPushButton>
#include <chrono>

#include "ui/selector_box.h"
#include "window_fixture.h"
#include "worksheet/export/tool_runner.h"
#include "worksheet/print/silent_print_server.h"

namespace qinghe::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFewSeconds = std::chrono::seconds(8);

class StuckServerWindow : public PrintWindowTest {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        ASSERT_TRUE(server_.listening());
        cupsSetServer(server_.path().c_str());
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }

    TempDir dir_;
    SilentPrintServer server_{dir_.file("silent.sock")};
};

TEST_F(StuckServerWindow, EveryCommandComesBackAndSaysWhatFailed) {
    pend_grade(100);
    PrintWindowServices services;  // the system's printers
    services.clock = fixed_clock(kThursday);
    services.records_base = folder.path();
    auto start = Clock::now();
    PrintSettingsWindow window(context, settings_file(), std::move(services));
    EXPECT_LT(Clock::now() - start, kFewSeconds) << "opening";
    EXPECT_EQ(child<SelectorBox>(&window, "组合框_打印机")->count(), 0);

    struct Press {
        const char* button;
        const char* said;  // a part of the message box text; empty: the preview appears
    };
    for (const Press& press : {Press{"按钮_打印预览", ""}, Press{"按钮_打印", "打印服务没有应答"},
                               Press{"按钮_默认打印机设置", "默认打印机设置失败！"}}) {
        QString caption, text;
        when_modal_appears([&](QWidget* modal) {
            caption = modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                text = box->text();
        });
        start = Clock::now();
        child<QPushButton>(&window, press.button)->click();
        EXPECT_LT(Clock::now() - start, kFewSeconds) << press.button;
        if (*press.said == '\0') {
            EXPECT_EQ(caption, QStringLiteral("打印预览"));
            EXPECT_EQ(window.sheet().paper_size().height, 1123);  // A4
        } else {
            EXPECT_EQ(caption, QStringLiteral("信息：")) << press.button;
            EXPECT_TRUE(text.contains(QString::fromUtf8(press.said))) << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace qinghe::testing
