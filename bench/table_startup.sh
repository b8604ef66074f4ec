#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole crepusk-table run, start-up included, as scripts call it: CPU time
# (task clock, mean of RUNS runs, perf stat) and peak resident memory, for a
# month as text, a year as CSV and a year's chart as SVG, beside the floor:
# minimal_core, a Qt Core application that writes one line. A second
# crepusk-table (another build, say the one before a change) is measured
# beside the first when given.
#
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCREPUSK_BENCH=ON
#   cmake --build build-bench --target crepusk-table minimal_core
#   bench/table_startup.sh [build-bench] [OTHER/crepusk-table]
set -euo pipefail

build=${1:-build-bench}
other=${2:-}
runs=${RUNS:-30}
command -v perf >/dev/null || { echo "perf is missing: apt-get install linux-perf"; exit 1; }
for p in crepusk-table minimal_core; do
    [ -x "$build/$p" ] || { echo "$build/$p is missing: build it first (see the top of $0)"; exit 1; }
done
export SOURCE_DATE_EPOCH=1767225600 LC_ALL=C.UTF-8 TZ=UTC
place=(--lat 40.45N --lon 74.00W --zone EST --dst auto)

measure() {
    local name=$1
    shift
    local ms kb
    ms=$(perf stat -x, -e task-clock -r "$runs" "$@" 2>&1 >/dev/null | awk -F, '/task-clock/ {print $1}')
    kb=$( { /usr/bin/time -f %M "$@" >/dev/null; } 2>&1 | tail -1)
    printf '%-44s %8.1f ms CPU %8.1f MB peak\n' "$name" "$ms" "$(bc -l <<<"$kb / 1024")"
}

measure "floor (minimal_core)" "$build/minimal_core"
for table in "$build/crepusk-table" ${other:+"$other"}; do
    echo "-- $table"
    measure "a month as text" "$table" "${place[@]}" --month 2025-06
    measure "a year as CSV" "$table" "${place[@]}" --year 2025 --format csv
    measure "a year's chart as SVG" "$table" "${place[@]}" --year 2025 --format svg
done
