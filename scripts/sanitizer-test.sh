#!/usr/bin/env bash
# Builds the suites that need no display, with qinghe-cli, under AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them: any finding stops its test, and the run fails.
# Run after ./test.sh, which installs what the build needs.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build/sanitize
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQINGHE_BUILD_BENCHMARKS=OFF -DQINGHE_SANITIZE=ON "${launcher[@]}"
targets=(test_core test_generators_lower test_generators_upper test_generators_written
    test_generators_units test_generators_engine test_generators_oral test_catalog
    test_worksheet_model test_worksheet_export test_settings_profile test_cli qinghe-cli
    fuzz_settings fuzz_name_list fuzz_xls fuzz_one_line fuzz_pattern)
cmake --build "$build_dir" --parallel "${QINGHE_JOBS:-$(nproc)}" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1
cd "$build_dir"
ctest -L plain --output-on-failure --parallel "${QINGHE_JOBS:-$(nproc)}" --timeout 900
