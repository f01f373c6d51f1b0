// One batch of every 知识运用 row of number reading, decimals, fractions, ratios, factors and
// equations, and the first batch of a generator made anew.

#include "batch_benchmarks.h"

namespace {

const bool registered = qinghe::bench::register_batch_benchmarks(
    qinghe::bench::registry_of(qinghe::register_knowledge_numbers_concepts));
const bool first_batches_registered =
    qinghe::bench::register_first_batch_benchmarks(qinghe::register_knowledge_numbers_concepts);

}  // namespace
