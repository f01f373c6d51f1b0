// The best-fit scale search: the scales it tries, where it stops, and that the preview
// paints exactly the pages the search counted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>

#include "worksheet/export/sample_worksheet.h"
#include "worksheet/print/no_print_server.h"
#include "worksheet/qt/print_commands.h"
#include "worksheet/qt/sheet_painter.h"

namespace qinghe {
namespace {

using testing::NoPrintServer;

// A row of equal columns whose total width is `factor` times the printable width (each
// column within the widest the sheet holds), with text at both ends.
void make_wide_sheet(SheetControl& sheet, double factor) {
    constexpr int kColumns = 20;
    // A size no printer uses, so the check for 1123 below proves that the paper was really
    // replaced.
    sheet.set_paper_size({1, 1});
    sheet.create_in_frame(5);
    sheet.set_column_count(kColumns);
    sheet.set_row_count(2);
    sheet.set_cell_text(1, 1, "1 + 1 =");
    sheet.set_cell_text(kColumns, 1, "2");
    // Set before the room is measured, because oriented_paper() depends on it: in landscape the
    // long side of the paper is the width.
    sheet.set_print_orientation(PrintOrientation::landscape);
    use_default_printer_paper(sheet);
    ASSERT_EQ(sheet.paper_size().height, 1123);  // A4 without a printer
    const PrintMargins& m = sheet.print_margins();
    const double room = sheet.oriented_paper().width - m.left - m.right;
    // The cast drops the fraction, so the total is at most the wanted width and falls short of it
    // by less than one unit per column.
    const int each = static_cast<int>(room * factor / kColumns);
    ASSERT_LE(each, kMaxColumnWidth);
    for (int column = 1; column <= kColumns; ++column)
        sheet.set_column_width(column, each);
}

struct FitCase {
    const char* name;
    double width_factor;  // sheet width over printable width
    double expected_scale;
    int scales_tried;
};

class BestFitTest : public NoPrintServer, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BestFitTest, StopsAtTheFirstScaleThatGivesOnePage) {
    const FitCase& c = GetParam();
    SheetControl sheet;
    make_wide_sheet(sheet, c.width_factor);
    std::vector<double> tried;
    // Starts at the scale in force before the search, so the listener records only real changes of
    // scale and ignores notices about anything else.
    double last = sheet.print_scale();
    sheet.set_change_listener([&] {
        if (sheet.print_scale() != last)
            tried.push_back(last = sheet.print_scale());
    });

    EXPECT_DOUBLE_EQ(find_best_print_scale(sheet), c.expected_scale);
    EXPECT_DOUBLE_EQ(sheet.print_scale(), c.expected_scale);
    ASSERT_EQ(static_cast<int>(tried.size()), c.scales_tried);
    // The search steps down by a tenth from 1.9, so attempt i is (19 - i) / 10; the thirteenth, i
    // = 12, is 0.7.
    for (int i = 0; i < c.scales_tried; ++i)
        EXPECT_NEAR(tried[i], (19 - i) / 10.0, 1e-12) << i;
    if (c.scales_tried < 20) {
        EXPECT_EQ(sheet.print_page_count(), 1);
        if (c.scales_tried > 1) {
            // Goes back to the scale tried just before the accepted one, which must still need
            // more than one page. With a single attempt there is no earlier scale to go back to.
            sheet.set_print_scale(tried[tried.size() - 2]);
            EXPECT_GT(sheet.print_page_count(), 1) << "a larger scale already fitted";
        }
    } else {
        // No listed scale fits: 0.0 fits the used area on the one page.
        EXPECT_EQ(sheet.print_page_count(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BestFitTest,
                         ::testing::Values(FitCase{"fits_at_1_9", 0.5, 1.9, 1},
                                           FitCase{"first_fits_at_0_7", 1.0 / 0.75, 0.7, 13},
                                           FitCase{"never_fits", 11.0, 0.0, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PreviewSeen {
    // Stays -1 if the preview never showed a painted page, which no real page count can match.
    int pages = -1;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Opens the preview and reads what it shows once its pages are painted.
PreviewSeen preview_of(SheetControl& sheet) {
    PreviewSeen seen;
    // The preview is modal and holds up the call that opens it, so its contents can be read only
    // from a timer that fires while the dialog runs. Each tick returns early until the dialog
    // exists and has pages.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        auto* widget = dialog->findChild<QPrintPreviewWidget*>();
        if (widget == nullptr || widget->pageCount() == 0)
            return;
        seen.pages = widget->pageCount();
        seen.orientation = widget->orientation();
        // Ends the modal dialog, which lets open_print_preview() return and the values be handed
        // back.
        dialog->reject();
    });
    poll.start(20);
    // After 20 seconds the modal window is closed, so a preview that never paints ends in a failed
    // check and not in a hanging test.
    QTimer::singleShot(20000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    open_print_preview({&sheet}, nullptr);
    return seen;
}

class PreviewTest : public NoPrintServer {};

TEST_F(PreviewTest, ShowsThePagesTheSearchCountedOnA4) {
    testing::SampleWorksheet sample(std::make_shared<QtTextMeasurer>());
    lay_out_sample(sample, 100, sheet_shape(SheetShape::grade).per_column, SheetShape::grade);
    SheetControl& sheet = sample.sheet;
    sheet.set_print_option(true, false);

    // The largest scale the search uses, set by hand to force several pages; a preview that always
    // showed one page would otherwise pass.
    sheet.set_print_scale(1.9);
    const int pages_at_1_9 = sheet.print_page_count();
    ASSERT_GT(pages_at_1_9, 1);
    PreviewSeen seen = preview_of(sheet);
    EXPECT_EQ(seen.pages, pages_at_1_9);
    EXPECT_EQ(seen.orientation, QPageLayout::Landscape);
    // A4 at 96 dots per inch: 210 mm is about 794 and 297 mm about 1123. The stored paper stays
    // upright although the sheet prints in landscape.
    EXPECT_EQ(sheet.paper_size().width, 794);
    EXPECT_EQ(sheet.paper_size().height, 1123);

    const double best = find_best_print_scale(sheet);
    EXPECT_GT(best, 0.0);
    EXPECT_LT(best, 1.9);
    seen = preview_of(sheet);
    EXPECT_EQ(seen.pages, 1);

    // The scale found for landscape is kept, so the number of portrait pages is not assumed; the
    // preview only has to agree with the sheet's own count.
    sheet.set_print_orientation(PrintOrientation::portrait);
    seen = preview_of(sheet);
    EXPECT_EQ(seen.orientation, QPageLayout::Portrait);
    EXPECT_EQ(seen.pages, sheet.print_page_count());
}

}  // namespace
}  // namespace qinghe
