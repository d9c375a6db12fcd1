#!/usr/bin/env bash
# Builds Tolvaro with its tests (installing what is missing) and runs the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
