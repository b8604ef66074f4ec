# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real crepusk-table for the days on which the sun or the moon
rises or sets in a chosen direction (--find-azimuth, --toward), reads what it
writes with the csv and json modules, and checks the dates, times and
azimuths against python3-ephem: its own rising and setting for the sun, and a
search of every minute for the moon.

Usage: /usr/bin/python3 azimuth_test.py PATH/TO/crepusk-table [unittest args]
"""

import csv
import io
import json
import math
import os
import re
import subprocess
import sys
import unittest
from datetime import date, datetime, timedelta, timezone

import ephem

PROGRAM = None
# The street grid of Manhattan: 40°45' N, 73°59' W.
NEW_YORK = ["--lat", "40.45N", "--lon", "73.59W", "--zone", "EST", "--tz", "America/New_York"]
NY_LAT, NY_LON = 40.75, -(73 + 59 / 60)
COLUMNS = ["date", "time", "utc_offset", "event", "azimuth", "compass", "altitude",
           "altitude_geometric"]


def run(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, timeout=120)


def csv_rows(*args):
    result = run(*args, "--format", "csv")
    assert result.returncode == 0, (args, result.stderr)
    raw = result.stdout
    assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), raw[:200]
    reader = csv.DictReader(io.StringIO(raw.decode("utf-8"), newline=""))
    return reader.fieldnames, list(reader)


def utc_of(row):
    local = datetime.fromisoformat(f"{row['date']}T{row['time']}{row['utc_offset']}")
    return local.astimezone(timezone.utc)


def observer(lat, lon, when):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.elevation = 0
    o.pressure = 0  # geometric: the definitions carry their own allowance
    o.date = ephem.Date(when)
    return o


def azimuth_gap(a, b):
    return abs((a - b + 180) % 360 - 180)


def sunset(lat, lon, day, utc_offset_hours):
    """PyEphem's sunset of the sun's centre 50' below the horizon on a local day."""
    start = datetime(day.year, day.month, day.day) - timedelta(hours=utc_offset_hours)
    o = observer(lat, lon, start)
    o.horizon = "-0:50"
    moment = o.next_setting(ephem.Sun(), use_center=True)
    o.date = moment
    sun = ephem.Sun(o)
    return moment.datetime().replace(tzinfo=timezone.utc), math.degrees(sun.az)


