/*
 * Builds the empty worksheet grid and brings a laid-out sheet to a printable state. After a batch
 * is on the sheet, prepare_for_printing sets up the page and then takes the given scale or
 * searches for one. The search counts printed pages, so orientation, row heights and margins must
 * already be set when it runs.
 */
#include "worksheet/sheet_pipeline.h"

namespace qinghe {

namespace {

constexpr int kScaleSteps = 20;

}  // namespace

void create_worksheet_sheet(SheetControl& sheet) {
    sheet.create_in_frame(kBorderKindSingleLine);
    sheet.set_column_count(kSheetColumns);
    sheet.set_row_count(kSheetRows);
}

std::string heading_time(const Clock& clock, const WeekdayNames& names) {
    return format_now("yyyy/M/d dddd", " hh:mm:ss", clock, names);
}

double search_best_print_scale(SheetControl& sheet, const BetweenSteps& between) {
    for (int i = 1; i <= kScaleSteps; ++i) {
        if (between)
            between();
        // Dividing a whole number by 10.0 each time keeps rounding errors from adding up over the
        // steps.
        sheet.set_print_scale((kScaleSteps - i) / 10.0);
        if (sheet.print_page_count() == 1)
            break;
    }
    return sheet.print_scale();
}

void prepare_page_setup(SheetControl& sheet, const LayoutLists& lists, const SheetOptions& options,
                        const PrintChoices& print, SheetShape shape) {
    apply_orientation_step(sheet, options);
    if (sheet_shape(shape).tall()) {
        if (print.tall_row_height > 0)
            apply_tall_row_height(sheet, lists, print.tall_row_height);
        // Comes after apply_orientation_step, so a tall shape ends portrait whatever orientation
        // that step left.
        sheet.set_print_orientation(PrintOrientation::portrait);
    }
    apply_margins_step(sheet, options);
    sheet.set_print_option(true, false);
}

void prepare_for_printing(SheetControl& sheet, const LayoutLists& lists,
                          const SheetOptions& options, const PrintChoices& print, SheetShape shape,
                          const BetweenSteps& between) {
    prepare_page_setup(sheet, lists, options, print, shape);
    if (print.best_scale)
        search_best_print_scale(sheet, between);
    else
        sheet.set_print_scale(print.scale_percent / 100.0);
}

}  // namespace qinghe
