#!/usr/bin/env bash
# Installs what is missing, builds a release and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
build_dir=build/release
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQINGHE_BUILD_TESTS=OFF -DQINGHE_BUILD_BENCHMARKS=OFF
cmake --build "$build_dir" --parallel --target qinghe-suanpan
exec "$build_dir/src/app/qinghe-suanpan" "$@"
