// A written-calculation sheet as qinghe-cli prints it to PDF, read back with pdftotext's
// word boxes: the digits of the operands of each question stand in the same columns, and
// the long-division rule spans the bracket and the dividend; the sheet is one page, and
// its workbook holds the same multi-line cells in rows tall enough for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

struct Word {
    double x_min, y_min, x_max, y_max;
    std::string text;
};

std::vector<Word> words_of(const std::string& bbox_html) {
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = std::sregex_iterator(bbox_html.begin(), bbox_html.end(), word);
         it != std::sregex_iterator(); ++it)
        words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4]), (*it)[5]});
    return words;
}

// The numbers of each question's lines, from the text output ("  47\n+ 28\n━━\n\t75").
std::vector<std::vector<std::string>> operand_lines(const std::string& text_output) {
    std::vector<std::vector<std::string>> questions;
    std::size_t start = 0;
    for (std::size_t end; (end = text_output.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string question =
            text_output.substr(0, text_output.find('\t', start)).substr(start);
        std::vector<std::string> numbers;
        static const std::regex number(R"(\d+)");
        for (auto it = std::sregex_iterator(question.begin(), question.end(), number);
             it != std::sregex_iterator(); ++it)
            numbers.push_back(it->str());
        questions.push_back(numbers);
    }
    return questions;
}

class WrittenSheetPdf : public ::testing::Test {
  protected:
    // Generates the row's sheet; false (and a skip) without poppler.
    bool generate(const std::string& grade, const std::string& serial) {
        const testing::ToolRun run = testing::run_cli_without_printer(
            dir_, {"generate", grade, serial, "--seed", "5", "--format", "text", "--pdf",
                   dir_.file("w.pdf")});
        EXPECT_EQ(run.exit_status, 0) << run.output;
        questions_ = operand_lines(run.output);
        const testing::ToolRun bbox = run_tool({"pdftotext", "-bbox", dir_.file("w.pdf"), "-"}, 30);
        if (bbox.exit_status == -1)
            return false;
        words_ = words_of(bbox.output);
        return true;
    }

    // The word right below `above` on the next line that overlaps it and satisfies `match`.
    template <typename Match>
    const Word* below(const Word& above, Match match) const {
        const double line = above.y_max - above.y_min;
        for (const Word& w : words_)
            if (w.y_min > above.y_min + 0.5 * line && w.y_min < above.y_max + 1.5 * line &&
                w.x_max > above.x_min && w.x_min < above.x_max && match(w))
                return &w;
        return nullptr;
    }

    std::string pdf_info() const { return run_tool({"pdfinfo", dir_.file("w.pdf")}, 30).output; }

    TempDir dir_;
    std::vector<std::vector<std::string>> questions_;
    std::vector<Word> words_;
};

TEST_F(WrittenSheetPdf, AdditionWithCarryStandsDigitUnderDigit) {
    if (!generate("一年级", "51"))
        GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(questions_.size(), 20u);
    int checked = 0;
    for (const auto& numbers : questions_) {
        ASSERT_EQ(numbers.size(), 2u);
        bool found = false;
        for (const Word& first : words_) {
            if (first.text != numbers[0])
                continue;
            // "+" and the second operand on the line below; their digits end where the
            // first operand's do, and are as wide.
            const Word* second = below(first, [&](const Word& w) { return w.text == numbers[1]; });
            if (second == nullptr)
                continue;
            const double digit = (first.x_max - first.x_min) / first.text.size();
            EXPECT_NEAR(second->x_max, first.x_max, 0.2 * digit) << numbers[0] << "+" << numbers[1];
            EXPECT_NEAR(second->x_min, first.x_min, 0.2 * digit) << numbers[0] << "+" << numbers[1];
            found = true;
        }
        EXPECT_TRUE(found) << numbers[0] << " over " << numbers[1] << " is not in the PDF";
        checked += found;
    }
    EXPECT_EQ(checked, 20);
    // The best fit puts the whole sheet on one page.
    EXPECT_NE(pdf_info().find("Pages:           1\n"), std::string::npos) << pdf_info();
}

TEST_F(WrittenSheetPdf, DivisionRuleSpansTheBracketAndTheDividend) {
    if (!generate("四年级", "49"))
        GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(questions_.size(), 20u);
    static const std::regex division(R"((\d+)\) ?(\d+))");
    int checked = 0;
    for (const Word& rule : words_) {
        if (rule.text.find("━") == std::string::npos)
            continue;
        const Word* dividend_line =
            below(rule, [](const Word& w) { return std::regex_match(w.text, division); });
        ASSERT_NE(dividend_line, nullptr) << "a rule with no division below it";
        std::smatch parts;
        std::regex_match(dividend_line->text, parts, division);
        const double column =
            (dividend_line->x_max - dividend_line->x_min) / dividend_line->text.size();
        const double bracket = dividend_line->x_min + column * parts.length(1);
        EXPECT_NEAR(rule.x_min, bracket, 0.2 * column) << dividend_line->text;
        EXPECT_NEAR(rule.x_max, dividend_line->x_max, 0.2 * column) << dividend_line->text;
        ++checked;
    }
    EXPECT_EQ(checked, 20);
}

TEST(WrittenSheetXls, CellsKeepTheirLinesInTallRows) {
    TempDir dir;
    const testing::ToolRun run =
        testing::run_cli_without_printer(dir, {"generate", "四年级", "46", "--seed", "5",
                                               "--format", "text", "--xls", dir.file("w.xls")});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    const testing::XlrdDump dump = testing::read_with_xlrd(python, dir.file("w.xls"), dir);
    ASSERT_TRUE(dump.ok) << dump.error;
    // A second block beside the first, on the first row.
    EXPECT_GT(std::atoi(dump.cells.at({1, 3}).text.c_str()), 1);
    const std::string first_question = run.output.substr(0, run.output.find('\t'));
    const testing::XlrdCell& cell = dump.cells.at({1, 1});
    EXPECT_TRUE(cell.wrapped);
    std::string lines = cell.text;
    for (std::size_t at; (at = lines.find('\n')) != std::string::npos;)
        lines.replace(at, 1, "\\n");
    EXPECT_EQ(lines, first_question);
    // Seven lines of text need several times the default row of about 15 points.
    const int line_ends = static_cast<int>(std::count(cell.text.begin(), cell.text.end(), '\n'));
    EXPECT_GE(line_ends, 6);
    EXPECT_GE(dump.rows.at(1).first, 20 * 12 * (line_ends + 1));  // twips
}

}  // namespace
}  // namespace qinghe
