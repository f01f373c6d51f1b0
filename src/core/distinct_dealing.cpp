#include "core/distinct_dealing.h"

#include <algorithm>

namespace qinghe {

namespace {

// The refusals in a row after which the questions found are taken for all there are: thirty
// per question found, within these bounds (a few questions are soon all found; a large
// space is searched a while before a repeat is allowed).
constexpr int kMissesPerQuestionFound = 30;
constexpr int kFewestMisses = 200;
constexpr int kMostMisses = 2000;

}  // namespace

std::size_t DistinctDealing::add_found() {
    times_.push_back(0);
    return times_.size() - 1;
}

bool DistinctDealing::miss() {
    const int limit = std::clamp(kMissesPerQuestionFound * static_cast<int>(times_.size()),
                                 kFewestMisses, kMostMisses);
    return ++misses_ >= limit;
}

void DistinctDealing::allow_one_more() {
    ++allowed_times_;
    misses_ = 0;
}

void DistinctDealing::deal(std::size_t place) {
    ++times_[place];
    last_place_ = place;
    misses_ = 0;
}

std::size_t DistinctDealing::deal_known(RandomEngine& random) {
    if (times_.size() == 1) {
        deal(0);
        return 0;
    }
    for (;;) {
        int open_count = 0;
        for (std::size_t place = 0; place < times_.size(); ++place)
            open_count += open(place);
        if (open_count == 0) {
            ++allowed_times_;
            continue;
        }
        // random_between reads a high of 0 as "no bound", so the pick counts from 1.
        int pick = random_between(random, 1, open_count) - 1;
        for (std::size_t place = 0; place < times_.size(); ++place) {
            if (!open(place) || pick-- > 0)
                continue;
            deal(place);
            return place;
        }
    }
}

}  // namespace qinghe
