# SPDX-License-Identifier: GPL-3.0-or-later
"""crepusk-table as other programs and users meet it: the poles, odd names in
markup and calendars, control characters, interrupted writes, years at the
calendar's ends, and the answers of --state and --extremes near the polar
circles. Tables of cases, each run through the real program; what it writes
is read back by real parsers (xml.etree and xmllint, the icalendar package,
csv, json) and the sun's altitude is checked with python3-ephem.

Usage: /usr/bin/python3 outside_test.py PATH/TO/crepusk-table [unittest args]
"""

import csv
import datetime
import io
import json
import math
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

import ephem
import icalendar

PROGRAM = None
SVG = "{http://www.w3.org/2000/svg}"
LONGYEARBYEN = ["--lat", "78.13N", "--lon", "15.38E", "--zone", "WUT", "--dst", "off"]
EPOCH = {"SOURCE_DATE_EPOCH": "1767225600"}  # 2026-01-01 00:00 UTC


def run(*args, env=None, program=None, **kwargs):
    merged = dict(os.environ)
    merged.update(env or {})
    return subprocess.run([program or PROGRAM, *args], capture_output=True, env=merged,
                          timeout=120, **kwargs)


def output(*args, **kwargs):
    result = run(*args, **kwargs)
    assert result.returncode == 0, (args, result.returncode, result.stderr)
    return result.stdout


def csv_rows(*args, **kwargs):
    text = output(*args, "--format", "csv", **kwargs).decode("utf-8")
    return list(csv.DictReader(io.StringIO(text, newline="")))


def read_svg(test, data):
    """The picture read by two XML parsers; its root element."""
    with tempfile.NamedTemporaryFile(suffix=".svg") as f:
        f.write(data)
        f.flush()
        lint = subprocess.run(["xmllint", "--noout", f.name], capture_output=True)
        test.assertEqual(lint.returncode, 0, lint.stderr)
    return ElementTree.fromstring(data)


