# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real crepusk-table and reads what it writes with real parsers:
the csv and json modules and the icalendar package (Debian python3-icalendar).

Usage: /usr/bin/python3 crepusk_table_test.py PATH/TO/crepusk-table [unittest args]
"""

import csv
import ctypes
import datetime
import io
import json
import os
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import unittest

import icalendar

PROGRAM = None
COLUMNS = ["date", "sunrise", "sunset", "day_length", "civil_dawn", "civil_dusk",
           "nautical_dawn", "nautical_dusk", "astronomical_dawn", "astronomical_dusk",
           "utc_offset", "note"]
NEW_YORK = ["--lat", "40.45N", "--lon", "74.00W", "--zone", "EST"]
LONGYEARBYEN = ["--lat", "78.13N", "--lon", "15.38E", "--zone", "WUT", "--dst", "off"]
FAR_WEST = ["--lat", "40.45N", "--lon", "135.00W", "--zone", "EST", "--dst", "on"]


def run(*args, env=None):
    merged = dict(os.environ)
    merged.update(env or {})
    return subprocess.run([PROGRAM, *args], capture_output=True, env=merged, timeout=60)


def output(*args, env=None):
    result = run(*args, env=env)
    assert result.returncode == 0, (args, result.returncode, result.stderr)
    return result.stdout


def csv_rows(*args):
    raw = output(*args, "--format", "csv")
    # RFC 4180: every line ends with CR LF.
    assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), raw[:200]
    reader = csv.DictReader(io.StringIO(raw.decode("utf-8"), newline=""))
    assert reader.fieldnames == COLUMNS, reader.fieldnames
    return list(reader)


def offset_of(text):
    sign = -1 if text[0] == "-" else 1
    return datetime.timedelta(minutes=sign * (int(text[1:3]) * 60 + int(text[4:6])))


class Outputs(unittest.TestCase):
    def test_worked_example(self):
        rows = csv_rows(*NEW_YORK, "--dst", "auto", "--date", "2025-03-01")
        self.assertEqual(len(rows), 1)
        self.assertEqual(rows[0]["date"], "2025-03-01")
        self.assertEqual(rows[0]["sunrise"], "06:30")
        self.assertEqual(rows[0]["sunset"], "17:47")
        self.assertEqual(rows[0]["day_length"], "11:17")
        self.assertEqual(rows[0]["utc_offset"], "-05:00")

    def test_switch_day_and_standard_time(self):
        rows = {r["date"]: r for r in csv_rows(*NEW_YORK, "--month", "2025-03")}
        self.assertEqual(len(rows), 31)
        self.assertEqual(rows["2025-03-09"]["note"], "daylight saving starts")
        self.assertEqual(rows["2025-03-09"]["utc_offset"], "-04:00")
        self.assertEqual(rows["2025-03-08"]["utc_offset"], "-05:00")
        standard = csv_rows(*NEW_YORK, "--year", "2025", "--standard-time")
        self.assertEqual(len(standard), 365)
        self.assertEqual({r["utc_offset"] for r in standard}, {"-05:00"})
        self.assertEqual({r["note"] for r in standard}, {""})

    def test_polar_year_in_every_format(self):
        rows = csv_rows(*LONGYEARBYEN, "--year", "2025")
        self.assertEqual(len(rows), 365)
        up = [r for r in rows if r["note"] == "sun up all day" and r["sunrise"] == r["sunset"] == ""]
        down = [r for r in rows if r["note"] == "sun down all day" and r["sunrise"] == r["sunset"] == ""]
        for r in rows:
            # A day with one polar event says which state it is.
            if (r["sunrise"] == "") != (r["sunset"] == ""):
                self.assertIn(r["note"], ("sun up all day", "sun down all day"))
                self.assertEqual(r["day_length"], "")
        self.assertTrue(120 <= len(up) <= 135, len(up))
        self.assertTrue(100 <= len(down) <= 120, len(down))
        for r in up:
            self.assertEqual((r["sunrise"], r["sunset"], r["day_length"]), ("", "", "24:00"))
        for r in down:
            self.assertEqual((r["sunrise"], r["sunset"], r["day_length"]), ("", "", "00:00"))

        # JSON: the same rows, null where CSV is empty.
        objects = json.loads(output(*LONGYEARBYEN, "--year", "2025", "--format", "json"))
        self.assertEqual(len(objects), 365)
        for row, obj in zip(rows, objects):
            self.assertEqual(list(obj.keys()), COLUMNS)
            for key in COLUMNS:
                expected = row[key] if row[key] != "" or key == "note" else None
                self.assertEqual(obj[key], expected, (row["date"], key))

        # iCalendar: one event per sunrise and per sunset that exists, at the
        # CSV's local time less the day's offset.
        calendar = icalendar.Calendar.from_ical(
            output(*LONGYEARBYEN, "--year", "2025", "--format", "ics"))
        self.assertEqual(str(calendar["VERSION"]), "2.0")
        self.assertIn("crepusk-table", str(calendar["PRODID"]))
        events = list(calendar.walk("VEVENT"))
        expected = sum((r["sunrise"] != "") + (r["sunset"] != "") for r in rows)
        self.assertEqual(len(events), expected)
        self.assertEqual(len({str(e["UID"]) for e in events}), len(events))
        local = {}
        for r in rows:
            for kind in ("sunrise", "sunset"):
                if r[kind]:
                    local[(r["date"], kind)] = (r[kind], offset_of(r["utc_offset"]))
        for event in events:
            start = event.decoded("DTSTART")
            self.assertEqual(start.utcoffset(), datetime.timedelta(0))
            kind = "sunrise" if str(event["SUMMARY"]).startswith("Sunrise at ") else "sunset"
            clock = start + local[(self.row_date(event), kind)][1]
            self.assertEqual(clock.strftime("%H:%M"), local[(self.row_date(event), kind)][0])
            self.assertEqual(clock.date().isoformat(), self.row_date(event))

    @staticmethod
    def row_date(event):
        # UIDs are KIND-YYYY-MM-DD-PLACE@crepusk.
        return "-".join(str(event["UID"]).split("-")[1:4])

    def test_ics_is_stable_and_sunsets_after_midnight_keep_their_day(self):
        epoch = {"SOURCE_DATE_EPOCH": "1735787045"}  # 2025-01-02 03:04:05 UTC
        first = output(*FAR_WEST, "--month", "2025-06", "--format", "ics", env=epoch)
        again = output(*FAR_WEST, "--month", "2025-06", "--format", "ics", env=epoch)
        self.assertEqual(first, again)
        self.assertTrue(first.endswith(b"\r\n"))
        for line in first.split(b"\r\n"):
            self.assertLessEqual(len(line), 75)
        calendar = icalendar.Calendar.from_ical(first)
        rows = {r["date"]: r for r in csv_rows(*FAR_WEST, "--month", "2025-06")}
        june21 = [e for e in calendar.walk("VEVENT") if str(e["UID"]).startswith("sunset-2025-06-21")]
        self.assertEqual(len(june21), 1)
        self.assertEqual(june21[0].decoded("DTSTAMP"),
                         datetime.datetime(2025, 1, 2, 3, 4, 5, tzinfo=datetime.timezone.utc))
        sunset = rows["2025-06-21"]["sunset"]
        self.assertLess(sunset, "01:00")  # after midnight
        local = june21[0].decoded("DTSTART") + offset_of(rows["2025-06-21"]["utc_offset"])
        self.assertEqual(local.strftime("%Y-%m-%d %H:%M"), "2025-06-22 " + sunset)
        # A place far east in its zone: the sunrise comes before midnight.
        east = csv_rows("--lat", "40.45N", "--lon", "30.00E", "--zone", "EST", "--dst", "on",
                        "--date", "2025-06-21")
        self.assertGreater(east[0]["sunrise"], "22:00")

    WEST = ["--lat", "40.45N", "--lon", "135.00W", "--zone", "EST", "--dst", "off"]
    TOKYO = ["--lat", "35.39N", "--lon", "139.45E", "--zone", "E09", "--dst", "off"]
    # Years at the ends of the calendar's, and the event each leaves out.
    CALENDAR_ENDS = [("west, 9999", WEST, "9999", "sunset of 9999-12-31"),
                     ("west, 9998", WEST, "9998", None),
                     ("Tokyo, 1", TOKYO, "0001", "sunrise of 0001-01-01"),
                     ("Tokyo, 2", TOKYO, "0002", None), ("Tokyo, 9999", TOKYO, "9999", None),
                     ("west, 1", WEST, "0001", None)]

    def test_ics_at_the_ends_of_the_calendars_years(self):
        for name, place, year, left_out in self.CALENDAR_ENDS:
            with self.subTest(name):
                result = run(*place, "--year", year, "--format", "ics")
                self.assertEqual(result.returncode, 0, result.stderr)
                warnings = result.stderr.decode("utf-8").splitlines()
                if left_out:
                    self.assertEqual(len(warnings), 1, warnings)
                    self.assertTrue(warnings[0].startswith("crepusk-table: warning: "), warnings)
                    self.assertIn(left_out, warnings[0])
                else:
                    self.assertEqual(warnings, [])
                events = list(icalendar.Calendar.from_ical(result.stdout).walk("VEVENT"))
                rows = csv_rows(*place, "--year", year)
                expected = sum((r["sunrise"] != "") + (r["sunset"] != "") for r in rows)
                self.assertEqual(len(events), expected - (1 if left_out else 0))
                starts = sorted(e.decoded("DTSTART") for e in events)
                self.assertTrue(all(s.utcoffset() == datetime.timedelta(0) for s in starts))
                self.assertLessEqual(abs(starts[0].year - int(year)), 1)

    def test_ics_at_the_ends_of_the_calendars_years_read_by_libical(self):
        try:
            lib = ctypes.CDLL("libical.so.3")
        except OSError:
            self.skipTest("libical (Debian libical3) is not installed")
        lib.icalparser_parse_string.restype = ctypes.c_void_p
        lib.icalparser_parse_string.argtypes = [ctypes.c_char_p]
        lib.icalcomponent_string_to_kind.argtypes = [ctypes.c_char_p]
        lib.icalproperty_string_to_kind.argtypes = [ctypes.c_char_p]
        lib.icalcomponent_count_errors.argtypes = [ctypes.c_void_p]
        lib.icalcomponent_free.argtypes = [ctypes.c_void_p]
        for function in ("icalcomponent_get_first_component", "icalcomponent_get_next_component",
                         "icalcomponent_get_first_property"):
            getattr(lib, function).restype = ctypes.c_void_p
            getattr(lib, function).argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.icalproperty_get_value_as_string.restype = ctypes.c_char_p
        lib.icalproperty_get_value_as_string.argtypes = [ctypes.c_void_p]
        vevent = lib.icalcomponent_string_to_kind(b"VEVENT")
        dtstart = lib.icalproperty_string_to_kind(b"DTSTART")
        for name, place, year, left_out in self.CALENDAR_ENDS:
            with self.subTest(name):
                data = output(*place, "--year", year, "--format", "ics")
                calendar = lib.icalparser_parse_string(data)
                self.assertTrue(calendar)
                try:
                    self.assertEqual(lib.icalcomponent_count_errors(calendar), 0)
                    starts = []
                    event = lib.icalcomponent_get_first_component(calendar, vevent)
                    while event:
                        start = lib.icalcomponent_get_first_property(event, dtstart)
                        starts.append(lib.icalproperty_get_value_as_string(start) if start else b"")
                        event = lib.icalcomponent_get_next_component(calendar, vevent)
                finally:
                    lib.icalcomponent_free(calendar)
                self.assertEqual(len(starts), data.count(b"BEGIN:VEVENT"))
                for start in starts:
                    self.assertRegex(start, rb"^[0-9]{8}T[0-9]{6}Z$")
                    self.assertTrue(b"0001" <= start[:4] <= b"9999", start)

    def test_city_search_reads_the_whole_file(self):
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "crepusk-table")
            shutil.copy(PROGRAM, program)
            with open(os.path.join(folder, "CITIES.TXT"), "wb") as f:
                f.write(b"* 2500 places\r\n")
                for k in range(1, 2501):
                    f.write(b"Place %d\tXX\tN40 45 W074 00 EST N \tXXX\tD\r\n" % k)
            for city in ("Place 1, XX", "Place 2000, XX", "Place 2001, XX", "Place 2500, XX"):
                with self.subTest(city):
                    result = subprocess.run([program, "--city", city, "--date", "2025-03-01",
                                             "--format", "csv"], capture_output=True, timeout=60)
                    self.assertEqual((result.returncode, result.stderr), (0, b""))
                    self.assertIn(b"2025-03-01,06:30,17:47,", result.stdout)

    def test_city_file_past_the_size_limit(self):
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "crepusk-table")
            shutil.copy(PROGRAM, program)
            with open(os.path.join(folder, "CITIES.TXT"), "wb") as f:
                f.truncate(64 * 1024 * 1024 + 1)  # sparse: nothing is written
            for args in (["--city", "Denver, CO"], []):
                with self.subTest(args):
                    result = subprocess.run([program, *args, "--date", "2025-03-01"],
                                            capture_output=True, timeout=60)
                    self.assertEqual((result.returncode, result.stdout), (1, b""))
                    lines = result.stderr.decode("utf-8").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertIn("CITIES.TXT is larger than 64 MB", lines[0])


        year = output(*NEW_YORK, "--year", "2025").decode("utf-8").split("\n")
        self.assertEqual(year[1][:25], "Location: W074 00, N40 45")
        self.assertEqual(year[7][:2], "01")
        self.assertEqual(year[7][4 + 2 * 11:4 + 2 * 11 + 9], "0630 1747")
        polar = output(*LONGYEARBYEN, "--year", "2025", "--standard-time").decode("utf-8")
        self.assertIn("**** ****", polar)
        self.assertIn("---- ----", polar)
        self.assertIn("Add one hour for daylight time, if and when in use.", polar)
        month = output(*NEW_YORK, "--month", "2025-03").decode("utf-8").split("\n")
        self.assertTrue(month[5].startswith("2025-03-01  06:30  17:47  11:17"), month[5])

    def test_output_file_and_named_places(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "march.csv")
            self.assertEqual(output(*NEW_YORK, "--month", "2025-03", "--format", "csv",
                                    "--output", path), b"")
            with open(path, "rb") as f:
                self.assertEqual(f.read(), output(*NEW_YORK, "--month", "2025-03", "--format", "csv"))
        # A shipped city, in any case; the default place is the default file's first city.
        denver = output("--city", "dENVER, co", "--date", "2025-07-04").decode("utf-8")
        self.assertTrue(denver.startswith("Sunrise and sunset for Denver, CO\n"), denver)
        with open(os.path.join(os.path.dirname(PROGRAM), "city.txt"), "rb") as f:
            first = next(line for line in f.read().decode("cp1252").splitlines()
                         if not line.startswith("*"))
        name, state = (part.strip() for part in first.split("\t")[:2])
        default = output("--date", "2025-07-04").decode("utf-8")
        self.assertTrue(default.startswith(f"Sunrise and sunset for {name}, {state}\n"), default)


class ZoneRules(unittest.TestCase):
    """--dst auto and the switch-day notes follow the place's own zone id."""

    AMSTERDAM = ["--lat", "52.22N", "--lon", "4.54E", "--zone", "WUT"]

    def switches(self, rows):
        return {r["date"]: r["note"] for r in rows if "daylight saving" in r["note"]}

    def test_tz_gives_the_zones_own_switch_days(self):
        cases = [
            ("Amsterdam", [*self.AMSTERDAM, "--tz", "Europe/Amsterdam"], "2026",
             {"2026-03-29": "daylight saving starts", "2026-10-25": "daylight saving ends"},
             {"2026-03-28": "+01:00", "2026-03-29": "+02:00", "2026-10-25": "+01:00"}),
            ("Sydney, summer across New Year",
             ["--lat", "33.52S", "--lon", "151.13E", "--zone", "EAT", "--tz", "Australia/Sydney"],
             "2026",
             {"2026-04-05": "daylight saving ends", "2026-10-04": "daylight saving starts"},
             {"2026-01-01": "+11:00", "2026-04-05": "+10:00", "2026-12-31": "+11:00"}),
            ("Tokyo", ["--lat", "35.39N", "--lon", "139.45E", "--zone", "E09", "--tz",
                       "Asia/Tokyo"], "2026", {}, {"2026-07-01": "+09:00"}),
            ("Amsterdam without --tz: the United States rule", self.AMSTERDAM, "2026",
             {"2026-03-08": "daylight saving starts", "2026-11-01": "daylight saving ends"},
             {"2026-03-10": "+02:00"}),
        ]
        for name, place, year, notes, offsets in cases:
            with self.subTest(name):
                rows = csv_rows(*place, "--year", year)
                self.assertEqual(self.switches(rows), notes)
                by_date = {r["date"]: r for r in rows}
                for date, offset in offsets.items():
                    self.assertEqual(by_date[date]["utc_offset"], offset, date)
        text = output(*self.AMSTERDAM, "--tz", "Europe/Amsterdam", "--month", "2026-03")
        self.assertIn("daylight saving as in Europe/Amsterdam", text.decode("utf-8"))

    def test_a_citys_zone_id_and_an_unknown_one(self):
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "crepusk-table")
            shutil.copy(PROGRAM, program)
            with open(os.path.join(folder, "CITIES.TXT"), "wb") as f:
                f.write(b"Amsterdam\tNetherlands\tN52 22 E004 54 WUT Y \tXXX\tD\tEurope/Amsterdam\r\n"
                        b"Nowhere\tXX\tN52 22 E004 54 WUT Y \tXXX\tD\tMars/Olympus_Mons\r\n"
                        b"Plain\tXX\tN52 22 E004 54 WUT Y \tXXX\tD\r\n")

            def rows_of(city, *more):
                result = subprocess.run([program, "--city", city, "--year", "2026", "--format",
                                         "csv", *more], capture_output=True, timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                reader = csv.DictReader(io.StringIO(result.stdout.decode("utf-8"), newline=""))
                return list(reader), result.stderr.decode("utf-8")

            rows, errors = rows_of("Amsterdam, Netherlands")
            self.assertEqual(errors, "")
            self.assertEqual(self.switches(rows), {"2026-03-29": "daylight saving starts",
                                                   "2026-10-25": "daylight saving ends"})
            plain, errors = rows_of("Plain, XX")
            self.assertEqual(errors, "")
            self.assertEqual(self.switches(plain), {"2026-03-08": "daylight saving starts",
                                                    "2026-11-01": "daylight saving ends"})
            unknown, errors = rows_of("Nowhere, XX")
            self.assertEqual(errors.count("\n"), 1, errors)
            self.assertIn('"Mars/Olympus_Mons"', errors)
            self.assertIn("United States", errors)
            self.assertEqual(self.switches(unknown), self.switches(plain))
            # --tz replaces the city's own id.
            replaced, errors = rows_of("Nowhere, XX", "--tz", "Europe/Amsterdam")
            self.assertEqual(errors, "")
            self.assertEqual(self.switches(replaced), self.switches(rows))


    def test_every_zone_of_the_database_and_no_paths(self):
        europe = {"2025-03-30": "daylight saving starts", "2025-10-26": "daylight saving ends"}
        united_states = {"2025-03-09": "daylight saving starts",
                         "2025-11-02": "daylight saving ends"}
        accepted = [("canonical", "Europe/Kyiv", europe), ("link", "Europe/Kiev", europe),
                    ("backward link", "US/Eastern", united_states),
                    ("backward, three levels", "America/Argentina/ComodRivadavia", {}),
                    ("Etc", "Etc/GMT+5", {}), ("old-style rule zone", "EST5EDT", united_states),
                    ("old-style zone", "CET", europe)]
        for name, zone, notes in accepted:
            with self.subTest(name):
                result = run(*self.AMSTERDAM, "--tz", zone, "--year", "2025", "--format", "csv")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, b"")
                rows = list(csv.DictReader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
                self.assertEqual(self.switches(rows), notes)
        for name, zone in [("unknown", "Mars/Olympus_Mons"), ("path out of the database", "../../etc/passwd"),
                           ("absolute path", "/usr/share/zoneinfo/Europe/Kyiv"),
                           ("a folder of the database", "Europe"), ("a table of it", "zone.tab"),
                           ("a rule text", "EST5EDT,M3.2.0,M11.1.0")]:
            with self.subTest(name):
                result = run(*self.AMSTERDAM, "--tz", zone, "--year", "2025")
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, b"")
                self.assertIn(f'"{zone}"', result.stderr.decode("utf-8"))

        # A city line with the link gets Europe's days, without a warning.
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "crepusk-table")
            shutil.copy(PROGRAM, program)
            with open(os.path.join(folder, "CITIES.TXT"), "wb") as f:
                f.write(b"Kiev\tUkraine\tN50 26 E030 31 EUT Y \tXXX\tD\tEurope/Kiev\r\n")
            result = subprocess.run([program, "--city", "Kiev, Ukraine", "--year", "2025",
                                     "--format", "csv"], capture_output=True, timeout=60)
            self.assertEqual((result.returncode, result.stderr), (0, b""))
            rows = list(csv.DictReader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
            self.assertEqual(self.switches(rows), europe)


class OutputTargets(unittest.TestCase):
    """--output writes through to devices, pipes and sockets, and replaces files."""

    ARGS = [*NEW_YORK, "--month", "2025-03", "--format", "csv"]

    @classmethod
    def setUpClass(cls):
        cls.table = output(*cls.ARGS)

    def run_to(self, target, **kwargs):
        result = subprocess.run([PROGRAM, *self.ARGS, "--output", target], timeout=60, **kwargs)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def test_standard_output_and_descriptors(self):
        with self.subTest("/dev/stdout to a pipe"):
            result = self.run_to("/dev/stdout", capture_output=True)
            self.assertEqual((result.stdout, result.stderr), (self.table, b""))
        with self.subTest("/dev/stdout to a socket"):
            ours, theirs = socket.socketpair()
            with ours, theirs:
                self.run_to("/dev/stdout", stdout=theirs)
                theirs.close()
                self.assertEqual(self.receive(ours), self.table)
        with self.subTest("/dev/fd/N, as a process substitution gives it"):
            read_end, write_end = os.pipe()
            with os.fdopen(read_end, "rb") as reader:
                self.run_to(f"/dev/fd/{write_end}", pass_fds=[write_end])
                os.close(write_end)
                self.assertEqual(reader.read(), self.table)
        with self.subTest("/dev/stdout into a file opened for appending"), \
                tempfile.TemporaryDirectory() as folder:
            log = os.path.join(folder, "log")
            with open(log, "wb") as f:
                f.write(b"first\n")
            with open(log, "ab") as f:
                self.run_to("/dev/stdout", stdout=f)
            with open(log, "rb") as f:
                self.assertEqual(f.read(), b"first\n" + self.table)

    @staticmethod
    def receive(sock):
        chunks = []
        while chunk := sock.recv(65536):
            chunks.append(chunk)
        return b"".join(chunks)

    def test_named_pipe_and_socket(self):
        with tempfile.TemporaryDirectory() as folder:
            fifo = os.path.join(folder, "fifo")
            os.mkfifo(fifo)
            reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
            try:
                self.run_to(fifo)
                self.assertEqual(os.read(reader, 1 << 20), self.table)
            finally:
                os.close(reader)
            self.assertTrue(stat.S_ISFIFO(os.lstat(fifo).st_mode))

            bound = os.path.join(folder, "s")
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as listener:
                listener.bind(bound)
                listener.listen(1)
                self.run_to(bound)
                peer, _ = listener.accept()
                with peer:
                    self.assertEqual(self.receive(peer), self.table)
            self.assertTrue(stat.S_ISSOCK(os.lstat(bound).st_mode))
            self.assertEqual(sorted(os.listdir(folder)), ["fifo", "s"])

    def test_chain_of_links(self):
        with tempfile.TemporaryDirectory() as folder:
            os.mkdir(os.path.join(folder, "a"))
            os.mkdir(os.path.join(folder, "b"))
            os.symlink("l1", os.path.join(folder, "a", "l2"))
            os.symlink("../b/c.csv", os.path.join(folder, "a", "l1"))
            for state in ("missing", "there"):
                with self.subTest(state):
                    self.run_to(os.path.join(folder, "a", "l2"))
                    with open(os.path.join(folder, "b", "c.csv"), "rb") as f:
                        self.assertEqual(f.read(), self.table)
                    for link in ("l1", "l2"):
                        self.assertTrue(os.path.islink(os.path.join(folder, "a", link)))
                    self.assertEqual(sorted(os.listdir(os.path.join(folder, "a"))), ["l1", "l2"])
                    self.assertEqual(os.listdir(os.path.join(folder, "b")), ["c.csv"])

    def test_dev_null_stays_a_device(self):
        """/dev/null itself, in a private mount namespace where a fresh node is
        bound over it; skipped where namespaces or device nodes are not allowed."""
        if os.geteuid() != 0 or not shutil.which("unshare"):
            self.skipTest("needs root and unshare")
        script = ('set -e; mount -t tmpfs tmpfs "$1"; mknod "$1/null" c 1 3; chmod 666 "$1/null"; '
                  'echo ok > "$1/null"; mount --bind "$1/null" /dev/null; shift; "$@"; '
                  'test -c /dev/null')
        with tempfile.TemporaryDirectory() as folder:
            probe = subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-c",
                                    script, "sh", folder, "true"], capture_output=True, timeout=60)
            if probe.returncode != 0:
                self.skipTest("no private mount namespace with a device node here: "
                              + probe.stderr.decode("utf-8", "replace"))
            result = subprocess.run(["unshare", "--mount", "--propagation", "private", "sh", "-c",
                                     script, "sh", folder, PROGRAM, *self.ARGS, "--output",
                                     "/dev/null"], capture_output=True, timeout=60)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, b"")
            self.assertEqual(result.stderr, b"")


