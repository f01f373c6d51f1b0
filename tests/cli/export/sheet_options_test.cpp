// The print window's orientation, font-size and hide-answers selectors and its 题量 as
// qinghe-cli's options: the files the built program writes, read back with pdfinfo,
// pdftotext and xlrd, and the one line it says for each file written.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli/export/cli_without_printer.h"
#include "worksheet/export/tool_runner.h"
#include "worksheet/export/xls_reader.h"

namespace qinghe {
namespace {

using testing::run_tool;
using testing::TempDir;

// The program's whole output, "wrote" lines included, with no print server (A4 paper).
testing::ToolRun run_cli(const TempDir& dir, std::vector<std::string> args) {
    // The program's path goes in front as the command to run. The list was passed by value, so the
    // caller's copy is unchanged.
    args.insert(args.begin(), testing::kCliBinary);
    // Nothing in these tests creates this socket in the temporary directory, so CUPS has no server
    // to reach and the paper does not depend on the machine's printers.
    return run_tool(args, 120, {"CUPS_SERVER=" + dir.file("no-cupsd.sock")});
}

std::string pdf_info(const std::string& pdf) {
    return run_tool({"pdfinfo", pdf}, 30).output;
}

bool poppler_missing() {
    // Asking for the version needs no PDF, so this can be called before one has been written.
    return run_tool({"pdfinfo", "-v"}, 30).exit_status == -1;
}

TEST(CliSheetOptions, OrientationTurnsThePagesAndEachFileIsNamedWithItsPages) {
    if (poppler_missing())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempDir dir;
    const std::string pdf = dir.file("s.pdf");
    const std::string xls = dir.file("s.xls");
    struct Case {
        std::vector<std::string> args;
        const char* paper;  // pdfinfo's page size
        const char* said;   // standard error, whole
    };
    // The cases share the same two paths, so a run replaces the files of the one before and the
    // checks must follow their own run. In the last case three sheets and one page of answers make
    // the 4 pages.
    const Case cases[] = {
        {{"generate", "1", "18", "--pdf", pdf}, "842 x 595 pts", "wrote PDF (1 page)\n"},
        {{"generate", "1", "18", "--orientation", "portrait", "--pdf", pdf},
         "595 x 842 pts",
         "wrote PDF (1 page)\n"},
        {{"generate", "1", "18", "--orientation=landscape", "--pdf", pdf, "--xls", xls},
         "842 x 595 pts",
         "wrote XLS (1 page)\nwrote PDF (1 page)\n"},
        {{"drill", "--count", "20", "--orientation", "portrait", "--pdf", pdf},
         "595 x 842 pts",
         "wrote PDF (1 page)\n"},
        // Tall questions are printed portrait whatever is chosen, as in the window (on two
        // pages, to keep them at 8 points).
        {{"generate", "六年级", "1", "--orientation", "landscape", "--pdf", pdf},
         "595 x 842 pts",
         "wrote PDF (2 pages)\n"},
        {{"generate", "1", "18", "--sheets", "3", "--answers-apart", "--pdf", pdf},
         "842 x 595 pts",
         "wrote PDF (4 pages)\n"},
    };
    for (const Case& c : cases) {
        const std::string shown = c.args[0] + " " + c.args[2];
        // A floor below every sheet's type: the orientation chosen is the one printed.
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--min-font-size", "8"});
        const testing::ToolRun run = run_cli(dir, args);
        ASSERT_EQ(run.exit_status, 0) << shown << ": " << run.output;
        // PDF and XLS in the expected text stand for the real paths, which are known only at run
        // time: "wrote PDF (1 page)" becomes "wrote", the path of s.pdf, then "(1 page)".
        const std::string said = std::regex_replace(
            std::regex_replace(c.said, std::regex("PDF"), pdf), std::regex("XLS"), xls);
        // The comparison is of the entire output, so one extra line fails the case, and the XLS
        // line must come before the PDF line.
        EXPECT_EQ(run.output, said) << shown;  // no JSON without --format
        const std::string info = pdf_info(pdf);
        EXPECT_NE(info.find(c.paper), std::string::npos) << shown << "\n" << info;
        // The match holds iterators into info rather than copies of the text, so info has to
        // outlive pages.
        const std::smatch pages = [&] {
            std::smatch match;
            std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))"));
            return match;
        }();
        ASSERT_FALSE(pages.empty()) << info;
        // Leaving the word open at "page" accepts both forms: a count of 2 looks for "(2 page",
        // which is found in "(2 pages)". The opening bracket stops it from matching the end of a
        // longer number.
        EXPECT_NE(said.find("(" + pages[1].str() + " page"), std::string::npos) << shown;
    }
}

