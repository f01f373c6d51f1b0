// A print server that takes connections and never answers: every printing path comes back
// within a few seconds and falls back to A4 without a printer.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

#include "worksheet/export/sample_worksheet.h"
#include "worksheet/export/tool_runner.h"
#include "worksheet/print/silent_print_server.h"
#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_painter.h"

namespace qinghe {
namespace {

using Clock = std::chrono::steady_clock;
// One bounded probe is two seconds; Qt's own timeouts run to minutes.
constexpr auto kFewSeconds = std::chrono::seconds(8);

class StuckPrintServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server_.listening());
        cupsSetServer(server_.path().c_str());
    }
    void TearDown() override { cupsSetServer(nullptr); }

    // Runs `step` and fails when it took more than a few seconds.
    static void within_a_few_seconds(const char* what, const std::function<void()>& step) {
        const auto start = Clock::now();
        step();
        EXPECT_LT(Clock::now() - start, kFewSeconds) << what;
    }

    testing::TempDir dir_;
    testing::SilentPrintServer server_{dir_.file("silent.sock")};
};

TEST_F(StuckPrintServer, AFenceKeepsQtsPrinterFromTheServerAndGivesItBack) {
    within_a_few_seconds("a printer made inside the fence", [] {
        const PrintServerFence fence;
        EXPECT_FALSE(fence.server_answers());
        const PrintServerFence inner;  // finds the unreachable socket at once
        EXPECT_FALSE(inner.server_answers());
        QPrinter printer(QPrinter::HighResolution);
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    });
    EXPECT_EQ(std::string(cupsServer()), server_.path());
}

TEST_F(StuckPrintServer, PreviewPrintAndBestFitComeBackOnA4) {
    testing::SampleWorksheet sample(std::make_shared<QtTextMeasurer>());
    lay_out_sample(sample, 100, sheet_shape(SheetShape::grade).per_column, SheetShape::grade);
    SheetControl& sheet = sample.sheet;
    sheet.set_paper_size({500, 700});

    within_a_few_seconds("the best-fit search", [&] { find_best_print_scale(sheet); });
    EXPECT_EQ(sheet.paper_size().width, 794);
    EXPECT_EQ(sheet.paper_size().height, 1123);
    EXPECT_EQ(sheet.print_page_count(), 1);

    bool shown = false;
    QTimer close_it;
    QObject::connect(&close_it, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    close_it.start(20);
    within_a_few_seconds("the preview", [&] { open_print_preview({&sheet}, nullptr); });
    EXPECT_TRUE(shown);

    sheet.set_print_copies(1);
    std::string problem;
    within_a_few_seconds("direct printing", [&] {
        problem = print_sheets_directly({&sheet}, sheet.print_copies(), sheet.sheet_name());
    });
    EXPECT_NE(problem.find("打印服务没有应答"), std::string::npos) << problem;
}

}  // namespace
}  // namespace qinghe
