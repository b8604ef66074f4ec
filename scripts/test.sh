#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test: once as built for use
# (GCC), once under AddressSanitizer and UndefinedBehaviorSanitizer (Clang 16);
# first checks that every source is formatted as .clang-format says; last
# replays the fuzz targets' seeds and fuzzes each for 20 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
jobs=$(nproc)
# The long tests mostly wait (on a clock, a bus, a child process): one more
# test than cores keeps the processors busy while they do.
test_jobs=$((jobs + 1))
export QT_QPA_PLATFORM=offscreen

# Configures with Ninja; a folder configured earlier with another generator
# is configured afresh.
configure() {
    local folder=$1
    shift
    if [ -f "$folder/CMakeCache.txt" ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$folder/CMakeCache.txt"; then
        rm -rf "$folder"
    fi
    cmake -S . -B "$folder" -G Ninja "$@" >/dev/null
}

echo "== Formatting (clang-format, .clang-format)"
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror

# Each build's tests mostly wait (on a clock, a bus, a child process), so
# the next build compiles beside them in the background. In a session of its
# own it is also a scheduling group of its own (the kernel's autogroups): it
# gets half the processors while the tests want them all, and all they leave.
# (Made nicer still, it finished so late that the run took a minute longer.)
background=()
trap 'for pid in "${background[@]}"; do kill -- "-$pid" 2>/dev/null || true; done' EXIT
# Starts a build in the background, in a process group of its own (stopped
# whole if the script ends first), its output kept in a log.
build_beside() {
    local log=$1
    shift
    setsid nice -n 15 "$@" >"$log" 2>&1 &
    background+=($!)
}
# Waits for the build started last; shows its log if it failed.
wait_for_build() {
    local log=$1 pid=${background[-1]}
    if ! wait "$pid"; then
        cat "$log"
        echo "== Build failed: $log"
        exit 1
    fi
    unset 'background[-1]'
}

echo "== Tests"
# Optimised as released, without debug information: a fifth less compile time
# (the sanitizer build below keeps line tables, for its reports).
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DCREPUSK_TESTS=ON -DCREPUSK_WERROR=ON
cmake --build build -j"$jobs"

# The second compiler's build: its warnings are errors too. -O1 as the
# sanitizers' makers advise: reports stay exact, the tests run fast. Line
# tables are all the reports need of the debug information, at a fraction of
# its compile time.
configure build-sanitize -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCREPUSK_TESTS=ON \
    -DCREPUSK_SANITIZE=ON -DCREPUSK_WERROR=ON
build_beside build/sanitize-build.log cmake --build build-sanitize -j"$jobs"

ctest --test-dir build --output-on-failure -j"$test_jobs" --timeout 120
echo "== Permission tests as an unprivileged user"
scripts/test_unprivileged.sh build

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer, built by Clang 16"
wait_for_build build/sanitize-build.log
build_beside build/fuzz-build.log scripts/fuzz.sh --build
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitize --output-on-failure -j"$test_jobs" --timeout 300
scripts/test_unprivileged.sh build-sanitize

echo "== Fuzz targets: the seed corpus, then 20 s each"
wait_for_build build/fuzz-build.log
scripts/fuzz.sh --replay
scripts/fuzz.sh all 20
