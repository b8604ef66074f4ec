#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the date search by direction (crepusk-table --find-azimuth) compares
with a search of every minute by an independent ephemeris, and how long each
takes.

The reference is Debian's python3-ephem (its own theories), topocentric, at
sea level, without refraction, with the same definitions: the sun's centre
50' below the horizon, the moon's upper limb 34' below it (ephem's radius
added to the centre's altitude). The places are PLACES places spread over the
system's zone.tab (as the program reads them: whole minutes, half a second
of arc added), on their UTC clocks, over the year YEAR. At each place the
reference finds every crossing of the year by stepping through every minute
(the altitude first every 30 minutes, then every minute wherever it lies
within 8 degrees of the crossing's altitude, more than the body moves in 30
minutes; the moment between two minutes taken on the line through them),
and takes its azimuth there. Three targets a place, the azimuths of three
crossings of the year, each searched within 1 degree:

- dates: every match both find, and any found by one alone; a crossing
  whose azimuth lies within 0.01 degree of the tolerance's edge is left
  out (either side may take it);
- time: the difference of the moments, minutes (the program's to the minute);
- azimuth: the difference, degrees.

Printed: the count, median, 95th and 99th percentile and maximum.

Then the speed: a ten-year search at one place by crepusk-table (less the
same process for one day, its start-up) beside a day-by-day search with
ephem's rising and setting, the sun and the moon.

    /usr/bin/python3 bench/azimuth_accuracy.py [build/crepusk-table] [PLACES] [YEAR] [sun|moon|both]
"""

import csv
import io
import math
import os
import subprocess
import sys
import time
from datetime import datetime, timedelta, timezone

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zone_tab import zone_tab_places  # noqa: E402

try:
    import ephem
except ImportError:
    sys.exit("python3-ephem is missing: apt-get install python3-ephem; run with /usr/bin/python3")

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "build/crepusk-table"
PLACES = int(sys.argv[2]) if len(sys.argv) > 2 else 50
YEAR = int(sys.argv[3]) if len(sys.argv) > 3 else 2027
BODIES = {"sun": ["sun"], "moon": ["moon"]}.get(sys.argv[4] if len(sys.argv) > 4 else "",
                                                ["sun", "moon"])
TOLERANCE = 1.0
EDGE = 0.01


def packed(value, letters):
    """The program's --lat/--lon text for a place in whole minutes."""
    minutes = round(abs(value) * 60)
    return f"{minutes // 60}.{minutes % 60:02d}{letters[0] if value >= 0 else letters[1]}"


def as_read(value):
    """The degrees the program reads from that text: half a second added."""
    minutes = round(abs(value) * 60)
    return math.copysign(minutes / 60 + 0.5 / 3600, value)


def observer(lat, lon):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.elevation = 0
    o.pressure = 0
    return o


def crossings(body, lat, lon, year):
    """Every crossing of the year: (UTC moment, azimuth, 'rise' or 'set')."""
    o = observer(lat, lon)
    thing = ephem.Sun() if body == "sun" else ephem.Moon()
    target = -50 / 60 if body == "sun" else -34 / 60

    def height(t):
        o.date = ephem.Date(t)
        thing.compute(o)
        alt = math.degrees(thing.alt)
        return alt - target + (math.degrees(thing.radius) if body == "moon" else 0)

    found = []
    start = datetime(year, 1, 1)
    end = datetime(year + 1, 1, 1)
    coarse = timedelta(minutes=30)
    t = start
    h0 = height(t)
    while t < end:
        h1 = height(t + coarse)
        if min(abs(h0), abs(h1)) < 8 or (h0 < 0) != (h1 < 0):
            before = h0
            for m in range(1, 31):
                u = t + timedelta(minutes=m)
                after = height(u) if m < 30 else h1
                if (before < 0) != (after < 0):
                    moment = u - timedelta(minutes=1) + timedelta(
                        seconds=60 * before / (before - after))
                    o.date = ephem.Date(moment)
                    thing.compute(o)
                    found.append((moment, math.degrees(thing.az), "rise" if before < 0 else "set"))
                before = after
        t += coarse
        h0 = h1
    return found


def gap(a, b):
    return abs((a - b + 180) % 360 - 180)


def program_rows(body, lat, lon, azimuth, first, last):
    args = [PROGRAM, "--lat", packed(lat, "NS"), "--lon", packed(lon, "EW"), "--zone", "+0:00",
            "--dst", "off", "--body", body, "--find-azimuth", f"{azimuth:.4f}", "--tolerance",
            str(TOLERANCE), "--from", first, "--to", last, "--format", "csv"]
    result = subprocess.run(args, capture_output=True, check=True)
    return list(csv.DictReader(io.StringIO(result.stdout.decode("utf-8"), newline="")))


def quantiles(values):
    if not values:
        return "none"
    values = sorted(values)

    def q(p):
        return values[min(len(values) - 1, int(p * len(values)))]
    return (f"n={len(values)} median {q(0.5):.4f} p95 {q(0.95):.4f} p99 {q(0.99):.4f} "
            f"max {values[-1]:.4f}")


def accuracy(body):
    places = zone_tab_places(whole_minutes=True)
    step = max(1, len(places) // PLACES)
    chosen = places[::step][:PLACES]
    both = only_program = only_reference = edge = 0
    times, azimuths = [], []
    worst = None
    for lat, lon in chosen:
        lat_r, lon_r = as_read(lat), as_read(lon)
        reference = crossings(body, lat_r, lon_r, YEAR)
        if not reference:
            continue
        picks = [reference[len(reference) * k // 3][1] for k in range(3)]
        for target in picks:
            want = [c for c in reference if gap(c[1], target) <= TOLERANCE + EDGE]
            rows = program_rows(body, lat, lon, target, f"{YEAR}-01-01", f"{YEAR}-12-31")
            got = [(datetime.fromisoformat(f"{r['date']}T{r['time']}+00:00"),
                    float(r["azimuth"]), r["event"]) for r in rows]
            used = set()
            for moment, azimuth, event in want:
                near = [i for i, g in enumerate(got) if i not in used and g[2] == event
                        and abs((g[0] - moment.replace(tzinfo=timezone.utc)).total_seconds()) < 600]
                if abs(gap(azimuth, target) - TOLERANCE) <= EDGE:
                    edge += 1
                    used.update(near)
                    continue
                if not near:
                    only_reference += 1
                    print(f"  only ephem: {body} {lat:.2f},{lon:.2f} target {target:.2f} "
                          f"{moment:%Y-%m-%d %H:%M} {event} {azimuth:.3f}")
                    continue
                used.add(near[0])
                both += 1
                g = got[near[0]]
                times.append(abs((g[0] - moment.replace(tzinfo=timezone.utc)).total_seconds()) / 60)
                azimuths.append(gap(g[1], azimuth))
                if worst is None or azimuths[-1] > worst[0]:
                    worst = (azimuths[-1], lat, lon, moment, event, azimuth)
            for i, g in enumerate(got):
                if i not in used:
                    only_program += 1
                    print(f"  only crepusk-table: {body} {lat:.2f},{lon:.2f} target {target:.2f} "
                          f"{g[0]:%Y-%m-%d %H:%M} {g[2]} {g[1]:.3f}")
    print(f"{body}: {len(chosen)} places, {YEAR}, 3 targets each, tolerance {TOLERANCE} deg")
    print(f"  matches found by both {both}, by ephem alone {only_reference}, by crepusk-table "
          f"alone {only_program}, within {EDGE} deg of the edge (left out) {edge}")
    print(f"  time, minutes:    {quantiles(times)}")
    print(f"  azimuth, degrees: {quantiles(azimuths)}")
    if worst:
        print(f"  largest azimuth difference {worst[0]:.4f} at {worst[1]:.2f},{worst[2]:.2f} "
              f"{worst[3]:%Y-%m-%d %H:%M} {worst[4]} (azimuth {worst[5]:.2f})")


def ephem_day_by_day(body, lat, lon, azimuth, first, years):
    """The search as one would write it with ephem: each day's rising and
    setting, kept when within the tolerance."""
    o = observer(lat, lon)
    thing = ephem.Sun() if body == "sun" else ephem.Moon()
    if body == "sun":
        o.horizon = "-0:50"
    else:
        o.horizon = "-0:34"
    found = 0
    day = first
    end = first.replace(year=first.year + years)
    while day < end:
        for finder in (o.next_rising, o.next_setting):
            o.date = ephem.Date(day)
            try:
                moment = finder(thing, use_center=(body == "sun"))
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                continue
            if moment > ephem.Date(day + timedelta(days=1)):
                continue
            o.date = moment
            thing.compute(o)
            if gap(math.degrees(thing.az), azimuth) <= TOLERANCE:
                found += 1
        day += timedelta(days=1)
    return found


def speed():
    lat, lon = 40.75, -73.9833  # 40.45N 73.59W
    for body, azimuth in (("sun", 299.0), ("moon", 110.0)):
        base = [PROGRAM, "--lat", "40.45N", "--lon", "73.59W", "--zone", "+0:00", "--dst", "off",
                "--body", body, "--find-azimuth", str(azimuth), "--format", "csv"]

        def best(args, runs=5):
            times = []
            for _ in range(runs):
                t0 = time.perf_counter()
                subprocess.run(args, capture_output=True, check=True)
                times.append(time.perf_counter() - t0)
            return min(times)
        ten = best(base + ["--from", f"{YEAR}-01-01", "--to", f"{YEAR + 9}-12-31"])
        one = best(base + ["--from", f"{YEAR}-01-01", "--to", f"{YEAR}-01-01"])
        t0 = time.perf_counter()
        ephem_day_by_day(body, lat, lon, azimuth, datetime(YEAR, 1, 1), 10)
        reference = time.perf_counter() - t0
        search = max(ten - one, 1e-4)
        print(f"{body}, ten years at New York: crepusk-table {ten * 1000:.0f} ms, of which "
              f"start-up (one day) {one * 1000:.0f} ms, search {search * 1000:.1f} ms; ephem day "
              f"by day {reference * 1000:.0f} ms: {reference / search:.0f} times as long")


if __name__ == "__main__":
    for b in BODIES:
        accuracy(b)
    speed()
