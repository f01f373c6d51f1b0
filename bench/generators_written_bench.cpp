// One batch of every 竖式计算 and 单位换算 generator.

#include <benchmark/benchmark.h>

#include <string>

#include "core/app_context.h"
#include "core/random_source.h"
#include "generators/generator_registry.h"

namespace {

void one_batch(benchmark::State& state, const qinghe::Generator* generator) {
    qinghe::seed_random(2026);
    qinghe::AppContext context;
    for (auto _ : state) {
        context.worksheet.clear();
        qinghe::QuestionTexts question_texts;
        (*generator)(context, question_texts);
        benchmark::DoNotOptimize(context.worksheet.size());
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