// The digits-only words of a PDF's text: serial numbers, and the answers where they show.
int digit_words(const std::string& pdf) {
    const std::string text = run_tool({"pdftotext", pdf, "-"}, 30).output;
    // The space after a number is looked at but not consumed, so it can also serve as the space
    // before the next one: "12 34" counts as two. Digits joined to a sign or a letter are not
    // counted.
    static const std::regex word(R"((^|\s)\d+(?=\s|$))");
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), word), {}));
}

TEST(CliSheetOptions, HideAnswersAndFontSizeShapeBothFiles) {
    if (poppler_missing())
        GTEST_SKIP() << "poppler-utils is not installed";
    TempDir dir;
    const std::vector<std::string> base = {"generate", "1", "18", "--seed", "3", "--count", "20"};
    // Runs the base command with extra options and writes name.pdf and name.xls. The base fixes
    // the seed and a count of 20, so the two calls can be compared question for question.
    auto with = [&](std::vector<std::string> more, const std::string& name) {
        std::vector<std::string> args = base;
        args.insert(args.end(), more.begin(), more.end());
        args.insert(args.end(),
                    {"--pdf", dir.file(name + ".pdf"), "--xls", dir.file(name + ".xls")});
        const testing::ToolRun run = run_cli(dir, args);
        EXPECT_EQ(run.exit_status, 0) << run.output;
    };
    with({}, "shown");
    with({"--hide-answers", "--font-size", "24"}, "hidden");
    // 20 answers fewer on the page, and nothing else changed in number.
    EXPECT_EQ(digit_words(dir.file("shown.pdf")) - digit_words(dir.file("hidden.pdf")), 20);

    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    const testing::XlrdDump shown = testing::read_with_xlrd(python, dir.file("shown.xls"), dir);
    const testing::XlrdDump hidden = testing::read_with_xlrd(python, dir.file("hidden.xls"), dir);
    ASSERT_TRUE(shown.ok && hidden.ok) << shown.error << hidden.error;
    // The first question (row 1, column 1) in 10 and 24 points.
    EXPECT_EQ(shown.cells.at({1, 1}).font_height, 200);
    EXPECT_EQ(hidden.cells.at({1, 1}).font_height, 480);
    int answer_columns = 0;
    for (const auto& [key, cell] : hidden.cells) {
        // The keys are pairs of row and column, and only row 1, the first row of questions, is
        // examined. Columns the shown sheet has no entry for are passed over, because at() would
        // throw on them.
        if (key.first != 1 || cell.text.empty() || !shown.columns.contains(key.second))
            continue;
        // A cell visible on the shown sheet whose column the hidden one hides: an answer.
        if (!shown.columns.at(key.second).second && hidden.columns.at(key.second).second)
            ++answer_columns;
    }
    EXPECT_GT(answer_columns, 0);
}

