// One batch of every mental-arithmetic row of 学龄前, 五年级 and the rest of 六年级, and the
// first batch of a generator made anew (which finds the tables its row keeps).

#include "batch_benchmarks.h"

namespace {

const bool registered = qinghe::bench::register_batch_benchmarks(
    qinghe::bench::registry_of(qinghe::register_oral_rows));
const bool first_batches_registered =
    qinghe::bench::register_first_batch_benchmarks(qinghe::register_oral_rows);

}  // namespace