class Errors(unittest.TestCase):
    def test_usage_and_failures(self):
        with tempfile.TemporaryDirectory() as folder:
            cases = [
                ("unknown option", ["--bogus"], 2, "bogus"),
                ("positional argument", ["2025"], 2, "2025"),
                ("latitude without letter", ["--lat", "40.45", "--lon", "74W", "--zone", "EST"], 2, "--lat"),
                ("latitude beyond 90", ["--lat", "91N", "--lon", "74W", "--zone", "EST"], 2, "91N"),
                ("minutes of 60", ["--lat", "40.60N", "--lon", "74W", "--zone", "EST"], 2, "40.60N"),
                ("longitude with N", ["--lat", "40N", "--lon", "74N", "--zone", "EST"], 2, "74N"),
                ("unknown zone", ["--lat", "40N", "--lon", "74W", "--zone", "XYZ"], 2, "XYZ"),
                ("zone missing", ["--lat", "40N", "--lon", "74W"], 2, "--zone"),
                ("city and coordinates", ["--city", "Denver, CO", "--lat", "40N"], 2, "--city"),
                ("bad dst", ["--dst", "maybe"], 2, "maybe"),
                ("bad date", ["--date", "2025-02-30"], 2, "2025-02-30"),
                ("malformed month", ["--month", "2025-3"], 2, "2025-3"),
                ("month 13", ["--month", "2025-13"], 2, "2025-13"),
                ("two periods", ["--date", "2025-03-01", "--year", "2025"], 2, "one of"),
                ("bad format", ["--format", "xml"], 2, "xml"),
                ("unknown city", ["--city", "Atlantis, XX"], 1, "Atlantis, XX"),
                ("control characters shown as ?", ["--city", "At\x1b[2Jlantis\a"], 1,
                 "At?[2Jlantis?"),
                ("unknown zone id", [*NEW_YORK, "--tz", "Mars/Olympus_Mons"], 1, "Mars/Olympus_Mons"),
                ("empty zone id", [*NEW_YORK, "--tz", ""], 2, "--tz"),
                ("output is a folder", [*NEW_YORK, "--output", folder], 1, folder),
                ("output in a missing folder",
                 [*NEW_YORK, "--output", os.path.join(folder, "no", "x.csv")], 1, "x.csv"),
            ]
            for name, args, status, named in cases:
                with self.subTest(name):
                    result = run(*args)
                    self.assertEqual(result.returncode, status, result.stderr)
                    self.assertEqual(result.stdout, b"")
                    lines = result.stderr.decode("utf-8").splitlines()
                    self.assertEqual(len(lines), 1, lines)
                    self.assertTrue(lines[0].startswith("crepusk-table: "), lines[0])
                    self.assertIn(named, lines[0])
            self.assertEqual(os.listdir(folder), [])

    def test_source_date_epoch_that_is_no_moment(self):
        for value in ("soon", "1e9", "-1", " 1", "1735787045.5", "253402300800"):
            with self.subTest(value):
                result = run(*NEW_YORK, "--date", "2025-03-01", "--format", "ics",
                             env={"SOURCE_DATE_EPOCH": value})
                self.assertEqual((result.returncode, result.stdout), (2, b""))
                lines = result.stderr.decode("utf-8").splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn("SOURCE_DATE_EPOCH", lines[0])
        last = output(*NEW_YORK, "--date", "2025-03-01", "--format", "ics",
                      env={"SOURCE_DATE_EPOCH": "253402300799"})
        self.assertIn(b"DTSTAMP:99991231T235959Z", last)
        # Formats that do not use it do not look at it.
        output(*NEW_YORK, "--date", "2025-03-01", env={"SOURCE_DATE_EPOCH": "soon"})

    def test_longitude_warning_still_writes(self):
        result = run("--lat", "40.45N", "--lon", "74.00E", "--zone", "EST", "--date", "2025-03-01",
                     "--format", "csv")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr.decode("utf-8"),
                         "crepusk-table: warning: 74°00′ E is 149° from the meridian of Eastern "
                         "Time (75° W): is the direction W?\n")
        self.assertEqual(len(result.stdout.splitlines()), 2)

    def test_help_and_version(self):
        help_text = output("--help").decode("utf-8")
        self.assertLessEqual(len(help_text.splitlines()), 24)
        self.assertIn("Example:", help_text)
        self.assertTrue(all(len(line) <= 80 for line in help_text.splitlines()))
        self.assertEqual(output("--version"), b"crepusk-table 2.0.8\n")


