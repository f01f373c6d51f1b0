/*
 * Binds a generator to one dealing, so that each call supplies just the random engine and the
 * family record.
 */
#include "generators/seeded_generator.h"

#include <utility>

namespace qinghe {

SeededBatchMaker generator_batch_maker(Generator generator, Dealing dealing) {
    return seeded_batch_maker(
        [generator = std::move(generator), dealing](RandomEngine& random, QuestionRecord& family) {
            return generator(random, family, dealing);
        });
}

}  // namespace qinghe
