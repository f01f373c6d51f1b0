#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them all.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh bench
build_dir=build/bench
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQINGHE_BUILD_TESTS=OFF -DQINGHE_BUILD_BENCHMARKS=ON
cmake --build "$build_dir" --parallel
export QT_QPA_PLATFORM=offscreen
for bench in "$build_dir"/bench/*_bench; do
    echo "== $(basename "$bench")"
    "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
