// The CUPS printer layer without a working server: no server at all, one that takes the
// connection and never answers, and one that trickles an answer that never ends. Each
// must give an empty answer quickly.
#include "worksheet/qt/cups_printer_layer.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "worksheet/export/tool_runner.h"
#include "worksheet/print/hang_guard.h"
#include "worksheet/print/silent_print_server.h"

namespace qinghe {
namespace {

class ServerPointedAt : public ::testing::Test {
  protected:
    void TearDown() override { cupsSetServer(nullptr); }

    void point_at(const std::string& socket_path) { cupsSetServer(socket_path.c_str()); }

    std::string silent_server(std::chrono::milliseconds trickle_every = {}) {
        silent_ =
            std::make_unique<testing::SilentPrintServer>(dir_.file("silent.sock"), trickle_every);
        EXPECT_TRUE(silent_->listening());
        return silent_->path();
    }

    testing::TempDir dir_;
    std::unique_ptr<testing::SilentPrintServer> silent_;
};

void expect_nothing_within(CupsPrinterLayer& printers, std::chrono::seconds bound) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(printers.printer_names().empty());
    EXPECT_EQ(printers.default_printer(), "");
    EXPECT_FALSE(printers.set_default_printer("qinghe-pdf"));
    EXPECT_FALSE(printers.set_default_printer(""));
    EXPECT_LT(std::chrono::steady_clock::now() - start, bound);
}

TEST_F(ServerPointedAt, NoServerGivesNoPrintersAndRefusesTheDefault) {
    point_at(dir_.file("no-cupsd.sock"));
    CupsPrinterLayer printers;
    expect_nothing_within(printers, std::chrono::seconds(5));
}

TEST_F(ServerPointedAt, SilentServerIsGivenUpAfterTheTimeout) {
    point_at(silent_server());
    CupsPrinterLayer printers(300);
    // Three requests, each bounded by its 0.3 s timeout, far below a hang.
    expect_nothing_within(printers, std::chrono::seconds(10));
}

TEST_F(ServerPointedAt, TricklingServerIsGivenUpAtTheDeadline) {
    // A byte every 1.5 s keeps each read within the 2 s timeout, so only a deadline on the
    // whole exchange ends it: three requests of at most 2 s each.
    point_at(silent_server(std::chrono::milliseconds(1500)));
    CupsPrinterLayer printers;
    const testing::HangGuard guard(std::chrono::seconds(60), "the printer layer");
    expect_nothing_within(printers, std::chrono::seconds(10));
}

}  // namespace
}  // namespace qinghe
