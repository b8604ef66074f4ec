#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The moon's reference values of tests/moon/moon_test.cpp, from Debian's
python3-ephem: moonrise and moonset (topocentric, pressure 0, horizon -0:34,
the upper limb) on chosen days, as clock minutes of each day rounded to the
minute, and the principal phases of 2026 in UTC. Run to see them again:

    /usr/bin/python3 tests/tools/moon_reference.py
"""

import ephem

# name, latitude, longitude (east; both whole minutes, as the tests type them),
# clock offset in minutes, days
PLACES = [
    ("New York", 40.7, -74.0, -300, [(2026, 2, d) for d in range(6, 11)]),
    ("Sydney", -33.85, 151.2, 600, [(2026, 3, d) for d in range(1, 4)]),
    ("Longyearbyen", 78 + 13 / 60, 15.65, 60, [(2026, 1, d) for d in (1, 8, 9, 14, 23)] + [(2026, 5, 26), (2026, 6, 9)]),
]


def events(lat, lon, offset, day):
    o = ephem.Observer()
    o.lat, o.lon, o.pressure, o.horizon, o.elevation = str(lat), str(lon), 0, "-0:34", 0
    start = ephem.Date(ephem.Date(day) - offset / 1440.0)
    end = ephem.Date(start + 1)
    found = {}
    for kind in ("rise", "set"):
        o.date = start
        found[kind] = []
        while True:
            try:
                t = o.next_rising(ephem.Moon()) if kind == "rise" else o.next_setting(ephem.Moon())
            except ephem.AlwaysUpError:
                found["state"] = "up"
                break
            except ephem.NeverUpError:
                found["state"] = "down"
                break
            if t >= end:
                break
            found[kind].append(round((t - start) * 1440))
            o.date = ephem.Date(t + 1 / 1440.0)
    if found["rise"] or found["set"]:
        found.pop("state", None)
    elif "state" not in found:
        moon = ephem.Moon()
        o.date = start
        moon.compute(o)
        found["state"] = "up" if moon.alt > 0 else "down"
    return found


for name, lat, lon, offset, days in PLACES:
    for day in days:
        e = events(lat, lon, offset, day)
        print(name, "%04d-%02d-%02d" % day, "rise", e["rise"], "set", e["set"], e.get("state", ""))

# A glimpse: at Longyearbyen on 2026-09-13 the moon's upper limb is above
# -34' for half an hour only, which ephem's next_setting gives up on; its own
# altitudes, minute by minute, show the crossings.
o = ephem.Observer()
o.lat, o.lon, o.pressure, o.elevation = str(78 + 13 / 60), "15.65", 0, 0
start = ephem.Date(ephem.Date((2026, 9, 13)) - 60 / 1440.0)
moon = ephem.Moon()
previous = None
for minute in range(0, 1441):
    o.date = ephem.Date(start + minute / 1440.0)
    moon.compute(o)
    up = moon.alt + moon.radius > ephem.degrees("-0:34")
    if previous is not None and up != previous:
        print("Longyearbyen 2026-09-13", "rise" if up else "set", minute)
    previous = up

names = ["new moon", "first quarter", "full moon", "last quarter"]
finders = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
           ephem.next_last_quarter_moon]
phases = []
for kind, finder in enumerate(finders):
    d = ephem.Date("2026/1/1")
    while True:
        d = finder(d)
        if d >= ephem.Date("2027/1/1"):
            break
        phases.append((d, names[kind]))
for d, name in sorted(phases)[:8]:
    print(name, ephem.Date(d + 0.5 / 1440).datetime().strftime("%Y-%m-%d %H:%M"), "UTC")
moon = ephem.Moon()
moon.compute("2026/3/10 12:00")
print("illuminated 2026-03-10 12:00 UTC: %.4f" % moon.moon_phase)
