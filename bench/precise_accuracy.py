#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How close crepusk-table's methods come to an independent ephemeris.

The reference is Debian's python3-ephem (its own solar theory): the sun's
centre, no refraction model (pressure 0), the horizon at -0:50 for sunrise
and sunset and at the angle itself for the golden and blue hours; both sides
rounded to the nearest minute. The places are those of the system's
zone.tab; every STEP-th day of 2025 (every day with STEP=1). Each place is
given the whole-hour zone of the zone list nearest its meridian, so that its
events fall on its own civil day; the reference's events are those of the
same transit: the rising before it and the setting after it.

    /usr/bin/python3 bench/precise_accuracy.py [build/crepusk-table] [STEP]
"""

import csv
import datetime
import io
import math
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zone_tab import zone_tab_places  # noqa: E402

try:
    import ephem
except ImportError:
    sys.exit("python3-ephem is missing: apt-get install python3-ephem; run with /usr/bin/python3")

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "build/crepusk-table"
STEP = int(sys.argv[2]) if len(sys.argv) > 2 else 1
YEAR = 2025
EVENTS = [("sunrise", "-0:50", True), ("sunset", "-0:50", False),
          ("golden_morning_end", "6", True), ("golden_evening_start", "6", False),
          ("golden_morning_start", "-4", True), ("golden_evening_end", "-4", False),
          ("blue_morning_start", "-6", True), ("blue_evening_end", "-6", False)]
COLUMNS = ["date", "solar_noon", "noon_altitude", "sunrise_azimuth", "sunset_azimuth"] + \
    [e[0] for e in EVENTS]


def places():
    return zone_tab_places()


def typed(value, letters, width):
    whole = abs(value)
    degrees = int(whole)
    minutes = round((whole - degrees) * 60)
    if minutes == 60:
        degrees, minutes = degrees + 1, 0
    return f"{degrees:0{width}d}.{minutes:02d}{letters[0] if value >= 0 else letters[1]}", \
        (degrees + minutes / 60) * (1 if value >= 0 else -1)


def zones():
    """Whole-hour offset -> code, from the zone list's source."""
    import re
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "core",
                          "solar", "zone_table.cpp")
    with open(source, encoding="utf-8") as f:
        text = f.read()
    found = {}
    for code, sign, hours, minutes in re.findall(
            r'\(([A-Z0-9]{3})\)\s+([-+])(\d+):(\d\d)"', text):
        if minutes == "00":
            found.setdefault(int(hours) * (-1 if sign == "-" else 1), code)
    return found


ZONES = zones()


def zone_of(lon):
    offset = max(-11, min(13, round(lon / 15)))
    while offset not in ZONES:
        offset += 1 if offset < 0 else -1
    return offset, ZONES[offset]


def ours(program, lat, lon, method):
    lat_text, lat_used = typed(lat, "NS", 2)
    lon_text, lon_used = typed(lon, "EW", 3)
    offset, code = zone_of(lon_used)
    done = subprocess.run([program, "--lat", lat_text, "--lon", lon_text, "--zone", code,
                           "--dst", "off", "--year", str(YEAR), "--format", "csv",
                           "--method", method, "--columns", ",".join(COLUMNS)],
                          capture_output=True, check=True)
    rows = list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))
    return lat_used, lon_used, offset, rows


def minute_of(text, day, offset):
    """The UT moment of a local clock text of day."""
    hours, minutes = text.split(":")
    return datetime.datetime(day.year, day.month, day.day) + \
        datetime.timedelta(hours=int(hours) - offset, minutes=int(minutes))


def rounded(moment):
    moment = ephem.Date(moment).datetime()
    return (moment + datetime.timedelta(seconds=30)).replace(second=0, microsecond=0)


class Stats:
    def __init__(self):
        self.count = self.exact = 0
        self.worst = 0.0
        self.within_one = 0

    def add(self, difference):
        self.count += 1
        self.exact += difference == 0
        self.within_one += abs(difference) <= 1
        self.worst = max(self.worst, abs(difference))

    def text(self, unit="min"):
        if not self.count:
            return "-"
        if unit == "min":
            return (f"{100 * self.exact / self.count:5.1f}% equal, "
                    f"{100 * self.within_one / self.count:5.1f}% within 1, worst {self.worst:g}")
        return f"worst {self.worst:.3f}{unit}"


def compare(method, program, step):
    bands = {"<=65": {}, "65-70": {}}
    sun = ephem.Sun()
    for lat, lon in places():
        band = "<=65" if abs(lat) <= 65 else "65-70" if abs(lat) <= 70 else None
        if band is None:
            continue
        lat_used, lon_used, offset, rows = ours(program, lat, lon, method)
        observer = ephem.Observer()
        observer.lat, observer.lon = str(lat_used), str(lon_used)
        observer.pressure = 0
        observer.elevation = 0
        stats = bands[band]
        for index, row in enumerate(rows):
            if index % step:
                continue
            day = datetime.date.fromisoformat(row["date"])
            noon = minute_of(row["solar_noon"], day, offset)
            observer.horizon = "0"
            observer.date = ephem.Date(noon - datetime.timedelta(hours=12))
            transit = observer.next_transit(sun)
            stats.setdefault("solar noon", Stats()).add(
                (noon - rounded(transit)).total_seconds() / 60)
            observer.date = transit
            sun.compute(observer)
            stats.setdefault("noon altitude", Stats()).add(
                abs(float(row["noon_altitude"]) - math.degrees(sun.alt)))
            for name, horizon, rising in EVENTS:
                if not row[name]:
                    continue
                mine = minute_of(row[name], day, offset)
                observer.horizon = horizon
                observer.date = transit
                try:
                    event = (observer.previous_rising if rising else observer.next_setting)(
                        sun, use_center=True)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    stats.setdefault("no reference event", Stats()).add(0)
                    continue
                key = "sunrise/sunset" if horizon == "-0:50" else "golden/blue"
                # Clock times: an event shown in its day's row may belong to the
                # day before or after.
                difference = (mine - rounded(event)).total_seconds() / 60
                stats.setdefault(key, Stats()).add((difference + 720) % 1440 - 720)
                azimuth = "sunrise_azimuth" if rising else "sunset_azimuth"
                if horizon == "-0:50" and row[azimuth]:
                    observer.date = event
                    sun.compute(observer)
                    diff = abs(float(row[azimuth]) - math.degrees(sun.az))
                    stats.setdefault("azimuth", Stats()).add(min(diff, 360 - diff))
    return bands


def main():
    for method in ("almanac", "precise"):
        bands = compare(method, PROGRAM, STEP)
        for band, stats in bands.items():
            for key in ("sunrise/sunset", "solar noon", "golden/blue"):
                if key in stats:
                    print(f"{method:8} |lat| {band:6} {key:15} {stats[key].text()} "
                          f"({stats[key].count} events)")
            for key in ("azimuth", "noon altitude"):
                if key in stats:
                    print(f"{method:8} |lat| {band:6} {key:15} {stats[key].text('°')} "
                          f"({stats[key].count} events)")


if __name__ == "__main__":
    main()
