#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's tests and the program itself on Wayland: a headless weston
# compositor on a private socket, the toolkit's Wayland platform, and no
# qt.qpa.wayland warning anywhere in what they print. (Tests that move the
# pointer are left out: a Wayland client may not.)
#
#   under_weston.sh path/to/gui_tests path/to/crepusk
set -uo pipefail
tests=$1
program=$2
command -v weston >/dev/null || { echo "weston is missing: apt-get install weston"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime HOME=$runtime
socket=wayland-crepusk-test
weston --backend=headless-backend.so --socket=$socket --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $weston_pid 2>/dev/null; wait $weston_pid 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || { echo "weston did not start:"; cat "$runtime/weston.log"; exit 1; }

export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland LC_ALL=C.UTF-8
unset DISPLAY DBUS_SESSION_BUS_ADDRESS
status=0
"$tests" --gtest_filter='MenuBar*:Contrast*:ViewChoices*:PhaseCalendar*' \
    >"$runtime/tests.log" 2>&1 || status=1
tail -3 "$runtime/tests.log"
# The program, with its menu bar and the calendar, for two seconds.
timeout 2 "$program" >"$runtime/program.log" 2>&1
[ $? -eq 124 ] || { echo "crepusk ended early:"; cat "$runtime/program.log"; status=1; }
if grep -h "qt.qpa.wayland" "$runtime/tests.log" "$runtime/program.log"; then
    echo "qt.qpa.wayland warnings above"
    status=1
fi
[ $status -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $status