class CityFolder:
    """A copy of the program with its own CITIES.TXT, written in code_page:
    lines of (name, country, 'N47 23 E008 32 WUT Y', zone id)."""

    def __init__(self, cities, code_page="cp1252"):
        self.folder = tempfile.mkdtemp()
        self.program = os.path.join(self.folder, "crepusk-table")
        shutil.copy(PROGRAM, self.program)
        # Pictures are drawn by the module beside the program.
        module = os.path.join(os.path.dirname(PROGRAM), "crepusk-table-pictures.so")
        if os.path.exists(module):
            shutil.copy(module, self.folder)
        lines = [f"{name}\t{country}\t{fixed} \tXXX\tD\t{zone}"
                 for name, country, fixed, zone in cities]
        with open(os.path.join(self.folder, "CITIES.TXT"), "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode(code_page))

    def run(self, *args, env=None):
        return run(*args, env=env, program=self.program)

    def close(self):
        shutil.rmtree(self.folder)


class Poles(unittest.TestCase):
    """At exactly 90° the sun is up all day in the pole's summer, down in its
    winter, with either method; 89°59′ agrees."""

    CASES = [  # latitude, date, up all day
        ("90.00N", "2026-06-21", True), ("90.00N", "2026-12-21", False),
        ("90.00S", "2026-06-21", False), ("90.00S", "2026-12-21", True),
        ("89.59N", "2026-06-21", True), ("89.59S", "2026-12-21", True),
        ("90.00N", "2026-04-15", True), ("90.00S", "2026-10-15", True),
    ]

    def test_day_length_note_and_state(self):
        for method in ("almanac", "precise"):
            for lat, date, up in self.CASES:
                with self.subTest(method=method, lat=lat, date=date):
                    place = ["--lat", lat, "--lon", "0.00E", "--zone", "WUT", "--method", method]
                    row = csv_rows(*place, "--date", date, "--columns",
                                   "noon_altitude,day_length,sunrise,sunset,note")[0]
                    self.assertEqual(float(row["noon_altitude"]) > 0, up, row)
                    self.assertEqual(row["day_length"], "24:00" if up else "00:00", row)
                    self.assertEqual((row["sunrise"], row["sunset"]), ("", ""), row)
                    self.assertIn("sun up all day" if up else "sun down all day", row["note"])
                    state = output(*place, "--state", "--now", date + "T12:00Z")
                    self.assertEqual(state, b"day\n" if up else b"night\n")
                    asked = run(*place, "--is", "day", "--now", date + "T00:00Z")
                    self.assertEqual(asked.returncode, 0 if up else 1, asked.stderr)

    def test_the_year_chart_agrees(self):
        svg = read_svg(self, output("--lat", "90.00N", "--lon", "0.00E", "--zone", "WUT",
                                    "--year", "2026", "--format", "svg", env=EPOCH))
        desc = svg.find(f"{SVG}desc").text
        # Whole days: a day with a rise or a set (one polar event) is not one.
        up = sum(r["day_length"] == "24:00" for r in csv_rows(
            "--lat", "90.00N", "--lon", "0.00E", "--zone", "WUT", "--year", "2026"))
        self.assertGreater(up, 170)
        self.assertIn(f"The sun is up all day on {up} days.", desc)


# Names that markup and calendars must carry whole.
ODD_NAMES = ["Port of Spain & Co", "A<B", "End]]>here", 'Quote"d', "It's", "Tab&amp;led"]


class Markup(unittest.TestCase):
    """Every SVG and iCalendar file written for an odd name is read back whole
    by a real parser, with the name in its title."""

    @classmethod
    def setUpClass(cls):
        cls.cities = CityFolder([(name, "Testland", "N10 39 W061 31 AST N", "America/Port_of_Spain")
                                 for name in ODD_NAMES])

    @classmethod
    def tearDownClass(cls):
        cls.cities.close()

    def test_svg_title_and_description(self):
        for name in ODD_NAMES:
            with self.subTest(name=name):
                done = self.cities.run("--city", f"{name}, Testland", "--year", "2026",
                                       "--format", "svg", env=EPOCH)
                self.assertEqual(done.returncode, 0, done.stderr)
                root = read_svg(self, done.stdout)
                self.assertEqual(root.find(f"{SVG}title").text, f"{name}, Testland, 2026")
                self.assertTrue(root.find(f"{SVG}desc").text.startswith(f"{name}, Testland, 2026."))
                render = subprocess.run(["rsvg-convert", "-f", "png"], input=done.stdout,
                                        capture_output=True)
                self.assertEqual(render.returncode, 0, render.stderr)

    def test_day_pictures_title_and_description(self):
        for name in ODD_NAMES:
            for chart in ("day", "path"):
                with self.subTest(name=name, chart=chart):
                    done = self.cities.run("--city", f"{name}, Testland", "--chart", chart,
                                           "--date", "2026-03-01", "--format", "svg", env=EPOCH)
                    self.assertEqual(done.returncode, 0, done.stderr)
                    root = read_svg(self, done.stdout)
                    self.assertTrue(root.find(f"{SVG}title").text.startswith(
                        f"{name}, Testland"), root.find(f"{SVG}title").text)
                    self.assertTrue(root.find(f"{SVG}desc").text.startswith(f"{name}, Testland"))

    def test_calendar_summary(self):
        for name in ODD_NAMES:
            with self.subTest(name=name):
                done = self.cities.run("--city", f"{name}, Testland", "--date", "2026-03-01",
                                       "--format", "ics", env=EPOCH)
                self.assertEqual(done.returncode, 0, done.stderr)
                events = list(icalendar.Calendar.from_ical(done.stdout).walk("VEVENT"))
                self.assertEqual(len(events), 2)
                self.assertEqual(str(events[0]["SUMMARY"]), f"Sunrise at {name}, Testland")


class ControlCharacters(unittest.TestCase):
    """C1 controls (U+0080..U+009F; U+009B starts a terminal's escape) reach
    no terminal, table, calendar or picture, as C0 controls do not."""

    C1 = [chr(c) for c in range(0x80, 0xA0)]

    def assertNoControls(self, text, what):
        for ch in text:
            self.assertFalse(ord(ch) < 0x20 and ch not in "\t\r\n" or 0x7F <= ord(ch) <= 0x9F,
                             (what, hex(ord(ch)), text[:200]))

    def test_arguments_on_standard_error(self):
        for args in (["--place", "a\u009b31mb"], ["--list-places", "x\u0085y"],
                     ["--lat", "1\u009b2N"], ["--city", "Q\u0090", "--date", "2026-01-01"],
                     ["--lat", "10.00N", "--lon", "0.00E", "--zone", "WUT",
                      "--output", "/nonexistent/\u009b/x"]):
            with self.subTest(args=args):
                done = run(*args)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn("?", done.stderr.decode())
                self.assertNoControls(done.stderr.decode(), args)

    def test_a_city_file_in_a_dos_code_page(self):
        # cp437's "Zürich" is read as the Windows code page: 0x81 is U+0081.
        cities = CityFolder([("Zürich", "Switzerland", "N47 23 E008 32 WUT Y", "Europe/Zurich")],
                            code_page="cp437")
        try:
            env = dict(EPOCH)
            for fmt in ("text", "ics", "svg"):
                with self.subTest(fmt=fmt):
                    done = cities.run("--city", "Z\u0081rich", "--month", "2026-03", "--format", fmt,
                                      env=env)
                    if done.returncode != 0:
                        done = cities.run("--city", "Zrich", "--month", "2026-03",
                                          "--format", fmt, env=env)
                    self.assertEqual(done.returncode, 0, done.stderr)
                    text = done.stdout.decode("utf-8")
                    self.assertNoControls(text.replace("\r\n", "\n"), fmt)
                    if fmt == "text":
                        self.assertIn("Z?rich", text)
                    if fmt == "ics":
                        icalendar.Calendar.from_ical(done.stdout)
                    if fmt == "svg":
                        self.assertIn("Z?rich", read_svg(self, done.stdout).find(f"{SVG}title").text)
        finally:
            cities.close()


class Placeholders(unittest.TestCase):
    """User text with %1 is shown as typed, not as a placeholder."""

    def test_list_places_and_next(self):
        done = run("--list-places", "%1 %2 %3")
        self.assertEqual(done.returncode, 1)
        self.assertRegex(done.stderr.decode(), r'no place "%1 %2 %3" among the \d+ places')
        cities = CityFolder([("Polar%1%3", "Nowhere%2", "N78 13 E015 38 WUT N",
                              "Arctic/Longyearbyen")])
        try:
            done = cities.run("--city", "Polar%1%3, Nowhere%2", "--next", "sunrise",
                              "--now", "9999-12-31T12:00Z")
            self.assertEqual(done.returncode, 1, done.stderr)
            self.assertRegex(done.stderr.decode(),
                             r"no sunrise at Polar%1%3, Nowhere%2 within \d+ days after "
                             r"9999-12-31T12:00:00Z")
        finally:
            cities.close()


class NextInWrittenYears(unittest.TestCase):
    """--next answers only with times whose UTC and local years are 1..9999;
    else exit 1 with one line, as for a polar day."""

    CASES = [  # place, now, event, offset
        (["--lat", "10.00N", "--lon", "0.00E", "--zone", "WUT"], "9999-12-31T23:59:59Z", "sunrise", None),
        (["--lat", "40.45N", "--lon", "74.00W", "--zone", "EST"], "9999-12-31T20:00Z", "sunset", None),
        (["--lat", "40.45N", "--lon", "74.00W", "--zone", "EST"], "0001-01-01T00:00Z", "sunset", "-24:00"),
        (["--lat", "40.45N", "--lon", "74.00W", "--zone", "EST"], "0001-01-01T00:00Z", "sunrise", "-12:00"),
        (["--lat", "13.28N", "--lon", "179.59E", "--zone", "E12"], "9999-12-31T00:00Z", "sunrise", "+12:00"),
        (["--lat", "40.45N", "--lon", "74.00W", "--zone", "EST"], "2026-06-01T00:00Z", "sunset", None),
    ]

    def test_answers_lie_in_years_1_to_9999(self):
        for place, now, event, offset in self.CASES:
            with self.subTest(now=now, event=event, offset=offset):
                extra = ["--offset", offset] if offset else []
                done = run(*place, "--next", event, "--now", now, *extra, "--format", "json")
                if done.returncode == 1:
                    self.assertEqual(done.stdout, b"")
                    self.assertEqual(done.stderr.count(b"\n"), 1, done.stderr)
                    self.assertIn(b"no " + event.encode(), done.stderr)
                    continue
                self.assertEqual(done.returncode, 0, done.stderr)
                answer = json.loads(done.stdout)
                for key in ("day", "time", "utc"):
                    self.assertRegex(answer[key], r"^\d{4}-\d\d-\d\d", answer)
                    self.assertTrue(1 <= int(answer[key][:4]) <= 9999, answer)
                self.assertNotIn("-0001", answer["time"])
        # The first row has no sunrise left in year 9999.
        done = run(*self.CASES[0][0], "--next", "sunrise", "--now", "9999-12-31T23:59:59Z")
        self.assertEqual(done.returncode, 1, done.stdout)


class CalendarEvents(unittest.TestCase):
    """--events writes an event for each name it takes, and refuses with exit
    2 the columns a calendar cannot hold, listing exactly what it takes."""

    PLACE = ["--lat", "52.05N", "--lon", "5.07E", "--zone", "WUT", "--date", "2026-03-01",
             "--format", "ics"]

    def test_refused_names_and_the_list(self):
        for name in ("solar_noon", "golden_morning_start", "blue_evening_end", "angle_rising",
                     "day_length", "moonrise", "bogus"):
            with self.subTest(name=name):
                done = run(*self.PLACE, "--events", name, env=EPOCH)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stdout, b"")
        message = run(*self.PLACE, "--events", "solar_noon", env=EPOCH).stderr.decode()
        listed = message.split("one or more of ")[1].split(";")[0].split(", ")
        self.assertGreater(len(listed), 1)
        for name in listed:
            with self.subTest(accepted=name):
                calendar = icalendar.Calendar.from_ical(
                    output(*self.PLACE, "--events", name, env=EPOCH))
                events = list(calendar.walk("VEVENT"))
                self.assertEqual(len(events), 1, name)
                self.assertTrue(str(events[0]["UID"]).startswith(name + "-"), events[0]["UID"])


