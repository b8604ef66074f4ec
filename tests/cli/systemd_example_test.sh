#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The systemd user service and timer of docs/examples pass systemd-analyze
# verify with no warning about them. The example's programs are not
# installed here, so the copies checked run the built crepusk-table and
# /bin/true in their place; everything else is checked as written.
# Usage: systemd_example_test.sh EXAMPLES_FOLDER PATH/TO/crepusk-table
# Exit 77 (skipped) where systemd-analyze is missing.
set -euo pipefail
examples=$1
program=$(realpath "$2")
command -v systemd-analyze >/dev/null || { echo "systemd-analyze is missing: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -e "s|/usr/bin/crepusk-table|$program|" -e "s|%h/.local/bin/at-sunset|/bin/true|" \
    "$examples/crepusk-sunset.service" > "$work/crepusk-sunset.service"
cp "$examples/crepusk-sunset.timer" "$work/"
# The reminders' service runs the crepusk-reminders built beside crepusk-table.
sed -e "s|/usr/bin/crepusk-reminders|$(dirname "$program")/crepusk-reminders|" \
    "$examples/crepusk-reminders.service" > "$work/crepusk-reminders.service"
grep -q "^ExecStart=$(dirname "$program")/crepusk-reminders --run$" "$work/crepusk-reminders.service"
grep -q "^ExecStart=$program .*--wait sunset" "$work/crepusk-sunset.service"

status=0
messages=$(systemd-analyze verify "$work/crepusk-sunset.service" "$work/crepusk-sunset.timer" \
    "$work/crepusk-reminders.service" 2>&1) ||
    status=$?
echo "$messages"
[ "$status" -eq 0 ] || { echo "systemd-analyze verify failed ($status)"; exit 1; }
if grep -q "crepusk-sunset\|crepusk-reminders" <<<"$messages"; then
    echo "systemd-analyze warned about the example"
    exit 1
fi
echo "the example units verify"
