#!/usr/bin/env bash
# Builds Tolvaro (installing what is missing) and starts it from its program directory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
exec build/bin/Tolvaro
