// One 100-question batch of every grade-one and grade-two generator.

#include <string>

#include "batch_benchmarks.h"

namespace {

// "一年级_上册_…_18" becomes "grade1_first/18".
std::string bench_name(const std::string& key) {
    // rfind with position 0 tests for a prefix. Every other key is named grade2, which holds only
    // because the registry below is filled with grade-one and grade-two rows alone; likewise a key
    // without "_上册_" counts as second.
    const std::string grade = key.rfind("一年级", 0) == 0 ? "grade1" : "grade2";
    const std::string semester = key.find("_上册_") != std::string::npos ? "first" : "second";
    return grade + "_" + semester + "/" + key.substr(key.rfind('_') + 1);
}

const bool registered = qinghe::bench::register_batch_benchmarks(
    qinghe::bench::registry_of(qinghe::register_grade_one, qinghe::register_grade_two_first,
                               qinghe::register_grade_two_second),
    {.seed = 1, .repetitions = 5, .name = bench_name});

}  // namespace
