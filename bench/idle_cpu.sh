#!/usr/bin/env bash
# Measures the CPU time the idle program uses per minute: Tolvaro started in a fresh program
# directory (meter files present, so no first-run questions) on a private X display, left
# alone for a warm-up, then its user + system time counted over a measured stretch.
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build/bin/Tolvaro" "$build/bin/Tolvaro.ini" "$work/"
printf '0\r\n' >"$work/Total.txt"
printf -- '-7\r\n' >"$work/Crash.qvx"
printf -- '--- Log started on 1/1/2026 at 0:00:00 ---\r\n' >"$work/Log.txt"

Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$work/Tolvaro" >/dev/null 2>&1 &
app=$!
sleep 5 # start-up and first paint are not idle time

# Nanoseconds on the CPU, summed over all of the program's threads.
cpu_ns() { cat /proc/$app/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }
before=$(cpu_ns)
sleep "$seconds"
after=$(cpu_ns)
awk -v b="$before" -v a="$after" -v s="$seconds" 'BEGIN {
    cpu = (a - b) / 1e9
    printf "idle CPU: %.3f s in %d s = %.4f %% of one core (%.3f s per minute)\n",
           cpu, s, 100 * cpu / s, 60 * cpu / s
}'
