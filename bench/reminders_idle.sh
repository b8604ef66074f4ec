#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What crepusk-reminders --run costs between reminders: the context switches
# of all its threads over SECONDS (default 60; none means it never woke), and
# its resident memory, once before any notification (the bus not yet
# connected) and once after one has been shown through python3-dbusmock's
# notification server on a private session bus. crepusk-table --wait, which
# waits the same way, is the peer for memory.
#
#   bench/reminders_idle.sh [build] [SECONDS]
set -euo pipefail

build=${1:-build}
seconds=${2:-60}
program="$build/crepusk-reminders"
[ -x "$program" ] || { echo "$program is missing: build crepusk-reminders first"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/crepusk-idle.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
coproc BUS { dbus-daemon --session --nofork --print-address=1; }
pids+=("$BUS_PID")
read -r DBUS_SESSION_BUS_ADDRESS <&"${BUS[0]}"
export DBUS_SESSION_BUS_ADDRESS

switches() {  # all threads of process $1
    cat /proc/"$1"/task/*/status | awk '/ctxt_switches/ { s += $2 } END { print s }'
}
measure() {  # label pid
    local before after
    before=$(switches "$2")
    sleep "$seconds"
    after=$(switches "$2")
    printf '%-40s %6d switches in %d s, %d threads, VmRSS %s kB, VmHWM %s kB\n' "$1" \
        $((after - before)) "$seconds" "$(ls /proc/"$2"/task | wc -l)" \
        "$(awk '/VmRSS/ { print $2 }' /proc/"$2"/status)" "$(awk '/VmHWM/ { print $2 }' /proc/"$2"/status)"
}

"$program" --add sunrise --city "Denver, CO" >/dev/null
"$program" --add sunset --offset -0:30 --city "Denver, CO" >/dev/null

"$program" --run >"$work/idle.log" 2>&1 &
pids+=($!)
sleep 2
measure "--run, no notification yet" "$!"
kill "$!"
wait "$!" 2>/dev/null || true

/usr/bin/python3 -m dbusmock --template notification_daemon >"$work/mock.log" 2>&1 &
pids+=($!)
sleep 2
utc=$("$program" --list --format json | /usr/bin/python3 -c 'import json, sys; print(json.load(sys.stdin)[1]["utc"])')
"$program" --run --now "$(date -u -d "$utc 3 seconds ago" +%Y-%m-%dT%H:%M:%SZ)" >"$work/run.log" 2>&1 &
pids+=($!)
sleep 6
grep -q Notify "$work/mock.log" || { echo "no notification was shown: $(cat "$work/run.log")"; exit 1; }
measure "--run, after a notification" "$!"

"$build/crepusk-table" --city "Denver, CO" --wait sunrise &
pids+=($!)
sleep 2
seconds=1 measure "crepusk-table --wait (peer)" "$!"
