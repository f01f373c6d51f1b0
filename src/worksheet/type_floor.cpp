/*
 * Keeps printed question type from falling below a minimum size. keep_type_floor tries the mildest
 * remedy first: leave the sheet, turn the page, then lay it out again at a fixed scale. For the
 * last, widest_band guesses how many blocks fit across, best_in corrects the guess with trial
 * layouts in each orientation, and the arrangement with fewer pages is laid out once more. The
 * trials change the sheet and lists they are given, so the winning layout has to be redone at the
 * end. floor_fit_status turns the result into text.
 */
#include "worksheet/type_floor.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/number_text.h"

namespace qinghe {

namespace {

// Absorbs rounding error, in points when sizes are compared and in percent when the scale is
// rounded up.
constexpr double kSizeTolerance = 1e-6;

PrintOrientation turned(PrintOrientation orientation) {
    return orientation == PrintOrientation::landscape ? PrintOrientation::portrait
                                                      : PrintOrientation::landscape;
}

bool meets(const SheetControl& sheet, const LayoutLists& lists, float floor) {
    return printed_question_size(sheet, lists) >= floor - kSizeTolerance;
}

// The smallest scale in whole percent (the workbook's unit) that prints the questions at
// the floor.
double floor_scale(const SheetControl& sheet, const LayoutLists& lists, float floor) {
    const int column = lists.question_columns.front();
    const int row = lists.question_rows.front() + lists.heading_rows;
    const double drawn = sheet.measurer().drawn_point_size(sheet.cell(column, row).font_size);
    if (drawn <= 0)
        return 1.0;
    // Rounded up so the type does not land below the floor: 12 over a drawn 22 is 54.55 percent,
    // giving 0.55 and 12.1 points. The tolerance keeps an exact 75 from becoming 76 through
    // rounding error.
    return std::ceil(floor / drawn * 100.0 - kSizeTolerance) / 100.0;
}

struct Arrangement {
    PrintOrientation orientation = PrintOrientation::portrait;
    int across = 1;
    int depth = 1;
    int pages = 0;
};

// A first guess at the blocks a band of the laid-out sheet takes across the page: one
// more than its blocks' mean width says, so the guess is checked by laying it out.
int widest_band(const SheetControl& sheet, PrintOrientation orientation, double scale, int blocks) {
    const CellRange area = sheet.used_area();
    if (area.empty() || blocks < 1)
        return blocks;
    double width = 0;
    for (int column = area.first_column; column <= area.last_column; ++column)
        if (!sheet.column_hidden(column))
            width += sheet.column_width(column);
    const PrintMargins& margins = sheet.print_margins();
    const PaperSize paper = sheet.paper_size();
    const int across = orientation == PrintOrientation::landscape ? paper.height : paper.width;
    // Dividing by the scale gives the room in unscaled sheet widths: 700 at 0.5 holds 1400, so
    // blocks of 300 give 4 + 1 = 5.
    const double room = std::max(1, across - margins.left - margins.right) / scale;
    const double block = width / blocks;
    return block <= 0 ? blocks : static_cast<int>(room / block) + 1;
}

// The deepest bands of the widest arrangement that print one band a page in `orientation`.
std::optional<Arrangement> best_in(PrintOrientation orientation, int blocks, int widest,
                                   SheetControl& sheet, LayoutLists& lists,
                                   const FloorRequest& request, double scale,
                                   const SheetRelayout& relayout, const BetweenSteps& between) {
    const int depth_limit = std::max(1, std::min(request.depth, request.question_count));
    // Ends at the latest with one block a band, which is accepted even if it is too wide for a
    // page.
    for (int across = std::clamp(widest, 1, blocks); across >= 1; --across) {
        int depth = depth_limit;
        while (true) {
            if (between)
                between();
            relayout(sheet, lists, request.bands ? depth : 0, SheetArrangement{across});
            sheet.set_print_orientation(orientation);
            sheet.set_print_scale(scale);
            const std::vector<SheetPage> pages = sheet.print_pages();
            // When all pages show the same columns, nothing ran over to a page at the side.
            const bool one_across =
                std::all_of(pages.begin(), pages.end(), [&](const SheetPage& p) {
                    return p.columns.size() == pages.front().columns.size() &&
                           p.columns.front() == pages.front().columns.front();
                });
            if (!one_across && across > 1)
                break;  // too wide: fewer blocks a band
            const int cut = static_cast<int>(pages.size());
            // With bands, a depth is accepted once each band fits its page, that is, when the
            // pages are one more than the forced row breaks; extra pages mean a band ran over.
            if (!request.bands || !one_across || depth == 1 ||
                cut == static_cast<int>(sheet.row_breaks().size()) + 1)
                return Arrangement{orientation, across, depth, cut};
            // The first page holds the heading and as many question rows as fit.
            const int rows_shown = static_cast<int>(pages.front().rows.size()) - lists.heading_rows;
            // At least one less than before, so the loop ends: with 16 rows on the first page, one
            // of them the heading, depth 20 becomes 15.
            depth = std::clamp(rows_shown, 1, depth - 1);
        }
    }
    return std::nullopt;
}

}  // namespace

float default_type_floor(std::string_view stage) {
    for (std::string_view lower : {"学龄前", "一年级", "二年级"})
        if (stage == lower)
            return kLowerGradesTypeFloor;
    return kUpperGradesTypeFloor;
}

double printed_question_size(const SheetControl& sheet, const LayoutLists& lists) {
    if (lists.question_columns.empty() || lists.question_rows.empty())
        return 0;
    // 0 means no column measured yet; a column is judged by its cell in the first question row.
    double smallest = 0;
    for (int column : lists.question_columns) {
        const SheetCell& cell =
            sheet.cell(column, lists.question_rows.front() + lists.heading_rows);
        const double drawn = sheet.measurer().drawn_point_size(cell.font_size);
        smallest = smallest == 0 ? drawn : std::min(smallest, drawn);
    }
    return smallest * sheet.effective_print_scale();
}

FloorFit keep_type_floor(SheetControl& sheet, LayoutLists& lists, const FloorRequest& request,
                         const SheetRelayout& relayout, const BetweenSteps& between) {
    if (request.floor <= 0 || request.question_count <= 0 || lists.question_columns.empty() ||
        meets(sheet, lists, request.floor))
        return {};
    const PrintOrientation chosen = sheet.print_orientation();
    const double before = sheet.print_scale();
    sheet.set_print_orientation(turned(chosen));
    search_best_print_scale(sheet, between);
    if (meets(sheet, lists, request.floor))
        return FloorFit{true, 1};
    // Turning did not help, so both settings go back before the sheet is returned or laid out
    // again.
    sheet.set_print_orientation(chosen);
    sheet.set_print_scale(before);
    if (!relayout)
        return {};

    // Taken from the sheet as first laid out, before the trials below replace its layout.
    const double scale = floor_scale(sheet, lists, request.floor);
    // The blocks side by side as first laid out, and a guess at how many a page takes.
    const int blocks = std::max(1, static_cast<int>(lists.question_columns.size()));
    const int widest[] = {widest_band(sheet, chosen, scale, blocks),
                          widest_band(sheet, turned(chosen), scale, blocks)};
    std::optional<Arrangement> best;
    for (PrintOrientation orientation : {chosen, turned(chosen)}) {
        std::optional<Arrangement> found =
            best_in(orientation, blocks, widest[orientation == chosen ? 0 : 1], sheet, lists,
                    request, scale, relayout, between);
        // The strict comparison leaves a tie with the chosen orientation, which is tried first.
        if (found && (!best || found->pages < best->pages))
            best = found;
    }
    if (!best)
        return {};
    // As many pages, the bands as even as they go.
    const int per_column_of_band =
        (request.question_count + best->across * best->pages - 1) / (best->across * best->pages);
    // 100 questions in bands 2 blocks wide over 3 pages give 105 / 6 = 17 rows a block, rather
    // than, say, 20 and a short last page.
    relayout(sheet, lists, request.bands ? std::clamp(per_column_of_band, 1, best->depth) : 0,
             SheetArrangement{best->across});
    sheet.set_print_orientation(best->orientation);
    sheet.set_print_scale(scale);
    return FloorFit{best->orientation != chosen, sheet.print_page_count()};
}

std::string floor_fit_status(const FloorFit& fit, PrintOrientation printed, float floor) {
    if (!fit.turned && !fit.paged())
        return {};
    const std::string size = to_text(static_cast<double>(floor));
    // The orientation named as too small is the opposite of the one printed.
    const bool landscape = printed == PrintOrientation::landscape;
    std::string text;
    if (fit.turned)
        text = std::string(landscape ? "纵向" : "横向") + "放不下" + size + "磅的题目，已改为" +
               (landscape ? "横向" : "纵向") + "打印（打印方向的设置没有改）";
    if (fit.paged()) {
        text += text.empty() ? "" : "；";
        text += "一页放不下" + size + "磅的题目，分成" + std::to_string(fit.pages) + "页打印";
    }
    return text + "。";
}

}  // namespace qinghe
