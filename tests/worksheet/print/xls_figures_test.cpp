// Figures in the .xls export, through the real painter and real readers: python3-xlrd reads
// the cells back intact, LibreOffice prints the workbook to a PDF whose pictures lie in
// their cells (found by painting the pages with and without the figures and comparing),
// the text of a cell above its figure, and none shows from a hidden column.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

#include "worksheet/export/tool_runner.h"
#include "worksheet/export/xls_reader.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/qt/xls_figure_images.h"
#include "worksheet/xls_from_sheet.h"

namespace qinghe {
namespace {

using testing::run_tool;
using testing::TempDir;

constexpr int kColumnWidth = 110;
// Tall enough for a question line above a clock at its natural size.
constexpr int kFigureRowHeight = 150;

// Five columns, the fourth hidden; the labels of rows 1 and 3 mark the cells' edges, and
// row 2 holds a clock in B, a clock under a question in C and one in the hidden D.
void lay_out_figure_sheet(SheetControl& sheet) {
    sheet.create_in_frame(5);
    sheet.set_column_count(5);
    sheet.set_row_count(3);
    for (int c = 1; c <= 5; ++c)
        sheet.set_column_width(c, kColumnWidth);
    sheet.set_row_height(2, kFigureRowHeight);
    const char* labels[2][5] = {{"甲", "乙", "丙", "庚", "辛"}, {"丁", "戊", "己", "壬", "癸"}};
    for (int c = 1; c <= 5; ++c) {
        sheet.set_cell_text(c, 1, labels[0][c - 1]);
        sheet.set_cell_text(c, 3, labels[1][c - 1]);
    }
    sheet.set_cell_content(2, 2, Content().figure("clock", {{"hour", 3}, {"minute", 0}}));
    sheet.set_cell_content(3, 2, Content("几时？").figure("clock", {{"hour", 9}, {"minute", 30}}));
    sheet.set_cell_content(4, 2, Content().figure("clock", {{"hour", 6}, {"minute", 0}}));
    sheet.hide_columns(4, 4);
}

struct Word {
    double x_min = 0, y_min = 0, x_max = 0, y_max = 0;
};

std::map<std::string, Word> words_of(const std::string& pdf) {
    std::map<std::string, Word> words;
    const testing::ToolRun boxes = run_tool({"pdftotext", "-bbox", pdf, "-"}, 30);
    std::istringstream lines(boxes.output);
    for (std::string line; std::getline(lines, line);) {
        Word word;
        char text[256] = {};
        if (std::sscanf(line.c_str(),
                        " <word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\">%255[^<]",
                        &word.x_min, &word.y_min, &word.x_max, &word.y_max, text) == 5) {
            words[text] = word;
        }
    }
    return words;
}

// The first page at 72 dpi, so a pixel is a PDF point.
QImage first_page(const std::string& pdf, const TempDir& dir, const std::string& name) {
    const testing::ToolRun run =
        run_tool({"pdftoppm", "-r", "72", "-gray", "-png", "-singlefile", pdf, dir.file(name)}, 60);
    EXPECT_EQ(run.exit_status, 0) << run.output;
    return QImage(QString::fromStdString(dir.file(name + ".png")));
}

bool convert_to_pdf(const TempDir& dir, const std::string& xls) {
    const testing::ToolRun run =
        run_tool({"soffice", "-env:UserInstallation=file://" + dir.file("profile"), "--headless",
                  "--convert-to", "pdf", "--outdir", dir.file("out"), dir.file(xls)},
                 180, {"HOME=" + dir.path().string()});
    EXPECT_EQ(run.exit_status, 0) << run.output;
    return run.exit_status == 0;
}

TEST(XlsFigures, SpreadsheetProgramsShowEachFigureInItsCell) {
    TempDir dir;
    SheetControl sheet(std::make_shared<QtTextMeasurer>());
    lay_out_figure_sheet(sheet);
    ASSERT_EQ(write_sheets_xls({&sheet}, QString::fromStdString(dir.file("figures.xls"))), "");
    // The same workbook with blank pictures in place of the figures: what differs between
    // the two printouts is the figures' ink.
    const FigureRenderer blank = [](const Part&, int width, int height) {
        QImage white(width, height, QImage::Format_RGB32);
        white.fill(Qt::white);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        white.save(&buffer, "PNG");
        return FigureImage{width, height, {bytes.begin(), bytes.end()}};
    };
    std::string error;
    ASSERT_TRUE(testing::write_bytes(dir.file("plain.xls"), xls_file_of({&sheet}, &error, blank)))
        << error;

    const std::string python = testing::python_with_xlrd();
    if (python.empty())
        GTEST_SKIP() << "python3-xlrd is not installed";
    const testing::XlrdDump dump = testing::read_with_xlrd(python, dir.file("figures.xls"), dir);
    ASSERT_TRUE(dump.ok) << dump.error;
    for (const auto& [cell, text] : std::map<std::pair<int, int>, std::string>{
             {{0, 1}, "乙"}, {{2, 4}, "癸"}, {{1, 2}, "几时？"}}) {
        EXPECT_EQ(dump.cells.at(cell).text, text);
    }
    EXPECT_EQ(dump.rows.at(1).first, xls_row_height_of_pixels(kFigureRowHeight));

    if (run_tool({"soffice", "--version"}, 60).exit_status != 0)
        GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_TRUE(convert_to_pdf(dir, "figures.xls"));
    ASSERT_TRUE(convert_to_pdf(dir, "plain.xls"));
    const std::string with = dir.file("out/figures.pdf");
    const std::string without = dir.file("out/plain.pdf");
    const testing::ToolRun images = run_tool({"pdfimages", "-list", with}, 30);
    if (images.exit_status == -1)
        GTEST_SKIP() << "poppler-utils is not installed";
    // A header of two lines, then one line per picture drawn: none from the hidden column.
    EXPECT_EQ(testing::split_lines(images.output).size(), 2u + 2u) << images.output;

    const std::map<std::string, Word> words = words_of(with);
    EXPECT_EQ(words_of(without).at("几时？").y_min, words.at("几时？").y_min);
    for (const char* label : {"乙", "丙", "辛", "戊", "几时？"})
        ASSERT_TRUE(words.count(label)) << label;
    const QImage a = first_page(with, dir, "with");
    const QImage b = first_page(without, dir, "without");
    ASSERT_FALSE(a.isNull());
    ASSERT_EQ(a.size(), b.size());

    // Every pixel the pictures change lies in row 2 of column B or C; each of the two
    // cells has its share, and C's lies below its question.
    // The labels' indent from their cell's left edge, the first cell's edge being the margin.
    const double indent = words.at("甲").x_min - sheet.print_margins().left * 72.0 / 96.0;
    ASSERT_GE(indent, 0);
    const double top = words.at("乙").y_max;
    const double bottom = words.at("戊").y_min;
    const double edges[] = {words.at("乙").x_min - indent, words.at("丙").x_min - indent,
                            words.at("辛").x_min - indent};
    int changed[2] = {0, 0};
    int outside = 0;
    int highest_in_c = a.height();
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) < 64)
                continue;
            const double middle_x = x + 0.5;
            const bool in_row = y + 0.5 > top && y + 0.5 < bottom;
            if (in_row && middle_x > edges[0] && middle_x < edges[1]) {
                ++changed[0];
            } else if (in_row && middle_x > edges[1] && middle_x < edges[2]) {
                ++changed[1];
                highest_in_c = std::min(highest_in_c, y);
            } else {
                ++outside;
            }
        }
    }
    EXPECT_GT(changed[0], 20);
    EXPECT_GT(changed[1], 20);
    EXPECT_EQ(outside, 0);
    // The picture's top row of pixels ends below the question's box.
    EXPECT_GT(highest_in_c + 1, words.at("几时？").y_max);
}

