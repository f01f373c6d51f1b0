// One batch of every grade-three, grade-four and grade-six generator.

#include "batch_benchmarks.h"

namespace {

const bool registered = qinghe::bench::register_batch_benchmarks(
    qinghe::bench::registry_of(qinghe::register_grade_three, qinghe::register_grade_four,
                               qinghe::register_grade_six),
    {.repetitions = 5, .name = {}});

}  // namespace
