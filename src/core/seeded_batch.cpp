/*
 * Turns a batch function into a seeded one: equal seeds start from equal engines and empty
 * records.
 */
#include "core/seeded_batch.h"

#include <utility>

namespace qinghe {

SeededBatchMaker seeded_batch_maker(BatchFromEngine make) {
    return [make = std::move(make)](std::uint64_t seed) {
        RandomEngine random(seed);
        QuestionRecord family_record;
        return make(random, family_record);
    };
}

}  // namespace qinghe
