#pragma once
// A class set: several sheets of one kind, each a batch of its own made from its own seed,
// one per pupil when names are given, the answers optionally on pages of their own after
// the set.
//
// Sheet k's seed is derived from the set's seed and k alone, and its batch from that seed
// alone, so the set does not depend on how many threads make it, and any one sheet can be
// made again from the seed printed on it (qinghe-cli generate KEY --seed S).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/question_model.h"
#include "core/seeded_batch.h"
#include "worksheet/sheet_control.h"
#include "worksheet/sheet_pipeline.h"
#include "worksheet/type_floor.h"
#include "worksheet/worksheet_layout.h"

namespace qinghe {

inline constexpr int kMaxSetSheets = 100;
// Sheet seeds stay below this, short enough to copy from a sheet.
inline constexpr std::uint64_t kSheetSeedLimit = 100'000'000;

// The seed of sheet `number` (1-based) of a set of several sheets made from `set_seed`; a
// set of one sheet uses `set_seed` itself.
std::uint64_t set_sheet_seed(std::uint64_t set_seed, int number);

struct SetRequest {
    int count = 1;                   // sheets when no names are given (1 … kMaxSetSheets)
    std::vector<std::string> names;  // one sheet per name; the count follows them
    std::uint64_t seed = 0;
    int threads = 0;  // 0: one per processor core

    int sheet_count() const;
};

struct SetSheet {
    int number = 0;  // 1-based
    std::uint64_t seed = 0;
    std::string name;  // the pupil's; empty without names
    Batch batch;
};

// Reports the sheets made so far out of the total; false asks to stop.
using SetProgress = std::function<bool(int done, int total)>;

// Makes every sheet of the set on worker threads, calling `progress` on the calling thread
// while they run. Nothing when `progress` asked to stop.
std::optional<std::vector<SetSheet>> make_sheet_set(const SetRequest& request,
                                                    const SeededBatchMaker& make_batch,
                                                    const SetProgress& progress = {});

// Names from a list text, one a line: blank lines left out, spaces around a name trimmed.
// Every name is kept: a list longer than a set can be is its reader's to refuse.
std::vector<std::string> names_from_text(const std::string& text);

// "第3份 种子 8812734": the line at the foot of a set sheet's heading, and " 不重复" after it
// for a set dealt without repeats (qinghe-cli generate KEY --seed S --distinct).
std::string sheet_foot_text(int number, std::uint64_t seed, bool distinct = false);

// The heading of a sheet's answer page: "第3份 答案", with the pupil's name after it.
std::string answer_heading_text(int number, const std::string& name);

// One sheet of a laid-out set, question or answer page.
struct SetPage {
    bool answers = false;  // an answer page
    int number = 0;        // the sheet it belongs to; 0 for the keys of every sheet
    SheetControl sheet;
    LayoutLists lists;
};

struct SetLayoutOptions {
    SheetOptions options;
    PrintChoices print;
    bool answers_apart = false;  // "答案另页"
    std::string now;             // the headings' date and time
    PaperSize paper;             // what the best fit counts pages on
    // A class set's sheets carry their number and seed at the foot of the heading; a sheet
    // alone (a set of one nobody asked for) carries neither.
    bool numbered = true;
    // The set was dealt without repeats (题目不重复): the sheets' foot lines say so.
    bool distinct = false;
    int threads = 0;  // 0: one per processor core
};

// Makes the measurer each page measures its text with; pages are laid out on several
// threads, each page with a measurer of its own.
using MeasurerFactory = std::function<std::shared_ptr<const TextMeasurer>()>;

// Lays every sheet out as the window does, prepared for printing: the question pages in
// order, then, with answers apart, one sheet of every sheet's key (answer_keys.h). With answers
// apart the question pages hide their answer columns whatever the options say. `progress` hears of
// every page laid out; false stops the layout and gives no pages.
std::vector<SetPage> lay_out_sheet_set(const std::vector<SetSheet>& sheets,
                                       const SetLayoutOptions& layout,
                                       const MeasurerFactory& measurer = {},
                                       const SetProgress& progress = {});

// The options a page is formatted with: with the answers apart, every page hides its
// (empty) answer columns.
SheetOptions page_options(const SetPage& page, const SetLayoutOptions& layout);
SheetOptions page_options(bool answers, const SetLayoutOptions& layout);

// The one layout of a sheet from its batch, for the window's view and for every page of a
// set: the questions (or, for `answers`, the answers where the questions stood) on the
// batch's sheet shape, the heading with the pupil's name and, on a numbered sheet, the line
// at its foot. The print settings are the caller's (prepare_for_printing).
// `depth` and `arrangement` set the blocks otherwise (0: the batch's own depth).
void lay_out_set_page(SheetControl& sheet, LayoutLists& lists, const SetSheet& source, bool answers,
                      const SetLayoutOptions& layout, int depth = 0,
                      const SheetArrangement& arrangement = {});

// The preview's steps for a page lay_out_set_page laid out, the best fit keeping the
// questions' type at or above layout.print.type_floor (laying the page out again when it
// must go on further pages).
FloorFit prepare_set_page(SheetControl& sheet, LayoutLists& lists, const SetSheet& source,
                          bool answers, const SetLayoutOptions& layout,
                          const BetweenSteps& between = {});

// The worksheet name a page carries in the workbook: "第3份", "第3份 张三", "第3份 答案", and
// "答案" for the keys of every sheet.
std::string set_page_name(const SetPage& page, const std::vector<SetSheet>& sheets);

}  // namespace qinghe
