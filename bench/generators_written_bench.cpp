// One batch of every 竖式计算 and 单位换算 generator.

#include "batch_benchmarks.h"

namespace {

const bool registered = qinghe::bench::register_batch_benchmarks(
    qinghe::bench::registry_of(qinghe::register_written_rows, qinghe::register_unit_rows));

}  // namespace
