// One 100-question batch of every grade-one and grade-two generator.
#include <benchmark/benchmark.h>

#include <string>

#include "core/random_engine.h"
#include "generators/generator_registry.h"

namespace {

using qinghe::Generator;
using qinghe::GeneratorRegistry;

// "一年级_上册_…_18" becomes "grade1_first/18".
std::string bench_name(const std::string& key) {
    const std::string grade = key.rfind("一年级", 0) == 0 ? "grade1" : "grade2";
    const std::string semester = key.find("_上册_") != std::string::npos ? "first" : "second";
    return grade + "_" + semester + "/" + key.substr(key.rfind('_') + 1);
}

void run_batch(benchmark::State& state, Generator generator) {
    qinghe::RandomEngine random(1);
    qinghe::QuestionRecord family_record;
    for (auto _ : state) {
        const qinghe::Batch batch = generator(random, family_record);
        benchmark::DoNotOptimize(batch.records.data());
    }
}

const bool registered = [] {
    GeneratorRegistry registry;
    qinghe::register_grade_one(registry);
    qinghe::register_grade_two_first(registry);
    qinghe::register_grade_two_second(registry);
    for (const std::string& key : registry.keys()) {
        benchmark::RegisterBenchmark(bench_name(key).c_str(), run_batch, *registry.find(key))
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    return true;
}();

}  // namespace
