#include "core/distinct_dealing.h"

#include <algorithm>

namespace qinghe {

namespace {

// The misses in a row after which the questions found are taken for all there are: thirty
// per question found, within these bounds (a few questions are soon all found; a large
// space is searched a while before a repeat is allowed).
constexpr int kMissesPerQuestionFound = 30;
constexpr int kFewestMisses = 200;
constexpr int kMostMisses = 2000;

}  // namespace

bool DistinctDealing::offer(const QuestionRecord& record) {
    const auto [place, inserted] = place_of_.try_emplace(record.question, found_.size());
    if (inserted)
        found_.push_back({record, 0});
    Found& found = found_[place->second];
    if (found.times >= allowed_times_ || record.question == last_question_) {
        const int limit = std::clamp(kMissesPerQuestionFound * static_cast<int>(found_.size()),
                                     kFewestMisses, kMostMisses);
        if (++misses_ >= limit)
            all_known_ = true;
        return false;
    }
    misses_ = 0;
    ++found.times;
    last_question_ = record.question;
    return true;
}

QuestionRecord DistinctDealing::deal_known(RandomEngine& random) {
    if (found_.size() == 1) {
        ++found_.front().times;
        return found_.front().record;
    }
    for (;;) {
        int open = 0;
        for (const Found& found : found_)
            open += found.times < allowed_times_ && found.record.question != last_question_;
        if (open == 0) {
            ++allowed_times_;
            continue;
        }
        // random_between reads a high of 0 as "no bound", so the pick counts from 1.
        int pick = random_between(random, 1, open) - 1;
        for (Found& found : found_) {
            if (found.times >= allowed_times_ || found.record.question == last_question_)
                continue;
            if (pick-- > 0)
                continue;
            ++found.times;
            last_question_ = found.record.question;
            return found.record;
        }
    }
}

}  // namespace qinghe