// A figure taller than its room: the row grows to hold it, and its picture ends inside it.
TEST(XlsFigures, TheRowFollowsTheFiguresHeight) {
    SheetControl sheet(std::make_shared<QtTextMeasurer>());
    sheet.create_in_frame(5);
    sheet.set_column_count(2);
    sheet.set_row_count(3);
    sheet.set_column_width(1, kColumnWidth);
    sheet.set_cell_content(1, 2, Content("画出时针").figure("clock", {{"hour", 4}, {"minute", 0}}));
    constexpr int kClock = 100;
    const FigureRenderer at_its_size = [](const Part& figure, int, int) {
        return xls_figure_image(figure, kClock, kClock);
    };
    const XlsSheet out = xls_sheet_of(sheet, at_its_size);
    ASSERT_EQ(out.pictures.size(), 1u);
    const int text = static_cast<int>(
        std::ceil(sheet.measurer().line_height(sheet.cell(1, 2).font_size, false)));
    const int height = text + kClock + 3 * kFigurePadding;
    EXPECT_EQ(out.rows.at(1).height, xls_row_height_of_pixels(height));
    EXPECT_EQ(out.rows.at(0).height, xls_row_height_of_pixels(sheet.row_height(1)));
    const XlsAnchor& anchor = out.pictures[0].anchor;
    EXPECT_EQ(
        std::tuple(anchor.first_column, anchor.first_row, anchor.last_column, anchor.last_row),
        std::tuple(0, 1, 0, 1));
    EXPECT_NEAR(anchor.first_row_offset, 256.0 * (text + 2 * kFigurePadding) / height, 1);
    EXPECT_NEAR(anchor.last_row_offset, 256.0 * (height - kFigurePadding) / height, 1);
    EXPECT_NEAR(anchor.last_column_offset, 1024.0 * (kFigurePadding + kClock) / kColumnWidth, 1);
    // 100 sheet pixels at 300 dpi.
    const QImage png =
        QImage::fromData(out.pictures[0].png.data(), static_cast<int>(out.pictures[0].png.size()));
    EXPECT_EQ(png.size(), QSize(313, 313));
}

