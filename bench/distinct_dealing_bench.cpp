// 题目不重复: a batch of every row dealt distinct, beside the same row as drawn, and the
// drill both ways. Rows with fewer than 100 questions search a while before they repeat.
#include <benchmark/benchmark.h>

#include <string>

#include "catalog/catalog.h"
#include "core/four_ops_drill.h"
#include "core/random_engine.h"

namespace {

using qinghe::Dealing;

void run_row(benchmark::State& state, qinghe::Generator generator, Dealing dealing) {
    qinghe::RandomEngine random(1);
    qinghe::QuestionRecord family_record;
    for (auto _ : state) {
        const qinghe::Batch batch = generator(random, family_record, dealing);
        benchmark::DoNotOptimize(batch.records.data());
    }
}

void run_drill(benchmark::State& state, qinghe::DrillSettings settings) {
    qinghe::RandomEngine random(1);
    for (auto _ : state) {
        const qinghe::DrillOutcome outcome = qinghe::run_four_ops_drill(settings, random);
        benchmark::DoNotOptimize(outcome.batch.records.data());
    }
}

qinghe::DrillSettings drill(std::int32_t numbers, std::int32_t maximum, Dealing dealing) {
    qinghe::DrillSettings settings;
    settings.numbers = numbers;
    settings.maximum = maximum;
    settings.dealing = dealing;
    return settings;
}

const bool registered = [] {
    const qinghe::GeneratorRegistry registry = qinghe::make_generator_registry();
    for (const std::string& key : registry.keys()) {
        for (const Dealing dealing : {Dealing::as_drawn, Dealing::distinct}) {
            const std::string name =
                key + (dealing == Dealing::distinct ? "/distinct" : "/as_drawn");
            benchmark::RegisterBenchmark(name.c_str(), run_row, *registry.find(key), dealing)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    // The default drill, and one number of 2 to 11: ten questions, dealt in rounds.
    for (const Dealing dealing : {Dealing::as_drawn, Dealing::distinct}) {
        const std::string way = dealing == Dealing::distinct ? "/distinct" : "/as_drawn";
        benchmark::RegisterBenchmark(("drill/default" + way).c_str(), run_drill,
                                     drill(4, 99, dealing))
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("drill/ten_questions" + way).c_str(), run_drill,
                                     drill(1, 11, dealing))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
