/*
 * Deals questions from rows of forms: numbers are drawn, tested and written out as text, and a
 * distinct row remembers what it found so that repeats wait their turn. form_generator checks the
 * rows, then hands form_batch a set of tables that later batches reuse. form_batch gives each part
 * a new FormDealer, whose next() repeats try_once() until an attempt is kept. The Attempt caches
 * its shown numbers and its value, so whoever changes the drawn numbers must clear both caches
 * before a test or a text reads them.
 */
#include "generators/form_engine.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "core/content_text.h"
#include "generators/generator_steps.h"

namespace qinghe {

namespace {

// Rows with at most this many sets of draws (all forms together) have their questions
// counted once, so that distinct dealing knows when it has found them all.
constexpr std::int64_t kMostDrawSetsTried = 4096;

// With places above 0 the value counts units of the last place and the scale is ignored; otherwise
// 7 with scale 10 is stored as 70. The scale is widened first so that the product is formed in 64
// bits.
void set_number(Number& slot, std::int32_t value, const Draw& draw) {
    if (draw.places > 0)
        slot = Number::decimal(value, draw.places);
    else
        slot = std::int64_t{draw.scale} * value;
}

}  // namespace

FormDealer::ReadyDraw::ReadyDraw(const Draw& draw)
    : range(draw.low, draw.high), scale(draw.scale), places(draw.places) {}

namespace {

// Must store a value just as set_number does: the tables are built through set_number, and dealing
// from them has to agree with dealing by plain draws.
void draw_number(Number& slot, RandomEngine& random, const FormDealer::ReadyDraw& draw) {
    const std::int32_t value = draw.range.draw(random);
    if (draw.places > 0)
        slot = Number::decimal(value, draw.places);
    else
        slot = std::int64_t{draw.scale} * value;
}

// The draws [first, last) into the slots from `slot` on. The engine is stepped in a copy of
// its own: through the caller's reference, every number stored could be the engine's state
// for all the compiler knows, so each draw would write the state out and read it back.
void draw_numbers(Number* slot, RandomEngine& random, const FormDealer::ReadyDraw* first,
                  const FormDealer::ReadyDraw* last) {
    RandomEngine local = random;
    for (; first != last; ++first)
        draw_number(*slot++, local, *first);
    // Without this write-back the caller's engine would not have moved, and the next draws would
    // repeat these.
    random = local;
}

std::vector<FormDealer::ReadyDraw> ready(const std::vector<Draw>& draws) {
    return {draws.begin(), draws.end()};
}

// The content of an accepted attempt of a form without a checked render, into `out`.
void texts_of(const Form& form, const Attempt& attempt, Question& out, std::string& scratch) {
    // A render supplies question and answer together, so neither the template nor the answer
    // function is consulted.
    if (form.render != nullptr) {
        out = form.render(attempt);
        return;
    }
    // The span starts at the first shown number and covers every slot. Slots beyond the form's own
    // draws may still hold numbers of an earlier attempt, which is why check_form_row bounds the
    // placeholders.
    const std::span<const Number> shown(&attempt.shown(0), kMaxFormNumbers);
    if (form.answer != nullptr)
        out.answer = form.answer(attempt);
    else
        form.text.answer(shown, out.answer);
    // A blank takes the answer as printed.
    if (form.text.has_blank())
        printed_into(out.answer, scratch);
    else
        scratch.clear();
    // The answer has to be complete by now, because the template puts its printed form into the
    // blank.
    form.text.write(shown, out.question, scratch);
}

// The key of a question (content_key) into `key`; the size of its printed text, the key's
// beginning.
std::size_t key_into(const Content& question, std::string& key) {
    // The printed text goes in first and the figures are appended, so the returned size marks
    // where the printed question ends inside the key.
    printed_into(question, key);
    const std::size_t printed = key.size();
    append_figure_key(question, key);
    return printed;
}

}  // namespace

// Tries the template's whole-number evaluation first and falls back on exact fractions only when
// that gives nothing. The quick result is not cached; a value already cached as a fraction is used
// directly. Throws if no form is chosen yet or if the value is not whole.
std::int64_t Attempt::value() const {
    if (!value_ && form_row_ != nullptr) {
        if (const auto whole =
                form_row_->text.whole_value(std::span<const Number>(&shown(0), kMaxFormNumbers)))
            return *whole;
    }
    const Fraction exact = exact_value();
    if (!exact.is_whole())
        throw std::logic_error("a form's value read as whole is a fraction");
    return exact.numerator();
}

Fraction Attempt::exact_value() const {
    if (form_row_ == nullptr)
        throw std::logic_error("a form's value read before the form is chosen");
    // Computed once per attempt and kept until value_ is reset; a changed draw without that reset
    // would go on reading the old value.
    if (!value_)
        value_ = form_row_->text.value(std::span<const Number>(&shown(0), kMaxFormNumbers));
    return *value_;
}

// Gives the drawn number itself unless the form has a shown function, which then runs once per
// attempt on the first read. That function must work from the drawn numbers: the ready flag is set
// only after it returns, so reading shown() or value() inside it would call it again without end.
// The index is not checked.
const Number& Attempt::shown(int i) const {
    if (form_row_ == nullptr || form_row_->shown == nullptr)
        return drawn_[static_cast<std::size_t>(i)];
    if (!shown_ready_) {
        shown_ = form_row_->shown(*this);
        shown_ready_ = true;
    }
    return shown_[static_cast<std::size_t>(i)];
}

// Rejects a malformed row with a logic_error before any question is dealt, since the dealing code
// indexes slots, forms and tables without checking them again.
void check_form_row(const FormRow& row) {
    if (row.forms.empty())
        throw std::logic_error("question row without forms");
    for (const Form& form : row.forms) {
        const std::size_t draws = row.shared_draws.size() + form.draws.size();
        // Shared and form draws lie side by side in one fixed array, so their sum must fit it. The
        // kept draws are the leading ones of the form, hence at most all of them.
        if (draws > static_cast<std::size_t>(kMaxFormNumbers) || form.kept_draws < 0 ||
            form.kept_draws > static_cast<int>(form.draws.size()))
            throw std::logic_error("question form with a malformed draw list");
        if (form.render == nullptr && form.checked_render == nullptr && form.text.empty())
            throw std::logic_error("question form without text or render");
        // A checked render does the testing and the writing in one call, so a separate test or
        // text beside it would go unused.
        if (form.checked_render != nullptr &&
            (form.test != nullptr || form.render != nullptr || !form.text.empty()))
            throw std::logic_error("question form with a checked render and another test or text");
        // Placeholders count from 0: two draws allow 0 and 1, and a 2 is refused. A form with a
        // shown function is exempt because that function fills the slots itself.
        if (form.shown == nullptr && form.text.highest_placeholder() >= static_cast<int>(draws))
            throw std::logic_error("question template shows a number that is not drawn");
        if (row.draw_kept_sets) {
            // (A high of 0 draws up to the whole 15-bit reach: not a range to try through.)
            for (const Draw& draw : form.draws) {
                if (draw.high < draw.low || draw.high == 0)
                    throw std::logic_error("kept sets of a draw with an empty or open range");
            }
        }
    }
    // The tables are built from the form's draws alone, starting at slot 0, so they could not take
    // account of shared draws.
    if (row.draw_kept_sets && (!row.shared_draws.empty() || row.shared_test != nullptr))
        throw std::logic_error("kept sets of a row with shared draws");
}

// Lists in advance, for each form, which redrawn values pass the test for each combination of kept
// values, so that dealing picks from a list instead of redrawing until one passes. The result has
// one entry per form; an entry left empty sends try_once to the redrawing loop.
std::vector<KeptDrawSets> KeptDrawSets::of(const FormRow& row) {
    std::vector<KeptDrawSets> all(row.forms.size());
    if (!row.draw_kept_sets)
        return all;
    // The tests run here against a fixed previous question, so a table is right only for tests
    // whose verdict does not depend on the previous numbers.
    const Numbers no_previous{};
    Attempt attempt;
    attempt.previous_ = &no_previous;
    for (std::size_t f = 0; f < row.forms.size(); ++f) {
        const Form& form = row.forms[f];
        const std::size_t count = form.draws.size();
        const auto kept = static_cast<std::size_t>(form.kept_draws);
        // The product is cut to one past the limit after each factor, so it cannot grow on over
        // many draws and still compares as too many.
        std::int64_t tried = 1;
        for (const Draw& draw : form.draws)
            tried =
                std::min(kMostKeptSetsTried + 1, tried * (std::int64_t{draw.high} - draw.low + 1));
        // Nothing redrawn (the form's test discards the attempt as usual), or too many sets to
        // try (redrawn as usual).
        if (kept == count || tried > kMostKeptSetsTried)
            continue;
        KeptDrawSets& sets = all[f];
        // Also the stride of sets.values: with 2 redrawn draws, set 3 begins at value 6.
        sets.redrawn = count - kept;
        attempt.form_ = static_cast<int>(f);
        attempt.form_row_ = &form;
        // Every set in order, the last draw fastest: the sets of one value of the kept draws
        // stand together, the groups in the order of those values.
        std::vector<std::int32_t> values;
        for (const Draw& draw : form.draws)
            values.push_back(draw.low);
        std::size_t group = 0;
        for (;;) {
            for (std::size_t i = 0; i < count; ++i)
                set_number(attempt.drawn_[i], values[i], form.draws[i]);
            // The slots have just changed, so what the last set left in the caches must go before
            // the test reads it.
            attempt.shown_ready_ = false;
            attempt.value_.reset();
            // A group's start is recorded on reaching it, before knowing whether any set passes. A
            // group without passing sets therefore has the same start as the next one, which
            // draw_kept_set reads as empty.
            if (sets.group_start.size() <= group)
                sets.group_start.push_back(
                    static_cast<std::uint32_t>(sets.values.size() / sets.redrawn));
            // The null target asks a checked render for its verdict alone, without texts.
            const bool keeps = form.checked_render != nullptr
                                   ? form.checked_render(attempt, nullptr)
                                   : form.test == nullptr || form.test(attempt);
            if (keeps) {
                // Only the redrawn values are stored, as offsets from their low: a 12 drawn from
                // 10 to 15 is kept as 2. Sixteen bits hold them as long as a range spans no more
                // than 65536 values.
                for (std::size_t i = kept; i < count; ++i)
                    sets.values.push_back(
                        static_cast<std::uint16_t>(values[i] - form.draws[i].low));
            }
            // Counts up like an odometer. With ranges 1 to 2 and 1 to 3, the set (1, 3) resets its
            // last value to 1 and leaves i at 1, so the first value moves on and (2, 1) follows.
            // When i reaches 0, every set has been tried.
            std::size_t i = count;
            while (i > 0 && values[i - 1] == form.draws[i - 1].high) {
                values[i - 1] = form.draws[i - 1].low;
                --i;
            }
            if (i == 0)
                break;
            ++values[i - 1];
            if (i <= kept)
                ++group;  // a kept draw moved on
        }
        // One closing entry past the last group, so that group + 1 can be read for the last group
        // too.
        sets.group_start.push_back(static_cast<std::uint32_t>(sets.values.size() / sets.redrawn));
    }
    return all;
}

// The row's own distinct flag holds even when the caller does not ask for it. A question_space of
// 0 means the number of questions is unknown, and the tables are used only for rows marked
// draw_kept_sets. They are held by pointer and must outlive the dealer.
FormDealer::FormDealer(const FormRow& row, bool distinct, int question_space,
                       const std::vector<KeptDrawSets>* kept_sets)
    : row_(row),
      distinct_(distinct || row.distinct),
      question_space_(question_space),
      kept_sets_(row.draw_kept_sets ? kept_sets : nullptr),
      shared_draws_(ready(row.shared_draws)),
      form_choice_(1, static_cast<std::int32_t>(row.forms.size())) {
    form_draws_.reserve(row.forms.size());
    for (const Form& form : row.forms)
        form_draws_.push_back(ready(form.draws));
}

// Counts the different questions a row can give by trying every set of draws and collecting the
// keys, so draws that lead to the same question count once. Returns 0 for unknown: forms that take
// turns, an open or empty range, or too many sets.
int FormDealer::question_space(const FormRow& row) {
    if (row.alternate_forms)
        return 0;
    std::vector<Draw> draws;
    std::int64_t sets = 0;
    for (const Form& form : row.forms) {
        std::int64_t product = 1;
        draws = row.shared_draws;
        draws.insert(draws.end(), form.draws.begin(), form.draws.end());
        for (const Draw& draw : draws) {
            if (draw.high == 0 || draw.high < draw.low)
                return 0;
            product *= std::int64_t{draw.high} - draw.low + 1;
            // Checked after each factor, so the product stays far from overflow. Three draws from
            // 1 to 20 reach 400, then 8000, and the row is given up as uncounted.
            if (product > kMostDrawSetsTried)
                return 0;
        }
        sets += product;
        if (sets > kMostDrawSetsTried)
            return 0;
    }
    const Numbers no_previous{};
    std::unordered_set<std::string> questions;
    Attempt attempt;
    attempt.previous_ = &no_previous;
    Question texts;
    std::string scratch;
    for (std::size_t f = 0; f < row.forms.size(); ++f) {
        const Form& form = row.forms[f];
        draws = row.shared_draws;
        draws.insert(draws.end(), form.draws.begin(), form.draws.end());
        std::vector<std::int32_t> values;
        for (const Draw& draw : draws)
            values.push_back(draw.low);
        for (;;) {
            for (std::size_t i = 0; i < draws.size(); ++i)
                set_number(attempt.drawn_[i], values[i], draws[i]);
            attempt.shown_ready_ = false;
            attempt.value_.reset();
            attempt.form_ = 0;
            // The shared test must see no form here, just as in try_once, or the count could
            // differ from what is dealt.
            attempt.form_row_ = nullptr;
            if (row.shared_test == nullptr || row.shared_test(attempt)) {
                attempt.form_ = static_cast<int>(f);
                attempt.form_row_ = &form;
                if (form.checked_render != nullptr) {
                    if (form.checked_render(attempt, &texts))
                        questions.insert(content_key(texts.question));
                } else if (form.test == nullptr || form.test(attempt)) {
                    texts_of(form, attempt, texts, scratch);
                    questions.insert(content_key(texts.question));
                }
            }
            // Here the first draw moves fastest; the order is free because only the number of keys
            // matters. A form without draws is tried once and ends at once, as i already equals
            // the size.
            std::size_t i = 0;
            while (i < draws.size() && values[i] == draws[i].high) {
                values[i] = draws[i].low;
                ++i;
            }
            if (i == draws.size())
                break;
            ++values[i];
        }
    }
    return static_cast<int>(questions.size());
}

// Steps 1 to 4 of the row format.
bool FormDealer::try_once(RandomEngine& random) {
    // Makes one attempt and returns whether it was kept; on false the caller starts over with new
    // shared draws. The order in which the engine is used is part of what a seed means: adding,
    // dropping or moving a draw changes the questions a seed gives.
    Attempt& attempt = attempt_;
    attempt.previous_ = &previous_;
    attempt.shown_ready_ = false;
    attempt.value_.reset();
    attempt.form_ = 0;
    attempt.form_row_ = nullptr;  // the shared test sees no form
    std::size_t at = shared_draws_.size();
    draw_numbers(attempt.drawn_.data(), random, shared_draws_.data(),
                 shared_draws_.data() + shared_draws_.size());
    if (row_.shared_test != nullptr && !row_.shared_test(attempt))
        return false;
    const int forms = static_cast<int>(row_.forms.size());
    // Taking turns uses no random number, and neither does a row with a single form. form_choice_
    // counts from 1, hence the subtraction.
    if (row_.alternate_forms)
        attempt.form_ = turn_;
    else if (forms > 1)
        attempt.form_ = form_choice_.draw(random) - 1;
    const Form& form = row_.forms[static_cast<std::size_t>(attempt.form_)];
    attempt.form_row_ = &form;
    const int count = static_cast<int>(form.draws.size());
    if (kept_sets_ != nullptr) {
        const KeptDrawSets& sets = (*kept_sets_)[static_cast<std::size_t>(attempt.form_)];
        // An empty entry means the form was not tabled, and the plain draws below serve instead.
        if (!sets.empty())
            return draw_kept_set(random, sets, at);
    }
    const std::vector<ReadyDraw>& draws = form_draws_[static_cast<std::size_t>(attempt.form_)];
    const auto kept = static_cast<std::size_t>(form.kept_draws);
    // The kept draws are made once and stay fixed while the rest are redrawn, so a test cannot
    // shift how often their values come up.
    draw_numbers(attempt.drawn_.data() + at, random, draws.data(), draws.data() + kept);
    at += kept;
    // With nothing to redraw, a failed test discards the whole attempt.
    if (form.kept_draws == count)
        return keeps(form);
    // Only a passing test ends this loop, so a form with redrawn values must have at least one
    // passing set for each combination of its kept values.
    for (;;) {
        draw_numbers(attempt.drawn_.data() + at, random, draws.data() + kept,
                     draws.data() + draws.size());
        attempt.shown_ready_ = false;
        attempt.value_.reset();
        if (keeps(form))
            return true;
    }
}

// Draws the kept values as usual, works out their group and picks one of its passing sets with a
// single further random number. Returns false if the group is empty.
bool FormDealer::draw_kept_set(RandomEngine& random, const KeptDrawSets& sets, std::size_t at) {
    Attempt& attempt = attempt_;
    const Form& form = *attempt.form_row_;
    const auto kept = static_cast<std::size_t>(form.kept_draws);
    std::size_t group = 0;
    const std::vector<ReadyDraw>& draws = form_draws_[static_cast<std::size_t>(attempt.form_)];
    for (std::size_t i = 0; i < kept; ++i) {
        const Draw& draw = form.draws[i];
        const std::int32_t value = draws[i].range.draw(random);
        set_number(attempt.drawn_[at++], value, draw);
        // Numbers the groups in the order the tables were built, last kept draw fastest. With kept
        // ranges 1 to 3 and 0 to 4, the values 2 and 3 give 1, then 1 * 5 + 3 = 8.
        group = group * static_cast<std::size_t>(std::int64_t{draw.high} - draw.low + 1) +
                static_cast<std::size_t>(value - draw.low);
    }
    const std::uint32_t first = sets.group_start[group];
    const std::uint32_t end = sets.group_start[group + 1];
    if (first == end)
        return false;  // no redrawn draws are kept with these kept ones
    const std::size_t chosen = first + random_index(random, end - first);
    const std::uint16_t* values = &sets.values[chosen * sets.redrawn];
    // Adds each low back to its stored offset, undoing the subtraction made when the table was
    // built.
    for (std::size_t i = kept; i < form.draws.size(); ++i)
        set_number(attempt.drawn_[at++], form.draws[i].low + *values++, form.draws[i]);
    // The set is kept: its texts are written only when they are needed (a question found
    // again by its draws needs none).
    rendered_ready_ = false;
    return true;
}

// A checked render writes the texts while it tests, so they are marked ready here. The mark is set
// even for a refusal, which does no harm because texts() is called only for a kept attempt.
bool FormDealer::keeps(const Form& form) {
    if (form.checked_render != nullptr) {
        rendered_ready_ = true;
        return form.checked_render(attempt_, &rendered_);
    }
    return form.test == nullptr || form.test(attempt_);
}

// Gives the texts of the kept attempt. A form without a checked render is written anew on each
// call, with key_ as scratch space, so a key must be built after this call and not before it. The
// reference holds only until the next attempt overwrites rendered_.
const Question& FormDealer::texts() {
    const Form& form = *attempt_.form_row_;
    if (form.checked_render == nullptr)
        texts_of(form, attempt_, rendered_, key_);
    else if (!rendered_ready_)
        form.checked_render(attempt_, &rendered_);
    rendered_ready_ = true;
    return rendered_;
}

Question FormDealer::next(RandomEngine& random) {
    QuestionRecord record;
    next(random, record);
    return {std::move(record.content), std::move(record.answer_content)};
}

// Fills the record with the next question. A row that is not distinct deals whatever passes; a
// distinct one looks up the attempt's place among the found questions and deals it only if its
// turn has come. Once all_found_ is set, no more attempts are made and the known questions are
// dealt again.
void FormDealer::next(RandomEngine& random, QuestionRecord& record) {
    if (distinct_ && all_found_) {
        deal_known(random, record);
        return;
    }
    for (;;) {
        while (!try_once(random)) {
        }
        const Attempt& attempt = attempt_;
        if (!distinct_) {
            if (row_.alternate_forms)
                turn_ = (turn_ + 1) % static_cast<int>(row_.forms.size());
            // Set only after the attempt is accepted, so that tests of the following attempts
            // compare with a question really dealt.
            previous_ = attempt.drawn_;
            const Question& question = texts();
            record.content = question.question;
            record.answer_content = question.answer;
            printed_into(question.question, record.question);
            printed_into(question.answer, record.answer);
            return;
        }
        // A question is dealt again only once every one found has been dealt as often,
        // and never right after itself while others are to be found.
        const std::size_t place = place_of_attempt();
        if (!dealing_.open(place)) {
            // The count from question_space tells at once that drawing on cannot find anything
            // new, which spares a run of misses.
            if (!row_.alternate_forms && question_space_ > 0 &&
                static_cast<int>(found_.size()) >= question_space_) {
                all_found_ = true;
                deal_known(random, record);
                return;
            }
            // Without a known count, only misses can show that the row is used up; until miss()
            // says so, another attempt is made.
            if (!dealing_.miss())
                continue;
            if (!row_.alternate_forms) {
                // From here on the questions found so far stand for the whole row, even if a rare
                // one was not met.
                all_found_ = true;
                deal_known(random, record);
                return;
            }
            // Forms that take turns keep drawing: one more of each is allowed.
            dealing_.allow_one_more();
            if (dealing_.just_dealt(place) && dealing_.below_allowed(place) && found_.size() > 1)
                continue;
        }
        dealing_.deal(place);
        if (row_.alternate_forms)
            turn_ = (turn_ + 1) % static_cast<int>(row_.forms.size());
        // Copies only the slots this form drew; later slots keep their older contents.
        std::copy_n(attempt.drawn_.begin(), draws_of(attempt.form_), previous_.begin());
        write_found(found_[place], record);
        return;
    }
}

namespace {

// The form seeds the hash, so equal numbers in two forms normally land apart. Different draws can
// still collide, which is why each lookup also compares the draws themselves.
std::uint64_t hash_of_draws(int form, const Number* drawn, std::size_t draws) {
    std::uint64_t hash = static_cast<std::uint64_t>(form);
    for (std::size_t i = 0; i < draws; ++i)
        hash = drawn[i].mixed_into(hash);
    return hash;
}

}  // namespace

// Finds the attempt among the questions already found, or stores it as a new one, and returns its
// index. It looks by draws first, once that index is in use, because a hit there needs no texts;
// otherwise it writes the question and looks by its key, which also catches different draws that
// give the same question.
std::size_t FormDealer::place_of_attempt() {
    const Attempt& attempt = attempt_;
    const std::size_t draws = draws_of(attempt.form_);
    const auto same_draws = [&](std::uint32_t place) {
        const Found& found = found_[place];
        if (found.form != attempt.form_)
            return false;
        for (std::size_t i = 0; i < draws; ++i) {
            if (!found_draws_[found.draws_at + i].same_draw(attempt.drawn_[i]))
                return false;
        }
        return true;
    };
    std::uint64_t draws_hash = 0;
    if (draws_known_) {
        draws_hash = hash_of_draws(attempt.form_, attempt.drawn_.data(), draws);
        if (const auto place = by_draws_.find(draws_hash, same_draws))
            return *place;
    }
    if (found_.empty()) {
        found_.reserve(kBatchSize);
        by_text_.reserve(kBatchSize);
        found_texts_.reserve(kBatchSize * 64);
        found_draws_.reserve(kBatchSize * draws);
    }
    // Must come before key_into, as writing the texts may overwrite key_.
    const Question& question = texts();
    const std::size_t printed_size = key_into(question.question, key_);
    const std::uint64_t text_hash = hash_of_text(key_);
    // A hash match alone is not trusted: the full keys are compared.
    const auto known = by_text_.find(
        text_hash, [&](std::uint32_t place) { return key_of(found_[place]) == key_; });
    // The first repeat switches the lookup by draws on, and every question found so far has to be
    // entered then, or their repeats would go on being written out.
    if (known) {
        if (!draws_known_) {
            // Rows whose draws seldom repeat never pay for hashing them.
            draws_known_ = true;
            by_draws_.reserve(found_.size());
            for (std::size_t i = 0; i < found_.size(); ++i) {
                const Found& found = found_[i];
                by_draws_.add(hash_of_draws(found.form, found_draws_.data() + found.draws_at,
                                            draws_of(found.form)),
                              static_cast<std::uint32_t>(i));
            }
        }
        // Draws that differ from the stored ones but give the same question are not entered in
        // by_draws_, so they take the way through the text each time.
        return *known;
    }
    const auto place = static_cast<std::uint32_t>(found_.size());
    const auto at = static_cast<std::uint32_t>(found_texts_.size());
    // The printed question is the key's beginning: the figures' share comes after it.
    Found& added = found_.emplace_back();
    // One string holds four pieces per question, in this order: key, printed answer, question
    // content, answer content. write_found walks them in the same order, so both must change
    // together.
    added.key_at = at;
    added.key_size = static_cast<std::uint32_t>(key_.size());
    found_texts_ += key_;
    added.question_size = static_cast<std::uint32_t>(printed_size);
    // Reuses key_ for the answer, so the key's size and bytes have to be stored before this.
    printed_into(question.answer, key_);
    found_texts_ += key_;
    added.answer_size = static_cast<std::uint32_t>(key_.size());
    found_texts_ += question.question.bytes();
    added.content_size = static_cast<std::uint32_t>(question.question.bytes().size());
    found_texts_ += question.answer.bytes();
    added.answer_content_size = static_cast<std::uint32_t>(question.answer.bytes().size());
    added.content_kinds = question.question.kinds();
    added.answer_content_kinds = question.answer.kinds();
    // Only the draws the question was made with are kept (they are all a test reads).
    added.form = attempt.form_;
    added.draws_at = static_cast<std::uint32_t>(found_draws_.size());
    found_draws_.insert(found_draws_.end(), attempt.drawn_.begin(),
                        attempt.drawn_.begin() + static_cast<std::ptrdiff_t>(draws));
    // The text index, the dealing record and found_ must all grow by one for a new question,
    // because they share the same place number.
    by_text_.add(text_hash, place);
    dealing_.add_found();
    if (draws_known_)
        by_draws_.add(draws_hash, place);
    return place;
}

// Shared draws come first in the slots and the form's follow, so this is also the number of
// leading slots in use.
std::size_t FormDealer::draws_of(int form) const {
    return row_.shared_draws.size() + row_.forms[static_cast<std::size_t>(form)].draws.size();
}

void FormDealer::write_found(const Found& found, QuestionRecord& record) const {
    std::string_view rest = std::string_view(found_texts_).substr(found.key_at);
    record.question.assign(rest.substr(0, found.question_size));
    // Skips the whole key and not just the printed question: with 9 printed bytes in a key of 12,
    // the answer starts at 12.
    rest.remove_prefix(found.key_size);
    record.answer.assign(rest.substr(0, found.answer_size));
    rest.remove_prefix(found.answer_size);
    record.content.assign_bytes(rest.substr(0, found.content_size), found.content_kinds);
    rest.remove_prefix(found.content_size);
    record.answer_content.assign_bytes(rest.substr(0, found.answer_content_size),
                                       found.answer_content_kinds);
}

// Repeats a stored question without drawing or rendering. previous_ is still updated, so it
// matches the question just dealt.
void FormDealer::deal_known(RandomEngine& random, QuestionRecord& record) {
    const Found& found = found_[dealing_.deal_known(random)];
    std::copy_n(found_draws_.data() + found.draws_at, draws_of(found.form), previous_.begin());
    write_found(found, record);
}

// Computed on the first call and shared afterwards; call_once lets concurrent batches wait for a
// single computation. Later calls ignore their argument, so one RowTables belongs to one list of
// parts.
const std::vector<int>& RowTables::spaces(const std::vector<RowPart>& parts) {
    std::call_once(spaces_once_, [&] {
        for (const RowPart& part : parts)
            spaces_.push_back(FormDealer::question_space(part.row));
    });
    return spaces_;
}

// Has a once flag of its own, so a generator that needs only one of the two tables does not pay
// for the other.
const std::vector<std::vector<KeptDrawSets>>& RowTables::kept_sets(
    const std::vector<RowPart>& parts) {
    std::call_once(kept_sets_once_, [&] {
        for (const RowPart& part : parts)
            kept_sets_.push_back(KeptDrawSets::of(part.row));
    });
    return kept_sets_;
}

// Splits a wished count over the parts in proportion to their own counts, handing what rounding
// down leaves over to the largest remainders. Parts of 30, 20 and 50 asked for 25 get 7, 5 and 12
// with remainders 50, 0 and 50; the missing question goes to the first part, making 8, 5 and 12.
std::vector<int> part_counts(const std::vector<RowPart>& parts, int count) {
    std::vector<int> counts;
    std::int64_t own = 0;
    for (const RowPart& part : parts) {
        counts.push_back(part.count);
        own += part.count;
    }
    // The test for a sum of 0 also guards the divisions below.
    if (count == kRowsOwnCount || count == own || own == 0)
        return counts;
    std::vector<std::int64_t> lost(parts.size());
    int dealt = 0;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const std::int64_t share = std::int64_t{parts[p].count} * count;
        counts[p] = static_cast<int>(share / own);
        lost[p] = share % own;
        dealt += counts[p];
    }
    for (; dealt < count; ++dealt) {
        // On a tie the earlier part wins. Setting its remainder to -1 afterwards keeps a part from
        // gaining twice, and fewer questions are missing than there are parts.
        const auto most = std::max_element(lost.begin(), lost.end());
        ++counts[static_cast<std::size_t>(most - lost.begin())];
        *most = -1;
    }
    return counts;
}

