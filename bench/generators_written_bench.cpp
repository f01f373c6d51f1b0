// One batch of every 竖式计算 and 单位换算 generator.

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

const qinghe::GeneratorRegistry& written_and_unit_registry() {
    static const qinghe::GeneratorRegistry registry = [] {
        qinghe::GeneratorRegistry rows;
        qinghe::register_written_rows(rows);
        qinghe::register_unit_rows(rows);
        return rows;
    }();
    return registry;
}

const bool registered = [] {
    for (const std::string& key : written_and_unit_registry().keys())
        benchmark::RegisterBenchmark(key.c_str(), one_batch, written_and_unit_registry().find(key))
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