class Precise(unittest.TestCase):
    """The precise method and the columns that are off by default."""
    TROMSO = ["--lat", "69.39N", "--lon", "18.57E", "--zone", "WUT", "--tz", "Europe/Oslo"]

    def test_every_column_in_every_format(self):
        args = [*NEW_YORK, "--month", "2025-06", "--method", "precise", "--columns", "all"]
        rows = list(csv.DictReader(io.StringIO(
            output(*args, "--format", "csv").decode("utf-8"), newline="")))
        self.assertEqual(len(rows), 30)
        self.assertIn("golden_evening_end", rows[0])
        self.assertEqual(rows[0]["method"], "precise")
        objects = json.loads(output(*args, "--format", "json"))
        self.assertEqual(list(objects[0]), list(rows[0]))
        # Numbers are JSON numbers, times texts, the same values as the CSV.
        self.assertIsInstance(objects[0]["noon_altitude"], float)
        self.assertEqual(objects[0]["noon_altitude"], float(rows[0]["noon_altitude"]))
        self.assertEqual(objects[0]["blue_morning_start"], rows[0]["blue_morning_start"])
        calendar = icalendar.Calendar.from_ical(output(*args, "--format", "ics"))
        events = [e for e in calendar.walk("VEVENT")]
        self.assertEqual(len(events), 60)
        self.assertIn("precise method", str(events[0]["DESCRIPTION"]))
        text = output(*args).decode("utf-8")
        self.assertIn("; precise method", text.splitlines()[1])
        self.assertEqual(len(text.splitlines()), 4 + 1 + 30)
        for row in rows:
            # Each hour follows the one before it through the morning and back.
            order = [row[k] for k in ("blue_morning_start", "blue_morning_end",
                                      "golden_morning_start", "sunrise", "golden_morning_end",
                                      "solar_noon", "golden_evening_start", "sunset",
                                      "golden_evening_end", "blue_evening_start",
                                      "blue_evening_end")]
            self.assertEqual(order, sorted(order), row["date"])

    def test_year_rows_equal_single_days(self):
        args = [*self.TROMSO, "--method", "precise", "--columns", "all", "--angle", "2.5",
                "--format", "csv"]
        year = list(csv.DictReader(io.StringIO(
            output(*args, "--year", "2025").decode("utf-8"), newline="")))
        for index in (0, 40, 79, 170, 300, 345, 364):
            day = list(csv.DictReader(io.StringIO(output(
                *args, "--date", year[index]["date"]).decode("utf-8"), newline="")))
            self.assertEqual(day[0], year[index])

    def test_an_angle_not_reached_is_noted_never_a_time(self):
        rows = list(csv.DictReader(io.StringIO(output(
            *self.TROMSO, "--date", "2025-12-21", "--method", "precise", "--angle", "5",
            "--format", "csv").decode("utf-8"), newline="")))
        self.assertEqual(rows[0]["angle_rising"], "")
        self.assertEqual(rows[0]["angle_setting"], "")
        self.assertIn("sun below 5° all day", rows[0]["note"])

    def test_default_outputs_do_not_change_with_the_almanac(self):
        plain = output(*NEW_YORK, "--month", "2025-03", "--format", "csv")
        self.assertEqual(output(*NEW_YORK, "--month", "2025-03", "--format", "csv",
                                "--method", "almanac", "--elevation", "0"), plain)
        precise = output(*NEW_YORK, "--month", "2025-03", "--format", "csv", "--method", "precise")
        self.assertEqual(precise.splitlines()[0], plain.splitlines()[0])
        self.assertNotEqual(precise, plain)

    def test_elevation_widens_the_day(self):
        args = [*NEW_YORK, "--date", "2025-03-01", "--method", "precise", "--format", "csv"]
        level = list(csv.DictReader(io.StringIO(output(*args).decode("utf-8"), newline="")))[0]
        high = list(csv.DictReader(io.StringIO(
            output(*args, "--elevation", "1000").decode("utf-8"), newline="")))[0]
        self.assertLess(high["sunrise"], level["sunrise"])
        self.assertGreater(high["sunset"], level["sunset"])
        self.assertEqual(high["civil_dawn"], level["civil_dawn"])

    def test_bad_choices_are_usage_errors(self):
        for args, words in ((["--method", "exact"], "--method takes almanac or precise"),
                            (["--columns", "sunrise,moonshine"], "no column \"moonshine\""),
                            (["--angle", "12"], "--angle takes a number from -18 to 10"),
                            (["--angle", "x"], "--angle takes a number"),
                            (["--elevation", "-3"], "--elevation takes a number from 0")):
            with self.subTest(args=args):
                result = run(*NEW_YORK, *args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(words, result.stderr.decode("utf-8"))
                self.assertEqual(len(result.stderr.splitlines()), 1)

class Moon(unittest.TestCase):
    """--moon's columns and calendar events, --moon-phases, read back by the
    parsers and compared with python3-ephem where it has an answer."""
    MOON_COLUMNS = ["moonrise", "moonset", "moon_illumination", "moon_phase"]
    PHASES = {"new moon", "first quarter", "full moon", "last quarter"}
    NAMES = PHASES | {"waxing crescent", "waxing gibbous", "waning gibbous", "waning crescent"}
    DENVER = ["--lat", "39.44N", "--lon", "104.59W", "--zone", "MST", "--tz", "America/Denver"]

    def reference_phases(self, year, utc_offset_of):
        """ephem's principal phases of year as {(local date, local HH:MM): name}."""
        import ephem
        found = {}
        for name, finder in (("new moon", ephem.next_new_moon),
                             ("first quarter", ephem.next_first_quarter_moon),
                             ("full moon", ephem.next_full_moon),
                             ("last quarter", ephem.next_last_quarter_moon)):
            d = ephem.Date(f"{year - 1}/12/20")
            while True:
                d = finder(d)
                utc = ephem.Date(d).datetime().replace(tzinfo=datetime.timezone.utc)
                if utc.year > year:
                    break
                local = utc + utc_offset_of(utc)
                if local.year == year:
                    found[local] = name
        return found

    def test_month_in_every_format(self):
        args = [*NEW_YORK, "--month", "2026-03", "--moon"]
        raw = output(*args, "--format", "csv").decode("utf-8")
        rows = list(csv.DictReader(io.StringIO(raw, newline="")))
        self.assertEqual(list(rows[0]), COLUMNS[:-2] + self.MOON_COLUMNS + COLUMNS[-2:])
        self.assertEqual(len(rows), 31)
        principal = []
        for row in rows:
            with self.subTest(row["date"]):
                for key, missing in (("moonrise", "no moonrise"), ("moonset", "no moonset")):
                    if row[key]:
                        self.assertRegex(row[key], r"^[0-2][0-9]:[0-5][0-9]$")
                        self.assertNotIn(missing, row["note"])
                    else:
                        self.assertIn(missing, row["note"])
                self.assertTrue(0 <= int(row["moon_illumination"]) <= 100)
                self.assertIn(row["moon_phase"], self.NAMES)
                if row["moon_phase"] in self.PHASES:
                    principal.append(row["date"])
                    self.assertRegex(row["note"], row["moon_phase"] + r" [0-2][0-9]:[0-5][0-9]")
        # March 2026 (Eastern Time): full moon on the 3rd, last quarter on the
        # 11th, new moon on the 18th, first quarter on the 25th.
        self.assertEqual(principal, ["2026-03-03", "2026-03-11", "2026-03-18", "2026-03-25"])
        self.assertEqual(int(rows[2]["moon_illumination"]), 100)
        self.assertLessEqual(int(rows[17]["moon_illumination"]), 1)

        objects = json.loads(output(*args, "--format", "json"))
        self.assertEqual([list(o) for o in objects], [list(r) for r in rows])
        for o, row in zip(objects, rows):
            self.assertIsInstance(o["moon_illumination"], int)
            self.assertEqual(o["moon_illumination"], int(row["moon_illumination"]))
            self.assertEqual(o["moonrise"], row["moonrise"] or None)
            self.assertEqual(o["moon_phase"], row["moon_phase"])

        text = output(*args).decode("utf-8").splitlines()
        self.assertIn("Moon", text[3])
        self.assertIn("Lit%", text[4])
        self.assertEqual(len(text), 5 + 31)
        self.assertIn("full moon", text[5 + 2])

        # The calendar: sunrise, sunset, every moonrise and moonset and the
        # four phases, each at its local time.
        calendar = icalendar.Calendar.from_ical(output(*args, "--format", "ics"))
        events = list(calendar.walk("VEVENT"))
        by_kind = {}
        for event in events:
            by_kind.setdefault(str(event["SUMMARY"]).split(" at ")[0], []).append(event)
        self.assertEqual(len(by_kind["Moonrise"]), sum(1 for r in rows if r["moonrise"]))
        self.assertEqual(len(by_kind["Moonset"]), sum(1 for r in rows if r["moonset"]))
        self.assertEqual(sorted(by_kind), ["First quarter", "Full moon", "Last quarter",
                                           "Moonrise", "Moonset", "New moon", "Sunrise",
                                           "Sunset"])
        self.assertEqual(len({str(e["UID"]) for e in events}), len(events))
        for row, event in zip([r for r in rows if r["moonrise"]], by_kind["Moonrise"]):
            local = event["DTSTART"].dt + offset_of(row["utc_offset"])
            self.assertEqual((local.date().isoformat(), local.strftime("%H:%M")),
                             (row["date"], row["moonrise"]))
        full = by_kind["Full moon"][0]
        self.assertIn("Full moon", str(full["DESCRIPTION"]))
        self.assertNotIn("precise", str(full["DESCRIPTION"]))

    def test_a_year_with_the_moon_reads_back_in_libical(self):
        try:
            lib = ctypes.CDLL("libical.so.3")
        except OSError:
            self.skipTest("libical (Debian libical3) is not installed")
        lib.icalparser_parse_string.restype = ctypes.c_void_p
        lib.icalparser_parse_string.argtypes = [ctypes.c_char_p]
        lib.icalcomponent_count_errors.argtypes = [ctypes.c_void_p]
        lib.icalcomponent_count_components.argtypes = [ctypes.c_void_p, ctypes.c_int]
        lib.icalcomponent_string_to_kind.argtypes = [ctypes.c_char_p]
        lib.icalcomponent_free.argtypes = [ctypes.c_void_p]
        data = output(*self.DENVER, "--year", "2026", "--moon", "--format", "ics")
        calendar = lib.icalparser_parse_string(data)
        self.assertTrue(calendar)
        try:
            self.assertEqual(lib.icalcomponent_count_errors(calendar), 0)
            events = lib.icalcomponent_count_components(
                calendar, lib.icalcomponent_string_to_kind(b"VEVENT"))
        finally:
            lib.icalcomponent_free(calendar)
        # Sunrise and sunset every day, about 354 moonrises and as many
        # moonsets, 49 or 50 principal phases.
        self.assertEqual(events, data.count(b"BEGIN:VEVENT"))
        # 2026 has thirteen full moons: two in May (the 1st and the 31st).
        self.assertEqual(data.count(b"SUMMARY:Full moon at"), 13)
        self.assertGreater(data.count(b"SUMMARY:Moonrise at"), 340)
        self.assertGreater(events, 2 * 365 + 2 * 340 + 48)

    def test_days_without_an_event_and_polar_days(self):
        def row(place, day):
            return list(csv.DictReader(io.StringIO(output(
                *place, "--date", day, "--moon", "--format", "csv").decode("utf-8"),
                newline="")))[0]
        # New York (40°45′ N) on 8 February 2026: the moon rises after midnight.
        ny = row(NEW_YORK, "2026-02-08")
        self.assertEqual(ny["moonrise"], "")
        self.assertIn("no moonrise", ny["note"])
        self.assertNotEqual(ny["moonset"], "")
        up = row(LONGYEARBYEN, "2026-01-01")
        self.assertEqual((up["moonrise"], up["moonset"]), ("", ""))
        self.assertIn("moon up all day", up["note"])
        down = row(LONGYEARBYEN, "2026-01-14")
        self.assertIn("moon down all day", down["note"])
        # Two moonrises on one day, the second in the note; both in the calendar.
        two = row(LONGYEARBYEN, "2026-06-09")
        self.assertRegex(two["note"], r"second moonrise 2[23]:[0-5][0-9]")
        calendar = icalendar.Calendar.from_ical(output(
            *LONGYEARBYEN, "--date", "2026-06-09", "--moon", "--format", "ics"))
        rises = [e for e in calendar.walk("VEVENT") if str(e["SUMMARY"]).startswith("Moonrise")]
        self.assertEqual(len(rises), 2)
        self.assertNotEqual(str(rises[0]["UID"]), str(rises[1]["UID"]))

    def test_phases_of_a_year_in_every_format_as_the_ephemeris(self):
        from zoneinfo import ZoneInfo
        zone = ZoneInfo("America/Denver")
        expected = self.reference_phases(2026, lambda utc: utc.astimezone(zone).utcoffset())
        args = [*self.DENVER, "--year", "2026", "--moon-phases"]
        rows = list(csv.DictReader(io.StringIO(
            output(*args, "--format", "csv").decode("utf-8"), newline="")))
        self.assertEqual(list(rows[0]), ["date", "moon_phase_time", "moon_phase", "utc_offset"])
        self.assertEqual(len(rows), len(expected))
        for row, (when, name) in zip(rows, sorted(expected.items())):
            with self.subTest(row["date"]):
                self.assertEqual(row["moon_phase"], name)
                self.assertEqual(row["date"], when.date().isoformat())
                mine = datetime.datetime.fromisoformat(row["date"] + "T" + row["moon_phase_time"])
                rounded = (when + datetime.timedelta(seconds=30)).replace(second=0, microsecond=0)
                self.assertLessEqual(abs(mine - rounded.replace(tzinfo=None)),
                                     datetime.timedelta(minutes=1))
        self.assertEqual(json.loads(output(*args, "--format", "json")),
                         [{**r} for r in rows])
        calendar = icalendar.Calendar.from_ical(output(*args, "--format", "ics"))
        events = list(calendar.walk("VEVENT"))
        self.assertEqual(len(events), len(rows))
        self.assertEqual({str(e["SUMMARY"]).split(" at ")[0] for e in events},
                         {"New moon", "First quarter", "Full moon", "Last quarter"})
        text = output(*args).decode("utf-8").splitlines()
        self.assertTrue(text[0].startswith("Phases of the moon for "))
        self.assertEqual(len(text), 5 + len(rows))

    def test_moon_phases_goes_alone(self):
        for extra in (["--moon"], ["--columns", "date"], ["--next", "sunset"]):
            with self.subTest(extra):
                result = run(*NEW_YORK, "--moon-phases", *extra)
                self.assertEqual(result.returncode, 2)
                self.assertIn("--moon-phases lists the phases alone", result.stderr.decode())


class YearRecords(unittest.TestCase):
    """--seasons and --extremes, read back by the parsers."""
    DENVER = ["--lat", "39.44N", "--lon", "104.59W", "--zone", "MST"]
    # python3-ephem: 2026-03-20 14:45:53, 06-21 08:24:31, 09-23 00:05:09 and
    # 12-21 20:49:59 UT, rounded to the minute.
    UTC = {"march_equinox": "2026-03-20T14:46:00Z", "june_solstice": "2026-06-21T08:24:00Z",
           "september_equinox": "2026-09-23T00:05:00Z",
           "december_solstice": "2026-12-21T20:50:00Z"}

    def test_seasons_in_every_format(self):
        args = [*self.DENVER, "--year", "2026", "--seasons"]
        raw = output(*args, "--format", "csv")
        self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
        rows = list(csv.DictReader(io.StringIO(raw.decode("utf-8"), newline="")))
        self.assertEqual({r["event"]: r["utc"] for r in rows}, self.UTC)
        for row in rows:
            # The local clock and its offset name the same moment as the UTC.
            local = datetime.datetime.fromisoformat(f"{row['date']}T{row['time']}{row['utc_offset']}")
            self.assertEqual(local, datetime.datetime.fromisoformat(row["utc"].replace("Z", "+00:00")))
        self.assertEqual([r["utc_offset"] for r in rows], ["-06:00", "-06:00", "-06:00", "-07:00"])
        self.assertEqual(json.loads(output(*args, "--format", "json")), rows)
        calendar = icalendar.Calendar.from_ical(output(*args, "--format", "ics"))
        events = list(calendar.walk("VEVENT"))
        self.assertEqual([str(e["SUMMARY"]) for e in events],
                         ["March equinox", "June solstice", "September equinox",
                          "December solstice"])
        self.assertEqual([e.decoded("DTSTART") for e in events],
                         [datetime.datetime.fromisoformat(u.replace("Z", "+00:00"))
                          for u in self.UTC.values()])
        self.assertEqual(len({str(e["UID"]) for e in events}), 4)
        text = output(*args).decode("utf-8").splitlines()
        self.assertEqual(text[0], "Equinoxes and solstices of 2026 for 39°44′ N, 104°59′ W")
        self.assertEqual(text[4].split(), ["March", "equinox", "2026-03-20", "08:46", "-06:00"])
        # A month or a day names its year.
        self.assertEqual(output(*self.DENVER, "--date", "2026-07-04", "--seasons",
                                "--format", "csv"), raw)

    def test_extremes_are_noted_once_each(self):
        rows = list(csv.DictReader(io.StringIO(output(
            *self.DENVER, "--year", "2026", "--method", "precise", "--extremes",
            "--format", "csv").decode("utf-8"), newline="")))
        notes = {}
        for row in rows:
            for note in row["note"].split("; "):
                if note.endswith(("sunrise", "sunset", "day")):
                    self.assertNotIn(note, notes)
                    notes[note] = row["date"]
        self.assertEqual(notes, {"earliest sunrise": "2026-06-14", "latest sunset": "2026-06-27",
                                 "longest day": "2026-06-21", "latest sunrise": "2026-10-31",
                                 "earliest sunset": "2026-12-07", "shortest day": "2026-12-21"})
        # The text year layout lists them below the table.
        text = output(*self.DENVER, "--year", "2026", "--method", "precise",
                      "--extremes").decode("utf-8").splitlines()
        self.assertEqual(text[-2].split(), ["Longest", "day", "2026-06-21", "14:59"])

    def test_day_length_change_in_json(self):
        objects = json.loads(output(*self.DENVER, "--date", "2026-03-02", "--method", "precise",
                                    "--columns", "date,day_length,day_length_change",
                                    "--format", "json"))
        self.assertEqual(objects, [{"date": "2026-03-02", "day_length": "11:22",
                                    "day_length_change": "+2:35"}])

    def test_bad_combinations_are_usage_errors(self):
        for args, words in ((["--seasons", "--extremes", "--year", "2026"], "--seasons lists"),
                            (["--seasons", "--columns", "sunrise"], "--seasons lists"),
                            (["--extremes", "--month", "2026-03"], "give --year"),
                            (["--extremes", "--year", "2026", "--format", "ics"], "not in ics"),
                            (["--seasons", "--next", "sunset"], "make tables"),
                            (["--seasons", "--moon"], "--seasons lists"),
                            (["--seasons", "--format", "png"], "not with a picture"),
                            (["--extremes", "--year", "2026", "--moon-phases"], "--extremes")):
            with self.subTest(args=args):
                result = run(*self.DENVER, *args)
                self.assertEqual(result.returncode, 2)
                self.assertIn(words, result.stderr.decode("utf-8"))


class Places(unittest.TestCase):
    """--place and --list-places over the system's gazetteer, bare --city
    names and zone offsets the zone list lacks."""

    def listing(self, text):
        raw = output("--list-places", text).decode("utf-8")
        rows = list(csv.reader(io.StringIO(raw, newline=""), delimiter="\t"))
        self.assertTrue(rows)
        self.assertTrue(all(len(row) == 6 for row in rows), rows)
        return rows

    def test_place_equals_its_listed_coordinates_and_zone(self):
        for text, zone, summer in (("Utrecht", "WUT", "+02:00"), ("tromsø", "WUT", "+02:00"),
                                   ("Springfield, Illinois", "CST", "-05:00")):
            with self.subTest(text):
                first = self.listing(text)[0]
                by_place = run("--place", text, "--date", "2026-06-21", "--format", "csv")
                self.assertEqual((by_place.returncode, by_place.stderr), (0, b""))
                typed = output("--lat", first[3], "--lon", first[4], "--zone", zone,
                               "--tz", first[5], "--date", "2026-06-21", "--format", "csv")
                self.assertEqual(by_place.stdout, typed)
                self.assertEqual(csv_rows("--place", text, "--date", "2026-06-21")[0]
                                 ["utc_offset"], summer)
        utrecht = self.listing("utrecht")
        self.assertEqual(utrecht, [["Utrecht", "Utrecht", "Netherlands", "52.05N", "5.07E",
                                    "Europe/Amsterdam"]])

    def test_ambiguous_place_names_the_others(self):
        result = run("--place", "Springfield", "--date", "2026-06-21", "--format", "csv")
        self.assertEqual(result.returncode, 0)
        lines = result.stderr.decode("utf-8").splitlines()
        self.assertEqual(len(lines), 5, lines)
        self.assertIn("Springfield, Missouri, United States of America (America/Chicago)",
                      lines[0])
        self.assertEqual(lines[1], "crepusk-table: warning: also Springfield, Massachusetts, "
                                   "United States of America (America/New_York)")
        self.assertTrue(all(line.startswith("crepusk-table: warning: also Springfield")
                            for line in lines[1:]), lines)
        listed = self.listing("Springfield")
        self.assertGreater(len(listed), 5)
        self.assertEqual(listed[0][:3], ["Springfield", "Missouri", "United States of America"])

    def test_offsets_outside_the_zone_list(self):
        rows = csv_rows("--place", "Kathmandu", "--date", "2026-01-01")
        self.assertEqual(rows[0]["utc_offset"], "+05:45")
        self.assertTrue(rows[0]["sunrise"] and rows[0]["sunset"])
        heading = output("--place", "Kathmandu", "--date", "2026-01-01").decode("utf-8")
        self.assertIn("(UTC+05:45)", heading.splitlines()[1])
        chatham = ["--lat", "43.57S", "--lon", "176.33W", "--dst", "off", "--date", "2026-01-01"]
        self.assertEqual(csv_rows(*chatham, "--zone", "+12:45")[0]["utc_offset"], "+12:45")
        # An offset the list has gives that entry, as its code does.
        self.assertEqual(output(*NEW_YORK[:4], "--zone", "-5:00", "--date", "2026-01-01"),
                         output(*NEW_YORK, "--date", "2026-01-01"))

    def test_bare_city_names(self):
        self.assertEqual(output("--city", "amsterdam", "--date", "2026-06-21"),
                         output("--city", "Amsterdam, Netherlands", "--date", "2026-06-21"))
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "crepusk-table")
            shutil.copy(PROGRAM, program)
            with open(os.path.join(folder, "CITIES.TXT"), "wb") as f:
                f.write(b"Springfield\tIL\tN39 48 W089 39 CST Y \tXXX\tD\r\n"
                        b"Springfield\tMO\tN37 13 W093 18 CST Y \tXXX\tD\r\n"
                        b"Salem\tOR\tN44 56 W123 02 PST Y \tXXX\tD\r\n")
            shutil.copy(os.path.join(folder, "CITIES.TXT"), os.path.join(folder, "city.txt"))
            result = subprocess.run([program, "--city", "springfield", "--date", "2026-06-21"],
                                    capture_output=True, timeout=60)
            self.assertEqual((result.returncode, result.stdout), (1, b""))
            self.assertEqual(result.stderr.decode("utf-8"),
                             'crepusk-table: "springfield" names 2 cities: Springfield, IL; '
                             "Springfield, MO; give one with its state or country\n")
            # The same line in both files is one city.
            salem = subprocess.run([program, "--city", "Salem", "--date", "2026-06-21"],
                                   capture_output=True, timeout=60)
            self.assertEqual((salem.returncode, salem.stderr), (0, b""))
            self.assertIn(b"Salem, OR", salem.stdout)

    def test_errors(self):
        for args, status, words in (
                (["--place", "Qqqzzx"], 1, 'no place "Qqqzzx" among the'),
                (["--list-places", "Qqqzzx"], 1, 'no place "Qqqzzx" among the'),
                (["--place", " "], 2, "--place needs the name of a town"),
                (["--place", "Utrecht", "--city", "Amsterdam"], 2, "cannot be combined"),
                (["--place", "Utrecht", "--zone", "WUT"], 2, "cannot be combined"),
                (NEW_YORK[:4] + ["--zone", "+15:00"], 2, "out of range"),
                (NEW_YORK[:4] + ["--zone", "+5:75"], 2, "out of range")):
            with self.subTest(args):
                # --list-places takes no period.
                period = [] if args[0] == "--list-places" else ["--date", "2026-01-01"]
                result = run(*args, *period)
                self.assertEqual((result.returncode, result.stdout), (status, b""))
                lines = result.stderr.decode("utf-8").splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(words, lines[0])


