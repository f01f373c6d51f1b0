// Registers one benchmark per generator of a registry: each times one batch of that row, and
// reports it also as "per_drill", its time over that of a default drill batch timed in the
// same run, a figure that holds from one machine to another where microseconds do not.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalog/catalog.h"
#include "core/four_ops_drill.h"
#include "core/random_engine.h"
#include "generators/generator_registry.h"

namespace qinghe::bench {

struct BatchBenchmarkOptions {
    std::uint64_t seed = 2026;
    // 0 leaves the library's single run; more report only the aggregates of that many runs.
    int repetitions = 0;
    // The benchmark's name for a registry key; empty names it by the key itself.
    std::function<std::string(const std::string&)> name;
};

// The time of one batch of the default drill (the program's first sheet), in seconds: the
// median of 15 rounds of 100 batches, timed once per run, when a row first asks for it.
inline double drill_batch_seconds() {
    static const double seconds = [] {
        const DrillSettings settings;
        RandomEngine random(2026);
        std::vector<double> rounds;
        for (int round = 0; round < 15; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 100; ++i) {
                const DrillOutcome outcome = run_four_ops_drill(settings, random);
                benchmark::DoNotOptimize(outcome.batch.records.data());
            }
            rounds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                100);
        }
        std::nth_element(rounds.begin(), rounds.begin() + 7, rounds.end());
        return rounds[7];
    }();
    return seconds;
}

inline void time_one_batch(benchmark::State& state, Generator generator, std::uint64_t seed) {
    const double drill = drill_batch_seconds();
    RandomEngine random(seed);
    QuestionRecord family_record;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const Batch batch = generator(random, family_record);
        benchmark::DoNotOptimize(batch.records.data());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() > 0)
        state.counters["per_drill"] = seconds / static_cast<double>(state.iterations()) / drill;
}

// A generator made anew and its first batch: what a user waits for on the first click, with
// the tables a row finds once (kept sets, question spaces) inside the timing and the making
// of the registry outside it.
inline void time_first_batch(benchmark::State& state, void (*register_rows)(RowEntries&),
                             const std::string& key, std::uint64_t seed) {
    for (auto _ : state) {
        state.PauseTiming();
        RowEntries entries;
        register_rows(entries);
        const GeneratorRegistry registry = registry_of_rows(std::move(entries));
        const Generator generator = *registry.find(key);
        state.ResumeTiming();
        RandomEngine random(seed);
        QuestionRecord family_record;
        const Batch batch = generator(random, family_record);
        benchmark::DoNotOptimize(batch.records.data());
    }
}

// One first-batch benchmark per row of `register_rows`, named "first_batch/" and the key.
inline bool register_first_batch_benchmarks(void (*register_rows)(RowEntries&),
                                            std::uint64_t seed = 2026) {
    RowEntries entries;
    register_rows(entries);
    const GeneratorRegistry registry = registry_of_rows(std::move(entries));
    for (const std::string& key : registry.keys()) {
        benchmark::RegisterBenchmark(("first_batch/" + key).c_str(), time_first_batch,
                                     register_rows, key, seed)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

// Called during static initialisation with a registry filled by the caller's own rows alone:
// that registration reads no other unit's data, so the order in which units initialise does not
// matter. Each benchmark keeps its own copy of its generator, so the registry may be a temporary.
inline bool register_batch_benchmarks(const GeneratorRegistry& registry,
                                      const BatchBenchmarkOptions& options = {}) {
    for (const std::string& key : registry.keys()) {
        const std::string name = options.name ? options.name(key) : key;
        auto* bench = benchmark::RegisterBenchmark(name.c_str(), time_one_batch,
                                                   *registry.find(key), options.seed);
        bench->Unit(benchmark::kMicrosecond);
        if (options.repetitions > 0)
            bench->Repetitions(options.repetitions)->ReportAggregatesOnly(true);
    }
    return true;
}

// A registry of the rows the given registration functions add, in order.
template <typename... Register>
GeneratorRegistry registry_of(Register... registers) {
    RowEntries entries;
    (registers(entries), ...);
    return registry_of_rows(std::move(entries));
}

}  // namespace qinghe::bench
