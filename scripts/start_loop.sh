#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program many times under a virtual display with the
# accessibility bus on, as a screen reader's session has it, and keeps a core
# dump and a backtrace of every start that ends by a signal.
#   scripts/start_loop.sh [starts] [seconds per start] [program]
# With FRESH_BUS=1 each start gets a session bus and an at-spi bus of its own,
# started together with the program, so that it may meet them half ready.
# Needs xvfb, dbus, at-spi2-core and gdb (scripts/deps.sh installs them).
# Run inside the session bus it needs:  dbus-run-session -- scripts/start_loop.sh
set -uo pipefail
cd "$(dirname "$0")/.."

starts=${1:-300}
seconds=${2:-2}
program=$(realpath "${3:-build/crepusk}")
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$starts" "$seconds" "$program"
fi

out=$(mktemp -d /tmp/crepusk-starts.XXXXXX)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb=$!
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
atspi=$!
trap 'kill $atspi $xvfb 2>/dev/null' EXIT
sleep 1

export DISPLAY=$display QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
ulimit -c unlimited
failed=0
for i in $(seq 1 "$starts"); do
    mkdir -p "$out/$i"
    if [ "${FRESH_BUS:-0}" = 1 ]; then
        (cd "$out/$i" && dbus-run-session -- sh -c \
            '/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null & "$@"' \
            sh timeout -s TERM "$seconds" "$program" >stdout 2>stderr)
    else
        (cd "$out/$i" && timeout -s TERM "$seconds" "$program" >stdout 2>stderr)
    fi
    rc=$?
    # 124: still running when the time was up, the normal end here.
    if [ "$rc" -ne 124 ] && [ "$rc" -ne 0 ]; then
        failed=$((failed + 1))
        echo "start $i ended with status $rc" | tee -a "$out/summary"
        core=$(ls "$out/$i"/core* 2>/dev/null | head -n1)
        if [ -n "$core" ]; then
            gdb -batch -ex "thread apply all bt" "$program" "$core" >"$out/$i/backtrace" 2>&1
            echo "  backtrace: $out/$i/backtrace"
        fi
    else
        rm -rf "${out:?}/$i"
    fi
done
echo "$starts starts, $failed ended by an error or a signal; details in $out"
