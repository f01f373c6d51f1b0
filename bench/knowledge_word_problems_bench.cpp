// One batch of every word-problem row, and the first batch of each made anew.

#include "batch_benchmarks.h"

namespace {

const bool registered = qinghe::bench::register_batch_benchmarks(
    qinghe::bench::registry_of(qinghe::register_knowledge_word_problems));
const bool first_batches_registered =
    qinghe::bench::register_first_batch_benchmarks(qinghe::register_knowledge_word_problems);

}  // namespace
