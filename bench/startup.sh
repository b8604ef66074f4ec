#!/usr/bin/env bash
# Start-up to the first shown window: the program (crepusk_startup, its own
# main ending once the window is shown) against the floor (minimal_window, an
# empty Qt Widgets window built with the same flags). Prints instructions
# (callgrind), CPU time (task clock, mean of RUNS runs, perf stat) and peak
# resident memory (largest of RUNS runs, /usr/bin/time), each with the
# program / floor ratio.
#
#   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCREPUSK_BENCH=ON
#   cmake --build build-bench --target crepusk crepusk_startup minimal_window
#   bench/startup.sh [build-bench] [offscreen|xvfb]
set -euo pipefail

build=${1:-build-bench}
platform=${2:-offscreen}
runs=${RUNS:-15}
programs=(minimal_window crepusk_startup)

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

floor=minimal_window
prog=crepusk_startup
printf '%-22s %16s %16s %8s\n' "($platform)" "minimal window" "Crepusk" "ratio"
printf '%-22s %16s %16s %8.2f\n' "instructions" "${instructions[$floor]}" "${instructions[$prog]}" \
    "$(echo "${instructions[$prog]} / ${instructions[$floor]}" | bc -l)"
printf '%-22s %16s %16s %8.2f\n' "CPU ms (mean)" "${cpu[$floor]}" "${cpu[$prog]}" \
    "$(echo "${cpu[$prog]} / ${cpu[$floor]}" | bc -l)"
printf '%-22s %16s %16s %8.2f\n' "peak RSS (kB)" "${rss[$floor]}" "${rss[$prog]}" \
    "$(echo "${rss[$prog]} / ${rss[$floor]}" | bc -l)"
