#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang 16 (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs them from the seed corpus, as many
# targets at once as the machine has cores.
#   scripts/fuzz.sh                   every target, 20 seconds each
#   scripts/fuzz.sh engine 3600       one target for an hour
#   scripts/fuzz.sh --replay          only replay the seed corpus
#   scripts/fuzz.sh --build           only build the targets
# Targets: city_file, city_writer, code_page, engine, zone_id, table_options.
# New inputs go to build-fuzz/corpus/<target>; a failing input is kept as
# build-fuzz/crash-<target>-*, to replay with build-fuzz/<target>_fuzz <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(city_file city_writer code_page engine zone_id table_options)
replay=0
build_only=0
if [ "${1:-}" = "--replay" ]; then
    replay=1
    shift
elif [ "${1:-}" = "--build" ]; then
    build_only=1
    shift
fi
if [ $# -ge 1 ] && [ "$1" != "all" ]; then
    targets=("$1")
fi
seconds=${2:-20}
jobs=$(nproc)

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
    -DCREPUSK_FUZZ=ON -DCREPUSK_GUI=OFF -DCREPUSK_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]/%/_fuzz}"
[ "$build_only" -eq 0 ] || exit 0

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
fuzz_one() {
    local target=$1 program=build-fuzz/${1}_fuzz seeds=fuzz/corpus/$1
    if [ "$replay" -eq 1 ]; then
        echo "== Replaying the seeds of $target"
        "$program" "$seeds"/*
        return
    fi
    mkdir -p "build-fuzz/corpus/$target"
    # Each target's report goes to a log of its own, shown whole when it ends.
    if "$program" -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 \
        -artifact_prefix="build-fuzz/crash-$target-" "build-fuzz/corpus/$target" "$seeds" \
        >"build-fuzz/$target.log" 2>&1; then
        echo "== Fuzzed $target for $seconds s: $(grep -m1 'stat::number_of_executed_units' "build-fuzz/$target.log")"
    else
        echo "== Fuzzing $target FAILED"
        cat "build-fuzz/$target.log"
        return 1
    fi
}

if [ "$replay" -eq 1 ]; then
    for target in "${targets[@]}"; do fuzz_one "$target"; done
    exit 0
fi
# The targets run side by side, one a core; any failure fails the run.
pids=()
failed=0
for target in "${targets[@]}"; do
    fuzz_one "$target" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