TEST(CliSheetOptions, BadValuesAndOptionsWithoutAFileAreRefused) {
    TempDir dir;
    const std::string pdf = dir.file("bad.pdf");
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    // Some entries give just a part of the message, as it is searched for within the output. They
    // cover a value outside the list, an option where a value belongs, a value missing at the end,
    // a value given to a flag, a repeated option, and a sheet option with no file to apply to.
    const Case cases[] = {
        {{"generate", "1", "18", "--orientation", "sideways", "--pdf", pdf},
         "--orientation takes portrait or landscape, not 'sideways'"},
        {{"drill", "--orientation", "--pdf", pdf}, "--orientation takes portrait or landscape"},
        {{"generate", "1", "18", "--font-size", "11", "--pdf", pdf},
         "--font-size takes a type size of 10, 12, 14, 16, 18, 20, 22 or 24 points, not '11'"},
        {{"drill", "--font-size=big", "--pdf", pdf}, "not 'big'"},
        {{"generate", "1", "18", "--font-size"}, "--font-size needs a value"},
        {{"generate", "1", "18", "--hide-answers=yes", "--pdf", pdf},
         "--hide-answers takes no value"},
        {{"generate", "1", "18", "--font-size", "12", "--font-size", "14", "--pdf", pdf},
         "--font-size is given twice"},
        {{"generate", "1", "18", "--hide-answers"},
         "--hide-answers shapes the sheet of the --xls or --pdf file; name one of them"},
        {{"generate", "1", "18", "--count", "25"},
         "--count takes a number of questions of 10, 20, 30, 50 or 100, not '25'"},
        {{"generate", "1", "18", "--count", "-10"}, "not '-10'"},
    };
    for (const Case& c : cases) {
        const testing::ToolRun run = run_cli(dir, c.args);
        EXPECT_EQ(run.exit_status, 2) << c.said;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
        // The path is shared and not cleared between cases, so a file left by one case would also
        // fail those after it.
        EXPECT_FALSE(std::filesystem::exists(pdf)) << c.said;
    }
}

int questions_in(const std::string& json) {
    int count = 0;
    // Stepping one character on after a match keeps the search from finding it again. The closing
    // quote and colon are part of the pattern, so "question_count" is not counted as a question.
    for (std::size_t at = 0; (at = json.find("\"question\": ", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

// 题量 reaches a grade row, a written-calculation row, a class set and the sheet's heading.
TEST(CliSheetOptions, CountIsTheQuestionsOfEverySheet) {
    TempDir dir;
    struct Case {
        std::vector<std::string> args;
        int per_sheet;
        int sheets;
    };
    // The rows without --count pin the defaults, 100 questions for one and 20 for the other, next
    // to the same rows with a count chosen. The last case writes its count in full-width digits,
    // which must be read as 20.
    const Case cases[] = {
        {{"generate", "1", "18", "--count", "30"}, 30, 1},
        {{"generate", "1", "18"}, 100, 1},
        {{"generate", "四年级", "48", "--count=50"}, 50, 1},
        {{"generate", "四年级", "48"}, 20, 1},
        {{"generate", "二年级", "57", "--count", "10", "--distinct"}, 10, 1},
        {{"generate", "1", "18", "--count", "２０", "--sheets", "3"}, 20, 3},
    };
    for (const Case& c : cases) {
        const std::string shown = c.args[1] + " " + c.args[2];
        const testing::ToolRun run = run_cli(dir, c.args);
        ASSERT_EQ(run.exit_status, 0) << shown << ": " << run.output;
        // The output holds the questions of the whole set, so 20 questions on 3 sheets must give
        // 60.
        EXPECT_EQ(questions_in(run.output), c.per_sheet * c.sheets) << shown;
        if (c.sheets == 1) {
            EXPECT_NE(run.output.find("\"question_count\": " + std::to_string(c.per_sheet)),
                      std::string::npos)
                << shown;
        }
    }
    // The skip comes after the JSON checks, which need no PDF tools and so run without poppler
    // too.
    if (poppler_missing())
        GTEST_SKIP() << "poppler-utils is not installed";
    const std::string pdf = dir.file("count.pdf");
    ASSERT_EQ(run_cli(dir, {"generate", "1", "18", "--count", "50", "--pdf", pdf}).exit_status, 0);
    const std::string text = run_tool({"pdftotext", pdf, "-"}, 30).output;
    // The sheet's heading must state the count that was asked for, 50, and not the row's default
    // of 100.
    EXPECT_NE(text.find("题目数：50"), std::string::npos) << text;
}

}  // namespace
}  // namespace qinghe
