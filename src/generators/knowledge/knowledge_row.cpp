/*
 * Turns a row's table of exercise kinds into a generator that fills one sheet. The row is checked
 * once, when the generator is made; each run then settles the question count, splits it among the
 * kinds with exercise_counts and lets a KindDealer supply each kind's questions in turn. The
 * dealers of one sheet share the set of seen keys and the last key, so a question met under one
 * kind counts as known to the next. Both are local to the run, so each sheet starts with nothing
 * seen.
 */
#include "generators/knowledge/knowledge_row.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/content_text.h"
#include "generators/generator_steps.h"

namespace qinghe {

namespace {

// Draws of one question that may find nothing new before its kind is taken to have shown
// every question it has; after that the questions found are dealt again in rounds.
constexpr int kDrawsForNew = 24;

// The share check also matters to exercise_counts, which divides by the sum of the shares.
void check_row(const KnowledgeRow& row) {
    if (row.exercises.empty())
        throw std::logic_error("a knowledge row needs at least one kind of exercise");
    for (const Exercise& exercise : row.exercises) {
        if (exercise.share < 1 || !exercise.make)
            throw std::logic_error("the exercise \"" + std::string(exercise.kind) +
                                   "\" needs a share of at least 1 and its function");
    }
}

// One kind's questions, dealt into the batch: new ones while the draws find them, then the
// ones found, each dealt as often as the others and never right after itself.
class KindDealer {
  public:
    KindDealer(const Exercise& exercise, std::unordered_set<std::string>& seen,
               std::string& last_key)
        : exercise_(exercise), seen_(seen), last_key_(last_key) {}

    Question next(RandomEngine& random) {
        // Once a full run of draws has found nothing new, this kind's function is not called
        // again; its later questions come from found_.
        if (!exhausted_) {
            for (int draw = 0; draw < kDrawsForNew; ++draw) {
                Question question = exercise_.make(random);
                std::string key = content_key(question.question);
                if (seen_.insert(key).second) {
                    found_.push_back({question, key, 1});
                    last_key_ = std::move(key);
                    return question;
                }
                // One known question is kept with a count of 0, so dealt_again has an entry to
                // index even when this kind adds nothing of its own.
                if (found_.empty())  // the kind's questions were all dealt by another kind
                    found_.push_back({std::move(question), std::move(key), 0});
            }
            exhausted_ = true;
        }
        return dealt_again(random);
    }

  private:
    struct Found {
        Question question;
        std::string key;
        int times = 0;
    };

    // The question just dealt is left out of the search for the lowest count, or it could be the
    // only one at that count and leave nothing to pick. With counts A 1, B 2, C 2 and A just
    // dealt, fewest is 2 and B or C follows.
    Question dealt_again(RandomEngine& random) {
        int fewest = std::numeric_limits<int>::max();
        for (const Found& found : found_)
            if (found.key != last_key_)
                fewest = std::min(fewest, found.times);
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < found_.size(); ++i)
            if (found_[i].times == fewest && found_[i].key != last_key_)
                open.push_back(i);
        // A kind of one question can only repeat it.
        const std::size_t pick =
            open.empty() ? 0 : open[random_index(random, static_cast<std::uint32_t>(open.size()))];
        Found& found = found_[pick];
        ++found.times;
        last_key_ = found.key;
        return found.question;
    }

    const Exercise& exercise_;
    std::unordered_set<std::string>& seen_;
    std::string& last_key_;
    std::vector<Found> found_;
    bool exhausted_ = false;
};

Batch knowledge_batch(const KnowledgeRow& row, RandomEngine& random, QuestionRecord& family_record,
                      int count) {
    // A positive count from the caller wins, then the row's own, then the most its shape holds.
    if (count <= 0)
        count = row.count > 0 ? row.count : sheet_shape(row.shape).most_questions;
    const std::vector<int> counts = exercise_counts(row.exercises, count);
    BatchBuilder builder(family_record);
    std::unordered_set<std::string> seen;
    std::string last_key;
    for (std::size_t k = 0; k < row.exercises.size(); ++k) {
        KindDealer dealer(row.exercises[k], seen, last_key);
        for (int made = 0; made < counts[k]; ++made) {
            Question question = dealer.next(random);
            QuestionRecord& record = builder.add();
            // Both texts are printed before the contents move into the record, since a moved-from
            // question can't be relied on.
            printed_into(question.question, record.question);
            printed_into(question.answer, record.answer);
            record.content = std::move(question.question);
            record.answer_content = std::move(question.answer);
        }
    }
    return builder.finish(row.shape);
}

}  // namespace

std::vector<int> exercise_counts(const std::vector<Exercise>& exercises, int count) {
    const std::size_t kinds = exercises.size();
    std::vector<int> counts(kinds, 0);
    if (kinds == 0 || count <= 0)
        return counts;
    const int total_share =
        std::accumulate(exercises.begin(), exercises.end(), 0,
                        [](int sum, const Exercise& e) { return sum + e.share; });
    std::vector<int> remainder(kinds, 0);
    int given = 0;
    // Shares 3, 1, 1 and 12 questions give 36, 12, 12 over 5: whole parts 7, 2, 2 and remainders
    // 1, 2, 2. The one question left goes to the second kind, so the result is 7, 3, 2.
    for (std::size_t k = 0; k < kinds; ++k) {
        const int scaled = count * exercises[k].share;
        counts[k] = scaled / total_share;
        remainder[k] = scaled % total_share;
        given += counts[k];
    }
    std::vector<std::size_t> order(kinds);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainder[a] > remainder[b]; });
    for (std::size_t i = 0; given < count; ++i, ++given)
        ++counts[order[i % kinds]];
    // A kind left without a question takes one from the kind that has most.
    if (static_cast<std::size_t>(count) >= kinds)
        for (std::size_t k = 0; k < kinds; ++k)
            if (counts[k] == 0) {
                // With at least as many questions as kinds, a kind at 0 means another has 2 or
                // more, so the giver cannot drop to 0 itself.
                --*std::max_element(counts.begin(), counts.end());
                counts[k] = 1;
            }
    return counts;
}

Generator knowledge_generator(KnowledgeRow row) {
    check_row(row);
    // Copies of this lambda share one constant row, which stays alive while KindDealer refers to
    // its exercises.
    return [row = std::make_shared<const KnowledgeRow>(std::move(row))](
               RandomEngine& random, QuestionRecord& family_record, Dealing, int count) {
        return knowledge_batch(*row, random, family_record, count);
    };
}

RowEntry knowledge_entry(int serial, KnowledgeRow row) {
    return {serial, knowledge_generator(std::move(row))};
}

}  // namespace qinghe
