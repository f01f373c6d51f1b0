#pragma once
// The question model shared by every generator and the print window.
//
// A generator returns its Batch; whoever asked for it decides what to do with it. The
// print window reads a batch loaded into the WorksheetList and WorksheetState (how many
// questions, how they are laid out, which kind of sheet is waiting): `question` and
// `answer` of each record.
//
// The rest of the core, one header each:
//   content.h              a question or answer as parts; content_text.h prints them
//   random_engine.h        RandomEngine, the seeded random source every draw goes through
//   number_text.h          to_text / to_int / to_single, full-width folding, 1e-7 comparisons
//   multi_replace.h        ordered replacement of (find, replacement) pairs over UTF-8
//   expression_evaluator.h the drill's arithmetic, with script-style number texts
//   pattern_matcher.h      ECMAScript-style matching over PCRE2
//   four_ops_drill.h       the free four-operations drill and its settings check
//   distinct_dealing.h     dealing drawn questions without repeats (题目不重复)
//   app_context.h          the process-wide state created at start-up

#include <cstdint>
#include <string>
#include <vector>

#include "core/batch_section.h"
#include "core/content.h"
#include "core/sheet_shape.h"

namespace qinghe {

struct QuestionRecord {
    std::string expression;   // four-operations drill only: evaluation form with * and /
    std::string question;     // the text printed on the worksheet
    std::string answer;       // the text printed in the answer key
    std::string solved_line;  // question directly followed by answer (drill, grade two upper)
    // The question and its answer as parts (content.h): the texts above are printed from
    // them (written calculation lays its question out in columns), the one-line forms are
    // written from them (content_text.h).
    Content content{};
    Content answer_content{};
    // The question as the sheet lays it out, where that is not `content` as printed: written
    // calculation in its columns. Empty otherwise.
    Content sheet_content{};
};

// The one ordered list of the last generation's questions.
class WorksheetList {
  public:
    void clear() { records_.clear(); }
    void append(const QuestionRecord& record) { records_.push_back(record); }
    int size() const { return static_cast<int>(records_.size()); }
    bool empty() const { return records_.empty(); }
    // 1-based, as the print window counts questions.
    const QuestionRecord& at(int position) const { return records_.at(position - 1); }
    const std::vector<QuestionRecord>& records() const { return records_; }

  private:
    std::vector<QuestionRecord> records_;
};

// Columns 0 to 3 of the catalog row last double-clicked.
struct CatalogSelection {
    std::string serial;
    std::string semester;
    std::string category;
    std::string name;
};

// How a generator or the drill deals its questions: as drawn (each type's own rule), or
// distinct ("选择框_题目不重复"): no question twice in a batch while the type has enough
// different ones, otherwise each as evenly as it allows and never twice in a row.
enum class Dealing { as_drawn, distinct };

// The question count a batch is asked for when it is to hold its row's own number (100, or
// the written-calculation sheet's 20).
inline constexpr int kRowsOwnCount = 0;

// One generation's result.
struct Batch {
    std::vector<QuestionRecord> records;
    std::int32_t question_count = 0;
    // Drill batches only: the other shapes give their own column depth.
    std::int32_t questions_per_column = 0;
    SheetShape shape = SheetShape::grade;
    // A composed paper's: its title and its sections in order (the records of each one after
    // the other); empty for a batch of one row.
    std::string title;
    std::vector<BatchSection> sections;
};

struct WorksheetState {
    std::int32_t question_count = 0;
    std::int32_t questions_per_column = 0;
    // The shape of the batch last loaded, read by the print window until it closes (a tall
    // shape's previews pick the tall row height and portrait); the window's closing puts
    // the grade shape back, so a later window keeps the user's choices.
    SheetShape shape = SheetShape::grade;
    // A composed paper's title and sections, as its batch holds them.
    std::string title;
    std::vector<BatchSection> sections;
    // A loaded batch waits for the print window to lay it out.
    bool layout_pending = false;
    CatalogSelection selected_row;
    std::string selected_tab;
    // How the catalog rows deal their questions ("选择框_题目不重复").
    Dealing dealing = Dealing::as_drawn;
};

// Puts `batch` where the print window reads it: the list holds its records, the state its
// question count, questions per column (drill batches), its shape and the pending layout.
void load_batch(const Batch& batch, WorksheetList& list, WorksheetState& state);
// The batch load_batch put there.
Batch loaded_batch(const WorksheetList& list, const WorksheetState& state);

}  // namespace qinghe
