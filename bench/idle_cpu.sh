#!/usr/bin/env bash
# Measures the CPU time the idle program uses per minute: Tolvaro started in a fresh program
# directory (meter files present, so no first-run questions) on a private X display, left
# alone for a warm-up, then its user + system time counted over a measured stretch.
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-60}
work=$(mktemp -d)
app=
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT

cp "$build/bin/Tolvaro" "$build/bin/Tolvaro.ini" "$work/"
printf '0\r\n' >"$work/Total.txt"
printf -- '-7\r\n' >"$work/Crash.qvx"
printf -- '--- Log started on 1/1/2026 at 0:00:00 ---\r\n' >"$work/Log.txt"

Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

# Nanoseconds on the CPU, summed over all of a process's threads.
cpu_ns() { cat /proc/$1/task/*/schedstat | awk '{ns += $1} END {printf "%d", ns}'; }

measure() { # NAME COMMAND...
    local name=$1
    shift
    "$@" >/dev/null 2>&1 &
    app=$!
    sleep 5 # start-up and first paint are not idle time
    local before after
    before=$(cpu_ns $app)
    sleep "$seconds"
    after=$(cpu_ns $app)
    kill $app
    wait $app 2>/dev/null || true
    awk -v n="$name" -v b="$before" -v a="$after" -v s="$seconds" 'BEGIN {
        cpu = (a - b) / 1e9
        printf "%-12s %.3f s in %d s = %.4f %% of one core (%.3f s per minute)\n",
               n, cpu, s, 100 * cpu / s, 60 * cpu / s
    }'
}

measure "Tolvaro" "$work/Tolvaro"
[ -x "$build/bench/timer_floor" ] && measure "timer floor" "$build/bench/timer_floor"
