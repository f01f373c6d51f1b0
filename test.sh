#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless through ctest.
# Arguments go to cmake's configure step: ./test.sh -DQINGHE_WARNINGS_AS_ERRORS=ON
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh test
build_dir=build/test
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQINGHE_BUILD_BENCHMARKS=OFF "$@"
cmake --build "$build_dir" --parallel
export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
