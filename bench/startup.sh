#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up to the first shown window: the program (crepusk_startup, its own
# main ending once the window is shown) against two floors built with the same
# flags: minimal_window, a Qt Widgets window with one line of text, and
# calendar_window, the same window holding only the toolkit's month calendar
# as the program builds it. Prints instructions (callgrind), CPU time (task
# clock, mean of RUNS runs, perf stat) and peak resident memory (largest of
# RUNS runs, /usr/bin/time), each with the program / floor ratios.
#
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCREPUSK_BENCH=ON
#   cmake --build build-bench --target crepusk_startup minimal_window calendar_window
#   bench/startup.sh [build-bench] [offscreen|xvfb]
set -euo pipefail

build=${1:-build-bench}
platform=${2:-offscreen}
runs=${RUNS:-15}
programs=(minimal_window calendar_window crepusk_startup)

for p in "${programs[@]}"; do
    [ -x "$build/$p" ] || { echo "$build/$p is missing: build it first (see the top of $0)"; exit 1; }
done
for tool in valgrind perf bc; do
    command -v $tool >/dev/null || { echo "$tool is missing: apt-get install valgrind linux-perf bc"; exit 1; }
done

run() {
    if [ "$platform" = xvfb ]; then
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    else
        QT_QPA_PLATFORM=offscreen "$@"
    fi
}

declare -A instructions cpu rss
for p in "${programs[@]}"; do
    out=$(mktemp)
    run valgrind --tool=callgrind --callgrind-out-file="$out" "$build/$p" >/dev/null 2>&1
    instructions[$p]=$(awk '/^summary:/ {print $2}' "$out")
    run perf stat -x, -e task-clock -r "$runs" -o "$out" "$build/$p" >/dev/null 2>&1
    cpu[$p]=$(awk -F, '/task-clock/ {printf "%.1f", $1}' "$out")
    peak=0
    for _ in $(seq "$runs"); do
        run /usr/bin/time -o "$out" -f "%M" "$build/$p" >/dev/null 2>&1
        kb=$(tail -1 "$out")
        [ "$kb" -gt "$peak" ] && peak=$kb
    done
    rm -f "$out"
    rss[$p]=$peak
done

ratio() { echo "$1 / $2" | bc -l; }
line() {
    local -n m=$2
    local f=${m[minimal_window]} c=${m[calendar_window]} p=${m[crepusk_startup]}
    printf '%-16s %12s %12s %12s %10.2f %10.2f %10.2f\n' "$1" "$f" "$c" "$p" \
        "$(ratio "$p" "$f")" "$(ratio "$p" "$c")" "$(ratio "$c" "$f")"
}
# The last column is the calendar window's own ratio to the minimal one.
printf '%-16s %12s %12s %12s %10s %10s %10s\n' "($platform)" "minimal" "calendar" "Crepusk" \
    "C/minimal" "C/calendar" "cal/min"
line "instructions" instructions
line "CPU ms (mean)" cpu
line "peak RSS (kB)" rss
