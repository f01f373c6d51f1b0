#pragma once
// The one question engine: an exercise type is a FormRow, a table entry of draws, forms, a
// test and texts; form_generator() turns rows into the generator a catalog key runs.
//
// How a row makes one question (one "attempt", repeated until one is accepted):
//   1. the row's shared draws, in order: values a[0], a[1], …;
//   2. the row's shared test, if any: failing it discards the attempt (back to 1);
//   3. the form: drawn with random_between(1, K) when the row has K > 1 forms (after the
//      shared draws), or the forms take turns (alternate_forms), or the only one;
//   4. the form's own draws, numbered after the shared ones: the first `kept_draws` are
//      drawn once, the rest are drawn again, together, until the form's test holds. A form
//      whose draws are all kept (or that has none) discards the attempt when its test
//      fails instead;
//   5. the question and its answer as content (core/content.h): the form's `text` template
//      written with the shown numbers (`shown`, or else the draws themselves), answered with
//      the template's value (or its comparison sign); or the form's `render` for content of
//      its own; `answer` replaces only the answer. A form's `checked_render` is its test and
//      its content in one step, for forms whose test needs the arithmetic the content is
//      written from. The record's texts are printed from the content (core/content_text.h).
// So a row whose forms draw their own numbers picks the form first and a redraw keeps it;
// a row with shared numbers picks the form last and a failed test discards everything.
// Everything a test looks at is a number: content is built only for the accepted attempt.
//
// Draws are whole numbers (`scale` × random_between(low, high)) or exact decimals (`places`
// > 0: random_between(low, high) units of 10^-places). Fractions come from two draws put
// together in `shown` (Number::fraction(a[0], a[1])). Templates hold {i} for the i-th
// shown number and read as arithmetic up to "=" (see form_text.h):
//
//     // 两位数加一位数(进位): tens t, units u, digit c; t u + c with u + c ≥ 10.
//     {.forms = {{.draws = {{1, 8}, {1, 9}, {1, 9}},
//                 .test = [](const Attempt& a) { return a[1] + a[2] >= 10; },
//                 .shown = [](const Attempt& a) { return Numbers{10 * a[0] + a[1], a[2]}; },
//                 .text = "{0}+{1}="}}}
//
//     // A stacked fraction question: the form's render builds both contents.
//     {.forms = {{.draws = {{1, 9}, {2, 9}},
//                 .test = [](const Attempt& a) { return a[0] < a[1]; },
//                 .render = [](const Attempt& a) {
//                     Question q;
//                     q.question.fraction(a[0], a[1]).text(" ").op("=");
//                     ...
//                 }}}}
//
// Tests see a[i] (drawn values), a.form() (1-based), a.value() (the form template's value
// over the shown numbers, whole; exact_value() for fractions) and a.previous(i) (the draws
// of the question accepted before, i below its number of draws; 0 before the first).
//
// Kept sets: a row with `draw_kept_sets` finds, once, every set of its forms' redrawn draws
// that the form's test keeps, for each value of its kept draws; an attempt then draws its
// kept draws as usual and one of those sets, as likely as each other (so the odds are those
// of redrawing until the test holds, without the redraws). Its tests may look only at the
// form's own draws (not at previous(), and the row has no shared draws). A form of more than
// kMostKeptSetsTried sets of draws is redrawn as usual. The sets are found on the generator's
// first batch.
//
// Dealing: with `distinct` (or when the caller asks for it for every row) no question
// comes twice in a batch (a question is known by its content_key: its printed text, and its
// figures' parameters) while the row's questions allow it; a row with fewer
// different questions than the batch deals them as evenly as it can, and never the same
// question twice in a row when it has two or more. Without it, questions are kept as drawn.
// Once a row's draws stop finding new questions, its questions are known: the rest of the
// batch is dealt from them in rounds, none drawn again.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/distinct_dealing.h"
#include "core/place_table.h"
#include "core/question_model.h"
#include "core/random_engine.h"
#include "generators/form_number.h"
#include "generators/form_text.h"
#include "generators/generator_registry.h"
#include "generators/generator_steps.h"

namespace qinghe {

// The most numbers one attempt draws (shared and form draws together), and shows.
inline constexpr int kMaxFormNumbers = 16;
using Numbers = std::array<Number, kMaxFormNumbers>;

struct Question {
    Content question;
    Content answer;
};

// One random_between(low, high) call: scale times the value, or with places > 0 the value
// as units of 10^-places (a decimal).
struct Draw {
    std::int32_t low;
    std::int32_t high;
    std::int32_t scale = 1;
    int places = 0;
};

struct Form;

// What tests, shown and render functions see of one attempt.
class Attempt {
  public:
    // The i-th drawn value.
    const Number& operator[](int i) const { return drawn_[static_cast<std::size_t>(i)]; }
    // 1-based.
    int form() const { return form_ + 1; }
    // The value of the form's template over its shown numbers, which must be whole.
    std::int64_t value() const;
    Fraction exact_value() const;
    // The i-th shown number (the drawn ones when the form shows them as drawn).
    const Number& shown(int i) const;
    // The draws of the question accepted before this one in the batch (0 before the first).
    const Number& previous(int i) const { return (*previous_)[static_cast<std::size_t>(i)]; }

