#!/usr/bin/env bash
# Installs what building and running need, builds a release (both programs, their manual
# pages and the sheet's face, so `cmake --install build/release` has all it installs) and
# starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh run
build_dir=build/release
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQINGHE_BUILD_TESTS=OFF -DQINGHE_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --parallel
exec "$build_dir/src/app/qinghe-suanpan" "$@"
