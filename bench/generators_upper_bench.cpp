// One batch of every grade-three, grade-four and grade-six generator.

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
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
