// Printing through a real CUPS server: our own cupsd with a PDF queue, made the default
// through the printer layer, a 100-question worksheet printed twice by the direct-print
// command, and the PDF that arrives read back with pdftotext.
//
// libcups reads its server and server root once per thread, so the printing half runs in
// a child process started with the private server's environment.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>

#include "worksheet/export/sample_worksheet.h"
#include "worksheet/print/private_cupsd.h"
#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/printer_lookup.h"
#include "worksheet/qt/sheet_painter.h"

namespace qinghe {
namespace {

constexpr const char* kChildMarker = "QINGHE_PRIVATE_CUPS_OUT";

// The child half: only runs when the parent started it.
TEST(PrivateCupsChild, SetsTheDefaultAndPrintsTwoCopies) {
    const char* out = std::getenv(kChildMarker);
    if (out == nullptr)
        GTEST_SKIP() << "runs inside PrivateCups.PrintsTwoCopiesOfAWorksheet";
    CupsPrinterLayer printers;
    const auto names = printers.printer_names();
    ASSERT_NE(std::find(names.begin(), names.end(), testing::kQueueName), names.end());
    EXPECT_FALSE(printers.set_default_printer("no-such-printer"));
    {
        // A server that answers but has no default printer: nothing printed, and why.
        ASSERT_EQ(printers.default_printer(), "");
        testing::SampleWorksheet small(std::make_shared<QtTextMeasurer>());
        lay_out_sample(small, 5, 10, SheetShape::drill);
        small.sheet.set_print_copies(1);
        EXPECT_NE(print_sheets_directly({&small.sheet}, small.sheet.print_copies(),
                                        small.sheet.sheet_name())
                      .find("没有默认打印机"),
                  std::string::npos);
    }
    ASSERT_TRUE(printers.set_default_printer(testing::kQueueName));
    EXPECT_EQ(printers.default_printer(), testing::kQueueName);

    testing::SampleWorksheet sample(std::make_shared<QtTextMeasurer>());
    lay_out_sample(sample, 100, sheet_shape(SheetShape::grade).per_column, SheetShape::grade);
    sample.sheet.set_print_option(true, false);
    find_best_print_scale(sample.sheet);
    sample.sheet.set_print_copies(2);
    sample.sheet.set_sheet_name("2019125_1439");
    ASSERT_EQ(print_sheets_directly({&sample.sheet}, sample.sheet.print_copies(),
                                    sample.sheet.sheet_name()),
              "");
    testing::write_text(std::string(out) + "/expected_pages",
                        std::to_string(sample.sheet.print_page_count()));
}

TEST(PrivateCups, PrintsTwoCopiesOfAWorksheet) {
    if (!testing::PrivateCupsd::available())
        GTEST_SKIP() << "cupsd is not installed";
    testing::PrivateCupsd cupsd;
    std::string error;
    ASSERT_TRUE(cupsd.start_with_pdf_queue(error)) << error;

    const testing::ToolRun child = cupsd.run_child_tests(kChildMarker, "PrivateCupsChild.*");
    ASSERT_EQ(child.exit_status, 0) << child.output;
    ASSERT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;

    ASSERT_TRUE(cupsd.wait_for_output(60)) << cupsd.server_log();
    const int pages_per_copy =
        std::atoi(testing::read_text(cupsd.output_folder() + "/expected_pages").c_str());
    ASSERT_GE(pages_per_copy, 1);

    const testing::ToolRun info = testing::run_tool({"pdfinfo", cupsd.output_file()}, 30);
    ASSERT_EQ(info.exit_status, 0) << info.output;
    EXPECT_NE(info.output.find("Pages:           " + std::to_string(2 * pages_per_copy)),
              std::string::npos)
        << info.output;
    const testing::ToolRun text =
        testing::run_tool({"pdftotext", "-layout", cupsd.output_file(), "-"}, 30);
    ASSERT_EQ(text.exit_status, 0) << text.output;
    const std::string heading = "题目数：100 姓名：";
    EXPECT_NE(text.output.find(heading), std::string::npos) << text.output;
    EXPECT_NE(text.output.find("2019/12/5 星期四 14:03:09"), std::string::npos);
    EXPECT_NE(text.output.find(testing::sample_question(57)), std::string::npos);
    EXPECT_NE(text.output.find(testing::sample_answer(57)), std::string::npos);
    // Both copies carry the whole sheet.
    const std::size_t first = text.output.find(heading);
    EXPECT_NE(text.output.find(heading, first + 1), std::string::npos);
    // The job went out under the sheet's name on the printer's A4 paper.
    const std::string page_log = cupsd.page_log();
    EXPECT_NE(page_log.find(" 2019125_1439 A4 "), std::string::npos) << page_log;
}

// libcups keeps the server per thread: the window's look-up, on a thread of its own, asks
// the server the window's thread was pointed at.
TEST(PrivateCups, TheLookUpOnItsOwnThreadAsksTheWindowsServer) {
    if (!testing::PrivateCupsd::available())
        GTEST_SKIP() << "cupsd is not installed";
    testing::PrivateCupsd cupsd;
    std::string error;
    ASSERT_TRUE(cupsd.start_with_pdf_queue(error)) << error;
    cupsSetServer(cupsd.socket_path().c_str());
    CupsPrinterLayer printers;
    QObject receiver;
    std::optional<PrinterList> listed;
    {
        const PrinterLookup lookup(printers, &receiver,
                                   [&listed](const PrinterList& list) { listed = list; });
    }
    QCoreApplication::processEvents();
    cupsSetServer(nullptr);
    ASSERT_TRUE(listed.has_value());
    EXPECT_NE(std::find(listed->names.begin(), listed->names.end(), testing::kQueueName),
              listed->names.end());
}

}  // namespace
}  // namespace qinghe
