// One 100-question batch of every grade-one and grade-two generator, the print window
// replaced by an opener that does nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "core/app_context.h"
#include "core/random_source.h"
#include "generators/generator_registry.h"

namespace {

using qinghe::AppContext;
using qinghe::Generator;
using qinghe::GeneratorRegistry;
using qinghe::QuestionTexts;

// "一年级_上册_…_18" becomes "grade1_first/18".
std::string bench_name(const std::string& key) {
    const std::string grade = key.rfind("一年级", 0) == 0 ? "grade1" : "grade2";
    const std::string semester = key.find("_上册_") != std::string::npos ? "first" : "second";
    return grade + "_" + semester + "/" + key.substr(key.rfind('_') + 1);
}

void run_batch(benchmark::State& state, Generator generator) {
    AppContext context;
    qinghe::seed_random(1);
    for (auto _ : state) {
        context.worksheet.clear();
        QuestionTexts question_texts;
        generator(context, question_texts);
        benchmark::DoNotOptimize(context.worksheet.size());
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
