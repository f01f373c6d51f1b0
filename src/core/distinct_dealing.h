#pragma once
// Distinct dealing (题目不重复), shared by the four-operations drill and the row engine: a
// freshly drawn question is dealt only if it has been dealt no more often than every other
// question found so far and is not the one just dealt. Once the draws keep finding nothing
// new, the questions found are taken for all there are, and the rest of the batch is dealt
// from them in rounds, as evenly as they allow.
//
// Refusing repeats keeps the source's own odds among the questions not yet dealt, so a
// sheet still shows what the settings make likely.
//
// The dealing knows questions by their place, 0, 1, … in the order they were found; the
// source keeps what each place holds (its texts, its draws) and how a drawn question finds
// its place.

#include <cstddef>
#include <vector>

#include "core/random_engine.h"

namespace qinghe {

class DistinctDealing {
  public:
    // A question drawn for the first time takes the next place, which is returned.
    std::size_t add_found();
    std::size_t found() const { return times_.size(); }

    // Whether the question at `place` may be dealt now: dealt fewer times than allowed and
    // not the one just dealt.
    bool open(std::size_t place) const {
        return times_[place] < allowed_times_ && place != last_place_;
    }
    bool just_dealt(std::size_t place) const { return place == last_place_; }
    bool below_allowed(std::size_t place) const { return times_[place] < allowed_times_; }

    // A refused draw. True once the refusals in a row reach the limit for the questions found:
    // the draws have stopped finding new ones.
    bool miss();
    // One more dealing of every question is allowed, and the refusals start again from none.
    void allow_one_more();

    // Deals the question at `place`.
    void deal(std::size_t place);
    // Once the draws have stopped finding new ones: deals and returns the place of one of the
    // questions dealt fewest times, never the one just dealt while there are others.
    std::size_t deal_known(RandomEngine& random);

  private:
    static constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);
    std::vector<int> times_;
    int allowed_times_ = 1;
    int misses_ = 0;
    std::size_t last_place_ = kNoPlace;
};

}  // namespace qinghe
