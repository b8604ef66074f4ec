# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the real crepusk-table for where the sun and the moon stand (--at,
--track) and the day's pictures (--chart day, --chart path), and reads what
it writes with real parsers: the csv and json modules, an XML parser and
rsvg-convert; positions are checked against python3-ephem.

Usage: /usr/bin/python3 positions_test.py PATH/TO/crepusk-table [unittest args]
"""

import csv
import io
import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import unittest

import ephem

PROGRAM = None
NEW_YORK = ["--lat", "40.45N", "--lon", "74.00W", "--zone", "EST"]
LONGYEARBYEN = ["--lat", "78.13N", "--lon", "15.38E", "--zone", "WUT", "--dst", "off"]
TRACK_COLUMNS = ["date", "time", "utc_offset", "altitude", "altitude_geometric", "azimuth",
                 "compass", "shadow", "event"]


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
    assert raw.endswith(b"\r\n") and raw.count(b"\n") == raw.count(b"\r\n"), raw[:200]
    return list(csv.DictReader(io.StringIO(raw.decode("utf-8"), newline="")))


def observer(lat, lon, utc, refraction):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.elevation = 0
    o.pressure = 1010 if refraction else 0
    o.temp = 10
    o.date = ephem.Date(utc.replace("T", " ").rstrip("Z"))
    return o


def ephem_position(body, lat, lon, utc, refraction=True):
    thing = ephem.Sun() if body == "sun" else ephem.Moon()
    thing.compute(observer(lat, lon, utc, refraction))
    return math.degrees(thing.alt), math.degrees(thing.az)


def angle_difference(a, b):
    return abs((a - b + 180) % 360 - 180)


def compass(azimuth):
    points = "N NNE NE ENE E ESE SE SSE S SSW SW WSW W WNW NW NNW".split()
    return points[int(math.floor((azimuth + 11.25) / 22.5)) % 16]


class At(unittest.TestCase):
    def test_denver_at_noon_on_the_winter_solstice(self):
        text = output("--city", "Denver, CO", "--at", "2026-12-21T12:00").decode()
        match = re.fullmatch(
            r"2026-12-21T12:00-07:00 sun altitude (-?\d+\.\d\d)° \(refracted; (-?\d+\.\d\d)° "
            r"geometric\) azimuth (\d+\.\d\d)° ([NESW]{1,3}) shadow of 1 m (\d+\.\d\d) m\n", text)
        self.assertTrue(match, text)
        altitude, geometric, azimuth = (float(match.group(i)) for i in (1, 2, 3))
        info = json.loads(output("--city", "Denver, CO", "--at", "2026-12-21T12:00",
                                 "--format", "json"))
        self.assertEqual(info["utc"], "2026-12-21T19:00:00Z")
        self.assertEqual(info["time"], "2026-12-21T12:00-07:00")
        self.assertEqual((info["body"], info["refraction"], info["object_height"]),
                         ("sun", "standard", 1))
        self.assertAlmostEqual(info["altitude"], altitude, delta=0.006)
        # Denver's coordinates as the city file has them: 39°45'N 104°59'W.
        table = output("--city", "Denver, CO", "--date", "2026-12-21").decode()
        lat, lon = self.coordinates(table)
        ephem_alt, ephem_az = ephem_position("sun", lat, lon, info["utc"])
        self.assertLess(abs(altitude - ephem_alt), 0.02)
        self.assertLess(angle_difference(azimuth, ephem_az), 0.02)
        geo_alt, _ = ephem_position("sun", lat, lon, info["utc"], refraction=False)
        self.assertLess(abs(geometric - geo_alt), 0.02)
        self.assertEqual(match.group(4), compass(azimuth))
        shadow = float(match.group(5))
        self.assertLess(abs(shadow - 1 / math.tan(math.radians(altitude))), 0.01)
        self.assertAlmostEqual(info["shadow"], shadow, delta=0.006)

    @staticmethod
    def coordinates(table):
        found = re.search(r"(\d+)°(\d+)′ ([NS]), (\d+)°(\d+)′ ([EW])", table)
        assert found, table[:300]
        lat = int(found.group(1)) + int(found.group(2)) / 60
        lon = int(found.group(4)) + int(found.group(5)) / 60
        return (lat if found.group(3) == "N" else -lat), (lon if found.group(6) == "E" else -lon)

    def test_moon_and_given_zone_and_height(self):
        cases = [("sun", "2026-06-21T15:00:30Z", ["--object-height", "2.5"]),
                 ("moon", "2026-06-21T15:00+02:00", []),
                 ("moon", "1999-01-02T23:00", []),
                 ("sun", "2050-12-31T08:00-05:00", [])]
        for body, moment, extra in cases:
            with self.subTest(body=body, moment=moment):
                info = json.loads(output(*NEW_YORK, "--at", moment, "--body", body, *extra,
                                         "--format", "json"))
                alt, az = ephem_position(body, 40.75, -74.0, info["utc"])
                limit = 0.02 if body == "sun" else 0.1
                self.assertLess(abs(info["altitude"] - alt), limit, info)
                if info["altitude"] > 1:
                    self.assertLess(angle_difference(info["azimuth"], az), limit, info)
                self.assertEqual(info["compass"], compass(info["azimuth"]))
                if body == "moon":
                    self.assertNotIn("shadow", info)
                else:
                    self.assertEqual(info["object_height"], 2.5 if extra else 1)
                if body == "sun" and info["altitude"] > 0:
                    self.assertAlmostEqual(
                        info["shadow"], info["object_height"] / math.tan(
                            math.radians(info["altitude"])), delta=2e-3)
        # A zone given with the time is kept; its local clock is the place's.
        info = json.loads(output(*NEW_YORK, "--at", "2026-06-21T15:00Z", "--format", "json"))
        self.assertEqual(info["time"], "2026-06-21T11:00-04:00")

    def test_sun_down_has_no_shadow(self):
        info = json.loads(output(*NEW_YORK, "--at", "2026-06-21T02:00", "--format", "json"))
        self.assertLess(info["altitude"], 0)
        self.assertIsNone(info["shadow"])
        text = output(*NEW_YORK, "--at", "2026-06-21T02:00").decode()
        self.assertTrue(text.endswith(" shadow of 1 m none\n"), text)

    def test_csv_of_one_moment(self):
        rows = csv_rows(*NEW_YORK, "--at", "2026-03-08T02:30")
        self.assertEqual(len(rows), 1)
        # The hour the clock skips is read on the clock before the switch.
        self.assertEqual((rows[0]["time"], rows[0]["utc_offset"]), ("03:30", "-04:00"))


class Track(unittest.TestCase):
    def test_hourly_csv_has_24_rows_and_the_events(self):
        rows = csv_rows("--city", "Denver, CO", "--track", "--date", "2026-12-21", "--step", "1h")
        self.assertEqual(list(rows[0].keys()), TRACK_COLUMNS)
        plain = [r for r in rows if not r["event"]]
        self.assertEqual([r["time"] for r in plain], [f"{h:02d}:00" for h in range(24)])
        self.assertEqual([r["event"] for r in rows if r["event"]], ["rise", "transit", "set"])
        self.assertEqual(sorted(rows, key=lambda r: r["time"]), rows)
        table = csv.DictReader(io.StringIO(output(
            "--city", "Denver, CO", "--date", "2026-12-21", "--format", "csv").decode(),
            newline=""))
        day = next(table)
        events = {r["event"]: r for r in rows if r["event"]}
        self.assertEqual(events["rise"]["time"], day["sunrise"])
        self.assertEqual(events["set"]["time"], day["sunset"])
        for row in rows:
            up = float(row["altitude"]) > 0
            self.assertEqual(bool(row["shadow"]), up, row)
            self.assertEqual(row["compass"], compass(float(row["azimuth"])))

    def test_json_text_and_the_moon_agree_with_ephem(self):
        track = json.loads(output(*NEW_YORK, "--track", "--date", "2026-06-21", "--step", "30m",
                                  "--body", "moon", "--format", "json"))
        self.assertEqual(len([r for r in track if not r["event"]]), 48)
        self.assertTrue(all("shadow" not in r for r in track))
        for row in track[::5]:
            hours, minutes = map(int, row["time"].split(":"))
            utc = f"2026-06-21 {hours + 4:02d}:{minutes:02d}:00"
            if hours + 4 >= 24:
                continue
            alt, az = ephem_position("moon", 40.75, -74.0, utc)
            self.assertLess(abs(row["altitude"] - alt), 0.1, row)
        text = output(*NEW_YORK, "--track", "--date", "2026-06-21", "--step", "1h").decode()
        lines = text.splitlines()
        self.assertIn("The sun through 2026-06-21", lines[0])
        self.assertEqual(len([l for l in lines if re.match(r"\d\d:\d\d  -04:00", l)]), 24 + 3)
        self.assertTrue(any(l.endswith("  transit") for l in lines))

    def test_switch_days_and_a_step_that_does_not_divide_the_day(self):
        for date, count in [("2026-03-08", 23), ("2026-11-01", 25)]:
            with self.subTest(date=date):
                rows = csv_rows(*NEW_YORK, "--track", "--date", date, "--step", "60")
                self.assertEqual(len([r for r in rows if not r["event"]]), count)
        rows = csv_rows(*NEW_YORK, "--track", "--date", "2026-06-01", "--step", "7m")
        plain = [r for r in rows if not r["event"]]
        self.assertEqual((len(plain), plain[-1]["time"]), (206, "23:55"))

    def test_polar_day(self):
        rows = csv_rows(*LONGYEARBYEN, "--track", "--date", "2026-06-21")
        self.assertEqual([r["event"] for r in rows if r["event"]], ["transit"])
        self.assertTrue(all(float(r["altitude"]) > 0 and r["shadow"] for r in rows))

    def test_errors(self):
        for args, message in [
                (["--track", "--step", "0m"], "--step takes minutes from 1m to 60m"),
                (["--track", "--step", "61"], "--step takes minutes from 1m to 60m"),
                (["--track", "--step", "2h"], "--step takes minutes from 1m to 60m"),
                (["--track", "--month", "2026-03"], "--track follows one day"),
                (["--at", "2026-13-01T10:00"], "--at takes a local time"),
                (["--at", "2026-06-01T10:00", "--date", "2026-06-01"], "--at names its own day"),
                (["--at", "2026-06-01T10:00", "--track"], "give one of --at and --track"),
                (["--at", "2026-06-01T10:00", "--body", "mars"], "--body takes sun or moon"),
                (["--at", "2026-06-01T10:00", "--body", "moon", "--object-height", "2"],
                 "--object-height gives the sun's shadow"),
                (["--at", "2026-06-01T10:00", "--object-height", "-1"],
                 "--object-height takes a number"),
                (["--at", "2026-06-01T10:00", "--format", "ics"], "write text, csv or json"),
                (["--at", "2026-06-01T10:00", "--next", "sunset"], "do not go with them"),
                (["--step", "10m"], "--step goes with --at or --track"),
                (["--body", "moon"], "--body goes with --at or --track"),
                (["--chart", "week"], "--chart takes year, day or path"),
                (["--chart", "day", "--format", "csv"], "--chart draws a picture"),
                (["--chart", "path", "--month", "2026-03"], "draw one day")]:
            with self.subTest(args=args):
                result = run(*NEW_YORK, *args)
                self.assertEqual(result.returncode, 2, (args, result.stderr))
                self.assertIn(message, result.stderr.decode())
                self.assertTrue(result.stderr.startswith(b"crepusk-table: "))
        result = run("--city", "Nowhere, XX", "--at", "2026-06-01T10:00")
        self.assertEqual(result.returncode, 1)


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", data[:8]
    return struct.unpack(">II", data[16:24])


class DayPictures(unittest.TestCase):
    ENV = {"QT_QPA_PLATFORM": "offscreen", "SOURCE_DATE_EPOCH": "1781000000"}

    def test_png_and_svg_of_both_pictures(self):
        import xml.etree.ElementTree as ElementTree
        for kind in ["day", "path"]:
            with self.subTest(kind=kind):
                png = output(*NEW_YORK, "--chart", kind, "--date", "2026-06-21", "--format", "png",
                             "--width", "640", "--height", "480", env=self.ENV)
                self.assertEqual(png_size(png), (640, 480))
                svg = output(*NEW_YORK, "--chart", kind, "--date", "2026-06-21", env=self.ENV)
                root = ElementTree.fromstring(svg)
                ns = "{http://www.w3.org/2000/svg}"
                self.assertEqual(root.get("viewBox"), "0 0 1000 600")
                self.assertIn("21 June 2026", root.find(ns + "title").text)
                desc = root.find(ns + "desc").text
                self.assertRegex(desc, r"The sun stands highest at 12:5\d, 72\.\d° above")
                self.assertRegex(desc, r"It rises at 05:2\d at azimuth 5\d\.\d° \(ENE\)")
                if shutil.which("rsvg-convert"):
                    rendered = subprocess.run(["rsvg-convert", "--format", "png"], input=svg,
                                              capture_output=True, timeout=60)
                    self.assertEqual(rendered.returncode, 0, rendered.stderr)
                    self.assertEqual(png_size(rendered.stdout), (1000, 600))
        self.assertNotEqual(
            output(*NEW_YORK, "--chart", "day", "--date", "2026-06-21", "--format", "png",
                   env=self.ENV),
            output(*NEW_YORK, "--chart", "path", "--date", "2026-06-21", "--format", "png",
                   env=self.ENV))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
