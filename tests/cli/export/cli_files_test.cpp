// What the built qinghe-cli writes for --xls and --pdf: the grade layout of a generated
// batch on one landscape A4 page, and the drill's own column count in the workbook.
#include <gtest/gtest.h>

#include "worksheet/export/tool_runner.h"
#include "worksheet/export/xls_reader.h"

namespace qinghe {
namespace {

using testing::run_tool;
using testing::TempDir;

const std::string kCli = std::string(QINGHE_BINARY_DIR) + "/src/cli/qinghe-cli";

// No print server, so the paper is A4 whatever the machine has.
testing::ToolRun run_cli(const TempDir& dir, std::vector<std::string> args) {
    args.insert(args.begin(), kCli);
    return run_tool(args, 120, {"CUPS_SERVER=" + dir.file("no-cupsd.sock")});
}

TEST(CliFiles, GenerateWritesTheWorkbookAndTheOnePagePdf) {
    TempDir dir;
    const testing::ToolRun run =
        run_cli(dir, {"generate", "一年级", "18", "--seed", "3", "--format", "text", "--xls",
                      dir.file("g.xls"), "--pdf=" + dir.file("g.pdf")});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const std::string python = testing::python_with_xlrd();
    if (!python.empty()) {
        const testing::XlrdDump dump = testing::read_with_xlrd(python, dir.file("g.xls"), dir);
        ASSERT_TRUE(dump.ok) << dump.error;
        // The grade layout: 25 a column, so serial 26 heads block 2 and 100 ends block 4.
        EXPECT_EQ(dump.cells.at({1, 3}).text, "26");
        EXPECT_EQ(dump.cells.at({25, 9}).text, "100");
        EXPECT_EQ(dump.cells.at({0, 0}).text.rfind("题目数：100 姓名：", 0), 0u);
    }
    const testing::ToolRun info = run_tool({"pdfinfo", dir.file("g.pdf")}, 30);
    if (info.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("842 x 595 pts (A4)"), std::string::npos) << info.output;
}

TEST(CliFiles, DrillLaysOutItsColumnCount) {
    TempDir dir;
    const testing::ToolRun run = run_cli(dir, {"drill", "--count", "30", "--per-column", "10",
                                               "--seed", "5", "--xls", dir.file("d.xls")});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    const testing::XlrdDump dump = testing::read_with_xlrd(python, dir.file("d.xls"), dir);
    ASSERT_TRUE(dump.ok) << dump.error;
    EXPECT_EQ(dump.cells.at({0, 0}).text.rfind("题目数：30 姓名：", 0), 0u);
    // Blocks of ten: serial 11 heads the second block, 21 the third.
    EXPECT_EQ(dump.cells.at({1, 3}).text, "11");
    EXPECT_EQ(dump.cells.at({1, 6}).text, "21");
    EXPECT_EQ(dump.cells.count({11, 0}), 0u);
}

}  // namespace
}  // namespace qinghe
