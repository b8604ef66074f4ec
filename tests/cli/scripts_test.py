# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real crepusk-table's answers for scripts (--next, --wait, --is,
--state) and its calendars' chosen events and alarms, with the system's
time-zone rules, and checks them against its own day table: read with the
csv and json modules, the icalendar package and libical.

Usage: /usr/bin/python3 scripts_test.py PATH/TO/crepusk-table [unittest args]
"""

import csv
import ctypes
import datetime
import io
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

import icalendar

PROGRAM = None
AMSTERDAM = ["--lat", "52.22N", "--lon", "4.54E", "--zone", "WUT", "--tz", "Europe/Amsterdam"]
SYDNEY = ["--lat", "33.52S", "--lon", "151.13E", "--zone", "EAT", "--tz", "Australia/Sydney"]
POLE = ["--lat", "90.00N", "--lon", "0.00E", "--zone", "WUT", "--dst", "off"]


def run(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, timeout=60)


def output(*args):
    result = run(*args)
    assert result.returncode == 0, (args, result.returncode, result.stderr)
    return result.stdout.decode("utf-8")


def table_row(place, day):
    text = output(*place, "--date", day, "--format", "csv")
    return next(csv.DictReader(io.StringIO(text, newline="")))


def minutes(text):
    sign = -1 if text.startswith("-") else 1
    hours, mins = text.lstrip("+-").split(":")
    return sign * (int(hours) * 60 + int(mins))


class Next(unittest.TestCase):
    # (place, event, offset, now): both switch days of both zones, offsets
    # that cross midnight either way.
    CASES = [
        ("Amsterdam", AMSTERDAM, "sunset", "0:00", "2026-03-29T01:30"),
        ("Amsterdam", AMSTERDAM, "sunrise", "-12:00", "2026-03-28T12:00"),
        ("Amsterdam", AMSTERDAM, "sunset", "+5:00", "2026-03-28T23:00"),
        ("Amsterdam", AMSTERDAM, "sunset", "-0:30", "2026-10-25T02:30"),
        ("Amsterdam", AMSTERDAM, "civil_dusk", "+12:00", "2026-10-24T22:00"),
        ("Sydney", SYDNEY, "sunrise", "0:00", "2026-04-05T02:30"),
        ("Sydney", SYDNEY, "sunset", "+7:30", "2026-04-04T20:00"),
        ("Sydney", SYDNEY, "sunrise", "-0:30", "2026-10-04T05:00"),
        ("Sydney", SYDNEY, "nautical_dawn", "-12:00", "2026-10-03T12:00"),
        ("Sydney", SYDNEY, "sunset", "0:00", "2026-12-31T21:00"),
    ]

    def test_json_agrees_with_the_table_and_the_text(self):
        for name, place, event, offset, now in self.CASES:
            with self.subTest(name=name, event=event, offset=offset, now=now):
                answer = json.loads(output(*place, "--next", event, "--offset", offset,
                                           "--now", now, "--format", "json"))
                self.assertEqual(set(answer), {"event", "day", "offset", "time", "utc"})
                self.assertEqual(answer["event"], event)
                self.assertEqual(minutes(answer["offset"]), minutes(offset))
                local = datetime.datetime.fromisoformat(answer["time"])
                utc = datetime.datetime.fromisoformat(answer["utc"].replace("Z", "+00:00"))
                self.assertEqual(local, utc)
                # The event's instant by the table: its clock time on its row's
                # day at the row's offset (no event here falls past midnight).
                row = table_row(place, answer["day"])
                day = datetime.date.fromisoformat(answer["day"])
                clock = datetime.time.fromisoformat(row[event])
                zone = datetime.timezone(datetime.timedelta(minutes=minutes(row["utc_offset"])))
                instant = datetime.datetime.combine(day, clock, zone)
                instant += datetime.timedelta(minutes=minutes(offset))
                self.assertEqual(instant, utc)
                # After now, which is the place's clock on its own day.
                now_day = table_row(place, now[:10])
                now_zone = datetime.timezone(
                    datetime.timedelta(minutes=minutes(now_day["utc_offset"])))
                now_instant = datetime.datetime.fromisoformat(now).replace(tzinfo=now_zone)
                self.assertGreater(utc, now_instant)
                self.assertLess(utc - now_instant, datetime.timedelta(days=2))
                # The local time's offset is the table's for the local date.
                local_row = table_row(place, answer["time"][:10])
                self.assertEqual(minutes(answer["time"][16:]), minutes(local_row["utc_offset"]))
                text = output(*place, "--next", event, "--offset", offset, "--now", now)
                self.assertEqual(text, answer["time"] + "\n")

    def test_solar_noon_and_the_golden_and_blue_hours_are_events_too(self):
        for method in ("almanac", "precise"):
            for event in ("solar_noon", "golden_evening_start", "blue_morning_start"):
                with self.subTest(method=method, event=event):
                    answer = json.loads(output(*AMSTERDAM, "--method", method, "--next", event,
                                               "--now", "2026-06-21T12:30", "--format", "json"))
                    row = next(csv.DictReader(io.StringIO(output(
                        *AMSTERDAM, "--method", method, "--date", answer["day"], "--format",
                        "csv", "--columns", "date,utc_offset," + event), newline="")))
                    self.assertEqual(answer["time"],
                                     f"{answer['day']}T{row[event]}{row['utc_offset']}")

    def test_switch_day_sunset(self):
        self.assertEqual(output(*AMSTERDAM, "--next", "sunset", "--now", "2026-03-29T01:30"),
                         "2026-03-29T20:09+02:00\n")

    def test_a_place_where_it_never_happens(self):
        result = run(*POLE, "--next", "sunset", "--now", "2026-05-01T12:00")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stdout, b"")
        self.assertRegex(result.stderr.decode("utf-8"),
                         r"^crepusk-table: no sunset at .* within 370 days after .*\n$")


class States(unittest.TestCase):
    def test_is_answers_by_exit_status_as_state_says(self):
        # Amsterdam, 2026-03-29: sunrise 07:23, sunset 20:09, civil dusk
        # 20:43, nautical dusk 21:24, astronomical dusk 22:09.
        cases = [("12:00", "day"), ("20:08", "day"), ("20:09", "civil"), ("21:00", "nautical"),
                 ("21:30", "astronomical"), ("22:09", "night"), ("03:00", "night")]
        names = ["day", "civil", "nautical", "astronomical", "night"]
        for clock, expected in cases:
            now = "2026-03-29T" + clock
            with self.subTest(now=now):
                self.assertEqual(output(*AMSTERDAM, "--state", "--now", now), expected + "\n")
                for name in names:
                    result = run(*AMSTERDAM, "--is", name, "--now", now)
                    self.assertEqual(result.returncode, 0 if name == expected else 1, name)
                    self.assertEqual(result.stdout + result.stderr, b"")

    def test_now_with_an_offset_or_z(self):
        self.assertEqual(output(*AMSTERDAM, "--state", "--now", "2026-03-29T18:09Z"), "civil\n")
        self.assertEqual(output(*AMSTERDAM, "--state", "--now", "2026-03-29T20:08:59+02:00"),
                         "day\n")


class Waiting(unittest.TestCase):
    def test_sigterm_ends_a_wait_quietly(self):
        # The next astronomical dusk is more than a second away but in the one
        # second a day before it: still waiting when the signal comes.
        process = subprocess.Popen([PROGRAM, *AMSTERDAM, "--wait", "astronomical_dusk"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            with self.assertRaises(subprocess.TimeoutExpired):
                process.wait(timeout=1)
            process.send_signal(signal.SIGTERM)
            out, err = process.communicate(timeout=10)
        finally:
            process.kill()
        self.assertEqual(process.returncode, -signal.SIGTERM)
        self.assertEqual(out + err, b"")

    def test_no_such_event_fails_before_waiting(self):
        result = run(*POLE, "--wait", "sunrise")
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"no sunrise", result.stderr)


def libical():
    """libical (Debian libical3) through ctypes, or None."""
    try:
        lib = ctypes.CDLL("libical.so.3")
    except OSError:
        return None
    lib.icalparser_parse_string.restype = ctypes.c_void_p
    lib.icalparser_parse_string.argtypes = [ctypes.c_char_p]
    lib.icalrestriction_check.argtypes = [ctypes.c_void_p]
    lib.icalcomponent_count_errors.argtypes = [ctypes.c_void_p]
    lib.icalcomponent_free.argtypes = [ctypes.c_void_p]
    lib.icalcomponent_as_ical_string.restype = ctypes.c_char_p
    lib.icalcomponent_as_ical_string.argtypes = [ctypes.c_void_p]
    return lib


class Calendar(unittest.TestCase):
    def test_libical_parses_and_its_restriction_checks_pass(self):
        lib = libical()
        if lib is None:
            self.skipTest("libical (Debian libical3) is not installed")
        for args in (["--year", "2026"],
                     ["--month", "2026-10", "--events", "civil_dawn,sunset,astronomical_dusk",
                      "--alarm", "-0:30"]):
            with self.subTest(args=args):
                data = output(*AMSTERDAM, *args, "--format", "ics").encode("utf-8")
                calendar = lib.icalparser_parse_string(data)
                self.assertTrue(calendar)
                try:
                    self.assertEqual(lib.icalcomponent_count_errors(calendar), 0)
                    passed = lib.icalrestriction_check(calendar)
                    errors = [line for line in
                              lib.icalcomponent_as_ical_string(calendar).decode().splitlines()
                              if line.startswith("X-LIC-ERROR")]
                    self.assertEqual(errors, [])
                    self.assertEqual(passed, 1)
                finally:
                    lib.icalcomponent_free(calendar)

    def test_chosen_events_take_no_time_at_the_tables_local_times(self):
        data = output(*AMSTERDAM, "--month", "2026-03", "--format", "ics",
                      "--events", "sunset,civil_dawn", "--alarm", "-0:30")
        rows = {row["date"]: row for row in csv.DictReader(io.StringIO(
            output(*AMSTERDAM, "--month", "2026-03", "--format", "csv"), newline=""))}
        events = icalendar.Calendar.from_ical(data).walk("VEVENT")
        self.assertEqual(len(events), 2 * 31)
        kinds = {"Sunset": "sunset", "Civil dawn": "civil_dawn"}
        for event in events:
            start = event.decoded("DTSTART")
            self.assertNotIn("DTEND", event)
            self.assertEqual(event.decoded("DURATION"), datetime.timedelta(0))
            kind = str(event["SUMMARY"]).split(" at ")[0]
            self.assertIn(kind, kinds)
            # Both switch days included: the local clock of the UTC start at
            # that day's offset is the table's time.
            day = str(event["UID"]).split("-", 1)[1][:10]
            zone = datetime.timezone(datetime.timedelta(minutes=minutes(rows[day]["utc_offset"])))
            self.assertEqual(start.astimezone(zone).strftime("%Y-%m-%d %H:%M"),
                             day + " " + rows[day][kinds[kind]])
            alarms = event.walk("VALARM")
            self.assertEqual(len(alarms), 1)
            self.assertEqual(str(alarms[0]["ACTION"]), "DISPLAY")
            self.assertEqual(alarms[0].decoded("TRIGGER"), datetime.timedelta(minutes=-30))

    def test_khal_imports_the_tables_local_times_and_replaces_on_reimport(self):
        if shutil.which("khal") is None:
            self.skipTest("khal is not installed")
        with tempfile.TemporaryDirectory() as folder:
            calendar = os.path.join(folder, "calendar")
            os.makedirs(os.path.join(folder, "config", "khal"))
            os.makedirs(calendar)
            with open(os.path.join(folder, "config", "khal", "config"), "w") as f:
                f.write(f"[calendars]\n[[sun]]\npath = {calendar}\n[locale]\n"
                        "local_timezone = Europe/Amsterdam\ndefault_timezone = Europe/Amsterdam\n"
                        "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                        "datetimeformat = %Y-%m-%d %H:%M\n"
                        "longdatetimeformat = %Y-%m-%d %H:%M\n")
            env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(folder, "config"),
                       XDG_DATA_HOME=os.path.join(folder, "data"), LC_ALL="C.UTF-8")

            def khal(*args):
                done = subprocess.run(["khal", *args], capture_output=True, env=env, timeout=120)
                self.assertEqual(done.returncode, 0, done.stderr)
                return done.stdout.decode("utf-8")

            files = []
            for month in ("2026-03", "2026-10", "2026-03"):  # the last one again
                path = os.path.join(folder, month + ".ics")
                with open(path, "wb") as f:
                    f.write(output(*AMSTERDAM, "--month", month, "--format", "ics").encode())
                khal("import", "--batch", "-a", "sun", path)
                files.append(len(os.listdir(calendar)))
            self.assertEqual(files, [62, 62 + 62, 62 + 62])
            for day in ("2026-03-28", "2026-03-29", "2026-10-24", "2026-10-25"):
                with self.subTest(day=day):
                    row = table_row(AMSTERDAM, day)
                    # khal lists each event as lasting no time: 05:22-05:22.
                    listed = khal("list", "--format", "{start-end-time-style} {title}", day, "1d")
                    spans = sorted(line.split(" ")[0] + " " + line.split(" ")[1]
                                   for line in listed.splitlines() if " at " in line)
                    self.assertEqual(spans, [f"{row['sunrise']}-{row['sunrise']} Sunrise",
                                             f"{row['sunset']}-{row['sunset']} Sunset"])

    def test_default_calendar_has_sunrise_and_sunset_without_alarms(self):
        data = output(*AMSTERDAM, "--month", "2026-10", "--format", "ics")
        events = icalendar.Calendar.from_ical(data).walk("VEVENT")
        self.assertEqual(sorted({str(e["SUMMARY"]).split(" at ")[0] for e in events}),
                         ["Sunrise", "Sunset"])
        self.assertEqual(len(events), 62)
        self.assertNotIn("VALARM", data)
        self.assertNotIn("METHOD", data)


class ScriptErrors(unittest.TestCase):
    def test_usage_errors_are_one_line_and_status_2(self):
        cases = [
            ["--next", "moonrise"],
            ["--next", "day_length"],
            ["--next", "sunset", "--offset", "0:60"],
            ["--next", "sunset", "--offset", "25:00"],
            ["--next", "sunset", "--offset", "half an hour"],
            ["--offset", "0:30"],
            ["--next", "sunset", "--now", "2026-02-30T12:00"],
            ["--next", "sunset", "--now", "2026-03-29 12:00"],
            ["--next", "sunset", "--now", "2026-03-29T24:00"],
            ["--now", "2026-03-29T12:00"],
            ["--next", "sunset", "--year", "2026"],
            ["--next", "sunset", "--format", "ics"],
            ["--next", "sunset", "--is", "day"],
            ["--is", "dusk"],
            ["--is", "day", "--format", "json"],
            ["--is", "day", "--output", "x"],
            ["--wait", "sunset", "--now", "2026-03-29T12:00"],
            ["--events", "sunset"],
            ["--format", "csv", "--alarm", "-0:30"],
            ["--format", "ics", "--events", "sunset,sunset"],
            ["--format", "ics", "--events", "sunset,noon"],
            ["--format", "ics", "--alarm", "30 minutes"],
            ["--next", "sunset", "--format", "ics", "--events", "sunset"],
        ]
        for args in cases:
            with self.subTest(args=args):
                result = run(*AMSTERDAM, *args)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                lines = result.stderr.decode("utf-8").splitlines()
                self.assertEqual(len(lines), 1)
                self.assertTrue(lines[0].startswith("crepusk-table: "), lines[0])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
