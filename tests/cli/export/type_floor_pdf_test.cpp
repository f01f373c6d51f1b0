// The type floor as a reader of the PDF sees it: every word of the sheet's face, measured
// from pdftotext's word boxes, is at least the floor of the row's grade on every page, no
// question is lost to the pages, and the workbook breaks its pages where the PDF does.
#include <gtest/gtest.h>

#include <regex>
#include <set>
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
    int page = 0;
    double x_min, y_min, x_max, y_max;
    std::string text;
};

// pdftotext writes <, > and & as HTML entities.
std::string unescaped(std::string text) {
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
                                            std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}})
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string(entity).size(), character);
    return text;
}

std::vector<Word> words_of(const std::string& bbox_html) {
    static const std::regex item(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    int page = 0;
    for (auto it = std::sregex_iterator(bbox_html.begin(), bbox_html.end(), item);
         it != std::sregex_iterator(); ++it) {
        if ((*it)[1].length() == 0) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                         std::stod((*it)[4]), unescaped((*it)[5])});
    }
    return words;
}

bool ascii(const std::string& text) {
    for (unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// The sheet's face sets a digit, a sign or a Latin letter half an em wide: an ASCII word's
// width tells its size in points.
double points_of(const Word& word) {
    return 2.0 * (word.x_max - word.x_min) / static_cast<double>(word.text.size());
}

struct Row {
    const char* grade;
    const char* serial;
    double floor;
};

// Rows that the best fit alone printed between 4 and 9 points: stacked fractions in the
// grade layout and in the fraction layout, long division, wide and tall first-grade sheets.
constexpr Row kRows[] = {
    {"三年级", "17", 10.5}, {"六年级", "2", 10.5},  {"四年级", "49", 10.5},
    {"一年级", "7", 12.0},  {"一年级", "18", 12.0}, {"一年级", "54", 12.0},
};

class TypeFloorPdf : public ::testing::Test {
  protected:
    // Writes the row's files with `extra` options; the words, or nothing without poppler.
    bool write(const Row& row, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"generate", row.grade,  row.serial, "--seed",
                                         "5",        "--format", "text",     "--pdf",
                                         pdf(),      "--xls",    xls()};
        args.insert(args.end(), extra.begin(), extra.end());
        const testing::ToolRun run = testing::run_cli_without_printer(dir_, args);
        EXPECT_EQ(run.exit_status, 0) << run.output;
        questions_ = 0;
        for (char c : run.output)
            questions_ += c == '\n' ? 1 : 0;
        const testing::ToolRun bbox = run_tool({"pdftotext", "-bbox", pdf(), "-"}, 30);
        if (bbox.exit_status == -1)
            return false;
        words_ = words_of(bbox.output);
        return true;
    }
    std::string pdf() const { return dir_.file("f.pdf"); }
    std::string xls() const { return dir_.file("f.xls"); }
    int pages() const { return words_.empty() ? 0 : words_.back().page; }

    TempDir dir_;
    int questions_ = 0;
    std::vector<Word> words_;
};

TEST_F(TypeFloorPdf, EveryRowPrintsAtItsGradesFloorOnEveryPageWithEveryQuestion) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.grade) + " " + row.serial);
        if (!write(row))
            GTEST_SKIP() << "poppler-utils is not installed";
        ASSERT_GT(questions_, 0);
        std::set<int> pages_measured;
        std::set<std::string> serials;
        for (const Word& word : words_) {
            if (!ascii(word.text) || word.text.size() < 2)
                continue;
            EXPECT_GE(points_of(word), row.floor - 0.02) << word.text << " on page " << word.page;
            pages_measured.insert(word.page);
        }
        for (const Word& word : words_)
            if (std::regex_match(word.text, std::regex(R"(\d+)")))
                serials.insert(word.text);
        EXPECT_EQ(static_cast<int>(pages_measured.size()), pages());
        for (int i = 1; i <= questions_; ++i)
            EXPECT_TRUE(serials.count(std::to_string(i))) << "question " << i << " is missing";
    }
}

TEST_F(TypeFloorPdf, AClassSetAndItsKeysPrintAtTheFloorTheSeedLineTwoPointsBelowIt) {
    for (const Row& row : {kRows[0], kRows[3]}) {
        for (const bool distinct : {false, true}) {
            SCOPED_TRACE(std::string(row.grade) + " " + row.serial + (distinct ? " distinct" : ""));
            std::vector<std::string> extra = {"--sheets", "3", "--answers-apart"};
            if (distinct)
                extra.push_back("--distinct");
            if (!write(row, extra))
                GTEST_SKIP() << "poppler-utils is not installed";
            int seeds = 0;
            int without_repeats = 0;
            for (std::size_t i = 0; i < words_.size(); ++i) {
                const Word& word = words_[i];
                without_repeats += word.text == "不重复" ? 1 : 0;
                // The seed after "种子" is the grey line's, two points below the floor.
                const bool seed = i > 0 && words_[i - 1].text == "种子";
                seeds += seed ? 1 : 0;
                if (!ascii(word.text) || word.text.size() < 2)
                    continue;
                EXPECT_GE(points_of(word), row.floor - (seed ? 2.0 : 0.0) - 0.02)
                    << word.text << " on page " << word.page;
            }
            EXPECT_EQ(seeds, 3);
            EXPECT_EQ(without_repeats, distinct ? 3 : 0);
        }
    }
}

TEST_F(TypeFloorPdf, TheWorkbookBreaksItsPagesWhereThePdfDoes) {
    const std::string python = testing::python_with_xlrd();
    for (const Row& row : {kRows[1], kRows[3]}) {
        SCOPED_TRACE(std::string(row.grade) + " " + row.serial);
        if (!write(row))
            GTEST_SKIP() << "poppler-utils is not installed";
        ASSERT_GT(pages(), 1);
        if (python.empty())
            GTEST_SKIP() << "python3-xlrd is not installed";
        const testing::XlrdDump dump = testing::read_with_xlrd(python, xls(), dir_);
        ASSERT_TRUE(dump.ok) << dump.error;
        ASSERT_EQ(static_cast<int>(dump.row_breaks.size()), pages() - 1);
        // Each break's row opens with the first serial number the PDF's next page shows.
        for (std::size_t k = 0; k < dump.row_breaks.size(); ++k) {
            const std::string& first = dump.cells.at({dump.row_breaks[k], 0}).text;
            const int page = static_cast<int>(k) + 2;
            bool shown = false;
            for (const Word& word : words_)
                shown |= word.page == page && word.text == first;
            EXPECT_TRUE(shown) << "serial " << first << " opens page " << page;
        }
    }
}

TEST_F(TypeFloorPdf, ALowerFloorChosenPrintsSmallerOnFewerPages) {
    const Row& row = kRows[3];  // two pages at 12 points, one at 8
    if (!write(row))
        GTEST_SKIP() << "poppler-utils is not installed";
    const int at_floor = pages();
    if (!write(row, {"--min-font-size", "8"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_LT(pages(), at_floor);
    for (const Word& word : words_) {
        if (!ascii(word.text) || word.text.size() < 2)
            continue;
        EXPECT_GE(points_of(word), 8.0 - 0.02) << word.text;
    }
}

}  // namespace
}  // namespace qinghe