// A figure taller than a row of the file can be: the row is held at the tallest and the
// picture goes on over the rows below.
TEST(XlsFigures, AFigureTallerThanARowCanBeGoesOnOverTheRowsBelow) {
    SheetControl sheet(std::make_shared<QtTextMeasurer>());
    sheet.create_in_frame(5);
    sheet.set_column_count(1);
    sheet.set_row_count(3);
    sheet.set_cell_content(1, 1, Content().figure("chart", {{"bars", 5}}));
    constexpr int kTall = kMaxRowHeight + 100;
    const XlsSheet out = xls_sheet_of(sheet, [](const Part& figure, int width, int) {
        return xls_figure_image(figure, width, kTall);
    });
    ASSERT_EQ(out.pictures.size(), 1u);
    EXPECT_EQ(out.rows.at(0).height, xls_row_height_of_pixels(kMaxRowHeight));
    // Its foot lies `below` pixels past the first row, in the default rows under it.
    const int below = kFigurePadding + kTall - kMaxRowHeight;
    ASSERT_NE(below % kDefaultRowHeight, 0);
    const XlsAnchor& anchor = out.pictures[0].anchor;
    EXPECT_EQ(std::pair(anchor.first_row, anchor.last_row),
              std::pair(0, 1 + below / kDefaultRowHeight));
    EXPECT_NEAR(anchor.last_row_offset, 256.0 * (below % kDefaultRowHeight) / kDefaultRowHeight, 1);
}

// Drawn on several threads, the figures still come out the same: the same sheet gives the
// same bytes, each picture in its own cell's place.
TEST(XlsFigures, TheSameSheetGivesTheSameWorkbook) {
    SheetControl sheet(std::make_shared<QtTextMeasurer>());
    sheet.create_in_frame(5);
    sheet.set_column_count(4);
    sheet.set_row_count(6);
    const char* kinds[] = {"clock", "money", "shape", "angle", "grid", "cubes"};
    for (int i = 0; i < 24; ++i) {
        sheet.set_row_height(i / 4 + 1, 80);
        sheet.set_cell_content(i % 4 + 1, i / 4 + 1, Content().figure(kinds[i % 6], {{"n", i}}));
    }
    std::string error;
    const std::vector<std::uint8_t> first = xls_file_of({&sheet}, &error, xls_figure_image);
    ASSERT_FALSE(first.empty()) << error;
    EXPECT_EQ(xls_file_of({&sheet}, &error, xls_figure_image), first);
    const XlsSheet out = xls_sheet_of(sheet, xls_figure_image);
    ASSERT_EQ(out.pictures.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const XlsAnchor& anchor = out.pictures[i].anchor;
        EXPECT_EQ(std::pair(anchor.first_row, anchor.first_column), std::pair(i / 4, i % 4)) << i;
        // Each drawn for its own box in its cell, as if alone.
        const int column = i % 4 + 1, row = i / 4 + 1;
        const FigureBox box =
            figure_boxes(sheet, column, row, sheet.visible_width(column, row)).front();
        const FigureImage alone =
            xls_figure_image(box.figure, static_cast<int>(std::lround(box.width)),
                             static_cast<int>(std::lround(box.height)));
        EXPECT_TRUE(out.pictures[i].png == alone.png) << i;
    }
}

}  // namespace
}  // namespace qinghe
