#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs them from the seed corpus.
#   scripts/fuzz.sh                   every target, 20 seconds each
#   scripts/fuzz.sh engine 3600       one target for an hour
#   scripts/fuzz.sh --replay          only replay the seed corpus
# Targets: city_file, city_writer, code_page, engine, zone_id, table_options.
# New inputs go to build-fuzz/corpus/<target>; a failing input is kept as
# build-fuzz/crash-<target>-*, to replay with build-fuzz/<target>_fuzz <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(city_file city_writer code_page engine zone_id table_options)
replay=0
if [ "${1:-}" = "--replay" ]; then
    replay=1
    shift
fi
if [ $# -ge 1 ] && [ "$1" != "all" ]; then
    targets=("$1")
fi
seconds=${2:-20}
jobs=$(nproc)

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCREPUSK_FUZZ=ON -DCREPUSK_GUI=OFF -DCREPUSK_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target "${targets[@]/%/_fuzz}"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
for target in "${targets[@]}"; do
    program=build-fuzz/${target}_fuzz
    seeds=fuzz/corpus/$target
    if [ "$replay" -eq 1 ]; then
        echo "== Replaying the seeds of $target"
        "$program" "$seeds"/*
        continue
    fi
    echo "== Fuzzing $target for $seconds s"
    mkdir -p "build-fuzz/corpus/$target"
    "$program" -max_total_time="$seconds" -print_final_stats=1 -max_len=4096 \
        -artifact_prefix="build-fuzz/crash-$target-" "build-fuzz/corpus/$target" "$seeds"
done