  private:
    friend class FormDealer;
    friend struct KeptDrawSets;
    Numbers drawn_{};
    const Numbers* previous_ = nullptr;
    const Form* form_row_ = nullptr;
    int form_ = 0;
    mutable bool shown_ready_ = false;
    mutable Numbers shown_{};
    mutable std::optional<Fraction> value_;
};

// Plain functions or lambdas; a lambda may capture what its row is made with.
using AttemptTest = std::function<bool(const Attempt&)>;
using ShownNumbers = std::function<Numbers(const Attempt&)>;
using Render = std::function<Question(const Attempt&)>;
using AnswerText = std::function<Content(const Attempt&)>;
// Says whether the attempt is kept and, when it is and a Question is given, writes both
// contents into it: for forms whose test needs the arithmetic their content is written
// from, so that it is done once.
using CheckedRender = std::function<bool(const Attempt&, Question*)>;

struct Form {
    std::vector<Draw> draws{};  // drawn after the form is chosen
    int kept_draws = 0;         // drawn once; the rest are redrawn until `test` holds
    AttemptTest test = nullptr;
    ShownNumbers shown = nullptr;            // the numbers the template shows; nullptr: the draws
    FormText text{};                         // the question; its value or comparison is the answer
    AnswerText answer = nullptr;             // an answer of its own for `text`
    Render render = nullptr;                 // instead of `text`: content of the form's own
    CheckedRender checked_render = nullptr;  // instead of `test` and `text` or `render`
};

struct FormRow {
    std::vector<Draw> shared_draws{};
    AttemptTest shared_test = nullptr;  // on the shared draws; failing discards the attempt
    std::vector<Form> forms{};
    bool alternate_forms = false;  // no form draw: one question each, starting with the first
    bool distinct = false;         // deal no question twice (see above)
    bool solved_line = false;      // each record's solved_line is question + answer
    SheetShape shape = SheetShape::grade;  // the sheet its batches are laid out on
    bool draw_kept_sets = false;           // draw from the sets of draws the tests keep (see above)
};

// Trying every set of a form's draws takes about 100 ns a set; a generator's first batch
// should not wait more than some milliseconds for it.
inline constexpr std::int64_t kMostKeptSetsTried = std::int64_t{1} << 15;

// The sets of one form's draws its test keeps (see draw_kept_sets), grouped by the values of
// its kept draws: for a form with nothing to find, no sets and no groups.
struct KeptDrawSets {
    std::size_t redrawn = 0;  // the values of each set: the form's redrawn draws
    // `redrawn` values per set, set after set, each as its distance from its draw's low.
    std::vector<std::uint16_t> values;
    std::vector<std::uint32_t> group_start;  // per value of the kept draws; one more at the end

    bool empty() const { return group_start.empty(); }
    // The kept sets of each form of `row` (all empty unless the row draws kept sets).
    static std::vector<KeptDrawSets> of(const FormRow& row);
};

// A malformed row (no forms, too many draws, a template asking for numbers it is not
// given, neither text nor render) throws std::logic_error when its generator is built.
void check_form_row(const FormRow& row);

// Makes the questions of one row for one batch; it keeps what the batch's questions share
// (the previous question, the questions dealt so far).
class FormDealer {
  public:
    // The row must outlive the dealer.
    // `question_space`: how many different questions the row makes, when known (0: not);
    // distinct dealing then stops drawing as soon as it has found them all.
    // `kept_sets`, for a row that draws kept sets: KeptDrawSets::of(row), kept alive by the
    // caller.
    FormDealer(const FormRow& row, bool distinct, int question_space = 0,
               const std::vector<KeptDrawSets>* kept_sets = nullptr);
    // The next question into `record`: its content, answer content and their printed texts
    // (the record's other fields are left as they are).
    void next(RandomEngine& random, QuestionRecord& record);
    // The same as a Question.
    Question next(RandomEngine& random);
    bool deals_distinct() const { return distinct_; }

    // The number of different questions the row makes, found by trying every set of
    // draws when they are few (rows of whole draws with small ranges); 0 when they are many.
    static int question_space(const FormRow& row);

    // A draw made ready for drawing again and again: its range and how its value is shown.
    struct ReadyDraw {
        explicit ReadyDraw(const Draw& draw);
        DrawRange range;
        std::int32_t scale;
        int places;
    };

