// Speed of the core services the generators lean on.
#include <benchmark/benchmark.h>

#include <string>

#include "core/expression_evaluator.h"
#include "core/four_ops_drill.h"
#include "core/pattern_matcher.h"
#include "core/random_engine.h"

namespace {

void BM_RandomBetween(benchmark::State& state) {
    qinghe::RandomEngine random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random_between(random, 2, 99));
}
BENCHMARK(BM_RandomBetween);

void BM_EvalExpression(benchmark::State& state) {
    const qinghe::ExpressionEvaluator evaluator;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluator.eval("17+5*63-8"));
}
BENCHMARK(BM_EvalExpression);

void BM_PatternReorder(benchmark::State& state) {
    qinghe::PatternMatcher matcher;
    const std::string subject = "15-3+20-7";
    for (auto _ : state) {
        matcher.execute("\\-\\d+", subject);
        benchmark::DoNotOptimize(matcher.match_count());
    }
}
BENCHMARK(BM_PatternReorder);

// The grade-two form with alternatives and eight groups, on a subject matching the second.
void BM_PatternGradeTwoAlternatives(benchmark::State& state) {
    qinghe::PatternMatcher matcher;
    for (auto _ : state) {
        matcher.execute("(\\d)(\\d)\\+(\\d)(\\d)|(\\d)(\\d)\\-(\\d)(\\d)", "52-31");
        benchmark::DoNotOptimize(matcher.submatch_text(1, 5));
    }
}
BENCHMARK(BM_PatternGradeTwoAlternatives);

void BM_DrillDefaultBatch(benchmark::State& state) {
    qinghe::RandomEngine random(1);
    const qinghe::DrillSettings settings;
    for (auto _ : state) {
        const auto outcome = qinghe::run_four_ops_drill(settings, random);
        benchmark::DoNotOptimize(outcome.ok);
    }
}
BENCHMARK(BM_DrillDefaultBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
