#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test: once as built for use,
# once under AddressSanitizer and UndefinedBehaviorSanitizer; first checks
# that every source is formatted as .clang-format says.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== Formatting (clang-format, .clang-format)"
find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror

echo "== Tests"
# Optimised as released, without debug information: a fifth less compile time
# (the sanitizer build below keeps it, for its reports).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DCREPUSK_TESTS=ON -DCREPUSK_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 120
echo "== Permission tests as an unprivileged user"
scripts/test_unprivileged.sh build

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCREPUSK_TESTS=ON -DCREPUSK_SANITIZE=ON -DCREPUSK_WERROR=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs" --timeout 300
scripts/test_unprivileged.sh build-sanitize

echo "== Fuzz targets: the seed corpus, then 20 s each"
scripts/fuzz.sh --replay
scripts/fuzz.sh all 20