BIG = ["--lat", "52.05N", "--lon", "5.07E", "--zone", "WUT", "--year", "2026", "--format",
       "json", "--columns", "all", "--moon"]


class InterruptedWrites(unittest.TestCase):
    """--output under a file-size limit fails with a message; killed by
    SIGTERM, SIGINT or SIGHUP at any moment it leaves no temporary file and
    the old file whole or the new one whole; a later write clears what a
    write killed outright left."""

    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.target = os.path.join(self.folder, "year.json")
        with open(self.target, "w") as f:
            f.write("[]\n")

    def tearDown(self):
        shutil.rmtree(self.folder)

    def leftovers(self):
        return [n for n in os.listdir(self.folder) if n != "year.json"]

    def assertWhole(self):
        with open(self.target, "rb") as f:
            data = f.read()
        rows = json.loads(data)
        self.assertIn(len(rows), (0, 365))

    def test_file_size_limit(self):
        def limit():
            resource.setrlimit(resource.RLIMIT_FSIZE, (65536, 65536))
        done = run(*BIG, "--output", self.target, preexec_fn=limit)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn(b"File too large", done.stderr)
        self.assertEqual(self.leftovers(), [])
        self.assertWhole()

    def test_signals_at_random_moments(self):
        rng = random.Random(20260621)
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            for attempt in range(6):
                with self.subTest(signal=sig.name, attempt=attempt):
                    child = subprocess.Popen([PROGRAM, *BIG, "--output", self.target],
                                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                    if attempt < 3:
                        time.sleep(rng.uniform(0, 0.6))
                    else:
                        # The moment its temporary file appears.
                        deadline = time.monotonic() + 30
                        while not self.leftovers() and child.poll() is None:
                            if time.monotonic() > deadline:
                                break
                    child.send_signal(sig)
                    child.communicate(timeout=60)
                    self.assertIn(child.returncode, (0, -sig), child.returncode)
                    self.assertEqual(self.leftovers(), [])
                    self.assertWhole()

    def test_a_success_clears_stale_leftovers(self):
        stale = os.path.join(self.folder, ".year.json.AbC123")
        fresh = os.path.join(self.folder, ".year.json.XyZ789")
        other = os.path.join(self.folder, ".other.json.AbC123")
        for path in (stale, fresh, other):
            with open(path, "w") as f:
                f.write("[")
        hours_ago = time.time() - 2 * 3600
        os.utime(stale, (hours_ago, hours_ago))
        os.utime(other, (hours_ago, hours_ago))
        output("--lat", "52.05N", "--lon", "5.07E", "--zone", "WUT", "--date", "2026-03-01",
               "--format", "json", "--output", self.target)
        self.assertEqual(sorted(self.leftovers()), [".other.json.AbC123", ".year.json.XyZ789"])


class Pipes(unittest.TestCase):
    """Writes to a named pipe drained slowly arrive whole; /dev/fd/N naming a
    longer file is truncated to the output."""

    def test_slow_reader_of_a_named_pipe(self):
        folder = tempfile.mkdtemp()
        try:
            fifo = os.path.join(folder, "pipe")
            os.mkfifo(fifo)
            child = subprocess.Popen([PROGRAM, *BIG, "--output", fifo],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            received = bytearray()
            with open(fifo, "rb", buffering=0) as reader:
                while True:
                    chunk = reader.read(16384)
                    if not chunk:
                        break
                    received += chunk
                    time.sleep(0.005)
            _, err = child.communicate(timeout=60)
            self.assertEqual(child.returncode, 0, err)
            self.assertGreater(len(received), 65536 * 2)
            self.assertEqual(len(json.loads(received)), 365)
        finally:
            shutil.rmtree(folder)

    def test_dev_fd_naming_a_longer_file(self):
        with tempfile.TemporaryFile() as f:
            f.write(b"x" * 200000)
            f.flush()
            f.seek(0)
            done = subprocess.run([PROGRAM, "--lat", "52.05N", "--lon", "5.07E", "--zone", "WUT",
                                   "--date", "2026-03-01", "--format", "json", "--output",
                                   f"/dev/fd/{f.fileno()}"], capture_output=True,
                                  pass_fds=(f.fileno(),), timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr)
            f.seek(0)
            self.assertEqual(len(json.loads(f.read())), 1)


class ListPlaces(unittest.TestCase):
    """--list-places honours --output and --format text, csv or json, and
    refuses what does not apply to it with exit 2."""

    def test_formats_and_output(self):
        text = output("--list-places", "Utrecht").decode()
        self.assertRegex(text, r"^Utrecht\tUtrecht\tNetherlands\t52\.05N\t5\.07E\tEurope/Amsterdam\n")
        rows = list(csv.DictReader(io.StringIO(
            output("--list-places", "Utrecht", "--format", "csv").decode(), newline="")))
        self.assertEqual(rows[0], {"name": "Utrecht", "state": "Utrecht", "country": "Netherlands",
                                   "latitude": "52.05N", "longitude": "5.07E",
                                   "zone_id": "Europe/Amsterdam"})
        objects = json.loads(output("--list-places", "Utrecht", "--format", "json"))
        self.assertEqual(objects[0], rows[0])
        self.assertEqual(len(objects), len(rows))
        with tempfile.TemporaryDirectory() as folder:
            target = os.path.join(folder, "lp.txt")
            done = run("--list-places", "Utrecht", "--output", target)
            self.assertEqual((done.returncode, done.stdout), (0, b""), done.stderr)
            with open(target) as f:
                self.assertEqual(f.read(), text)

    def test_refused(self):
        for args in (["--list-places", "Utrecht", "--format", "bogus"],
                     ["--list-places", "Utrecht", "--format", "ics"],
                     ["--list-places", "Utrecht", "--format", "svg"],
                     ["--list-places", "Utrecht", "--date", "garbage"],
                     ["--list-places", "Utrecht", "--year", "2026"],
                     ["--list-places", "Utrecht", "--lat", "10.00N"],
                     ["--list-places", ""], ["--list-places", "  "], ["--place", ""]):
            with self.subTest(args=args):
                done = run(*args)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertEqual(done.stdout, b"")


class TypedText(unittest.TestCase):
    """What is typed is shown as typed; a trailing newline is no match;
    --next angle_* asks for --angle."""

    def test_zero_has_no_direction(self):
        for lat, lon, shown in (("0.00S", "1.00E", "0°00′, 1°00′ E"),
                                ("0.00N", "0.00W", "0°00′, 0°00′"),
                                ("10.00N", "0.00E", "10°00′ N, 0°00′"),
                                ("0.01S", "0.01E", "0°01′ S, 0°01′ E")):
            with self.subTest(lat=lat, lon=lon):
                heading = output("--lat", lat, "--lon", lon, "--zone", "WUT",
                                 "--date", "2026-03-01").decode()
                self.assertIn(f"for {shown}\n", heading)

    def test_trailing_newline_is_refused(self):
        place = ["--lat", "52.05N", "--lon", "5.07E", "--zone", "WUT"]
        for args in (place + ["--next", "sunrise", "--offset", "0:30\n"],
                     place + ["--date", "2026-03-01\n"],
                     place + ["--month", "2026-03\n"],
                     ["--lat", "52.05N\n", "--lon", "5.07E", "--zone", "WUT"],
                     place + ["--state", "--now", "2026-03-01T12:00Z\n"]):
            with self.subTest(args=args):
                self.assertEqual(run(*args).returncode, 2)
        done = run(*place, "--date", "2026-03-01", "--format", "ics",
                   env={"SOURCE_DATE_EPOCH": "1767225600\n"})
        self.assertEqual(done.returncode, 2, done.stderr)

    def test_angle_events_ask_for_angle(self):
        place = ["--lat", "52.05N", "--lon", "5.07E", "--zone", "WUT"]
        for event in ("angle_rising", "angle_setting"):
            with self.subTest(event=event):
                done = run(*place, "--next", event)
                self.assertEqual(done.returncode, 2)
                self.assertIn(b"--angle", done.stderr)
                self.assertEqual(run(*place, "--next", event, "--angle", "5",
                                     "--now", "2026-03-01T00:00Z").returncode, 0)


class PictureWithoutDisplay(unittest.TestCase):
    """A picture renders whatever platform the environment names."""

    def test_platforms(self):
        for platform in ("xcb", "wayland", "bogus", "offscreen", ""):
            with self.subTest(platform=platform):
                done = run("--lat", "52.05N", "--lon", "5.07E", "--zone", "WUT", "--year", "2026",
                           "--format", "png",
                           env={"QT_QPA_PLATFORM": platform, "DISPLAY": "",
                                "WAYLAND_DISPLAY": "", **EPOCH})
                self.assertEqual(done.returncode, 0, done.stderr[-500:])
                self.assertEqual(done.stdout[:8], b"\x89PNG\r\n\x1a\n")


def band_of(altitude):
    for limit, name in ((-0.833, "day"), (-6, "civil"), (-12, "nautical"), (-18, "astronomical")):
        if altitude > limit:
            return name
    return "night"


class StatesNearThePolarDay(unittest.TestCase):
    """--state through the ends of the polar day and night at Longyearbyen
    against the sun's altitude from python3-ephem (moments within 0.5° of a
    band's edge are left out: the almanac is good to a minute or two)."""

    WINDOWS = [("2026-04-15", 8), ("2026-08-20", 10), ("2026-09-20", 8), ("2026-10-22", 8),
               ("2026-02-10", 8)]

    def test_the_first_moments_after_a_polar_day(self):
        # Local midnights whose sun lies within a fraction of a degree of a
        # band's edge: the day's own first crossing (a sunrise at 00:25, a
        # nautical dawn at 00:21) says the sun is still below it.
        for now, state in (("2026-08-25T00:00", "civil"), ("2026-08-25T00:20", "civil"),
                           ("2026-08-25T00:30", "day"), ("2026-09-24T00:00", "astronomical"),
                           ("2026-09-24T00:30", "nautical"), ("2026-08-24T23:59", "day")):
            with self.subTest(now=now):
                self.assertEqual(output(*LONGYEARBYEN, "--state", "--now", now).decode(),
                                 state + "\n")

    def test_state_matches_the_sun(self):
        observer = ephem.Observer()
        observer.lat, observer.lon = str(78 + 13 / 60), str(15 + 38 / 60)
        observer.pressure = 0
        sun = ephem.Sun()
        checked = 0
        for first, days in self.WINDOWS:
            start = datetime.datetime.fromisoformat(first + "T00:00")
            for step in range(days * 8):
                moment = start + datetime.timedelta(hours=3 * step)
                observer.date = moment
                sun.compute(observer)
                altitude = math.degrees(sun.alt)
                if min(abs(altitude - e) for e in (-0.833, -6, -12, -18)) < 0.5:
                    continue
                now = moment.strftime("%Y-%m-%dT%H:%MZ")
                with self.subTest(now=now, altitude=round(altitude, 2)):
                    self.assertEqual(output(*LONGYEARBYEN, "--state", "--now", now).decode(),
                                     band_of(altitude) + "\n")
                checked += 1
        self.assertGreater(checked, 250)


class ExtremesNearThePolarCircle(unittest.TestCase):
    """--extremes where the sun stays up some days but never down all day
    (about 65.7° to 67.4°) names the shortest day and no longest one; past
    both polar circles, neither."""

    CASES = [  # latitude, longest named, shortest named
        ("66.30N", False, True), ("66.30S", False, True), ("67.00N", False, True),
        ("65.00N", True, True), ("78.13N", False, False), ("60.00S", True, True),
    ]

    def test_records(self):
        for lat, longest, shortest in self.CASES:
            with self.subTest(lat=lat):
                rows = csv_rows("--lat", lat, "--lon", "15.00E", "--zone", "WUT", "--dst", "off",
                                "--year", "2026", "--extremes")
                notes = ";".join(r["note"] for r in rows)
                self.assertEqual("longest day" in notes, longest, lat)
                self.assertEqual("shortest day" in notes, shortest, lat)
                lengths = [r["day_length"] for r in rows if r["day_length"]]
                if shortest:
                    short = [r for r in rows if "shortest day" in r["note"]]
                    self.assertEqual(len(short), 1)
                    self.assertEqual(short[0]["day_length"], min(lengths))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
