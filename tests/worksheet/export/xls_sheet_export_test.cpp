// The worksheet exported as .xls and read back by real spreadsheet readers: python3-xlrd
// for texts, fonts, merges, sizes and hidden parts, LibreOffice for opening it at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "worksheet/export/sample_worksheet.h"
#include "worksheet/export/xls_reader.h"
#include "worksheet/xls_from_sheet.h"

namespace qinghe {
namespace {

using testing::SampleWorksheet;
using testing::TempDir;
using testing::XlrdDump;

// Lays out sample worksheets, turns them into .xls bytes with xls_file_of and compares what other
// programs read from those bytes with the SheetControl they came from. The fixture's tests go
// through export_and_read, which writes the file to a temporary directory and returns xlrd's view
// of it as a dump. The sheet is addressed from 1 with the column first, the dump from 0 with the
// row first, so comparisons swap and shift the indices. The plain tests do without Python: they
// check unit conversion, a refused sheet and what LibreOffice makes of the workbook, skipping when
// a tool is missing.
class SheetExportTest : public ::testing::Test {
  protected:
    // A skip raised here also keeps the test body from running, so export_and_read never gets an
    // empty python_.
    void SetUp() override {
        python_ = testing::python_with_xlrd();
        if (python_.empty())
            GTEST_SKIP() << "python3-xlrd is not installed";
    }

    // ASSERT macros need a void function, so failures here are recorded with EXPECT and the dump
    // is returned regardless. Callers therefore assert dump.ok first, before at() throws on a
    // missing cell.
    XlrdDump export_and_read(const SheetControl& sheet) {
        std::string error;
        const auto file = xls_file_of({&sheet}, &error);
        EXPECT_FALSE(file.empty()) << error;
        const std::string path = dir_.file("sheet.xls");
        EXPECT_TRUE(testing::write_bytes(path, file));
        XlrdDump dump = testing::read_with_xlrd(python_, path, dir_);
        EXPECT_TRUE(dump.ok) << dump.error;
        return dump;
    }

