#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One window per desktop session, over real session buses (dbus-daemon).

A second start hands over to the running program through the bus and ends
with 0; the running program answers the desktop's org.freedesktop.Application
calls; a program killed by a signal leaves nothing that blocks the next start;
two sessions (two buses) each get their window; without a session bus the
program simply starts.

    single_window_test.py path/to/crepusk
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

import dbus

NAME = "org.example.crepusk"
PATH = "/org/example/crepusk"
IFACE = "org.freedesktop.Application"

failures = []
passes = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    (passes if ok else failures).append(what)


def start_bus():
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True)
    address = bus.stdout.readline().strip()
    return bus, address


def env_for(address, home):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["HOME"] = home
    env["XDG_CONFIG_HOME"] = os.path.join(home, "config")
    env["XDG_DATA_HOME"] = os.path.join(home, "data")
    env["XDG_RUNTIME_DIR"] = os.path.join(home, "runtime")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    if address is None:
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    else:
        env["DBUS_SESSION_BUS_ADDRESS"] = address
    return env


def owned(address, timeout=20.0):
    """Waits until the name has an owner on the bus at address."""
    connection = dbus.bus.BusConnection(address)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        if connection.name_has_owner(NAME):
            return connection
        time.sleep(0.05)
    return None


def main():
    program = sys.argv[1]
    home = tempfile.mkdtemp(prefix="crepusk-single-")
    started = []

    def launch(env, *args):
        p = subprocess.Popen([program, *args], env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, text=True)
        started.append(p)
        return p

    bus1, address1 = start_bus()
    bus2, address2 = start_bus()
    try:
        env1 = env_for(address1, home)
        first = launch(env1)
        connection = owned(address1)
        check(connection is not None, "the first start owns the name on its session bus")
        if connection is None:
            print("%s" % first.communicate(timeout=5)[1] if first.poll() is not None else "")
            return

        began = time.monotonic()
        second = subprocess.run([program], env=env1, capture_output=True, text=True, timeout=30)
        took = time.monotonic() - began
        check(second.returncode == 0, "a second start ends with 0 (%d: %s)"
              % (second.returncode, second.stderr.strip()))
        check(first.poll() is None, "the first window still runs")
        print("     the second start took %.2f s" % took)
        action = subprocess.run([program, "--year-chart"], env=env1, capture_output=True,
                                text=True, timeout=30)
        check(action.returncode == 0, "a start for a desktop action hands it over and ends")

        # The desktop's own calls, as a launcher makes them.
        proxy = connection.get_object(NAME, PATH)
        app = dbus.Interface(proxy, IFACE)
        app.Activate(dbus.Dictionary({}, signature="sv"))
        app.ActivateAction("find-place", dbus.Array([], signature="v"),
                           dbus.Dictionary({}, signature="sv"))
        app.Open(dbus.Array([], signature="s"), dbus.Dictionary({}, signature="sv"))
        xml = dbus.Interface(proxy, "org.freedesktop.DBus.Introspectable").Introspect()
        check('interface name="org.freedesktop.Application"' in xml,
              "the running window serves org.freedesktop.Application")
        check(first.poll() is None, "the calls leave it running")

        # Killed, it leaves nothing behind: the next start is the first again.
        first.send_signal(signal.SIGKILL)
        first.wait()
        third = launch(env1)
        check(owned(address1) is not None and third.poll() is None,
              "after a kill the next start owns the name and runs")

        # Another session, another bus: its own window.
        other = launch(env_for(address2, home))
        check(owned(address2) is not None, "a second session gets its own window")
        time.sleep(0.5)
        check(other.poll() is None and third.poll() is None, "both sessions' windows run")

        # No session bus at all, or one that is not there: the program starts.
        for what, address in (("no session bus", None),
                              ("a bus address with nobody there",
                               "unix:path=" + os.path.join(home, "nobody"))):
            lone = launch(env_for(address, home))
            time.sleep(1.5)
            check(lone.poll() is None, "with %s the program starts and runs" % what)
            lone.terminate()
            lone.wait()
    finally:
        for p in started:
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
        for bus in (bus1, bus2):
            bus.terminate()
            bus.wait()



if __name__ == "__main__":
    main()
    print("%d passed, %d failed" % (len(passes), len(failures)))
    sys.exit(1 if failures or not passes else 0)
