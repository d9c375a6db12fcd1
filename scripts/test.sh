#!/usr/bin/env bash
# Builds Tolvaro with its tests (installing what is missing) and runs the whole suite twice:
# built with GCC (build/) in a random order, each test function then on its own as well; then
# built with Clang under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), where
# any finding fails its test; then the fuzzers, when the tree has them. Every build here
# treats warnings as errors (TOLVARO_WERROR), which a developer's own build does not.
# Extra arguments go to the first ctest (e.g. -R tst_fix, -LE e2e);
# TOLVARO_JOBS limits how many compilers and tests run at once (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${TOLVARO_JOBS:-$(nproc)} # how many compilers and tests run at once

bash scripts/setup.sh --tests -DTOLVARO_WERROR=ON
ctest --test-dir build --output-on-failure --timeout 600 -j "$jobs" --schedule-random "$@"

echo
echo "=== Each test function on its own"
python3 scripts/each-alone.py build -j "$jobs"

echo
echo "=== The suite again, built with Clang under ASan and UBSan (build-asan/)"
cmake -S . -B build-asan -G Ninja -DBUILD_TESTING=ON -DTOLVARO_SANITIZE=ON -DTOLVARO_WERROR=ON \
      -DCMAKE_CXX_COMPILER=clang++ >/dev/null
# The build's output only when it fails, so that the suites' summaries stay in view.
if ! cmake --build build-asan --parallel "$jobs" >build-asan/build.log 2>&1; then
    tail -60 build-asan/build.log
    exit 1
fi
ctest --test-dir build-asan --output-on-failure --timeout 600 -j "$jobs"

if [ -f scripts/fuzz.sh ]; then
    echo
    echo "=== The fuzzers"
    bash scripts/fuzz.sh -DTOLVARO_WERROR=ON
fi
