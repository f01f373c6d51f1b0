// The print window over the system's printers while the print server takes connections and
// never answers, or trickles an answer that never ends: the window opens at once and lists
// the printers when the bounded look-up gives up; preview, direct print and the default
// printer of a class set all come back, each asking the server once at most, the failures
// in a message box.
#include <cups/cups.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <chrono>
#include <memory>

#include "ui/selector_box.h"
#include "window_fixture.h"
#include "worksheet/export/tool_runner.h"
#include "worksheet/print/hang_guard.h"
#include "worksheet/print/silent_print_server.h"

namespace qinghe::testing {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFewSeconds = std::chrono::seconds(8);

// Zero: a silent server; else a byte every so often, within any per-read timeout.
class StuckServerWindow : public PrintWindowTest,
                          public ::testing::WithParamInterface<std::chrono::milliseconds> {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        server_ = std::make_unique<SilentPrintServer>(dir_.file("stuck.sock"), GetParam());
        ASSERT_TRUE(server_->listening());
        cupsSetServer(server_->path().c_str());
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }

    TempDir dir_;
    std::unique_ptr<SilentPrintServer> server_;
};

TEST_P(StuckServerWindow, EveryCommandComesBackAndSaysWhatFailed) {
    const HangGuard guard(std::chrono::seconds(120), "the print window on a stuck server");
    pend_grade(100);
    PrintWindowServices services;  // the system's printers
    services.clock = fixed_clock(kThursday);
    services.records_base = folder.path();
    services.batch_maker = [](std::uint64_t seed) {
        Batch batch;
        batch.records.push_back({"", to_text(static_cast<int>(seed % 90) + 10) + "+1=", "", ""});
        batch.question_count = 1;
        batch.shape = SheetShape::grade;
        return batch;
    };
    PrintSettingsWindow window(context, settings_file(), std::move(services));
    // A class set of two: its commands ask for the paper as well as for the printer.
    child<QLineEdit>(&window, "编辑框_份数")->setText(QStringLiteral("2"));
    // The look-up waits on its own thread: the window is there before the server gave up.
    EXPECT_FALSE(window.printers_listed());
    wait_for_printers(window);
    EXPECT_EQ(child<SelectorBox>(&window, "组合框_打印机")->count(), 0);

    struct Press {
        const char* button;
        const char* said;  // a part of the message box text; empty: the preview appears
        int connections;   // how often it asks the server: once at most
    };
    for (const Press& press :
         {Press{"按钮_打印预览", "", 1}, Press{"按钮_打印", "打印服务没有应答", 1},
          Press{"按钮_默认打印机设置", "默认打印机设置失败！", 0}}) {
        QString caption, text;
        when_modal_appears([&](QWidget* modal) {
            caption = modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                text = box->text();
        });
        const int connections_before = server_->connections();
        const auto start = Clock::now();
        child<QPushButton>(&window, press.button)->click();
        EXPECT_LT(Clock::now() - start, kFewSeconds) << press.button;
        EXPECT_EQ(server_->connections() - connections_before, press.connections) << press.button;
        if (*press.said == '\0') {
            EXPECT_EQ(caption, QStringLiteral("打印预览"));
            EXPECT_EQ(window.sheet().paper_size().height, 1123);  // A4
        } else {
            EXPECT_EQ(caption, QStringLiteral("信息：")) << press.button;
            EXPECT_TRUE(text.contains(QString::fromUtf8(press.said))) << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Servers, StuckServerWindow,
                         ::testing::Values(std::chrono::milliseconds(0),
                                           std::chrono::milliseconds(1500)),
                         [](const auto& info) {
                             return info.param.count() == 0 ? std::string("Silent")
                                                            : std::string("Trickling");
                         });

}  // namespace
}  // namespace qinghe::testing
