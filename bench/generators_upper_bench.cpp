// One batch of every grade-three, grade-four and grade-six generator.

#include <benchmark/benchmark.h>

#include <string>

#include "app/catalog/catalog.h"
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

// Registered from main: the registry and the catalog are built from other units' data, which
// static initialisation of this file must not race.
void register_upper_batches(const qinghe::GeneratorRegistry& registry) {
    for (const char* tab : {"三年级", "四年级", "六年级"}) {
        for (const std::string& key : qinghe::available_generator_keys(tab)) {
            if (const qinghe::Generator* generator = registry.find(key))
                benchmark::RegisterBenchmark(key.c_str(), one_batch, generator)
                    ->Unit(benchmark::kMicrosecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const qinghe::GeneratorRegistry registry = qinghe::make_generator_registry();
    register_upper_batches(registry);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