class Alignment(unittest.TestCase):
    """The sun sets down Manhattan's cross streets twice a year."""

    def test_street_grid_windows_against_ephem(self):
        names, rows = csv_rows(*NEW_YORK, "--find-azimuth", "299", "--event", "set",
                               "--year", "2027")
        self.assertEqual(names, COLUMNS)
        days = [date.fromisoformat(r["date"]) for r in rows]
        # Two runs of consecutive days: late May and mid-July.
        windows = [[days[0]]]
        for d in days[1:]:
            if (d - windows[-1][-1]).days == 1:
                windows[-1].append(d)
            else:
                windows.append([d])
        self.assertEqual(len(windows), 2, days)
        self.assertEqual((windows[0][0].month, windows[1][0].month), (5, 7))
        self.assertGreaterEqual(windows[0][0].day, 20)
        self.assertTrue(8 <= windows[1][0].day <= 20)
        for row in rows:
            with self.subTest(date=row["date"]):
                self.assertEqual((row["event"], row["utc_offset"]), ("set", "-04:00"))
                moment, azimuth = sunset(NY_LAT, NY_LON, date.fromisoformat(row["date"]), -4)
                self.assertLessEqual(abs((utc_of(row) - moment).total_seconds()), 60)
                self.assertLess(azimuth_gap(float(row["azimuth"]), azimuth), 0.05)
                self.assertLessEqual(azimuth_gap(azimuth, 299), 1.0)
                self.assertAlmostEqual(float(row["altitude_geometric"]), -0.833, places=3)
        # The days either side of each window set farther than a degree away.
        for window in windows:
            for day in (window[0] - timedelta(days=1), window[-1] + timedelta(days=1)):
                _, azimuth = sunset(NY_LAT, NY_LON, day, -4)
                self.assertGreater(azimuth_gap(azimuth, 299), 1.0, day)

    def test_text_and_json_say_the_same(self):
        _, rows = csv_rows(*NEW_YORK, "--find-azimuth", "299", "--event", "set",
                           "--year", "2027")
        result = run(*NEW_YORK, "--find-azimuth", "299", "--event", "set", "--year", "2027",
                     "--format", "json")
        self.assertEqual(result.returncode, 0)
        objects = json.loads(result.stdout)
        self.assertEqual([list(o) for o in objects], [COLUMNS] * len(rows))
        self.assertEqual([(o["date"], o["time"], o["azimuth"]) for o in objects],
                         [(r["date"], r["time"], float(r["azimuth"])) for r in rows])
        text = run(*NEW_YORK, "--find-azimuth", "299", "--event", "set", "--year", "2027")
        lines = text.stdout.decode("utf-8").splitlines()
        self.assertIn("the sun sets at azimuth 299.00° ± 1.00°", lines[0])
        self.assertEqual([line.split()[:2] for line in lines if line[:4] == "2027"],
                         [[r["date"], r["time"]] for r in rows])

    def test_no_match_is_an_empty_table(self):
        for fmt, expected in (("csv", ",".join(COLUMNS).encode() + b"\r\n"), ("json", b"[]\n")):
            with self.subTest(fmt):
                result = run(*NEW_YORK, "--find-azimuth", "180", "--event", "set",
                             "--year", "2027", "--format", fmt)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout, expected)
                self.assertEqual(result.stderr.decode().count("\n"), 1)
                self.assertIn("no day from 2027-01-01 to 2027-12-31", result.stderr.decode())

    def test_no_match_note_is_one_sentence_for_each_body_and_event(self):
        # The sun never sets due north of New York, nor does the moon; the
        # note says what was looked for in one sentence each way.
        span = "no day from 2027-01-01 to 2027-12-31 on which"
        cases = (
            ([], f"{span} the sun rises or sets at azimuth 0.00° ± 1.00°"),
            (["--event", "rise"], f"{span} the sun rises at azimuth 0.00° ± 1.00°"),
            (["--event", "set", "--tolerance", "2"],
             f"{span} the sun sets at azimuth 0.00° ± 2.00°"),
            (["--body", "moon", "--event", "set"],
             f"{span} the moon sets at azimuth 0.00° ± 1.00°"),
            (["--altitude", "10", "--event", "rise"],
             f"{span} the sun climbs through 10.00° at azimuth 0.00° ± 1.00°"),
            (["--altitude", "10", "--event", "set"],
             f"{span} the sun sinks through 10.00° at azimuth 0.00° ± 1.00°"),
            (["--altitude", "-4.5", "--body", "moon"],
             f"{span} the moon crosses through -4.50° at azimuth 0.00° ± 1.00°"),
        )
        for extra, note in cases:
            with self.subTest(extra):
                result = run(*NEW_YORK, "--find-azimuth", "0", "--year", "2027", *extra)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr.decode("utf-8").splitlines(),
                                 [f"crepusk-table: {note}"])


class Moon(unittest.TestCase):
    """The moon's matches against a search of every minute by python3-ephem."""

    def test_against_every_minute(self):
        names, rows = csv_rows(*NEW_YORK, "--body", "moon", "--find-azimuth", "110",
                               "--tolerance", "15", "--from", "2027-01-01", "--to", "2027-02-10")
        self.assertEqual(names, COLUMNS + ["illumination", "phase"])
        o = observer(NY_LAT, NY_LON, datetime(2027, 1, 1, 5))  # local midnight, EST
        moon = ephem.Moon()
        end = datetime(2027, 2, 11, 5)

        def limb(when):
            o.date = ephem.Date(when)
            moon.compute(o)
            return math.degrees(moon.alt) + math.degrees(moon.radius) + 34 / 60

        expected = []
        t = datetime(2027, 1, 1, 5)
        before = limb(t)
        while t < end:
            after = limb(t + timedelta(minutes=1))
            if (before < 0) != (after < 0):
                moment = t + timedelta(seconds=60 * before / (before - after))
                o.date = ephem.Date(moment)
                moon.compute(o)
                azimuth = math.degrees(moon.az)
                if azimuth_gap(azimuth, 110) <= 15:
                    expected.append((moment.replace(tzinfo=timezone.utc), azimuth,
                                     "rise" if before < 0 else "set"))
            before = after
            t += timedelta(minutes=1)
        self.assertGreaterEqual(len(expected), 5)
        self.assertEqual(len(rows), len(expected), [r["date"] for r in rows])
        for row, (moment, azimuth, event) in zip(rows, expected):
            with self.subTest(date=row["date"]):
                self.assertEqual(row["event"], event)
                self.assertLessEqual(abs((utc_of(row) - moment).total_seconds()), 60)
                self.assertLess(azimuth_gap(float(row["azimuth"]), azimuth), 0.05)
                o.date = ephem.Date(moment.replace(tzinfo=None))
                moon.compute(o)
                self.assertAlmostEqual(float(row["illumination"]), moon.moon_phase, delta=0.005)

    def test_full_moons_rising(self):
        _, rows = csv_rows(*NEW_YORK, "--body", "moon", "--find-azimuth", "115", "--tolerance",
                           "10", "--event", "rise", "--phase-min", "0.95", "--year", "2027")
        self.assertGreaterEqual(len(rows), 3)
        full_moons = []
        d = ephem.Date("2027-01-01")
        while True:
            d = ephem.next_full_moon(d)
            if d.datetime().year > 2027:
                break
            full_moons.append(d.datetime().replace(tzinfo=timezone.utc))
        for row in rows:
            with self.subTest(date=row["date"]):
                self.assertGreaterEqual(float(row["illumination"]), 0.95)
                self.assertEqual(row["event"], "rise")
                self.assertLess(min(abs((utc_of(row) - f).total_seconds()) for f in full_moons),
                                3 * 86400)


