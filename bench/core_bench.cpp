// Speed of the core services the generators lean on.
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "core/expression_evaluator.h"
#include "core/four_ops_drill.h"
#include "core/pattern_matcher.h"
#include "core/random_engine.h"

namespace {

// The engine is seeded once, outside the loop, so the iterations walk along one sequence of draws
// and do not repeat the first.
void BM_RandomBetween(benchmark::State& state) {
    qinghe::RandomEngine random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random_between(random, 2, 99));
}
BENCHMARK(BM_RandomBetween);

// The expression mixes precedences: the product has to be taken first, 17+315-8, which is 324. One
// evaluator serves all iterations, so making it is not timed.
void BM_EvalExpression(benchmark::State& state) {
    const qinghe::ExpressionEvaluator evaluator;
    for (auto _ : state)
        benchmark::DoNotOptimize(evaluator.eval("17+5*63-8"));
}
BENCHMARK(BM_EvalExpression);

// The drill's reordering pattern and the patterns that take the grade rows' question texts
// apart, on subjects of the kind they are written for; the figure is per execute and read
// of the groups, one match each.
struct PatternCase {
    const char* name;
    const char* pattern;
    const char* subject;
};

// A row's position is its benchmark argument, so a row put in the middle shifts the numbers of
// those after it; append new rows to keep reported names comparable.
constexpr PatternCase kPatternCases[] = {
    {"drill_reorder", "\\-\\d+", "15-3+20-7"},
    {"grade3_middle_zero", "[1-9][0][0-9]", "3405"},
    {"grade4_places", "\\d\\d\\.(\\d)(\\d)", "12.34"},
    {"grade2_sum", "(\\d)(\\d)\\+(\\d)(\\d)", "35+47"},
    {"grade2_difference", "(\\d)(\\d)\\-(\\d)(\\d)", "75-28"},
    {"grade2_sum_difference", "(\\d)(\\d)\\+(\\d)(\\d)\\-(\\d)(\\d)", "35+47-12"},
    {"grade2_two_differences", "(\\d)(\\d)\\-(\\d)(\\d)\\-(\\d)(\\d)", "95-21-30"},
    {"grade2_sum_or_difference", "(\\d)(\\d)\\+(\\d)(\\d)|(\\d)(\\d)\\-(\\d)(\\d)", "52-31"},
    {"grade2_product", "(\\d)\\*(\\d)", "3*4"},
    {"grade2_product_then",
     "(\\d)\\*(\\d)\\+(\\d)(\\d)|(\\d)\\*(\\d)\\-(\\d)(\\d)|(\\d)\\*(\\d)\\+(\\d)|(\\d)\\*(\\d)\\-("
     "\\d)",
     "3*4-5"},
    {"grade2_fill_in_product", "(\\d)×(\\d)=\\d+", "3×4=12"},
};

void BM_GeneratorPattern(benchmark::State& state) {
    // The argument is an index into the table; the label puts the readable name beside that number
    // in the report.
    const PatternCase& c = kPatternCases[state.range(0)];
    state.SetLabel(c.name);
    qinghe::PatternMatcher matcher;
    for (auto _ : state) {
        // The pattern is handed over on every pass, so whatever execute does with it is inside the
        // timing.
        matcher.execute(c.pattern, c.subject);
        // Groups count from 1, so the bound is inclusive: for grade2_sum on 35+47 the four groups
        // are 3, 5, 4 and 7. A pattern without groups is read through match_text alone.
        for (int group = 1; group <= matcher.submatch_count(); ++group)
            benchmark::DoNotOptimize(matcher.submatch_text(1, group));
        benchmark::DoNotOptimize(matcher.match_text(1));
    }
}
// DenseRange includes its upper end, hence the minus one: eleven rows give the arguments 0 to 10,
// and a new row is picked up without a change here.
BENCHMARK(BM_GeneratorPattern)
    ->DenseRange(0, static_cast<int>(std::size(kPatternCases)) - 1)
    ->Unit(benchmark::kNanosecond);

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
