// What the commands write: the sheet's pages painted into a PDF and read back with the
// poppler tools, and the .xls export onto disk, refused cleanly where it cannot write.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QString>
#include <filesystem>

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
    lay_out_sample(sample, 100, kGradeQuestionsPerColumn, LayoutKind::grade);
    sample.sheet.set_print_option(true, false);
    sample.sheet.set_print_scale(1.5);
    const int pages = sample.sheet.print_page_count();
    ASSERT_GT(pages, 1);

    const std::string path = dir.file("sheet.pdf");
    {
        QPdfWriter writer(QString::fromStdString(path));
        ASSERT_TRUE(paint_sheet_pages(sample.sheet, writer));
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
    sheet.create_in_frame(0, 0, 880, 512, 5);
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
            ASSERT_TRUE(paint_sheet_pages(sheet, writer));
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

TEST(SheetPdf, HiddenAnswersAreNotPrinted) {
    TempDir dir;
    testing::SampleWorksheet sample(std::make_shared<QtTextMeasurer>());
    SheetOptions options;
    options.hide_answers = true;
    lay_out_sample(sample, 5, 10, LayoutKind::four_ops, options);
    const std::string path = dir.file("sheet.pdf");
    {
        QPdfWriter writer(QString::fromStdString(path));
        ASSERT_TRUE(paint_sheet_pages(sample.sheet, writer));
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
    lay_out_sample(sample, 100, kGradeQuestionsPerColumn, LayoutKind::grade);

    const QString path = QString::fromStdString(dir.file("2019_12_5_14_03_09.xls"));
    ASSERT_TRUE(export_sheet_xls(sample.sheet, path));
    const std::string bytes = testing::read_text(path.toStdString());
    ASSERT_GT(bytes.size(), 4096u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    // A second export within the same second writes the same name again, whole.
    ASSERT_TRUE(export_sheet_xls(sample.sheet, path));
    EXPECT_EQ(testing::read_text(path.toStdString()), bytes);

    const QString nowhere = QString::fromStdString(dir.file("missing/folder/sheet.xls"));
    EXPECT_FALSE(export_sheet_xls(sample.sheet, nowhere));
    EXPECT_NE(write_sheet_xls(sample.sheet, nowhere).find("No such file"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(nowhere.toStdString()));

    SheetControl never_created;
    const QString empty = QString::fromStdString(dir.file("empty.xls"));
    EXPECT_FALSE(export_sheet_xls(never_created, empty));
    EXPECT_FALSE(std::filesystem::exists(empty.toStdString()));
}

}  // namespace
}  // namespace qinghe
