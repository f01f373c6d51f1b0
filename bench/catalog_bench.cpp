// Filling the seven catalogs and dispatching one double click: what start-up and a click cost.
#include <benchmark/benchmark.h>

#include "catalog/catalog.h"
#include "catalog/grade_dispatch.h"

namespace {

void BM_FillAllCatalogs(benchmark::State& state) {
    const qinghe::GeneratorRegistry registry = qinghe::make_generator_registry();
    for (auto _ : state) {
        std::size_t rows = 0;
        for (const qinghe::CatalogStage& stage : qinghe::catalog_stages()) {
            rows += qinghe::catalog_rows(stage, registry).size();
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_FillAllCatalogs);

void BM_BuildDispatchTables(benchmark::State& state) {
    const qinghe::GeneratorRegistry registry = qinghe::make_generator_registry();
    for (auto _ : state) {
        for (const qinghe::CatalogStage& stage : qinghe::catalog_stages()) {
            qinghe::GradeDispatchTable table(stage.tab_title, registry);
            benchmark::DoNotOptimize(table.entries().data());
        }
    }
}
BENCHMARK(BM_BuildDispatchTables);

// An unavailable row: the key is built, folded and looked up, and no generator runs.
void BM_DispatchUnmatchedRow(benchmark::State& state) {
    qinghe::GeneratorRegistry registry;
    qinghe::GradeDispatchTable table("三年级", registry);
    qinghe::AppContext context;
    const qinghe::CatalogSelection row{"101", "下册", "知识运用", "数学广角搭配"};
    for (auto _ : state)
        benchmark::DoNotOptimize(table.dispatch(context, "三年级", row));
}
BENCHMARK(BM_DispatchUnmatchedRow);

}  // namespace
