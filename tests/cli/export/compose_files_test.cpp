// A composed paper's class set from the built qinghe-cli, read back with pdftotext and xlrd:
// one PDF of every pupil's paper and its answers apart, one workbook of a worksheet per
// page, and the same paper from a recipe in the settings file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "cli/export/cli_without_printer.h"
#include "settings/profile_file.h"
#include "settings/recipe_store.h"
#include "worksheet/export/tool_runner.h"

namespace qinghe {
namespace {

using testing::run_tool;
using testing::TempDir;

// The sections add up to 20×2 + 4×5 + 10×2 + 5×4 = 100 points, which the first test looks for as
// 满分：100. The headings it expects also spell out these counts and points, so a change here has to
// be carried into those strings.
const Composition kPaper{"单元测验",
                         {{"一年级_上册_口算练习_5以内的加法_2", 20, 2},
                          {"一年级_上册_竖式计算_两位数加两位数_不进位加__50", 4, 5},
                          {"六年级_上册_口算练习_分数乘整数_1", 10, 2},
                          {"一年级_上册_单位换算_元_角_分_比大小__58", 5, 4}}};

// Turns kPaper into command-line form, a section becoming key:count:points, so the first key ends
// in "_2:20:2". Both tests append their own options to the returned list.
std::vector<std::string> section_args() {
    std::vector<std::string> args = {"compose", "--title", kPaper.title};
    for (const CompositionSection& s : kPaper.sections)
        args.insert(args.end(), {"--section", s.key + ":" + std::to_string(s.count) + ":" +
                                                  std::to_string(s.points)});
    return args;
}

TEST(ComposeFiles, AClassSetOfPapersWithNamesAndAnswersApart) {
    TempDir dir;
    std::string names;
    // The 40 names fix the figures checked further down: 40 papers, keys that begin on page 41,
    // and 41 worksheets.
    for (int i = 1; i <= 40; ++i)
        names += "学生" + std::to_string(i) + "\n";
    ASSERT_TRUE(testing::write_text(dir.file("names.txt"), names));
    auto args = section_args();
    args.insert(args.end(),
                {"--names", dir.file("names.txt"), "--answers-apart", "--seed", "5", "--pdf",
                 dir.file("set.pdf"), "--xls", dir.file("set.xls"), "--format", "text",
                 // Small enough for each paper to keep to one page.
                 "--min-font-size", "8"});
    const testing::ToolRun run = testing::run_cli_without_printer(dir, args);
    ASSERT_EQ(run.exit_status, 0) << run.output;
    // Each pupil's paper: its heading line, then each section's heading and questions.
    std::vector<std::vector<std::string>> papers;
    // A "# 第" line opens a new paper and the other "# " lines are passed over. What remains is a
    // question, cut at its tab so that the answer after it is dropped; a line without a tab is
    // kept whole. A question has to come after a paper's heading, because it is added to the last
    // paper opened.
    for (const std::string& line : testing::split_lines(run.output)) {
        if (line.starts_with("# 第"))
            papers.emplace_back();
        else if (!line.starts_with("# "))
            papers.back().push_back(line.substr(0, line.find('\t')));
    }
    ASSERT_EQ(papers.size(), 40u);
    // The set compares whole papers, question by question in order, so two pupils may share some
    // questions but not an entire paper.
    EXPECT_EQ(std::set<std::vector<std::string>>(papers.begin(), papers.end()).size(), 40u);

    // An exit status of -1 is read as the tool not having run. The skip ends the test here, so the
    // workbook is not examined either.
    const testing::ToolRun info = run_tool({"pdfinfo", dir.file("set.pdf")}, 30);
    if (info.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    // The forty papers, a page each, then their keys on a few pages of their own.
    const std::size_t pages_at = info.output.find("Pages:");
    ASSERT_NE(pages_at, std::string::npos) << info.output;
    // The 6 is the length of "Pages:"; atoi passes over the spaces before the number.
    const int pages = std::atoi(info.output.c_str() + pages_at + 6);
    // More than 41 pages means the keys take at least two, and at most 60 means the 40 keys fit on
    // 20 pages.
    EXPECT_GT(pages, 41);
    EXPECT_LE(pages, 60);  // several keys a page
    for (const int page : {1, 2, 41}) {
        const std::string number = std::to_string(page);
        const std::string text =
            run_tool({"pdftotext", "-f", number, "-l", number, dir.file("set.pdf"), "-"}, 30)
                .output;
        if (page <= 40) {
            EXPECT_NE(text.find("单元测验"), std::string::npos) << page;
            EXPECT_NE(text.find("满分：100"), std::string::npos) << page;
        } else {
            EXPECT_NE(text.find("答案（共40份）"), std::string::npos) << page;
        }
        // The search position carries over from one heading to the next, so the headings must
        // appear in the paper's order. Once one is missing the position is npos, and the headings
        // after it fail as well.
        std::size_t at = 0;
        for (const char* heading :
             {"一、5以内的加法（每题2分，共40分）",
              "二、两位数加两位数(不进位加)（每题5分，共20分）",
              "三、分数乘整数（每题2分，共20分）", "四、元、角、分(比大小)（每题4分，共20分）"}) {
            at = text.find(heading, at);
            EXPECT_NE(at, std::string::npos) << heading << " on page " << page;
        }
        // With a page to a paper, the page number is also the pupil's number: page 2 must name
        // 学生2.
        if (page <= 40)
            EXPECT_NE(text.find("姓名：学生" + number), std::string::npos) << page;
        else
            EXPECT_NE(text.find("第1份 答案 姓名：学生1"), std::string::npos) << text;
    }

    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    // The script prints the number of sheets, then the second and the last sheet, a SHEET line
    // followed by CELL lines. Line breaks within a cell become spaces so that a cell stays on one
    // line for split_lines. The raw string leaves the backslashes for Python to interpret.
    ASSERT_TRUE(testing::write_text(dir.file("dump.py"), R"(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
print(len(book.sheets()))
for sh in (book.sheet_by_index(1), book.sheet_by_index(40)):
    print("SHEET\t" + sh.name)
    for r in range(sh.nrows):
        for c in range(sh.ncols):
            v = sh.cell_value(r, c)
            if v != "":
                print("CELL\t" + str(v).replace("\r\n", " ").replace("\n", " "))
)"));
    const testing::ToolRun dump = run_tool({python, dir.file("dump.py"), dir.file("set.xls")}, 60);
    ASSERT_EQ(dump.exit_status, 0) << dump.output;
    const std::vector<std::string> lines = testing::split_lines(dump.output);
    EXPECT_EQ(lines.front(), "41");
    std::vector<std::string> sheet_names;
    std::set<std::string> cells;
    // Cells are collected while exactly one sheet name has been seen, which keeps those of the
    // second pupil's sheet and leaves out those of the answers.
    for (const std::string& line : lines) {
        if (line.starts_with("SHEET\t"))
            sheet_names.push_back(line.substr(6));
        else if (line.starts_with("CELL\t") && sheet_names.size() == 1)
            cells.insert(line.substr(5));
    }
    EXPECT_EQ(sheet_names, (std::vector<std::string>{"第2份 学生2", "答案"}));
    EXPECT_TRUE(cells.count("四、元、角、分(比大小)（每题4分，共20分）"));
    // Entries 0 to 19 of papers[1] are the second paper's first section, so this ties the text
    // output to the worksheet of the same pupil.
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_TRUE(cells.count(papers[1][i])) << papers[1][i];
}

TEST(ComposeFiles, ARecipeInTheSettingsFileMakesTheSamePaper) {
    TempDir dir;
    ProfileFile file;
    // An ordinary setting goes in first, so the recipe is read back from a file that holds
    // something else too.
    ASSERT_TRUE(file.set_value("选择框", "选择框_加", "真"));
    ASSERT_TRUE(store_recipe(file, "期中", kPaper));
    ASSERT_TRUE(file.save(dir.file("config.abc")));
    const testing::ToolRun from_recipe = testing::run_cli_without_printer(
        dir, {"compose", "--recipe", "期中", "--settings", dir.file("config.abc"), "--seed", "3"});
    ASSERT_EQ(from_recipe.exit_status, 0) << from_recipe.output;
    auto args = section_args();
    // The seed must equal the one given with the recipe, since the two outputs are compared whole.
    args.insert(args.end(), {"--seed", "3"});
    EXPECT_EQ(testing::run_cli_without_printer(dir, args).output, from_recipe.output);
    // The file holds 期中 but not 期末. The message must name the recipe asked for, the settings file
    // and the recipe that is there.
    const testing::ToolRun missing = testing::run_cli_without_printer(
        dir, {"compose", "--recipe", "期末", "--settings", dir.file("config.abc")});
    EXPECT_EQ(missing.exit_status, 2);
    EXPECT_NE(
        missing.output.find("no recipe '期末' in " + dir.file("config.abc") + " (it keeps 期中)"),
        std::string::npos)
        << missing.output;
}

}  // namespace
}  // namespace qinghe
