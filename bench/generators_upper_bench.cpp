// One batch of every grade-three, grade-four and grade-six generator.

#include <benchmark/benchmark.h>

#include <string>

#include "core/random_engine.h"
#include "generators/generator_registry.h"

namespace {

void one_batch(benchmark::State& state, const qinghe::Generator* generator) {
    qinghe::RandomEngine random(2026);
    qinghe::QuestionRecord family_record;
    for (auto _ : state) {
        const qinghe::Batch batch = (*generator)(random, family_record);
        benchmark::DoNotOptimize(batch.records.data());
    }
}

// Only the upper grades' own registration runs here, during static initialisation: it
// reads no other unit's data, so the order in which units initialise does not matter.
const qinghe::GeneratorRegistry& upper_registry() {
    static const qinghe::GeneratorRegistry registry = [] {
        qinghe::GeneratorRegistry upper;
        qinghe::register_grade_three(upper);
        qinghe::register_grade_four(upper);
        qinghe::register_grade_six(upper);
        return upper;
    }();
    return registry;
}

const bool registered = [] {
    for (const std::string& key : upper_registry().keys())
        benchmark::RegisterBenchmark(key.c_str(), one_batch, upper_registry().find(key))
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    return true;
}();

}  // namespace
