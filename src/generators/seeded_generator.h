#pragma once
// A catalog row's batches made again from a seed, as `generate KEY --seed S` makes one.

#include "core/seeded_batch.h"
#include "generators/generator_registry.h"

namespace qinghe {

// Each batch dealt as `dealing` says, from its seed with a family record of its own.
SeededBatchMaker generator_batch_maker(Generator generator, Dealing dealing);

}  // namespace qinghe
