// A class set printed through our own cupsd: every page of every sheet, the answer pages
// after the questions, each sheet as many times as the copy count says, in one job.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/number_text.h"
#include "core/random_engine.h"
#include "worksheet/print/private_cupsd.h"
#include "worksheet/qt/cups_printer_layer.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_painter.h"
#include "worksheet/sheet_set.h"

namespace qinghe {
namespace {

// The environment variable that run_child_tests fills with the output folder. Its presence tells
// the child test that it has a private server to print to, and its value tells it where to leave
// expected_pages.
constexpr const char* kSetChildMarker = "QINGHE_PRIVATE_CUPS_SET_OUT";

// The generator handed to make_sheet_set. The same seed repeats the same hundred sums; a drawn 250
// becomes the question "250+1=" with the answer "251".
Batch seeded_batch(std::uint64_t seed) {
    RandomEngine random(seed);
    Batch batch;
    for (int i = 0; i < 100; ++i) {
        const int a = random_between(random, 100, 999);
        batch.records.push_back({"", to_text(a) + "+1=", to_text(a + 1), ""});
    }
    batch.question_count = 100;
    return batch;
}

TEST(PrivateCupsSetChild, PrintsTheSetTwice) {
    const char* out = std::getenv(kSetChildMarker);
    if (out == nullptr)
        GTEST_SKIP() << "runs inside PrivateCups.PrintsAClassSetAsOneJob";
    CupsPrinterLayer printers;
    // Must come before default_printer_paper() and the printing below, which both depend on the
    // default printer.
    ASSERT_TRUE(printers.set_default_printer(testing::kQueueName));

    SetRequest request;
    request.count = 3;
    request.seed = 8812734;
    const auto sheets = make_sheet_set(request, seeded_batch);
    ASSERT_TRUE(sheets);
    SetLayoutOptions layout;
    layout.answers_apart = true;
    layout.now = "2019/12/5 星期四 14:03:09";
    layout.paper = default_printer_paper();
    const std::vector<SetPage> pages = lay_out_sheet_set(*sheets, layout, [fonts = SheetFonts()] {
        return std::make_shared<QtTextMeasurer>(fonts);
    });
    // Holds pointers into `pages`, which must stay alive and unchanged until the printing returns.
    std::vector<const SheetControl*> shown;
    int page_count = 0;
    for (const SetPage& page : pages) {
        shown.push_back(&page.sheet);
        page_count += page.sheet.print_page_count();
    }
    // An empty string means success. A failure ends the test here, so expected_pages is not
    // written and the child exits non-zero.
    ASSERT_EQ(print_sheets_directly(shown, 2, "2019125_1439"), "");
    // Both copies count as pages in the PDF: sheets adding up to 6 pages give "12".
    testing::write_text(std::string(out) + "/expected_pages", std::to_string(2 * page_count));
}

TEST(PrivateCups, PrintsAClassSetAsOneJob) {
    if (!testing::PrivateCupsd::available())
        GTEST_SKIP() << "cupsd is not installed";
    testing::PrivateCupsd cupsd;
    std::string error;
    ASSERT_TRUE(cupsd.start_with_pdf_queue(error)) << error;

    const testing::ToolRun child = cupsd.run_child_tests(kSetChildMarker, "PrivateCupsSetChild.*");
    ASSERT_EQ(child.exit_status, 0) << child.output;
    // A skipped test also exits with 0, so the status alone does not prove that the set was
    // printed; the summary must count one passed test.
    ASSERT_NE(child.output.find("[  PASSED  ] 1 test"), std::string::npos) << child.output;
    ASSERT_TRUE(cupsd.wait_for_output(60)) << cupsd.server_log();
    const std::string expected = testing::read_text(cupsd.output_folder() + "/expected_pages");
    ASSERT_GE(std::atoi(expected.c_str()), 8);  // three sheets and their keys, twice each

    // The queue writes every job over the last: all pages in one file are one job.
    const testing::ToolRun info = testing::run_tool({"pdfinfo", cupsd.output_file()}, 30);
    ASSERT_EQ(info.exit_status, 0) << info.output;
    // The newline ends the number, so an expected "12" does not match a count of 120.
    EXPECT_NE(info.output.find("Pages:           " + expected + "\n"), std::string::npos)
        << info.output;
    const testing::ToolRun text = testing::run_tool({"pdftotext", cupsd.output_file(), "-"}, 30);
    const std::size_t third_answers = text.output.find("第3份 答案");
    EXPECT_NE(third_answers, std::string::npos);
    EXPECT_LT(text.output.find("第1份 种子"), text.output.find("第1份 答案"));
}

}  // namespace
}  // namespace qinghe
