// --xls and --pdf of the command-line tool: taking the options out of the arguments, and
// the files written from a batch as the print window would lay it out.
#include "cli/cli_export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "worksheet/export/sample_worksheet.h"
#include "worksheet/export/tool_runner.h"
#include "worksheet/export/xls_reader.h"
#include "worksheet/print/no_print_server.h"

namespace qinghe::cli {
namespace {

// Tests the export options through a table of argument lists, and the export itself by writing
// real files into a temporary folder and reading them back. The workbook is read through xlrd and
// the PDF through pdfinfo and pdftotext, so the checks rest on what other programs find in the
// files. Where such a tool is missing, the checks that need it are left out or the test is
// skipped, not failed.
struct OptionCase {
    std::vector<std::string> args;
    // Compared only for accepted rows; refused rows leave it empty because what remains of their
    // arguments is not checked.
    std::vector<std::string> rest;
    std::string xls;
    std::string pdf;
    std::string error;  // a part of the message; empty when accepted
};

TEST(ExportOptions, AreTakenOutOrRefusedWithAReason) {
    const OptionCase cases[] = {
        {{"--count", "5"}, {"--count", "5"}, "", "", ""},
        {{"--xls", "a.xls", "--count", "5"}, {"--count", "5"}, "a.xls", "", ""},
        {{"--pdf=b.pdf", "--seed", "1", "--xls=a.xls"}, {"--seed", "1"}, "a.xls", "b.pdf", ""},
        {{"--seed", "1", "--pdf"}, {}, "", "", "--pdf needs a file name"},
        {{"--xls="}, {}, "", "", "--xls needs a file name"},
        {{"--xls", "a", "--xls", "b"}, {}, "", "", "given twice"},
        {{"--xls", "same", "--pdf", "same"}, {}, "", "", "the same file"},
    };
    for (const OptionCase& c : cases) {
        // A copy, because the call removes the options it takes from the vector it is given and
        // the table is const.
        std::vector<std::string> args = c.args;
        ExportRequest request;
        const auto error = take_export_options(args, request);
        if (c.error.empty()) {
            // The message is dereferenced only when the assertion fails, which is when there is
            // one.
            ASSERT_FALSE(error) << *error;
            EXPECT_EQ(args, c.rest);
            EXPECT_EQ(request.xls_path, c.xls);
            EXPECT_EQ(request.pdf_path, c.pdf);
        } else {
            ASSERT_TRUE(error) << c.args.front();
            EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        }
    }
}

// Without a print server the paper is A4 on every machine.
class ExportWorksheet : public testing::NoPrintServer {};

// Leaves the column count at its default and marks the layout as pending; the 25 rows a column
// expected below come out of the export.
WorksheetState grade_state() {
    WorksheetState state;
    state.question_count = 100;
    state.layout_pending = true;
    return state;
}

TEST_F(ExportWorksheet, WritesTheWorkbookAndOneLandscapePageAtTheBestFit) {
    testing::TempDir dir;
    ExportRequest request{dir.file("sheet.xls"), dir.file("sheet.pdf"), {}};
    request.type_floor = 8;  // below the sheet's type: the best fit alone decides
    ASSERT_EQ(export_worksheet(testing::sample_questions(100), grade_state(), request,
                               "qinghe-cli generate"),
              0);

    const std::string python = testing::python_with_xlrd();
    // No skip here: it would end the test before the PDF is looked at.
    if (!python.empty()) {
        const testing::XlrdDump dump = testing::read_with_xlrd(python, request.xls_path, dir);
        ASSERT_TRUE(dump.ok) << dump.error;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix and leaves the rest of the heading open.
        EXPECT_EQ(dump.cells.at({0, 0}).text.rfind("题目数：100 姓名：", 0), 0u);
        // The grade layout: 25 questions a column, question 26 heading the second block.
        EXPECT_EQ(dump.cells.at({1, 4}).text, testing::sample_question(26));
        // Cells are {row, column}, with the heading in row 0 and blocks three columns apart.
        // Question 100 has index 99: 99 / 25 = 3 gives column 1 + 3 * 3 = 10, and 99 % 25 = 24
        // gives row 25.
        EXPECT_EQ(dump.cells.at({25, 10}).text, testing::sample_question(100));
    }
    const testing::ToolRun info = testing::run_tool({"pdfinfo", request.pdf_path}, 30);
    if (info.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    // The line break in the pattern keeps a count such as 10 from matching.
    EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
    // Width comes first, so this is landscape.
    EXPECT_NE(info.output.find("842 x 595 pts (A4)"), std::string::npos) << info.output;
    const testing::ToolRun text = testing::run_tool({"pdftotext", request.pdf_path, "-"}, 30);
    // Question 77 opens the fourth block's second row, so the last block must be on the page too.
    EXPECT_NE(text.output.find(testing::sample_question(77)), std::string::npos);
    EXPECT_NE(text.output.find(testing::sample_answer(77)), std::string::npos);
}

TEST_F(ExportWorksheet, FourOperationsLayoutUsesTheColumnCount) {
    testing::TempDir dir;
    WorksheetState state;
    state.question_count = 23;
    state.questions_per_column = 10;
    state.shape = SheetShape::drill;
    // The empty PDF path asks for the workbook alone.
    ExportRequest request{dir.file("drill.xls"), "", {}};
    ASSERT_EQ(export_worksheet(testing::sample_questions(23), state, request, "qinghe-cli drill"),
              0);
    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    const testing::XlrdDump dump = testing::read_with_xlrd(python, request.xls_path, dir);
    ASSERT_TRUE(dump.ok) << dump.error;
    EXPECT_EQ(dump.cells.at({1, 4}).text, testing::sample_question(11));
    // Index 22 at ten a column: block 2, so column 1 + 2 * 3 = 7, and row 22 % 10 + 1 = 3.
    EXPECT_EQ(dump.cells.at({3, 7}).text, testing::sample_question(23));
    EXPECT_EQ(dump.cells.at({0, 0}).text.rfind("题目数：23 姓名：", 0), 0u);
}

TEST_F(ExportWorksheet, AFileThatCannotBeWrittenGivesStatusTwoAndNoFile) {
    testing::TempDir dir;
    // Only the PDF's folder is missing; the workbook's path could be written by itself.
    ExportRequest request{dir.file("sheet.xls"), dir.file("no/such/folder/sheet.pdf"), {}};
    EXPECT_EQ(export_worksheet(testing::sample_questions(5), grade_state(), request,
                               "qinghe-cli generate"),
              2);
    EXPECT_FALSE(std::filesystem::exists(request.pdf_path));
    // Both or neither: the workbook is not left behind alone.
    EXPECT_FALSE(std::filesystem::exists(request.xls_path));
}

}  // namespace
}  // namespace qinghe::cli
