#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang, the fuzzer's coverage and the address and
# undefined-behaviour sanitizers, in build-fuzz/, and runs each for FUZZ_SECONDS (20) seconds
# from its corpus in fuzz/corpus/ (new inputs go to build-fuzz/corpus/, the tree's corpus stays
# as it is). Exits non-zero when a harness finds an input that breaks what it asserts, crashes,
# leaks or hangs; the input is kept in build-fuzz/findings/. Arguments go to the configure
# (scripts/test.sh gives -DTOLVARO_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
build=build-fuzz
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DTOLVARO_FUZZ=ON "-DCMAKE_CXX_FLAGS=$sanitizers" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" "$@" >/dev/null
cmake --build "$build" --parallel "${FUZZ_JOBS:-6}" --target fuzz_settings_reader fuzz_number_record \
    fuzz_ruleset_reader fuzz_bytes_record fuzz_carrier_reply

status=0
mkdir -p "$build/findings"
for harness in settings_reader number_record ruleset_reader bytes_record carrier_reply; do
    corpus_name=${harness%%_*}
    [ "$harness" = number_record ] && corpus_name=numbers
    [ "$harness" = ruleset_reader ] && corpus_name=rulesets
    [ "$harness" = bytes_record ] && corpus_name=bytes
    [ "$harness" = carrier_reply ] && corpus_name=carrier
    work="$build/corpus/$harness"
    mkdir -p "$work"
    echo "== fuzz_$harness for $seconds s"
    if ! QT_QPA_PLATFORM=offscreen "$build/fuzz/fuzz_$harness" -max_total_time="$seconds" \
        -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$harness-" "$work" "fuzz/corpus/$corpus_name" \
        2>"$build/fuzz_$harness.log"; then
        status=1
        grep -E "does not hold|ERROR|SUMMARY|Test unit written" "$build/fuzz_$harness.log" || true
    fi
    grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added" \
        "$build/fuzz_$harness.log" || true
done
exit $status
