#pragma once
// Points libcups at a socket where no server listens, so the default printer is unknown
// and the paper is A4 whatever the machine has installed.

#include <cups/cups.h>
#include <gtest/gtest.h>

#include "worksheet/export/tool_runner.h"

namespace qinghe::testing {

class NoPrintServer : public ::testing::Test {
  protected:
    void SetUp() override { cupsSetServer((dir_.path() / "no-cupsd.sock").c_str()); }
    void TearDown() override { cupsSetServer(nullptr); }
    TempDir dir_;
};

}  // namespace qinghe::testing
