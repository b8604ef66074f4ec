#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the tests that need file permissions to hold (they skip as root) as the
# unprivileged user nobody, from a copy of the test programs that nobody may
# read. As any other user the whole suite has run them already.
# Usage: scripts/test_unprivileged.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}

if [ "$(id -u)" -ne 0 ]; then
    echo "Not root: the permission tests ran with the suite."
    exit 0
fi

# Program, test filter and how many tests the filter must run.
runs=(
    "core_tests FindCityFile.GivesNothingForAnUnreadableFolder 1"
    "gui_tests CatalogueWrite.ReadOnlyFileIsNamedAndKeptWhole:CityFolder.ReadOnlyProgramFolderWithCityFilesSeedsTheDataFolder:CityStore.ReadOnlyFileIsRefusedAndKept:OutputTarget.AReadOnlyFolderIsRefusedWithNothingLeft 4"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/tmp"
chmod 755 "$work"
chown nobody:nogroup "$work/home" "$work/tmp"

status=0
for run in "${runs[@]}"; do
    read -r program filter count <<<"$run"
    install -m 755 "$build/$program" "$work/$program"
    log="$work/$program.log"
    set +e
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/tmp" \
        QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 \
        "$work/$program" --gtest_filter="$filter" >"$log" 2>&1
    code=$?
    set -e
    cat "$log"
    if [ "$code" -ne 0 ]; then
        echo "FAILED as nobody: $program --gtest_filter=$filter" >&2
        status=1
    elif grep -q '^\[  SKIPPED \]' "$log"; then
        echo "SKIPPED as nobody: $program --gtest_filter=$filter" >&2
        status=1
    elif ! grep -q "^\[  PASSED  \] $count test" "$log"; then
        echo "Expected $count tests to pass as nobody: $program --gtest_filter=$filter" >&2
        status=1
    fi
done
exit "$status"
