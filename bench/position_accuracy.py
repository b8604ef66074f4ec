#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How close the positions of the sun and the moon come to an independent
ephemeris.

The reference is Debian's python3-ephem (its own theories: VSOP87 for the
sun, ELP/Chapront for the moon), topocentric, at sea level. The places are
every PLACES-th place of the system's zone.tab (at least 200 of them); the
moments MOMENTS random Universal Times between 1950 and 2050 (a fixed seed),
each place at every moment. Compared, each body:

- geometric altitude (ephem with pressure 0) at every moment;
- altitude with standard refraction (ephem at 1010 hPa, 10 degrees C; ours
  Saemundsson's formula) where the body stands above 0 degrees, where the
  two refraction models are meant to agree;
- azimuth where the body stands above 1 degree; and, since near the
  zenith a hair's difference of place turns the azimuth far, the same
  difference times the cosine of the altitude (the angle it makes on the
  sky).

Printed: the count, median, 95th and 99th percentile and the maximum of the
absolute differences, in degrees.

    /usr/bin/python3 bench/position_accuracy.py [build/positions] [PLACES] [MOMENTS]
"""

import math
import os
import random
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zone_tab import zone_tab_places  # noqa: E402

try:
    import ephem
except ImportError:
    sys.exit("python3-ephem is missing: apt-get install python3-ephem; run with /usr/bin/python3")

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "build/positions"
STEP = int(sys.argv[2]) if len(sys.argv) > 2 else 1
MOMENTS = int(sys.argv[3]) if len(sys.argv) > 3 else 2000
DJD = 2415020.0  # ephem's dates count days from 1899-12-31 12:00 UT


def moments():
    rng = random.Random(28)
    first = ephem.Date("1950/1/1").real
    last = ephem.Date("2050/1/1").real
    return [rng.uniform(first, last) for _ in range(MOMENTS)]


def reference(lat, lon, dates):
    """ephem's (sun alt, sun geometric alt, sun az, moon ...) at each date."""
    refracted, geometric = ephem.Observer(), ephem.Observer()
    for o in (refracted, geometric):
        o.lat, o.lon, o.elevation = math.radians(lat), math.radians(lon), 0
        o.temp = 10
    refracted.pressure, geometric.pressure = 1010, 0
    sun, moon = ephem.Sun(), ephem.Moon()
    rows = []
    for d in dates:
        refracted.date = geometric.date = d
        row = []
        for body in (sun, moon):
            body.compute(refracted)
            alt, az = math.degrees(body.alt), math.degrees(body.az)
            body.compute(geometric)
            row += [alt, math.degrees(body.alt), az]
        rows.append(row)
    return rows


def summary(name, values):
    values = sorted(values)
    if not values:
        print(f"{name:34s} none")
        return
    pick = lambda q: values[min(len(values) - 1, int(q * len(values)))]  # noqa: E731
    print(f"{name:34s} {len(values):8d} {pick(0.5):9.5f} {pick(0.95):9.5f} {pick(0.99):9.5f} "
          f"{values[-1]:9.5f}")


def main():
    places = zone_tab_places()[::STEP]
    dates = moments()
    lines = [f"{lat:.6f} {lon:.6f} {d + DJD:.8f}" for lat, lon in places for d in dates]
    ours = subprocess.run([PROGRAM], input="\n".join(lines) + "\n", capture_output=True,
                          text=True, check=True).stdout.split("\n")
    diffs = {key: [] for key in ("sun alt", "sun alt geo", "sun az",
                                 "moon alt", "moon alt geo", "moon az", "sun az sky", "moon az sky")}
    i = 0
    for lat, lon in places:
        for theirs in reference(lat, lon, dates):
            mine = [float(x) for x in ours[i].split()]
            i += 1
            for body, base in (("sun", 0), ("moon", 3)):
                diffs[f"{body} alt geo"].append(abs(mine[base + 1] - theirs[base + 1]))
                if theirs[base] > 0:
                    diffs[f"{body} alt"].append(abs(mine[base] - theirs[base]))
                if theirs[base] > 1:
                    d = abs((mine[base + 2] - theirs[base + 2] + 180) % 360 - 180)
                    diffs[f"{body} az"].append(d)
                    diffs[f"{body} az sky"].append(d * math.cos(math.radians(theirs[base])))
    print(f"{len(places)} places x {len(dates)} moments 1950-2050, |ours - ephem| in degrees")
    print(f"{'':34s} {'count':>8s} {'median':>9s} {'95th':>9s} {'99th':>9s} {'max':>9s}")
    names = {"sun alt geo": "sun altitude, geometric",
             "sun alt": "sun altitude, refracted (above 0)",
             "sun az": "sun azimuth (above 1)",
             "sun az sky": "sun azimuth x cos(altitude)",
             "moon alt geo": "moon altitude, geometric",
             "moon alt": "moon altitude, refracted (above 0)",
             "moon az": "moon azimuth (above 1)",
             "moon az sky": "moon azimuth x cos(altitude)"}
    for key, name in names.items():
        summary(name, diffs[key])


if __name__ == "__main__":
    main()