  private:
    // Fills attempt_; false when the attempt is discarded.
    bool try_once(RandomEngine& random);
    // Step 4's test: the form's test, or its checked render into rendered_.
    bool keeps(const Form& form);
    // The content of the accepted attempt, kept in rendered_.
    const Question& texts();
    // Distinct dealing: the place in found_ of the accepted attempt's question.
    std::size_t place_of_attempt();
    // The number of draws of an attempt of the given form (shared ones included).
    std::size_t draws_of(int form) const;
    // Distinct dealing once every question of the row is known.
    void deal_known(RandomEngine& random, QuestionRecord& record);

    // Step 4 for a form that draws one of its kept sets; false when none keeps its kept draws.
    bool draw_kept_set(RandomEngine& random, const KeptDrawSets& sets, std::size_t at);

    const FormRow& row_;
    bool distinct_;
    int question_space_;
    const std::vector<KeptDrawSets>* kept_sets_;
    // The row's draws made ready: the shared ones, and each form's.
    std::vector<ReadyDraw> shared_draws_;
    std::vector<std::vector<ReadyDraw>> form_draws_;
    DrawRange form_choice_;  // random_between(1, K) for a row of K forms
    int turn_ = 0;
    Numbers previous_{};
    Attempt attempt_;
    Question rendered_;            // attempt_'s content (a checked render writes it in its test)
    bool rendered_ready_ = false;  // whether rendered_ holds attempt_'s content
    std::string key_;              // distinct dealing: the key of rendered_'s question
    // Distinct dealing: each question found, at its place in dealing_, found again by its
    // key; whether the draws have stopped finding new ones.
    // Their keys, printed answers and contents stand one after another in found_texts_ (the
    // key begins with the printed question), their draws in found_draws_.
    struct Found {
        std::uint32_t key_at = 0;
        std::uint32_t key_size = 0;
        std::uint32_t question_size = 0;  // the printed question: the key's first bytes
        std::uint32_t answer_size = 0;    // the printed answer, after the key
        std::uint32_t content_size = 0;   // the question's content, after the answer
        std::uint32_t answer_content_size = 0;
        std::uint16_t content_kinds = 0;  // Content::kinds() of both contents
        std::uint16_t answer_content_kinds = 0;
        std::uint32_t draws_at = 0;  // its draws in found_draws_
        int form = 0;
    };
    std::string_view key_of(const Found& found) const {
        return std::string_view(found_texts_).substr(found.key_at, found.key_size);
    }
    void write_found(const Found& found, QuestionRecord& record) const;
    std::vector<Found> found_;
    std::string found_texts_;
    std::vector<Number> found_draws_;  // the draws each question was made with, in turn
    PlaceTable by_text_;
    // A question's texts follow from its form and draws: once a batch meets its first
    // repeat, the draws a question was found with find it again without writing its text.
    PlaceTable by_draws_;
    bool draws_known_ = false;
    DistinctDealing dealing_;
    bool all_found_ = false;
};

// `count` questions of one row.
struct RowPart {
    FormRow row;
    int count = kBatchSize;
};

// What a generator finds once about its parts, on the first batch that needs it: their
// question spaces (for distinct dealing) and the kept sets of rows that draw them.
class RowTables {
  public:
    const std::vector<int>& spaces(const std::vector<RowPart>& parts);
    const std::vector<std::vector<KeptDrawSets>>& kept_sets(const std::vector<RowPart>& parts);

  private:
    std::once_flag spaces_once_;
    std::vector<int> spaces_;
    std::once_flag kept_sets_once_;
    std::vector<std::vector<KeptDrawSets>> kept_sets_;
};

// The generator of a batch made of parts in turn (most rows are one part of 100), each
// question written through the family's record.
Generator form_generator(std::vector<RowPart> parts);
Generator form_generator(FormRow row);
// The same under the catalog row of that serial.
RowEntry form_entry(int serial, std::vector<RowPart> parts);
RowEntry form_entry(int serial, FormRow row);

// How many questions each of `parts` deals in a batch of `count` (kRowsOwnCount: their own
// counts): each part keeps its share, the questions a share's rounding leaves going to the
// parts that lost most by it, the earlier first.
std::vector<int> part_counts(const std::vector<RowPart>& parts, int count);

// One batch of `parts` (what form_generator's generators run) of `count` questions;
// `distinct_all` deals every part as a distinct row. `tables` keeps what the generator
// found in earlier batches; without it, this batch finds what it needs for itself.
Batch form_batch(const std::vector<RowPart>& parts, RandomEngine& random,
                 QuestionRecord& family_record, bool distinct_all = false,
                 RowTables* tables = nullptr, int count = kRowsOwnCount);

}  // namespace qinghe
