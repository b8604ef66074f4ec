# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real crepusk-reminders: the reminders file it writes and reads
back, its answers to bad input, and --run on a private session bus
(dbus-daemon --session started here) with python3-dbusmock's notification
server counting the Notify calls. --run --now starts the program's clock a few
seconds before a reminder, so the tests wait seconds, not hours.

Usage: /usr/bin/python3 reminders_test.py PATH/TO/crepusk-reminders [unittest args]
"""

import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import dbus
import dbusmock

PROGRAM = None
DENVER = ["--city", "Denver, CO"]
MOCK = "org.freedesktop.DBus.Mock"


class Home(unittest.TestCase):
    """A user of their own: config folder, runtime folder."""

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="crepusk-reminders-")
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=self.home + "/config",
                        XDG_RUNTIME_DIR=self.home + "/run", LC_ALL="C.UTF-8")
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        self.file = self.home + "/config/crepusk/reminders.json"
        self.processes = []

    def tearDown(self):
        for process in self.processes:
            if process.poll() is None:
                process.terminate()
                process.wait(timeout=10)
        shutil.rmtree(self.home)

    def run_program(self, *args):
        return subprocess.run([PROGRAM, *args], capture_output=True, env=self.env, timeout=60)

    def output(self, *args):
        result = self.run_program(*args)
        self.assertEqual(result.returncode, 0, (args, result.stderr))
        return result.stdout.decode()

    def listed(self):
        return json.loads(self.output("--list", "--format", "json"))

    def file_bytes(self):
        with open(self.file, "rb") as f:
            return f.read()


class Commands(Home):
    def test_add_list_enable_disable_remove_clear(self):
        said = self.output("--add", "sunset", "--offset", "-0:30", *DENVER)
        self.assertRegex(said, r"^reminder 1: sunset -0:30 at Denver, CO, next "
                               r"\d{4}-\d\d-\d\dT\d\d:\d\d-0[67]:00\n$")
        self.output("--add", "civil_dusk", "--lat", "52.05N", "--lon", "5.07E", "--zone", "WUT",
                    "--tz", "Europe/Amsterdam", "--message", "Close the hens in")
        listed = self.listed()
        self.assertEqual([(r["number"], r["event"], r["offset"], r["place"], r["enabled"])
                          for r in listed],
                         [(1, "sunset", "-0:30", "Denver, CO", True),
                          (2, "civil_dusk", "+0:00", "52°05′ N, 5°07′ E", True)])
        self.assertEqual(listed[1]["message"], "Close the hens in")
        # The next time is the one crepusk-table --next gives for the same.
        table = os.path.join(os.path.dirname(PROGRAM), "crepusk-table")
        expected = subprocess.run([table, *DENVER, "--next", "sunset", "--offset", "-0:30"],
                                  capture_output=True, env=self.env, check=True).stdout.decode()
        self.assertEqual(listed[0]["next"] + "\n", expected)
        self.assertIn(listed[0]["next"], said)

        self.output("--disable", "1")
        self.assertEqual([r["enabled"] for r in self.listed()], [False, True])
        self.assertIsNone(self.listed()[0]["next"])
        self.output("--enable", "1")
        self.output("--remove", "1")
        self.assertEqual([r["number"] for r in self.listed()], [2])
        # Numbers are not reused while a later one is listed.
        self.output("--add", "sunrise", *DENVER)
        self.assertEqual([r["number"] for r in self.listed()], [2, 3])
        missing = self.run_program("--remove", "9")
        self.assertEqual(missing.returncode, 1)
        self.assertIn(b"no reminder 9", missing.stderr)
        self.output("--clear")
        self.assertEqual(self.listed(), [])

    def test_bad_input_is_one_line_and_leaves_the_file_alone(self):
        self.output("--add", "sunset", *DENVER)
        before = self.file_bytes()
        cases = [
            (["--add", "sunsett", *DENVER], 2, "\"sunsett\" is not one"),
            (["--add", "angle_rising", *DENVER], 2, "\"angle_rising\" is not one"),
            (["--add", "sunset", "--offset", "24:01", *DENVER], 2, "up to 24:00"),
            (["--add", "sunset", "--offset", "-0:75", *DENVER], 2, "up to 24:00"),
            (["--add", "sunset", "--city", "Atlantis"], 1, "no city \"Atlantis\""),
            (["--add", "sunset", "--lat", "95.00N", "--lon", "1.00E", "--zone", "WUT"], 2,
             "out of range"),
            (["--list", "--offset", "-0:30"], 2, "go with --add"),
            (["--remove", "one"], 2, "a reminder's number"),
            (["--run", "--now", "tomorrow"], 2, "--now takes"),
            ([], 2, "give one of"),
        ]
        for args, status, words in cases:
            with self.subTest(args=args):
                result = self.run_program(*args)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertEqual(result.stderr.decode().count("\n"), 1, result.stderr)
                self.assertIn(words, result.stderr.decode())
                self.assertEqual(result.stdout, b"")
                self.assertEqual(self.file_bytes(), before)

    def test_a_garbled_file_keeps_its_good_reminders_and_is_not_written_over(self):
        self.output("--add", "sunset", *DENVER)
        self.output("--add", "sunrise", *DENVER)
        self.output("--add", "solar_noon", *DENVER)
        data = json.loads(self.file_bytes())
        data["reminders"][0]["event"] = "sundown"
        del data["reminders"][2]["place"]["latitude"]
        with open(self.file, "w") as f:
            json.dump(data, f, indent=2)
        garbled = self.file_bytes()
        listing = self.run_program("--list", "--format", "json")
        self.assertEqual(listing.returncode, 0)
        self.assertEqual([r["event"] for r in json.loads(listing.stdout)], ["sunrise"])
        errors = listing.stderr.decode().splitlines()
        self.assertEqual(len(errors), 2, errors)
        self.assertIn("reminder 1 of the list: \"event\" \"sundown\" is no event", errors[0])
        self.assertIn("reminder 3 of the list: \"place.latitude\" is missing", errors[1])
        for change in (["--add", "sunset", *DENVER], ["--remove", "2"], ["--disable", "2"]):
            with self.subTest(change=change):
                refused = self.run_program(*change)
                self.assertEqual(refused.returncode, 1)
                self.assertIn("no reminder is lost", refused.stderr.decode())
                self.assertEqual(self.file_bytes(), garbled)
        # Not JSON at all: the line it breaks on.
        with open(self.file, "w") as f:
            f.write('{\n  "reminders": [\n    {"id": 1,,}\n  ]\n}\n')
        broken = self.run_program("--list")
        self.assertEqual(broken.returncode, 1)
        self.assertIn("line 3:", broken.stderr.decode())
        refused = self.run_program("--add", "sunset", *DENVER)
        self.assertEqual(refused.returncode, 1)
        self.assertIn("line 3:", refused.stderr.decode())

    def test_adds_at_once_all_land(self):
        adds = [subprocess.Popen([PROGRAM, "--add", "sunset", "--offset", f"-0:{i + 1:02}", *DENVER],
                                 env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                for i in range(8)]
        for add in adds:
            self.assertEqual(add.wait(timeout=60), 0, add.stderr.read())
        listed = self.listed()
        self.assertEqual(sorted(r["number"] for r in listed), list(range(1, 9)))
        self.assertEqual(sorted(r["offset"] for r in listed), [f"-0:{i + 1:02}" for i in range(8)])


def iso_z(seconds):
    return datetime.datetime.fromtimestamp(seconds, datetime.timezone.utc).strftime(
        "%Y-%m-%dT%H:%M:%SZ")


class Running(Home):
    """--run on a private session bus."""

    def setUp(self):
        super().setUp()
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, env=self.env)
        self.bus = bus
        self.address = bus.stdout.readline().decode().strip()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.address
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
        self.server = None

    def tearDown(self):
        if self.server:
            self.server.terminate()
            self.server.wait(timeout=10)
        super().tearDown()
        self.bus.terminate()
        self.bus.wait(timeout=10)

    def start_server(self):
        self.server, self.notifications = dbusmock.DBusTestCase.spawn_server_template(
            "notification_daemon", {"capabilities": "body actions"}, stdout=subprocess.DEVNULL)

    def notify_calls(self):
        calls = self.notifications.GetCalls(dbus_interface=MOCK)
        return [[str(a) if isinstance(a, dbus.String) else a for a in args]
                for _, method, args in calls if method == "Notify"]

    def wait_for(self, condition, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if condition():
                return True
            time.sleep(0.2)
        return condition()

    def start_run(self, now):
        run = subprocess.Popen([PROGRAM, "--run", "--now", iso_z(now)], env=self.env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.processes.append(run)
        return run

    def add(self, *args):
        self.output("--add", *args)
        return self.listed()[-1]

    def moment(self, reminder):
        return datetime.datetime.fromisoformat(reminder["utc"].replace("Z", "+00:00")).timestamp()

    def test_a_reminder_a_few_seconds_ahead_is_notified_once(self):
        self.start_server()
        reminder = self.add("sunset", "--offset", "-0:30", *DENVER)
        # A hand-edited second reminder that is wrong is named, and the good one still fires.
        self.add("sunset", "--offset", "-0:30", *DENVER)
        data = json.loads(self.file_bytes())
        data["reminders"][1]["offset"] = "-30"
        with open(self.file, "w") as f:
            json.dump(data, f)
        run = self.start_run(self.moment(reminder) - 3)
        self.assertIn('reminder 2 of the list: "offset" "-30" is not [+-]H:MM',
                      run.stderr.readline().decode())
        self.assertTrue(self.wait_for(lambda: self.notify_calls(), 10), "no Notify call")
        time.sleep(2)
        calls = self.notify_calls()
        self.assertEqual(len(calls), 1, calls)
        app, replaces, icon, summary, body, actions, hints, timeout = calls[0]
        self.assertEqual(summary, "Sunset in 30 minutes")
        sunset = datetime.datetime.fromisoformat(reminder["next"]) + datetime.timedelta(minutes=30)
        self.assertEqual(body, f"Denver, CO: sunset at {sunset:%H:%M} ({sunset:%Y-%m-%dT%H:%M%z})"
                         .replace("-0700)", "-07:00)").replace("-0600)", "-06:00)"))
        self.assertEqual(icon, "crepusk")
        self.assertEqual(replaces, 0)
        self.assertEqual([str(a) for a in actions], ["snooze", "Snooze 10 min"])
        self.assertIsNone(run.poll(), "--run ended after the notification")
        # A second --run in the same session leaves at once.
        second = self.run_program("--run")
        self.assertEqual(second.returncode, 0)
        self.assertIn(b"running already", second.stdout)

    def test_a_reminder_added_while_it_sleeps_fires(self):
        self.start_server()
        sunset = self.moment(self.add("sunset", "--offset", "-0:30", *DENVER))
        self.output("--clear")
        self.add("sunrise", *DENVER)  # hours away
        run = self.start_run(sunset - 4)
        time.sleep(1)
        self.add("sunset", "--offset", "-0:30", *DENVER)
        self.assertTrue(self.wait_for(lambda: self.notify_calls(), 10), "no Notify call")
        self.assertEqual([c[3] for c in self.notify_calls()], ["Sunset in 30 minutes"])
        self.assertIsNone(run.poll())

    def test_it_survives_the_server_going_away_and_coming_back(self):
        # Three reminders a minute apart: shown, said on standard error while
        # no server answers, shown again on the server that came back.
        self.start_server()
        first = self.moment(self.add("sunset", "--offset", "-0:32", *DENVER))
        self.add("sunset", "--offset", "-0:31", *DENVER)
        self.add("sunset", "--offset", "-0:30", *DENVER)
        run = self.start_run(first - 2)
        self.assertTrue(self.wait_for(lambda: self.notify_calls(), 10), "no Notify call")
        self.assertEqual([c[3] for c in self.notify_calls()], ["Sunset in 32 minutes"])
        self.server.terminate()
        self.server.wait(timeout=10)
        self.server = None
        line = run.stderr.readline().decode()
        self.assertIn("Sunset in 31 minutes: Denver, CO: sunset at", line)
        self.assertIn("not shown: no notification server", line)
        self.assertIsNone(run.poll())
        self.start_server()
        self.assertTrue(self.wait_for(lambda: self.notify_calls(), 70), "no Notify call")
        self.assertEqual([c[3] for c in self.notify_calls()], ["Sunset in 30 minutes"])
        self.assertIsNone(run.poll())

    def test_with_no_reminders_it_leaves_at_once(self):
        result = self.run_program("--run")
        self.assertEqual(result.returncode, 0)
        self.assertIn(b"no reminders", result.stdout)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main()
