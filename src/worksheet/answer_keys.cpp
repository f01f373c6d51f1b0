/*
 * Puts the answers of a set of sheets on one sheet as keys and fits them to the paper.
 * lay_out_answer_keys joins the answers into one list and describes each key by one or more
 * sections of it. prepare_answer_keys either passes the sheet to the ordinary print preparation or
 * lays it out again for several block counts and both orientations, counts the pages and rebuilds
 * the best result. The rows where keys start change with each layout, so they are read from
 * `lists` afresh before page breaks are set.
 */
#include "worksheet/answer_keys.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "worksheet/sheet_capacity.h"
#include "worksheet/sheet_set.h"
#include "worksheet/type_floor.h"

namespace qinghe {

namespace {

// The depth fixed by the shape wins; a shape without one takes the batch's, raised to at least 1.
int own_depth_of(SheetShape shape, int batch_depth) {
    const int depth = sheet_shape(shape).per_column;
    return depth > 0 ? depth : std::max(1, batch_depth);
}

// The rows each key starts at (its line), as the sheet stands after its heading.
std::vector<int> key_rows(const LayoutLists& lists, const std::vector<SetSheet>& sheets) {
    std::vector<int> rows;
    std::size_t section = 0;
    for (const SetSheet& source : sheets) {
        if (section < lists.section_rows.size())
            rows.push_back(lists.section_rows[section] + lists.heading_rows);
        // Steps through the sections just as lay_out_answer_keys creates them: one for a batch
        // without sections, otherwise one for each of its own. Batches with 0, 3 and 0 sections
        // start at sections 0, 1 and 4. The two functions have to change together.
        section += source.batch.sections.empty() ? 1 : source.batch.sections.size();
    }
    return rows;
}

// Page breaks before every key that would not fit what its page has left at the current
// scale and orientation; the keys' rows taken whole.
void break_between_keys(SheetControl& sheet, const std::vector<int>& starts) {
    const PaperSize paper = sheet.oriented_paper();
    const PrintMargins& margins = sheet.print_margins();
    // The page height in unscaled row units: at a scale of 0.5 twice as much fits.
    const double room =
        std::max(1, paper.height - margins.top - margins.bottom) / sheet.effective_print_scale();
    // Rows from `first` up to but not including `end`; hidden rows take no room.
    const auto height = [&](int first, int end) {
        double total = 0;
        for (int row = first; row < end; ++row)
            if (!sheet.row_hidden(row))
                total += sheet.row_height(row);
        return total;
    };
    std::vector<int> breaks;
    // The rows above the first key, the heading among them, already use up part of the first page.
    double used = starts.empty() ? 0 : height(1, starts.front());
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const int end = k + 1 < starts.size() ? starts[k + 1] : sheet.row_count() + 1;
        const double key = height(starts[k], end);
        // With room for 100, 10 above the keys and keys of 50, 30 and 40, `used` reaches 60 and
        // 90, and the third key gets a break. The first key stays under the heading even when it
        // is too tall, and the small tolerance keeps rounding from breaking an exact fit.
        if (used > 0 && used + key > room + 1e-9 && k > 0) {
            breaks.push_back(starts[k]);
            used = 0;
        }
        used += key;
    }
    sheet.set_row_breaks(std::move(breaks));
}

// The best layout found so far. The scale is not part of it, as all layouts are tried at the same
// one.
struct KeysFit {
    PrintOrientation orientation;
    int across;
    int pages;
};

}  // namespace

WorksheetList answer_list_of(const std::vector<QuestionRecord>& records) {
    WorksheetList list;
    for (const QuestionRecord& record : records) {
        // The answer and its content go where a question's would be, so the worksheet layout can
        // draw keys as it draws questions.
        QuestionRecord answer{"", record.answer, "", ""};
        answer.content = record.answer_content;
        list.append(answer);
    }
    return list;
}

std::string answer_keys_heading(int sheets) {
    return "答案（共" + std::to_string(sheets) + "份）";
}

void lay_out_answer_keys(SheetControl& sheet, LayoutLists& lists,
                         const std::vector<SetSheet>& sheets, const SetLayoutOptions& layout,
                         int across) {
    WorksheetList list;
    std::vector<BatchSection> sections;
    // One sheet's key needs no line of its own: it is the sheet's heading.
    const bool alone = sheets.size() == 1;
    for (const SetSheet& source : sheets) {
        const Batch& batch = source.batch;
        // Where this batch begins in the joint list. A batch's own sections count from its first
        // record, so they are moved by this much: after 20 earlier answers, a section starting at
        // 5 starts at 25.
        const int first = list.size();
        const WorksheetList answers = answer_list_of(batch.records);
        for (const QuestionRecord& answer : answers.records())
            list.append(answer);
        const std::string line = alone ? "" : answer_heading_text(source.number, source.name);
        // Blocks of a key or of a paper's section: `across` of them, as deep as that takes.
        const auto cap = [&](int own, int count) {
            // Rounded up so that no more than `across` blocks are needed: 10 answers in 4 blocks
            // are 3 deep and fill them 3, 3, 3 and 1. With `across` at 0 or less the key keeps its
            // own depth.
            return across > 0 ? std::max(1, (count + across - 1) / across) : own;
        };
        if (batch.sections.empty()) {
            BatchSection key;
            key.heading = line;
            key.first = first;
            key.count = static_cast<int>(batch.records.size());
            key.shape = batch.shape;
            key.per_column = cap(own_depth_of(batch.shape, batch.questions_per_column), key.count);
            sections.push_back(key);
            continue;
        }
        // A paper's key keeps its sections, the first under the key's line.
        for (std::size_t s = 0; s < batch.sections.size(); ++s) {
            BatchSection part = batch.sections[s];
            part.first += first;
            part.heading = s == 0 && !alone ? line + "  " + part.heading : part.heading;
            part.per_column = cap(own_depth_of(part.shape, part.per_column), part.count);
            sections.push_back(part);
        }
    }
    lay_out_worksheet(sheet, list, sections, page_options(true, layout), lists, true);
    write_heading(sheet, alone ? answer_heading_text(sheets.front().number, sheets.front().name)
                               : answer_keys_heading(static_cast<int>(sheets.size())));
}