Batch form_batch(const std::vector<RowPart>& parts, RandomEngine& random,
                 QuestionRecord& family_record, bool distinct_all, RowTables* tables, int count) {
    BatchBuilder builder(family_record);
    const std::vector<int> counts = part_counts(parts, count);
    const bool any_distinct =
        distinct_all || std::any_of(parts.begin(), parts.end(),
                                    [](const RowPart& part) { return part.row.distinct; });
    const bool any_kept_sets = std::any_of(
        parts.begin(), parts.end(), [](const RowPart& part) { return part.row.draw_kept_sets; });
    // Serves a call without tables whose rows need kept sets. It lives to the end of the function
    // because the dealers point into it.
    RowTables own_tables;
    if (tables == nullptr && any_kept_sets)
        tables = &own_tables;
    // Without tables the questions are not counted; the dealers then get 0 and find out through
    // misses.
    const std::vector<int>* known =
        tables != nullptr && any_distinct ? &tables->spaces(parts) : nullptr;
    const std::vector<std::vector<KeptDrawSets>>* kept_sets =
        any_kept_sets ? &tables->kept_sets(parts) : nullptr;
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const RowPart& part = parts[p];
        // A new dealer for each part: what was found, the previous numbers and the turn do not
        // carry over from one part to the next.
        FormDealer dealer(part.row, distinct_all, known != nullptr ? (*known)[p] : 0,
                          kept_sets != nullptr ? &(*kept_sets)[p] : nullptr);
        for (int made = 0; made < counts[p]; ++made) {
            dealer.next(random, builder.add());
            if (part.row.solved_line)
                builder.solve_last();
        }
    }
    // A row of parts takes the shape of any part that is not the plain grade sheet.
    SheetShape shape = SheetShape::grade;
    // If several parts name other shapes, the last of them decides.
    for (const RowPart& part : parts)
        if (part.row.shape != SheetShape::grade)
            shape = part.row.shape;
    return builder.finish(shape);
}

// Checks every row while the generator is built, so a malformed one throws here and not in the
// middle of a batch.
Generator form_generator(std::vector<RowPart> parts) {
    for (const RowPart& part : parts)
        check_form_row(part.row);
    // The tables sit behind a shared pointer because their once flags cannot be copied; copies of
    // the generator thus share them, and they are filled by the first batch that needs them.
    return [parts = std::move(parts), tables = std::make_shared<RowTables>()](
               RandomEngine& random, QuestionRecord& family_record, Dealing dealing, int count) {
        return form_batch(parts, random, family_record, dealing == Dealing::distinct, tables.get(),
                          count);
    };
}

// The single part's own count is kBatchSize, which is what it deals when no other count is asked
// for.
Generator form_generator(FormRow row) {
    return form_generator(std::vector<RowPart>{{std::move(row), kBatchSize}});
}

RowEntry form_entry(int serial, std::vector<RowPart> parts) {
    return {serial, form_generator(std::move(parts))};
}

RowEntry form_entry(int serial, FormRow row) {
    return {serial, form_generator(std::move(row))};
}

}  // namespace qinghe
