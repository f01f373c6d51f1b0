// One batch of every mental-arithmetic row of 学龄前, 五年级 and the rest of 六年级.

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

// Only these rows' registration runs here, during static initialisation: it reads no other
// unit's data, so the order in which units initialise does not matter.
const qinghe::GeneratorRegistry& oral_registry() {
    static const qinghe::GeneratorRegistry registry = [] {
        qinghe::GeneratorRegistry oral;
        qinghe::register_oral_rows(oral);
        return oral;
    }();
    return registry;
}

const bool registered = [] {
    for (const std::string& key : oral_registry().keys())
        benchmark::RegisterBenchmark(key.c_str(), one_batch, oral_registry().find(key))
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
