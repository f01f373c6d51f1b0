// What the commands write: the sheet's pages painted into a PDF and read back with the
// poppler tools, and the .xls export onto disk, refused cleanly where it cannot write.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "worksheet/export/sample_worksheet.h"
#include "worksheet/export/tool_runner.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_painter.h"

namespace qinghe {
namespace {

using testing::run_tool;
using testing::TempDir;

TEST(SheetPdf, EveryPageOfThePaginationOnItsPaperWithTheSheetTexts) {
    TempDir dir;
    testing::SampleWorksheet sample(std::make_shared<QtTextMeasurer>());
    lay_out_sample(sample, 100, sheet_shape(SheetShape::grade).per_column, SheetShape::grade);
    sample.sheet.set_print_option(true, false);
    sample.sheet.set_print_scale(1.5);
    const int pages = sample.sheet.print_page_count();
    ASSERT_GT(pages, 1);

    const std::string path = dir.file("sheet.pdf");
    {
        QPdfWriter writer(QString::fromStdString(path));
        ASSERT_TRUE(paint_sheet_pages({&sample.sheet}, writer));
    }
    const testing::ToolRun info = run_tool({"pdfinfo", path}, 30);
    if (info.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    ASSERT_EQ(info.exit_status, 0) << info.output;
    EXPECT_NE(info.output.find("Pages:           " + std::to_string(pages)), std::string::npos)
        << info.output;
    // Landscape A4: 297 mm across.
    EXPECT_NE(info.output.find("Page size:       842 x 595 pts (A4)"), std::string::npos)
        << info.output;

    const testing::ToolRun first = run_tool({"pdftotext", "-f", "1", "-l", "1", path, "-"}, 30);
    ASSERT_EQ(first.exit_status, 0);
    EXPECT_NE(first.output.find("题目数：100 姓名："), std::string::npos) << first.output;
    EXPECT_NE(first.output.find(testing::sample_question(1)), std::string::npos) << first.output;
    const testing::ToolRun all = run_tool({"pdftotext", path, "-"}, 30);
    EXPECT_NE(all.output.find(testing::sample_question(100)), std::string::npos);
    EXPECT_NE(all.output.find(testing::sample_answer(100)), std::string::npos);
}

// Characters whose glyph the face shares with a look-alike (一 and the Kangxi radical
// U+2F00, ／ and the division slash, ...) read back as the characters drawn, in both weights.
TEST(SheetPdf, TextReadsBackAsTheCharactersDrawn) {
    TempDir dir;
    SheetControl sheet(std::make_shared<QtTextMeasurer>());
    sheet.create_in_frame(5);
    sheet.set_column_count(3);
    sheet.set_row_count(3);
    const std::vector<std::string> texts = {"题目数：100", "用时：",   "日期：",       "星期一",
                                            "星期二",      "一二三十", "（1）／～〈〉"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        sheet.set_cell_text(1 + static_cast<int>(i % 3), 1 + static_cast<int>(i / 3), texts[i]);
    for (bool bold : {false, true}) {
        for (int column = 1; column <= 3; ++column)
            sheet.format_column_font_style(column, bold ? kFontBold : kFontNormal);
        sheet.fit_columns({});
        const std::string path = dir.file(bold ? "bold.pdf" : "regular.pdf");
        {
            QPdfWriter writer(QString::fromStdString(path));
            ASSERT_TRUE(paint_sheet_pages({&sheet}, writer));
        }
        const testing::ToolRun text = run_tool({"pdftotext", path, "-"}, 30);
        if (text.exit_status == -1)
            GTEST_SKIP() << "poppler-utils is not installed";
        for (const std::string& drawn : texts)
            EXPECT_NE(text.output.find(drawn), std::string::npos)
                << drawn << (bold ? " bold" : "") << " in\n"
                << text.output;
    }
}

// A grey-scale raster of a PDF's first page read back from pdftoppm's PGM output.
struct GreyPage {
    int width = 0;
    int height = 0;
    std::string pixels;
    bool dark(int x, int y) const {
        return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]) < 128;
    }
};

// The part of the first page from (x, y), `size` pixels square, at `dpi`.
GreyPage raster_of(const std::string& pdf, int dpi, int x, int y, int size, const TempDir& dir) {
    GreyPage page;
    const std::string stem = dir.file("raster");
    const testing::ToolRun run =
        run_tool({"pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", "1", "-l", "1", "-x",
                  std::to_string(x), "-y", std::to_string(y), "-W", std::to_string(size), "-H",
                  std::to_string(size), pdf, stem},
                 60);
    if (run.exit_status != 0)
        return page;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().extension() == ".pgm") {
            std::istringstream in(testing::read_text(entry.path().string()));
            std::string magic;
            int depth = 0;
            in >> magic >> page.width >> page.height >> depth;
            in.get();
            page.pixels.assign(std::istreambuf_iterator<char>(in), {});
            std::filesystem::remove(entry.path());
        }
    return page;
}

// The lengths of the dark runs met along a line of pixels.
std::vector<int> dark_runs(const GreyPage& page, bool down, int at) {
    std::vector<int> runs;
    if (at < 0 || at >= (down ? page.width : page.height))
        return runs;
    int run = 0;
    const int length = down ? page.height : page.width;
    for (int i = 0; i < length; ++i) {
        if (down ? page.dark(at, i) : page.dark(i, at)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// Grid lines print at one thickness whatever the scale and the raster, and the heading of
// a narrow sheet is printed whole.
TEST(SheetPdf, LinesAreEvenAndANarrowSheetKeepsItsWholeHeading) {
    TempDir dir;
    testing::SampleWorksheet sample(std::make_shared<QtTextMeasurer>());
    lay_out_sample(sample, 23, 10, SheetShape::drill);
    SheetControl& sheet = sample.sheet;
    sheet.set_print_option(1, 0);
    for (double scale : {1.0, 1.3, 0.7}) {
        sheet.set_print_scale(scale);
        const std::string path = dir.file("lines.pdf");
        {
            QPdfWriter writer(QString::fromStdString(path));
            ASSERT_TRUE(paint_sheet_pages({&sheet}, writer));
        }
        const testing::ToolRun text = run_tool({"pdftotext", path, "-"}, 30);
        if (text.exit_status == -1)
            GTEST_SKIP() << "poppler-utils is not installed";
        EXPECT_NE(text.output.find("2019/12/5"), std::string::npos) << text.output;
        EXPECT_NE(text.output.find("14:03:09"), std::string::npos) << text.output;

        // At the writer's own resolution every line covers the same whole pixels. Down
        // through the middle of the first spacer column, and across just below the top of
        // the last question row: inside the table, clear of any text.
        constexpr int kDpi = 1200;
        const double pixel = kDpi / 96.0;
        const SheetPage first = sheet.print_pages().front();
        double x = 0;
        for (int column = 1; column <= 2; ++column)
            x += sheet.column_width(column) * scale;
        x += sheet.column_width(3) * scale / 2;
        double y = 0;
        for (int row = 1; row <= 10; ++row)
            y += sheet.row_height(row) * scale;
        y += 3 * scale;
        const int left = static_cast<int>(first.origin_x * pixel) - 20;
        const int top = static_cast<int>(first.origin_y * pixel) - 20;
        const int size = static_cast<int>(std::max(x, y) * pixel) + 400;
        const GreyPage page = raster_of(path, kDpi, left, top, size, dir);
        ASSERT_GT(page.width, 0);
        SCOPED_TRACE(::testing::Message() << "scale " << scale);
        for (const std::vector<int>& runs :
             {dark_runs(page, true, static_cast<int>(x * pixel) + 20),
              dark_runs(page, false, static_cast<int>(y * pixel) + 20)}) {
            ASSERT_GE(runs.size(), 3u);
            const auto [thinnest, thickest] = std::minmax_element(runs.begin(), runs.end());
            EXPECT_EQ(*thinnest, *thickest) << ::testing::PrintToString(runs);
            EXPECT_EQ(*thickest, 13);  // 1/96 inch at every scale
        }
    }
}

TEST(SheetPdf, HiddenAnswersAreNotPrinted) {
    TempDir dir;
    testing::SampleWorksheet sample(std::make_shared<QtTextMeasurer>());
    SheetOptions options;
    options.hide_answers = true;
    lay_out_sample(sample, 5, 10, SheetShape::drill, options);
    const std::string path = dir.file("sheet.pdf");
    {
        QPdfWriter writer(QString::fromStdString(path));
        ASSERT_TRUE(paint_sheet_pages({&sample.sheet}, writer));
    }
    const testing::ToolRun text = run_tool({"pdftotext", path, "-"}, 30);
    if (text.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    EXPECT_NE(text.output.find(testing::sample_question(4)), std::string::npos) << text.output;
    // "32" is question 4's answer and occurs in no question text.
    EXPECT_EQ(text.output.find(testing::sample_answer(4)), std::string::npos) << text.output;
}

TEST(SheetXlsCommand, WritesTheWorkbookAndRefusesWhatItCannotWrite) {
    TempDir dir;
    testing::SampleWorksheet sample;
    lay_out_sample(sample, 100, sheet_shape(SheetShape::grade).per_column, SheetShape::grade);

    const QString path = QString::fromStdString(dir.file("2019_12_5_14_03_09.xls"));
    ASSERT_EQ(write_sheets_xls({&sample.sheet}, path), "");
    const std::string bytes = testing::read_text(path.toStdString());
    ASSERT_GT(bytes.size(), 4096u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    // A second export within the same second writes the same name again, whole.
    ASSERT_EQ(write_sheets_xls({&sample.sheet}, path), "");
    EXPECT_EQ(testing::read_text(path.toStdString()), bytes);

    const QString nowhere = QString::fromStdString(dir.file("missing/folder/sheet.xls"));
    EXPECT_NE(write_sheets_xls({&sample.sheet}, nowhere).find("No such file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(nowhere.toStdString()));

    SheetControl never_created;
    const QString empty = QString::fromStdString(dir.file("empty.xls"));
    EXPECT_NE(write_sheets_xls({&never_created}, empty), "");
    EXPECT_FALSE(std::filesystem::exists(empty.toStdString()));
}

}  // namespace
}  // namespace qinghe