class Toward(unittest.TestCase):
    """--toward: the bearing from the place to a point."""

    def test_bearing_in_heading_and_both_forms(self):
        # A point 150 km away, so that the place's own rounding to half a
        # second of arc moves the bearing by under 0.001 degree.
        lat2, lon2 = 40.1, -75.6
        p1, p2 = math.radians(NY_LAT), math.radians(lat2)
        dl = math.radians(lon2 - NY_LON)
        bearing = math.degrees(math.atan2(math.sin(dl) * math.cos(p2), math.cos(p1) * math.sin(p2)
                                          - math.sin(p1) * math.cos(p2) * math.cos(dl))) % 360
        args = [*NEW_YORK, "--event", "set", "--year", "2027"]
        text = run(*args, "--toward", f"{lat2},{lon2}").stdout.decode("utf-8")
        heading = text.splitlines()[0]
        self.assertIn("the sun sets toward 40.1000° N, 75.6000° W (bearing ", heading)
        shown = float(re.search(r"bearing ([0-9.]+)°, ([0-9.]+) km", heading).group(1))
        self.assertAlmostEqual(shown, bearing, delta=0.006)
        _, toward = csv_rows(*args, "--toward", f"{lat2},{lon2}")
        _, by_azimuth = csv_rows(*args, "--find-azimuth", f"{bearing:.6f}")
        self.assertTrue(toward)
        inside = [r for r in by_azimuth if azimuth_gap(float(r["azimuth"]), bearing) < 0.99]
        self.assertEqual([r for r in toward if r in inside], inside)
        for row in toward:
            self.assertLessEqual(azimuth_gap(float(row["azimuth"]), bearing), 1.01)
        # The dialog's form names the same point as decimal degrees.
        _, decimal = csv_rows(*args, "--toward", "40.1,-75.6")
        _, packed = csv_rows(*args, "--toward", "40.06N,75.36W")
        self.assertEqual(decimal, packed)


class Errors(unittest.TestCase):
    """Bad input: one line on standard error, exit status 2, nothing written."""

    def test_rejected(self):
        cases = {
            "azimuth over 360": ["--find-azimuth", "360.5"],
            "azimuth below 0": ["--find-azimuth", "-1"],
            "azimuth not a number": ["--find-azimuth", "west"],
            "tolerance 0": ["--find-azimuth", "299", "--tolerance", "0"],
            "tolerance over 45": ["--find-azimuth", "299", "--tolerance", "46"],
            "over 100 years": ["--find-azimuth", "299", "--from", "2000-01-01",
                               "--to", "2100-01-01"],
            "to before from": ["--find-azimuth", "299", "--from", "2027-02-01",
                               "--to", "2027-01-01"],
            "from alone": ["--find-azimuth", "299", "--from", "2027-02-01"],
            "toward the place": ["--toward", "40.45N,73.59W"],
            "toward the antipode": ["--toward", "-40.75,106.0166666667"],
            "toward garbage": ["--toward", "40.7"],
            "toward latitude over 90": ["--toward", "91,10"],
            "both targets": ["--find-azimuth", "299", "--toward", "41,-74"],
            "phase of the sun": ["--find-azimuth", "299", "--phase-min", "0.9"],
            "phase over 1": ["--find-azimuth", "299", "--body", "moon", "--phase-min", "1.5"],
            "unknown event": ["--find-azimuth", "299", "--event", "noon"],
            "altitude over 90": ["--find-azimuth", "299", "--altitude", "95"],
            "tolerance alone": ["--tolerance", "2"],
            "with ics": ["--find-azimuth", "299", "--format", "ics"],
            "with --at": ["--find-azimuth", "299", "--at", "2027-01-01T12:00"],
        }
        for name, args in cases.items():
            with self.subTest(name):
                result = run(*NEW_YORK, *args)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertEqual(result.stdout, b"")
                err = result.stderr.decode("utf-8")
                self.assertTrue(err.startswith("crepusk-table: ") and err.count("\n") == 1, err)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