    std::string python_;
    // googletest builds a new fixture for each test, so this directory serves one test only.
    TempDir dir_;
};

TEST_F(SheetExportTest, GradeWorksheetTextsStandWhereTheSheetHasThem) {
    SampleWorksheet sample;
    lay_out_sample(sample, 100, sheet_shape(SheetShape::grade).per_column, SheetShape::grade);
    sample.sheet.set_sheet_name("2019125_1439");
    const XlrdDump dump = export_and_read(sample.sheet);
    ASSERT_TRUE(dump.ok);

    EXPECT_EQ(dump.sheet_count, 1);
    EXPECT_EQ(dump.name, "2019125_1439");
    const std::string heading = dump.cells.at({0, 0}).text;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(heading.rfind("题目数：100 姓名：", 0), 0u) << heading;
    EXPECT_NE(heading.find("日期：2019/12/5 星期四 14:03:09"), std::string::npos) << heading;
    // Question 26 heads block 2 (serial column 4, question column 5) on the first question
    // row; its answer stands in answer column 15 (1-based) on the same row.
    EXPECT_EQ(dump.cells.at({1, 3}).text, "26");
    EXPECT_EQ(dump.cells.at({1, 4}).text, testing::sample_question(26));
    EXPECT_EQ(dump.cells.at({1, 14}).text, testing::sample_answer(26));
    // Question 100 is the 25th of block 4: row index 25 below the heading, question column 3 * 3 +
    // 2 = 11 and answer column 17, each one less in the dump.
    EXPECT_EQ(dump.cells.at({25, 10}).text, testing::sample_question(100));
    EXPECT_EQ(dump.cells.at({25, 16}).text, testing::sample_answer(100));

    // Every text of the sheet, and nothing else, with its font.
    std::size_t texts = 0;
    for (int r = 1; r <= sample.sheet.row_count(); ++r) {
        for (int c = 1; c <= sample.sheet.column_count(); ++c) {
            const SheetCell& cell = sample.sheet.cell(c, r);
            if (cell.text.empty())
                continue;
            ++texts;
            const auto found = dump.cells.find({r - 1, c - 1});
            // Has to stop the test, because the next lines dereference found.
            ASSERT_NE(found, dump.cells.end()) << r << "," << c;
            EXPECT_EQ(found->second.text, cell.text);
            // The file keeps font heights in twentieths of a point, so 12 points are expected as
            // 240.
            EXPECT_EQ(found->second.font_height, static_cast<int>(cell.font_size * 20));
        }
    }
    // One heading, then a serial number, a question and an answer for each of the 100 questions:
    // 301 texts.
    EXPECT_EQ(texts, 1u + 100 * 3);
    // The loop proves that no text is missing; equal counts then prove that the file has no extra
    // cell.
    EXPECT_EQ(dump.cells.size(), texts);

    // The bounds are half-open, first row, end row, first column, end column: the heading alone is
    // merged, across the full width of the sheet.
    EXPECT_EQ(dump.merges, (std::vector<std::tuple<int, int, int, int>>{{0, 1, 0, kSheetColumns}}));
    EXPECT_TRUE(dump.grid_shown);
}

TEST_F(SheetExportTest, WidthsHeightsAndHiddenPartsMatchTheSheet) {
    SampleWorksheet sample;
    SheetOptions options;
    options.hide_answers = true;
    options.hide_grid = true;
    lay_out_sample(sample, 100, sheet_shape(SheetShape::grade).per_column, SheetShape::grade,
                   options);
    const XlrdDump dump = export_and_read(sample.sheet);
    ASSERT_TRUE(dump.ok);

    int hidden_columns = 0;
    for (int c = 1; c <= sample.sheet.column_count(); ++c) {
        // at() throws for an absent entry, so the file must describe each column, the hidden ones
        // included.
        const auto& [width, hidden] = dump.columns.at(c - 1);
        EXPECT_EQ(width, xls_column_width_of_pixels(sample.sheet.column_width(c))) << c;
        EXPECT_EQ(hidden, sample.sheet.column_hidden(c)) << c;
        hidden_columns += hidden;
    }
    // Gap and answer columns 13 … 17 and the outside area from 18 to the last column.
    EXPECT_TRUE(dump.columns.at(12).second);
    EXPECT_TRUE(dump.columns.at(16).second);
    EXPECT_FALSE(dump.columns.at(10).second);
    EXPECT_EQ(hidden_columns, kSheetColumns - 12);

    int hidden_rows = 0;
    for (int r = 1; r <= sample.sheet.row_count(); ++r) {
        // The dump may lack a row, which then counts as visible with no height to compare. A
        // hidden row must be present, or the comparison below fails.
        const auto row = dump.rows.find(r - 1);
        const bool hidden = row != dump.rows.end() && row->second.second;
        EXPECT_EQ(hidden, sample.sheet.row_hidden(r)) << r;
        hidden_rows += hidden;
        if (row != dump.rows.end()) {
            // Row heights are in twentieths of a point: a pixel at 96 dpi is 0.75 points, hence
            // the factor 15.
            EXPECT_EQ(row->second.first, sample.sheet.row_height(r) * 15) << r;
        }
    }
    // The loop would also pass if sheet and file agreed that nothing is hidden; this bound rules
    // that out.
    EXPECT_GT(hidden_rows, 50);
    // The heading wraps inside the visible columns, in a row tall enough for its lines.
    EXPECT_TRUE(dump.cells.at({0, 0}).wrapped);
    EXPECT_GE(dump.rows.at(0).first, kHeadingRowHeight * 15);
    // The row must hold the wrapped lines as the sheet's own measurer counts them: three lines of
    // 20 pixels would need 3 * 20 * 15 = 900.
    EXPECT_GE(dump.rows.at(0).first,
              15 * static_cast<int>(sample.sheet.cell_lines(1, 1).size()) *
                  sample.sheet.measurer().line_height(kDefaultFontSize, false));
    EXPECT_FALSE(dump.grid_shown);
    // The hidden answers are still in the file.
    EXPECT_EQ(dump.cells.at({1, 13}).text, testing::sample_answer(1));
}

TEST_F(SheetExportTest, BoldCentredAndMultiLineCellsKeepTheirFormat) {
    SampleWorksheet sample;
    SheetOptions options;
    options.bold_questions = true;
    options.centre_align = true;
    lay_out_sample(sample, 23, 10, SheetShape::drill, options);
    // Replaces the question in column 2, row 3, with three lines, read back below at {2, 1}. The
    // sheet takes CR LF breaks, while the file is expected to hold a bare LF.
    sample.sheet.set_cell_text(2, 3, "  3\r\n———\r\n  4");
    const XlrdDump dump = export_and_read(sample.sheet);
    ASSERT_TRUE(dump.ok);

    const testing::XlrdCell& question = dump.cells.at({1, 1});
    EXPECT_TRUE(question.bold);
    // 2 is the format's code for centred.
    EXPECT_EQ(question.horizontal, 2);
    const testing::XlrdCell& serial = dump.cells.at({1, 0});
    EXPECT_FALSE(serial.bold);
    EXPECT_FALSE(dump.cells.at({1, 10}).bold);  // an answer
    const testing::XlrdCell& stacked = dump.cells.at({2, 1});
    EXPECT_EQ(stacked.text, "  3\n———\n  4");
    EXPECT_TRUE(stacked.wrapped);
    EXPECT_FALSE(question.wrapped);
}

TEST(SheetExport, PixelSizesBecomeTheFileUnits) {
    // A spreadsheet's default column: 64 pixels, stored as 2340/256 characters.
    EXPECT_NEAR(xls_column_width_of_pixels(64), 2340, 1);
    // Zero and negative widths both give 0, so no negative number reaches the unsigned width
    // field.
    EXPECT_EQ(xls_column_width_of_pixels(0), 0);
    EXPECT_EQ(xls_column_width_of_pixels(-3), 0);
    EXPECT_EQ(xls_row_height_of_pixels(40), 600);  // 30 points
    // The tallest row the sheet holds still fits the file's 15-bit height.
    EXPECT_LE(xls_row_height_of_pixels(kMaxRowHeight), 0x7FFF);
    // Exact equality shows that the tallest row fits as it is and is not merely clamped to the
    // limit.
    EXPECT_EQ(xls_row_height_of_pixels(kMaxRowHeight), kMaxRowHeight * 15);
    // The file stores a column width in 16 bits; a larger value would wrap round.
    EXPECT_LT(xls_column_width_of_pixels(kMaxColumnWidth), 65536);
}

TEST(SheetExport, UncreatedSheetIsRefusedWithAReason) {
    SheetControl sheet;
    std::string error;
    // An empty result is the failure signal, and the reason arrives through error. The sheet is
    // refused because none of its create calls has run.
    EXPECT_TRUE(xls_file_of({&sheet}, &error).empty());
    EXPECT_FALSE(error.empty());
}

TEST(SheetExport, LibreOfficeOpensTheWorkbook) {
    TempDir dir;
    SampleWorksheet sample;
    lay_out_sample(sample, 100, sheet_shape(SheetShape::grade).per_column, SheetShape::grade);
    std::string error;
    ASSERT_TRUE(testing::write_bytes(dir.file("sheet.xls"), xls_file_of({&sample.sheet}, &error)))
        << error;
    // Probing first turns a missing program into a skip, so that a failure further down means the
    // conversion itself went wrong.
    const testing::ToolRun probe = testing::run_tool({"soffice", "--version"}, 60);
    if (probe.exit_status != 0)
        GTEST_SKIP() << "LibreOffice is not installed";

    // The profile and HOME inside the temporary directory keep this run apart from the user's
    // settings and from an instance already open on them. The filter options ask for commas,
    // double quotes and UTF-8, which the searches for Chinese text below depend on.
    const testing::ToolRun run =
        testing::run_tool({"soffice", "-env:UserInstallation=file://" + dir.file("profile"),
                           "--headless", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76",
                           "--outdir", dir.file("out"), dir.file("sheet.xls")},
                          180, {"HOME=" + dir.path().string()});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    // The converter keeps the input's base name and changes the extension, so sheet.xls becomes
    // out/sheet.csv.
    const std::string csv = testing::read_text(dir.file("out/sheet.csv"));
    ASSERT_FALSE(csv.empty()) << run.output;
    EXPECT_NE(csv.find("题目数：100 姓名："), std::string::npos);
    EXPECT_NE(csv.find(testing::sample_question(26)), std::string::npos);
    EXPECT_NE(csv.find(testing::sample_question(100)), std::string::npos);
}

// Printed by a spreadsheet program of its own, with its own fonts, a narrow sheet's heading
// still shows whole: every word of it lies within the table's width, none runs off to the
// right where the cell would cut it.
TEST(SheetExport, LibreOfficePrintsTheWholeHeadingOfANarrowSheet) {
    TempDir dir;
    SampleWorksheet sample;
    lay_out_sample(sample, 5, 10, SheetShape::drill);
    std::string error;
    ASSERT_TRUE(testing::write_bytes(dir.file("narrow.xls"), xls_file_of({&sample.sheet}, &error)))
        << error;
    const testing::ToolRun probe = testing::run_tool({"soffice", "--version"}, 60);
    if (probe.exit_status != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    const testing::ToolRun run = testing::run_tool(
        {"soffice", "-env:UserInstallation=file://" + dir.file("profile"), "--headless",
         "--convert-to", "pdf", "--outdir", dir.file("out"), dir.file("narrow.xls")},
        180, {"HOME=" + dir.path().string()});
    ASSERT_EQ(run.exit_status, 0) << run.output;
    // With -bbox, pdftotext writes one line per word with its box, measured from the top left of
    // the page; the final dash sends this to standard output.
    const testing::ToolRun boxes =
        testing::run_tool({"pdftotext", "-bbox", dir.file("out/narrow.pdf"), "-"}, 30);
    if (boxes.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";

    struct Word {
        double x_min, y_min, x_max;
        std::string text;
    };
    std::vector<Word> words;
    std::istringstream lines(boxes.output);
    for (std::string line; std::getline(lines, line);) {
        Word word{};
        char text[256] = {};
        // The leading space skips indentation. The starred part swallows the rest of the tag
        // without being counted, so a word line yields exactly 4 conversions and other lines
        // fewer. The limit of 255 leaves room for the terminator in text.
        if (std::sscanf(line.c_str(),
                        " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" %*[^>]>%255[^<]",
                        &word.x_min, &word.y_min, &word.x_max, text) == 4) {
            word.text = text;
            words.push_back(word);
        }
    }
    // The table starts at question 1's serial number.
    const auto first =
        std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "1"; });
    ASSERT_NE(first, words.end()) << boxes.output;
    double table_right = 0;
    std::string heading;
    for (const Word& word : words) {
        // y grows downwards, so words above question 1 belong to the heading and the rest set the
        // table's right edge. Heading words are joined without spaces, which is why the parts
        // looked for at the end contain none.
        if (word.y_min >= first->y_min)
            table_right = std::max(table_right, word.x_max);
        else
            heading += word.text;
    }
    constexpr double kAnswerCellSlack = 40;  // the last column reaches past its short answer
    // Needs a second pass, because table_right is final only after all words have been seen.
    for (const Word& word : words)
        if (word.y_min < first->y_min) {
            EXPECT_LE(word.x_max, table_right + kAnswerCellSlack) << word.text;
        }
    for (const char* part : {"题目数：5", "得分：", "2019/12/5", "星期四", "14:03:09"})
        EXPECT_NE(heading.find(part), std::string::npos) << part << " in " << heading;
}

}  // namespace
}  // namespace qinghe
