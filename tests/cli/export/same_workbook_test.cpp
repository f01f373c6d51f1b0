// The command line and the print window lay a batch out and prepare it through the same
// steps: for the same batch, options and clock their workbooks are the same bytes.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QFile>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "cli/cli_export.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/window/window_fixture.h"

namespace qinghe::testing {
namespace {

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Without a print server both sides lay out on A4.
class SameWorkbook : public PrintWindowTest {
  protected:
    void SetUp() override {
        PrintWindowTest::SetUp();
        cupsSetServer(folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit().constData());
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        PrintWindowTest::TearDown();
    }

    // The window's export after its first preview, and the CLI's, of the pending batch.
    void expect_same_workbook(const char* label) {
        const WorksheetList list = context.worksheet;
        const WorksheetState state = context.state;
        auto window = open();
        window->prepare_preview();
        const std::string from_window = folder.filePath(QStringLiteral("window.xls")).toStdString();
        ASSERT_EQ(write_sheets_xls({&window->sheet()}, QString::fromStdString(from_window)), "");

        cli::ExportRequest request;
        request.xls_path = folder.filePath(QStringLiteral("cli.xls")).toStdString();
        request.clock = fixed_clock(kThursday);
        ASSERT_EQ(cli::export_worksheet(list, state, request, "test"), 0);

        const std::string window_bytes = file_bytes(from_window);
        ASSERT_GT(window_bytes.size(), 4096u) << label;
        EXPECT_TRUE(window_bytes == file_bytes(request.xls_path)) << label;
    }
};

TEST_F(SameWorkbook, ForEveryShapeOfSheet) {
    pend_four_ops(23, 10);
    expect_same_workbook("drill of 23, 10 a column");
    pend_grade(100);
    expect_same_workbook("grade batch of 100");
    // Tall stacked fractions, and wrapped questions with lines to write on.
    for (const auto& [shape, question] :
         {std::pair{SheetShape::fraction, std::string(" 1\r\n━━ =\r\n 2")},
          std::pair{
              SheetShape::sentence,
              std::string("学校图书角原有35本故事书，同学们又捐来9本，现在一共有多少本？")}}) {
        Batch batch;
        batch.shape = shape;
        batch.records.assign(12, QuestionRecord{"", question, "44本", ""});
        batch.question_count = 12;
        load_batch(batch, context.worksheet, context.state);
        expect_same_workbook(question.c_str());
    }
}

}  // namespace
}  // namespace qinghe::testing