def png_size(data):
    """The width and height of a PNG file's header."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", data[:16]
    assert data[12:16] == b"IHDR"
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


class Pictures(unittest.TestCase):
    """The year's daylight chart, drawn with no display."""

    NO_DISPLAY = {"DISPLAY": "", "WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": "",
                  "XDG_RUNTIME_DIR": "", "SOURCE_DATE_EPOCH": "1781000000"}

    def picture(self, *args):
        env = dict(os.environ)
        for name, value in self.NO_DISPLAY.items():
            env.pop(name, None)
            if value:
                env[name] = value
        result = subprocess.run([PROGRAM, *NEW_YORK, "--dst", "auto", *args],
                                capture_output=True, env=env, timeout=60)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, b"", "not a word without a display or a session")
        return result.stdout

    def test_png_of_the_asked_size_the_same_each_time(self):
        png = self.picture("--year", "2026", "--format", "png", "--width", "640",
                           "--height", "400")
        self.assertEqual(png_size(png), (640, 400))
        self.assertEqual(png_size(self.picture("--year", "2026", "--format", "png")), (1000, 600))
        self.assertEqual(self.picture("--year", "2026", "--format", "png", "--width", "640",
                                      "--height", "400"), png)
        # A month or a day gives the chart of its whole year.
        self.assertEqual(self.picture("--month", "2026-03", "--format", "png", "--width", "640",
                                      "--height", "400"), png)

    def test_svg_is_valid_and_renders(self):
        import xml.etree.ElementTree as ElementTree
        svg = self.picture("--year", "2026", "--format", "svg")
        root = ElementTree.fromstring(svg)
        ns = "{http://www.w3.org/2000/svg}"
        self.assertEqual(root.tag, ns + "svg")
        self.assertEqual(root.get("viewBox"), "0 0 1000 600")
        self.assertEqual(root.find(ns + "title").text, "40°45′ N, 74°00′ W, 2026")
        desc = root.find(ns + "desc").text
        self.assertIn("Daylight saving starts on 8 March 2026 and ends on 1 November 2026.", desc)
        self.assertRegex(desc, r"Longest day (1[5-9]|2[0-7]) June 2026, 15:0[0-9] of daylight")
        if not shutil.which("rsvg-convert"):
            self.skipTest("rsvg-convert is missing")
        rendered = subprocess.run(["rsvg-convert", "--format", "png"], input=svg,
                                  capture_output=True, timeout=60)
        self.assertEqual(rendered.returncode, 0, rendered.stderr)
        self.assertEqual(png_size(rendered.stdout), (1000, 600))

    def test_options_that_do_not_fit_a_picture(self):
        for args, message in [
                (["--format", "png", "--width", "100"], "--width takes a whole number of pixels"),
                (["--format", "svg", "--height", "2.5"], "--height takes a whole number"),
                (["--format", "csv", "--width", "800"], "--width and --height go with"),
                (["--format", "png", "--columns", "all"], "go with a table, not with a picture"),
                (["--format", "gif"], "--format takes text, csv, ics, json, svg or png"),
                (["--format", "png", "--next", "sunset"], "--next writes text or json")]:
            result = run(*NEW_YORK, *args)
            self.assertEqual(result.returncode, 2, (args, result.stderr))
            self.assertIn(message, result.stderr.decode(), args)

    def test_a_failed_write_leaves_the_old_file_whole(self):
        import resource
        import signal

        def small_files():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, resource.RLIM_INFINITY))

        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "chart.png")
            with open(path, "wb") as old:
                old.write(b"kept\n")
            env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
            result = subprocess.run([PROGRAM, *NEW_YORK, "--year", "2026", "--format", "png",
                                     "--output", path], capture_output=True, env=env,
                                    timeout=60, preexec_fn=small_files)
            self.assertEqual(result.returncode, 1, result.stderr)
            self.assertIn("cannot write " + path + ": File too large", result.stderr.decode())
            with open(path, "rb") as kept:
                self.assertEqual(kept.read(), b"kept\n")
            self.assertEqual(os.listdir(folder), ["chart.png"])

    def test_a_copy_without_its_pictures_module_still_writes_tables(self):
        # Pictures come from a module loaded only for a picture: without it a
        # picture is refused in one line, and a table is written as ever.
        with tempfile.TemporaryDirectory() as folder:
            program = os.path.join(folder, "crepusk-table")
            shutil.copy(PROGRAM, program)
            env = dict(os.environ, LANGUAGE="en")
            picture = subprocess.run([program, *NEW_YORK, "--year", "2026", "--format", "svg"],
                                     capture_output=True, env=env, timeout=60)
            self.assertEqual((picture.returncode, picture.stdout), (1, b""))
            self.assertEqual(picture.stderr.decode(), "crepusk-table: cannot draw pictures: "
                             "crepusk-table-pictures.so is not installed\n")
            table = subprocess.run([program, *NEW_YORK, "--date", "2025-03-01", "--format", "csv"],
                                   capture_output=True, env=env, timeout=60)
            self.assertEqual((table.returncode, table.stderr), (0, b""))
            self.assertIn(b"2025-03-01,06:30,17:47,", table.stdout)
            # A file of that name that is no module of this program.
            with open(os.path.join(folder, "crepusk-table-pictures.so"), "wb") as f:
                f.write(b"not a module\n")
            picture = subprocess.run([program, *NEW_YORK, "--year", "2026", "--format", "png"],
                                     capture_output=True, env=env, timeout=60)
            self.assertEqual((picture.returncode, picture.stdout), (1, b""))
            self.assertRegex(picture.stderr.decode(),
                             r"^crepusk-table: cannot draw pictures: .*crepusk-table-pictures\.so")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
