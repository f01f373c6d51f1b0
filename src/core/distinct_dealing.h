#pragma once
// Distinct dealing (题目不重复) for a source that draws questions at random, such as the
// four-operations drill: a drawn question is dealt only if it has been dealt no more often
// than every other question found so far and is not the one just dealt. Once the draws
// keep finding nothing new, the questions found are taken for all there are, and the rest
// of the batch is dealt from them in rounds, as evenly as they allow.
//
// Refusing repeats keeps the source's own odds among the questions not yet dealt, so a
// sheet still shows what the settings make likely.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/question_model.h"
#include "core/random_engine.h"

namespace qinghe {

class DistinctDealing {
  public:
    // Whether the freshly drawn `record` is dealt now (keyed by its question text). A refusal
    // counts as a miss; after enough misses in a row all_known() turns true.
    bool offer(const QuestionRecord& record);
    bool all_known() const { return all_known_; }
    // Once all_known(): the next question, one of those dealt fewest times, never the one
    // just dealt while there are others.
    QuestionRecord deal_known(RandomEngine& random);

  private:
    struct Found {
        QuestionRecord record;
        int times = 0;
    };
    std::vector<Found> found_;
    std::unordered_map<std::string, std::size_t> place_of_;
    int allowed_times_ = 1;
    int misses_ = 0;
    bool all_known_ = false;
    std::string last_question_;
};

}  // namespace qinghe
