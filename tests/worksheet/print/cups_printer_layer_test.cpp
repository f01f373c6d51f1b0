// The CUPS printer layer without a working server: no server at all, and one that takes
// the connection and never answers. Both must give an empty answer quickly.
#include "worksheet/qt/cups_printer_layer.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>

#include "worksheet/export/tool_runner.h"

namespace qinghe {
namespace {

class ServerPointedAt : public ::testing::Test {
  protected:
    void TearDown() override {
        cupsSetServer(nullptr);
        if (listener_ >= 0)
            close(listener_);
    }

    void point_at(const std::string& socket_path) { cupsSetServer(socket_path.c_str()); }

    // A socket that queues connections but never reads or answers them.
    std::string silent_server() {
        const std::string path = dir_.file("silent.sock");
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener_, 16), 0);
        return path;
    }

    testing::TempDir dir_;
    int listener_ = -1;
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

}  // namespace
}  // namespace qinghe
