/*
 * Makes a set of worksheets from one seed and lays them out as printable pages. make_sheet_set
 * fixes the seeds and names in order on the calling thread, then makes the batches on worker
 * threads; lay_out_sheet_set turns those sheets into pages the same way. Both go through
 * run_on_threads, where each work item writes just its own slot of a vector sized beforehand, so
 * the results need no lock. For a page the order is grid, layout, paper, print settings, and last
 * the foot line's size, which depends on the final scale.
 */
#include "worksheet/sheet_set.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "core/number_text.h"
#include "worksheet/answer_keys.h"

namespace qinghe {

namespace {

constexpr float kFootFontSize = 8.0f;
constexpr int kFootRowHeight = 16;
// The longest the calling thread waits before it looks at the progress again; a finished item
// wakes it sooner.
constexpr auto kProgressInterval = std::chrono::milliseconds(20);

// SplitMix64's finaliser: neighbouring inputs give unrelated outputs.
std::uint64_t mix(std::uint64_t value) {
    // Unsigned arithmetic wraps on overflow, so the result is the same on every platform. Changing
    // a constant here would change the sheet a printed seed number stands for in a set.
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

std::string trimmed(const std::string& text) {
    // The carriage return is here for lists with Windows line ends, which names_from_text splits
    // at the line feed alone.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    // The ideographic space (U+3000) counts as blank too.
    while (true) {
        // first never passes last, so last - first cannot wrap below zero, and text made of blanks
        // alone ends as an empty string.
        if (first < last && blank(text[first]))
            ++first;
        else if (last - first >= 3 && text.compare(first, 3, "\xE3\x80\x80") == 0)
            first += 3;
        else
            break;
    }
    while (true) {
        if (last > first && blank(text[last - 1]))
            --last;
        else if (last - first >= 3 && text.compare(last - 3, 3, "\xE3\x80\x80") == 0)
            last -= 3;
        else
            break;
    }
    return text.substr(first, last - first);
}

// The heading with the pupil's name in place of the blank after "姓名：".
std::string named_heading(const std::string& heading, const std::string& name) {
    // Has to match the blank in the heading byte for byte, spaces included; when it is not found
    // the heading comes back without the name.
    static const std::string kBlank = "姓名：         ";
    const std::size_t at = heading.find(kBlank);
    if (name.empty() || at == std::string::npos)
        return heading;
    std::string out = heading;
    out.replace(at, kBlank.size(), "姓名：" + name + " ");
    return out;
}

// A composed paper's title above its heading, with the full marks when its sections carry
// points.
std::string paper_title_line(const Batch& batch) {
    // Ten questions at 3 points and five at 4 give 10 * 3 + 5 * 4 = 50. Sections without points
    // add nothing, and a sum of 0 leaves the title alone.
    int full_marks = 0;
    for (const BatchSection& section : batch.sections)
        full_marks += section.count * section.points;
    if (full_marks == 0)
        return batch.title;
    return batch.title + (batch.title.empty() ? "" : "  ") + "满分：" + std::to_string(full_marks);
}

// The foot line's size: drawn at least two points below the floor at full size.
float foot_font_size(const SheetControl& sheet, float floor, double scale = 1.0) {
    float size = kFootFontSize;
    // A floor of 10 at scale 0.5 asks for (10 - 2) / 0.5 = 16 points on the sheet, which print as
    // 8. The lower bound on the scale avoids dividing by zero, as the scale search can end at 0.0.
    // A floor of 0 gives a negative target, so the size stays at kFootFontSize.
    const double wanted = (floor - 2.0f) / std::max(scale, 1e-3);
    // Compares the size the measurer says is drawn, not the nominal one, and climbs in quarter
    // points. The small tolerance keeps a rounding error from costing one more step.
    while (sheet.measurer().drawn_point_size(size) < wanted - 1e-6 && size < kMaxFontSize)
        size += 0.25f;
    return size;
}

void set_foot_size(SheetControl& sheet, float size) {
    sheet.set_cell_font_size(1, 2, size);
    // The font size is set first because the fitted height is worked out from it.
    sheet.set_row_height(2, std::max(kFootRowHeight, sheet.fitted_row_height(2)));
}

// Row 2, below the heading: one small grey line across the sheet.
void write_heading_foot(SheetControl& sheet, LayoutLists& lists, const std::string& text,
                        float floor) {
    sheet.insert_rows(2, 1);
    sheet.merge_cells(1, 2, sheet.column_count(), 2);
    sheet.set_cell_style(1, 2, kStyleSerial);
    sheet.set_cell_alignment(1, 2, CellAlignment::middle_left);
    sheet.set_cell_text(1, 2, text);
    set_foot_size(sheet, foot_font_size(sheet, floor));
    // Records that the foot line exists; fit_heading_foot does nothing while this is below 2.
    lists.heading_rows = 2;
}

// A sheet printed below full size has its foot line grown to stay two points below the
// floor.
void fit_heading_foot(SheetControl& sheet, const LayoutLists& lists, float floor) {
    if (lists.heading_rows < 2 || floor <= 0)
        return;
    const float size = foot_font_size(sheet, floor, sheet.effective_print_scale());
    // The line is grown but never shrunk, so a scale that needs no more leaves the row as it was
    // written.
    if (size > sheet.cell(1, 2).font_size)
        set_foot_size(sheet, size);
}

// With the answers apart a question page carries no answer at all, hidden or not: a
// workbook shows hidden columns to whoever unhides them.
WorksheetList question_list_of(const std::vector<QuestionRecord>& records, bool answers_apart) {
    WorksheetList list;
    for (const QuestionRecord& record : records) {
        if (!answers_apart) {
            list.append(record);
            continue;
        }
        // Copies the fields a question page needs one by one and leaves the last two initialisers
        // empty. A field added to QuestionRecord stays off these pages until it is copied here.
        QuestionRecord question{record.expression, record.question, "", ""};
        question.content = record.content;
        question.sheet_content = record.sheet_content;
        list.append(question);
    }
    return list;
}

// Runs work(0) … work(total - 1) on `threads` workers (0: one per core) while the calling
// thread reports progress; false when progress asked to stop. The first exception a work
// item throws stops the rest and is thrown again here.
bool run_on_threads(int total, int threads, const SetProgress& progress,
                    const std::function<void(int)>& work) {
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the minimum of
    // one.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No more workers than items: 3 items on 8 cores start 3 threads. The inner max keeps the
    // upper bound at 1 or more when total is 0, as clamp requires.
    const int workers = std::clamp(threads > 0 ? threads : cores, 1, std::max(total, 1));
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable finished_one;
    int done = 0;
    std::exception_ptr failure;
    auto worker = [&] {
        // The atomic increment hands each index to one worker only. An index taken after stop is
        // set is dropped without being run.
        for (int i = next++; i < total && !stop; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(mutex);
                // Later exceptions are discarded; items already running on other workers still
                // finish.
                if (!failure)
                    failure = std::current_exception();
                stop = true;
            }
            // An item that threw is counted as well. The count changes under the mutex, so the
            // waiting thread cannot miss the last one between its test and its wait.
            const std::lock_guard lock(mutex);
            ++done;
            finished_one.notify_all();
        }
    };
    {
        // The pool is declared before the lock, so on leaving the block the lock is released first
        // and the threads are joined after it. The other way round, the join would wait for
        // workers that are themselves waiting for the mutex.
        std::vector<std::jthread> pool;
        for (int t = 0; t < workers; ++t)
            pool.emplace_back(worker);
        std::unique_lock lock(mutex);
        int reported = -1;
        while (done < total && !stop) {
            finished_one.wait_for(lock, kProgressInterval);
            if (progress && done != reported) {
                reported = done;
                // Released during the callback, so a slow progress display does not hold up
                // workers that want to count a finished item.
                lock.unlock();
                const bool go_on = progress(reported, total);
                lock.lock();
                if (!go_on)
                    stop = true;
            }
        }
    }
    // The workers have been joined by now, so failure and done can be read without the mutex.
    if (failure)
        std::rethrow_exception(failure);
    if (done < total)
        return false;
    // May repeat a total already reported in the loop; the answer is ignored because nothing is
    // left to stop.
    if (progress)
        progress(total, total);
    return true;
}

}  // namespace

std::uint64_t set_sheet_seed(std::uint64_t set_seed, int number) {
    // The set's seed is mixed before the number is added. With a plain sum, sheet 2 of set 5 and
    // sheet 1 of set 6 would both start from 7 and be the same sheet.
    return mix(mix(set_seed) + static_cast<std::uint64_t>(number)) % kSheetSeedLimit;
}

int SetRequest::sheet_count() const {
    const int wanted = names.empty() ? count : static_cast<int>(names.size());
    // A count of 0 or less becomes one sheet, and a list of 120 names gives 100 sheets, the names
    // past that going unused.
    return std::clamp(wanted, 1, kMaxSetSheets);
}

std::optional<std::vector<SetSheet>> make_sheet_set(const SetRequest& request,
                                                    const SeededBatchMaker& make_batch,
                                                    const SetProgress& progress) {
    const int total = request.sheet_count();
    // Sized once, before the threads start, so references to its elements stay valid while workers
    // fill them.
    std::vector<SetSheet> sheets(static_cast<std::size_t>(total));
    std::vector<std::uint64_t> used;
    for (int i = 0; i < total; ++i) {
        SetSheet& sheet = sheets[static_cast<std::size_t>(i)];
        sheet.number = i + 1;
        // A set of one is the batch of the set's own seed.
        sheet.seed = total == 1 ? request.seed : set_sheet_seed(request.seed, i + 1);
        // Two sheets of a set never share a seed, so never a batch.
        while (std::find(used.begin(), used.end(), sheet.seed) != used.end())
            sheet.seed = mix(sheet.seed) % kSheetSeedLimit;
        // Seeds are settled here in sheet order, before the threads start; a clash is then
        // resolved the same way on every run.
        used.push_back(sheet.seed);
        if (i < static_cast<int>(request.names.size()))
            sheet.name = request.names[static_cast<std::size_t>(i)];
    }

    // make_batch is called from several threads at once, so it must not change shared state
    // without guarding it.
    const bool made = run_on_threads(total, request.threads, progress, [&](int i) {
        SetSheet& sheet = sheets[static_cast<std::size_t>(i)];
        sheet.batch = make_batch(sheet.seed);
    });
    if (!made)
        return std::nullopt;
    return sheets;
}

std::vector<std::string> names_from_text(const std::string& text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The test includes text.size(), so an empty text is read as one empty line, which is dropped.
    // For "a\nb" start goes 0, 2, 4 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string name = trimmed(text.substr(start, end - start));
        if (!name.empty())
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

std::string sheet_foot_text(int number, std::uint64_t seed, bool distinct) {
    return "第" + std::to_string(number) + "份 种子 " + std::to_string(seed) +
           (distinct ? " 不重复" : "");
}

std::string answer_heading_text(int number, const std::string& name) {
    std::string text = "第" + std::to_string(number) + "份 答案";
    if (!name.empty())
        text += " 姓名：" + name;
    return text;
}

SheetOptions page_options(const SetPage& page, const SetLayoutOptions& layout) {
    return page_options(page.answers, layout);
}

SheetOptions page_options(bool answers, const SetLayoutOptions& layout) {
    SheetOptions options = layout.options;
    // Question pages hold no answers then, and answer pages hold theirs where the
    // questions stood: neither has anything to show in the answer columns.
    if (layout.answers_apart || answers)
        options.hide_answers = true;
    return options;
}

namespace {

int section_depth(const BatchSection& section) {
    // A section without a usable depth takes that of the grade shape.
    return section.per_column < 1 ? sheet_shape(SheetShape::grade).per_column : section.per_column;
}

// The deepest block the batch lays out.
int own_depth(const Batch& batch) {
    if (!batch.sections.empty()) {
        int deepest = 1;
        for (const BatchSection& section : batch.sections)
            deepest = std::max(deepest, section_depth(section));
        return deepest;
    }
    const int depth = sheet_shape(batch.shape).per_column;
    // A shape with no fixed depth leaves it to the batch's own questions_per_column.
    return depth > 0 ? depth : batch.questions_per_column;
}

}  // namespace

void lay_out_set_page(SheetControl& sheet, LayoutLists& lists, const SetSheet& source, bool answers,
                      const SetLayoutOptions& layout, int depth,
                      const SheetArrangement& arrangement) {
    const Batch& batch = source.batch;
    const WorksheetList list = answers ? answer_list_of(batch.records)
                                       : question_list_of(batch.records, layout.answers_apart);
    if (batch.sections.empty()) {
        lay_out_worksheet(sheet, list, depth > 0 ? depth : own_depth(batch), batch.shape,
                          page_options(answers, layout), lists, answers, arrangement);
    } else {
        // A paper's sections keep their own depths, none deeper than asked.
        std::vector<BatchSection> sections = batch.sections;
        // This is a cap, not a new depth: with 10 asked for, sections of 20 and 8 become 10 and 8.
        if (depth > 0)
            for (BatchSection& section : sections)
                section.per_column = std::min(section_depth(section), depth);
        lay_out_worksheet(sheet, list, sections, page_options(answers, layout), lists, answers,
                          arrangement);
    }
    const std::string heading =
        answers ? answer_heading_text(source.number, source.name)
                : named_heading(heading_text(batch.question_count, layout.now), source.name);
    write_heading(sheet,
                  batch.sections.empty() ? heading : paper_title_line(batch) + "\r\n" + heading);
    // Written after the heading, since it inserts a row directly beneath it and moves the
    // questions down.
    if (layout.numbered)
        write_heading_foot(sheet, lists,
                           sheet_foot_text(source.number, source.seed, layout.distinct),
                           layout.print.type_floor);
}

FloorFit prepare_set_page(SheetControl& sheet, LayoutLists& lists, const SetSheet& source,
                          bool answers, const SetLayoutOptions& layout,
                          const BetweenSteps& between) {
    const SheetOptions options = page_options(answers, layout);
    const SheetShape shape = source.batch.shape;
    prepare_for_printing(sheet, lists, options, layout.print, shape, between);
    // A scale chosen by hand is kept as it is, so the type floor is not applied to the questions.
    if (!layout.print.best_scale)
        return {};
    const SheetRelayout relayout = [&](SheetControl& target, LayoutLists& target_lists, int depth,
                                       const SheetArrangement& arrangement) {
        // Carried over to the recreated sheet, because the number of pages depends on the paper.
        const PaperSize paper = target.paper_size();
        create_worksheet_sheet(target);
        target.set_paper_size(paper);
        lay_out_set_page(target, target_lists, source, answers, layout, depth, arrangement);
        // Sets up the page without touching the scale, unlike prepare_for_printing.
        prepare_page_setup(target, target_lists, options, layout.print, shape);
    };
    const int count = static_cast<int>(source.batch.records.size());
    return keep_type_floor(sheet, lists,
                           FloorRequest{layout.print.type_floor, count, own_depth(source.batch),
                                        source.batch.sections.empty()},
                           relayout, between);
}

std::vector<SetPage> lay_out_sheet_set(const std::vector<SetSheet>& sheets,
                                       const SetLayoutOptions& layout,
                                       const MeasurerFactory& measurer,
                                       const SetProgress& progress) {
    const int count = static_cast<int>(sheets.size());
    // With the answers apart, every key on one sheet of its own after the question pages.
    const int total = count + (layout.answers_apart && count > 0 ? 1 : 0);
    std::vector<SetPage> pages(static_cast<std::size_t>(total));
    // Each page is laid out alone, with a measurer of its own, on whichever thread is free.
    const auto lay_out_page = [&](int i) {
        SetPage& page = pages[static_cast<std::size_t>(i)];
        // The factory is called on the worker threads, possibly several at once; without one the
        // sheet is given a null measurer.
        page.sheet = SheetControl(measurer ? measurer() : nullptr);
        create_worksheet_sheet(page.sheet);
        // One past the last sheet, an index that exists only with the answers apart. The page's
        // number stays 0, which set_page_name reads as the keys of every sheet.
        if (i == count) {
            page.answers = true;
            lay_out_answer_keys(page.sheet, page.lists, sheets, layout);
            page.sheet.set_paper_size(layout.paper);
            prepare_answer_keys(page.sheet, page.lists, sheets, layout);
            return;
        }
        const SetSheet& source = sheets[static_cast<std::size_t>(i)];
        page.number = source.number;
        lay_out_set_page(page.sheet, page.lists, source, false, layout);
        // The paper must be set before prepare_set_page, whose best fit counts pages on it.
        page.sheet.set_paper_size(layout.paper);
        prepare_set_page(page.sheet, page.lists, source, false, layout);
        fit_heading_foot(page.sheet, page.lists, layout.print.type_floor);
    };
    // An empty result stands both for a set without sheets and for a layout that was stopped.
    if (total == 0 || !run_on_threads(total, layout.threads, progress, lay_out_page))
        return {};
    return pages;
}

std::string set_page_name(const SetPage& page, const std::vector<SetSheet>& sheets) {
    if (page.answers && page.number == 0)
        return "答案";
    std::string name = "第" + std::to_string(page.number) + "份";
    // Looks the name up by sheet number rather than by position; without a match the page is named
    // by its number alone.
    const auto found = std::find_if(sheets.begin(), sheets.end(),
                                    [&](const SetSheet& s) { return s.number == page.number; });
    if (found != sheets.end() && !found->name.empty())
        name += " " + found->name;
    if (page.answers)
        name += " 答案";
    return name;
}

}  // namespace qinghe