int prepare_answer_keys(SheetControl& sheet, LayoutLists& lists,
                        const std::vector<SetSheet>& sheets, const SetLayoutOptions& layout,
                        const BetweenSteps& between) {
    const SheetOptions options = page_options(true, layout);
    const SheetShape shape = sheets.empty() ? SheetShape::grade : sheets.front().batch.shape;
    prepare_page_setup(sheet, lists, options, layout.print, shape);
    // Besides serving the other scale settings, this keeps an empty set away from the code below,
    // which reads the first question's cell.
    if (!layout.print.best_scale || sheets.empty() || lists.question_columns.empty()) {
        prepare_for_printing(sheet, lists, options, layout.print, shape, between);
        return sheet.print_page_count();
    }
    // Kept from the page setup above, because each new layout starts from a freshly created sheet
    // and needs the same paper before it is laid out.
    const PaperSize paper = sheet.paper_size();
    // Refills `lists` and sets the page up again, so orientation, scale and breaks have to be set
    // after this call.
    const auto relay = [&](int across) {
        create_worksheet_sheet(sheet);
        sheet.set_paper_size(paper);
        lay_out_answer_keys(sheet, lists, sheets, layout, across);
        prepare_page_setup(sheet, lists, options, layout.print, shape);
    };
    // The keys' type at the floor (at full size without one).
    const auto floor_scale = [&] {
        const int column = lists.question_columns.front();
        const int row = lists.question_rows.front() + lists.heading_rows;
        const double drawn = sheet.measurer().drawn_point_size(sheet.cell(column, row).font_size);
        const float floor = layout.print.type_floor;
        // The smallest whole percentage that prints the type no smaller than the floor: a floor of
        // 7 with type drawn at 11 gives 63.6, rounded up to 0.64. The tiny amount taken off keeps
        // an exact 70 from becoming 71 through rounding noise.
        return floor > 0 && drawn > 0 ? std::ceil(floor / drawn * 100.0 - 1e-6) / 100.0 : 1.0;
    }();
    const PrintOrientation chosen = sheet.print_orientation();
    const PrintOrientation other = chosen == PrintOrientation::landscape
                                       ? PrintOrientation::portrait
                                       : PrintOrientation::landscape;
    std::optional<KeysFit> best;
    for (PrintOrientation orientation : {chosen, other}) {
        // The most blocks a row whose width the page takes: the fewest rows a key. No block
        // is narrower than its serial number, an answer's digit and the spacer, so more
        // blocks than that would fit need not be tried.
        const PaperSize oriented = orientation == PrintOrientation::landscape
                                       ? PaperSize{paper.height, paper.width}
                                       : paper;
        const PrintMargins& margins = sheet.print_margins();
        const double room =
            std::max(1, oriented.width - margins.left - margins.right) / floor_scale;
        // At least one block is tried even on very narrow paper, and the workbook's number of
        // columns sets the upper limit.
        const int most_across =
            std::clamp(static_cast<int>(room / (kSerialColumnWidth + kAnswerSpacerColumnWidth + 8)),
                       1, (kWorkbookColumns - 1) / 4);
        // Goes from many blocks to few and stops at the first count that prints one page wide,
        // since fewer blocks only make the keys longer.
        for (int across = most_across; across >= 1; --across) {
            if (between)
                between();
            relay(across);
            sheet.set_print_orientation(orientation);
            sheet.set_print_scale(floor_scale);
            break_between_keys(sheet, key_rows(lists, sheets));
            const std::vector<SheetPage> pages = sheet.print_pages();
            // Pages that all show the same columns mean that the sheet is not split sideways.
            const bool one_across =
                std::all_of(pages.begin(), pages.end(),
                            [&](const SheetPage& p) { return p.columns == pages.front().columns; });
            // A single block is accepted even when it is split, so each orientation yields a
            // result and `best` is set after the loops.
            if (!one_across && across > 1)
                continue;
            const int count = static_cast<int>(pages.size());
            // Only strictly fewer pages replace the earlier result, so on a tie the orientation
            // chosen by the page setup stays.
            if (!best || count < best->pages)
                best = KeysFit{orientation, across, count};
            break;
        }
    }
    // The sheet still holds the last layout tried, which need not be the best one.
    relay(best->across);
    sheet.set_print_orientation(best->orientation);
    sheet.set_print_scale(floor_scale);
    break_between_keys(sheet, key_rows(lists, sheets));
    if (best->pages == 1) {
        // All on one page: as large as the best fit prints them, never below the floor.
        search_best_print_scale(sheet, between);
        // The search may end below the type floor or spill onto a second page; the floor scale is
        // then put back, at which this layout was counted as one page.
        if (printed_question_size(sheet, lists) < layout.print.type_floor - 1e-6 ||
            sheet.print_page_count() != 1)
            sheet.set_print_scale(floor_scale);
        sheet.set_row_breaks({});
    }
    return sheet.print_page_count();
}

}  // namespace qinghe
