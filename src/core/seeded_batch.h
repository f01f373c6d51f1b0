#pragma once
// Batches made again from a seed: a class set makes each of its sheets from a seed of its own,
// and the sheet's seed makes it again alone (qinghe-cli generate KEY --seed S).

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/question_model.h"
#include "core/random_engine.h"

namespace qinghe {

// Makes one batch from its seed. It is called from several threads at once, so it keeps
// nothing between calls: an engine and a family record of its own each time. A seed that
// gives no batch throws BatchRefused.
using SeededBatchMaker = std::function<Batch(std::uint64_t seed)>;

// The maker of batches of `count` questions (kRowsOwnCount: the row's own number), for a
// kind whose count is the user's to choose (题量).
using CountedBatchMaker = std::function<SeededBatchMaker(int count)>;

// Why a seed gave no batch: in Chinese for the window, in English (what()) for the command
// line.
class BatchRefused : public std::runtime_error {
  public:
    BatchRefused(std::string chinese, const std::string& english)
        : std::runtime_error(english), chinese_(std::move(chinese)) {}
    const std::string& chinese() const { return chinese_; }

  private:
    std::string chinese_;
};

// A batch drawn with the engine and family record it is given.
using BatchFromEngine = std::function<Batch(RandomEngine& random, QuestionRecord& family_record)>;

// The one seeded maker: `make` with an engine seeded with the seed and an empty family record.
SeededBatchMaker seeded_batch_maker(BatchFromEngine make);

}  // namespace qinghe
