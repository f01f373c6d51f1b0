// What the built qinghe-cli writes for --xls and --pdf: the grade layout of a generated
// batch on one landscape A4 page, and the drill's own column count in the workbook.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include "cli/export/cli_without_printer.h"
#include "worksheet/export/tool_runner.h"
#include "worksheet/export/xls_reader.h"
#include "worksheet/format_now.h"
#include "worksheet/print/silent_print_server.h"

namespace qinghe {
namespace {

using testing::run_tool;
using testing::TempDir;

TEST(CliFiles, GenerateWritesTheWorkbookAndTheOnePagePdf) {
    TempDir dir;
    const testing::ToolRun run = testing::run_cli_without_printer(
        dir, {"generate", "一年级", "18", "--seed", "3", "--format", "text", "--xls",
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
    // Landscape would set a first grade's questions below 12 points: the page is turned.
    EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("595 x 842 pts (A4)"), std::string::npos) << info.output;
}

TEST(CliFiles, DrillLaysOutItsColumnCount) {
    TempDir dir;
    const testing::ToolRun run =
        testing::run_cli_without_printer(dir, {"drill", "--count", "30", "--per-column", "10",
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

// A sheet holds what a workbook sheet has room for: 63 blocks in 256 columns. Beyond it the
// command is refused before the set is laid out, naming the limit, and nothing is written.
// A set's workbook as large as text sheets make it fits its file.
TEST(CliFiles, CountsBeyondWhatASheetHoldsAreRefusedNamingTheLimit) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        const char* said;  // empty: written
        int worksheets = 1;
    };
    const std::string xls = dir.file("big.xls");
    const std::string pdf = dir.file("big.pdf");
    const Case cases[] = {
        {{"--count", "1576", "--xls", xls}, "at most 1575 questions"},
        {{"--count", "10000", "--sheets", "100", "--xls", xls}, "at most 1575 questions"},
        {{"--count", "2000", "--per-column", "10", "--pdf", pdf}, "at most 630 questions"},
        {{"--count", "10000", "--per-column", "65535", "--xls", xls}, "deeper than a sheet"},
        {{"--count", "1575", "--xls", xls}, ""},
        // A set's workbook past the 6.8 MB the file's header can index on its own.
        {{"--count", "1575", "--sheets", "60", "--answers-apart", "--xls", xls}, "", 61},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"drill", "--seed", "7", "--format", "text"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const testing::ToolRun run = testing::run_cli_without_printer(dir, args);
        if (*c.said != '\0') {
            EXPECT_EQ(run.exit_status, 2) << run.output;
            EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
            EXPECT_FALSE(std::filesystem::exists(xls) || std::filesystem::exists(pdf));
            continue;
        }
        ASSERT_EQ(run.exit_status, 0) << run.output;
        EXPECT_TRUE(std::filesystem::exists(xls));
        const std::string python = testing::python_with_xlrd();
        if (python.empty())
            GTEST_SKIP() << "python3-xlrd is not installed";
        const testing::XlrdDump dump = testing::read_with_xlrd(python, xls, dir);
        ASSERT_TRUE(dump.ok) << dump.error;
        EXPECT_EQ(dump.sheet_count, c.worksheets);
        // Every question is in the first worksheet, on pages of 10.5-point type.
        int questions = 0;
        for (const auto& [place, cell] : dump.cells)
            questions += cell.text.ends_with("=") ? 1 : 0;
        EXPECT_EQ(questions, 1575);
    }
}

// The PDF's text layer gives back the heading as drawn, weekday name included; on a sheet
// of one narrow column the heading goes on further lines, whole.
TEST(CliFiles, PdfTextReadsBackUnderAChineseLocale) {
    TempDir dir;
    const std::string pdf = dir.file("drill.pdf");
    const testing::ToolRun run = testing::run_cli_without_printer(
        dir, {"drill", "--count", "5", "--seed", "2", "--format", "text", "--pdf", pdf},
        {"LC_ALL=", "LANG=zh_CN.UTF-8"});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const testing::ToolRun text = run_tool({"pdftotext", pdf, "-"}, 30);
    if (text.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    for (const char* part : {"题目数：5", "用时：", "得分：", "日期："})
        EXPECT_NE(text.output.find(part), std::string::npos) << part << " in\n" << text.output;
    // Today's weekday, or yesterday's when the run crossed midnight.
    const WeekdayNames names = chinese_weekday_names();
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    const std::string& name = names.full[(today.tm_wday + 6) % 7];  // the names start Monday
    const std::string& before = names.full[(today.tm_wday + 5) % 7];
    EXPECT_TRUE(text.output.find(name) != std::string::npos ||
                text.output.find(before) != std::string::npos)
        << name << " in\n"
        << text.output;
}

// A fraction sheet prints portrait, its type at the floor over three pages rather than at
// six points on one, each stacked fraction in its cell.
TEST(CliFiles, FractionSheetPrintsPortraitWithItsFractions) {
    TempDir dir;
    const std::string pdf = dir.file("fractions.pdf");
    const testing::ToolRun run = testing::run_cli_without_printer(
        dir, {"generate", "六年级", "2", "--seed", "4", "--format", "text", "--pdf", pdf});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const testing::ToolRun info = run_tool({"pdfinfo", pdf}, 30);
    if (info.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_NE(info.output.find("Pages:           3\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("595 x 842 pts (A4)"), std::string::npos) << info.output;
    // Every question's three lines (numerators, bars, denominators) are in the text layer.
    const testing::ToolRun text = run_tool({"pdftotext", pdf, "-"}, 30);
    std::size_t bars = 0;
    for (std::size_t at = text.output.find("━━"); at != std::string::npos;
         at = text.output.find("━━", at + 1))
        ++bars;
    EXPECT_GE(bars, 200u);  // two fractions a question, a hundred questions
}

// A print server that takes the connection and never answers costs one bounded probe.
TEST(CliFiles, PdfComesBackOnLandscapeA4WhenThePrintServerIsSilent) {
    TempDir dir;
    const testing::SilentPrintServer server(dir.file("silent.sock"));
    ASSERT_TRUE(server.listening());
    const std::string pdf = dir.file("drill.pdf");
    const auto start = std::chrono::steady_clock::now();
    const testing::ToolRun run =
        run_tool({testing::kCliBinary, "drill", "--count", "5", "--pdf", pdf}, 60,
                 {"CUPS_SERVER=" + server.path()});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const testing::ToolRun info = run_tool({"pdfinfo", pdf}, 30);
    if (info.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_NE(info.output.find("842 x 595 pts (A4)"), std::string::npos) << info.output;
}

// A server that sends a byte every 1.5 s never lets a read time out; the whole exchange is
// bounded all the same, the PDF comes on A4 and the user is told why.
TEST(CliFiles, PdfComesBackWithinTheBoundWhenThePrintServerTrickles) {
    TempDir dir;
    const testing::SilentPrintServer server(dir.file("trickle.sock"),
                                            std::chrono::milliseconds(1500));
    ASSERT_TRUE(server.listening());
    const std::string pdf = dir.file("g.pdf");
    const testing::ToolRun run =
        run_tool({testing::kCliBinary, "generate", "一年级", "18", "--format", "text",
                  "--min-font-size", "8", "--pdf", pdf},
                 30, {"CUPS_SERVER=" + server.path()});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    EXPECT_NE(run.output.find("the print server did not answer within 2 s"), std::string::npos)
        << run.output;
    EXPECT_EQ(server.connections(), 1);
    const testing::ToolRun info = run_tool({"pdfinfo", pdf}, 30);
    if (info.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_NE(info.output.find("842 x 595 pts (A4)"), std::string::npos) << info.output;
}

// Something at the file name that is not a regular file is refused and left as it is:
// written as root, it would otherwise be replaced by a regular file.
TEST(CliFiles, RefusesToWriteOverWhatIsNoRegularFile) {
    TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = dir.file("full");  // a node like /dev/full, when allowed
    const bool have_device = mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    std::filesystem::create_directory(dir.file("folder"));

    struct Case {
        const char* flag;
        std::string target;
        std::filesystem::file_type type;
    };
    std::vector<Case> cases = {
        {"--xls", fifo, std::filesystem::file_type::fifo},
        {"--pdf", fifo, std::filesystem::file_type::fifo},
        {"--xls", dir.file("folder"), std::filesystem::file_type::directory}};
    if (have_device) {
        cases.push_back({"--xls", device, std::filesystem::file_type::character});
        cases.push_back({"--pdf", device, std::filesystem::file_type::character});
    }
    for (const Case& c : cases) {
        const testing::ToolRun run = testing::run_cli_without_printer(
            dir, {"drill", "--count", "5", "--format", "text", c.flag, c.target});
        EXPECT_EQ(run.exit_status, 2) << c.flag << " " << c.target << "\n" << run.output;
        EXPECT_NE(run.output.find("not a regular file"), std::string::npos) << run.output;
        EXPECT_EQ(std::filesystem::symlink_status(c.target).type(), c.type) << c.target;
    }
}

}  // namespace
}  // namespace qinghe
