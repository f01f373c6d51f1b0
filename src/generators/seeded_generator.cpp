#include "generators/seeded_generator.h"

#include <utility>

namespace qinghe {

SeededBatchMaker generator_batch_maker(Generator generator, Dealing dealing, int count) {
    return seeded_batch_maker([generator = std::move(generator), dealing, count](
                                  RandomEngine& random, QuestionRecord& family) {
        return generator(random, family, dealing, count);
    });
}

}  // namespace qinghe
