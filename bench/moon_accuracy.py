#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How close the moon's times come to an independent ephemeris, and how fast.

The reference is Debian's python3-ephem (its own lunar theory), topocentric,
pressure 0 (no refraction model), horizon -0:34 and the upper limb (its
default); both sides rounded to the nearest minute. The places are those of
the system's zone.tab with |latitude| <= 60 degrees, every STEP-th of them
(every one with STEP=1), each on every day of YEAR, on the clock of the
whole-hour zone nearest its meridian. Reported:

- moonrise and moonset: the share within 0, 1 and 2 minutes, the worst;
  whether the days without a moonrise (or a moonset) agree;
- the principal phases of 1900-2100 (ephem's next_new_moon and the rest)
  against ours, the worst difference;
- the illuminated fraction at local noon against ephem's moon_phase, the
  worst difference in percentage points;
- the time per event of ephem's next_rising / next_setting and of ours
  (bench/moon/moon_events.cpp --time), side by side on the same days.

    /usr/bin/python3 bench/moon_accuracy.py [build/moon_events] [STEP] [YEAR]
"""

import math
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zone_tab import zone_tab_places  # noqa: E402

try:
    import ephem
except ImportError:
    sys.exit("python3-ephem is missing: apt-get install python3-ephem; run with /usr/bin/python3")

PROGRAM = sys.argv[1] if len(sys.argv) > 1 else "build/moon_events"
STEP = int(sys.argv[2]) if len(sys.argv) > 2 else 1
YEAR = int(sys.argv[3]) if len(sys.argv) > 3 else 2026


def places():
    return [p for p in zone_tab_places(whole_minutes=True) if abs(p[0]) <= 60]


def days_of(year):
    d = ephem.Date((year, 1, 1))
    out = []
    while True:
        y, m, day = d.triple()
        if y != year:
            return out
        out.append((y, m, int(day)))
        d = ephem.Date(d + 1)


def reference(lat, lon, offset, days):
    """ephem's rises and sets in minutes from the first day's midnight, its calls and time."""
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.pressure = 0
    o.horizon = "-0:34"
    o.elevation = 0
    moon = ephem.Moon()
    start = ephem.Date(days[0]) - offset / 1440.0
    end = ephem.Date(days[-1]) + 1 - offset / 1440.0
    events = {"rise": [], "set": []}
    calls = 0
    spent = 0.0
    for kind in ("rise", "set"):
        o.date = start
        while True:
            t0 = time.perf_counter()
            try:
                t = o.next_rising(moon) if kind == "rise" else o.next_setting(moon)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                # Only far north or south; step a day on.
                o.date = ephem.Date(o.date + 1)
                if o.date >= end:
                    break
                continue
            finally:
                spent += time.perf_counter() - t0
                calls += 1
            if t >= end:
                break
            events[kind].append((t - start) * 1440)
            o.date = ephem.Date(t + 1 / 1440.0)
    return events, calls, spent


def noon_fraction(day, offset):
    moon = ephem.Moon()
    moon.compute(ephem.Date(day) + (720 - offset) / 1440.0)
    return moon.moon_phase


def ours(inputs):
    text = "".join(f"{lat} {lon} {off} {y} {m} {d}\n" for lat, lon, off, (y, m, d) in inputs)
    out = subprocess.run([PROGRAM], input=text, capture_output=True, text=True, check=True).stdout
    return out.splitlines()


def timed_ours(inputs):
    """Our events and seconds for them, the days run again for at least 0.2 s."""
    text = "".join(f"{lat} {lon} {off} {y} {m} {d}\n" for lat, lon, off, (y, m, d) in inputs)
    out = subprocess.run([PROGRAM, "--time", "0.2"], input=text, capture_output=True, text=True,
                         check=True).stdout.split()
    return int(out[2]), float(out[4])


def share(diffs, limit):
    return 100.0 * sum(1 for d in diffs if d <= limit) / max(1, len(diffs))


def main():
    chosen = places()[::STEP]
    days = days_of(YEAR)
    diffs = []
    unmatched = 0
    none_days = {"rise": [0, 0, 0], "set": [0, 0, 0]}  # both, only ref, only ours
    illum = []
    ephem_calls = ephem_time = 0
    ephem_events = 0
    our_events = 0
    our_seconds = 0.0
    for index, (lat, lon) in enumerate(chosen):
        offset = int(round(lon / 15)) * 60
        ref, calls, spent = reference(lat, lon, offset, days)
        ephem_calls += calls
        ephem_time += spent
        ephem_events += len(ref["rise"]) + len(ref["set"])
        inputs = [(lat, lon, offset, d) for d in days]
        # Ours on the same days right after the reference's, so that both
        # meet the same load of the machine.
        events, seconds = timed_ours(inputs)
        our_events += events
        our_seconds += seconds
        mine = {"rise": [], "set": []}
        mine_days = {"rise": set(), "set": set()}
        for n, line in enumerate(ours(inputs)):
            words = line.split()
            for i in range(0, len(words) - 1, 2):
                if words[i] in ("rise", "set"):
                    mine[words[i]].append(n * 1440 + float(words[i + 1]))
                    mine_days[words[i]].add(n)
                if words[i] == "illum" and index % 10 == 0:
                    illum.append(abs(float(words[i + 1]) - noon_fraction(days[n], offset)) * 100)
        for kind in ("rise", "set"):
            ref_days = {int(m // 1440) for m in ref[kind]}
            for n in range(len(days)):
                a, b = n in ref_days, n in mine_days[kind]
                if not a and not b:
                    none_days[kind][0] += 1
                elif not a:
                    none_days[kind][1] += 1
                elif not b:
                    none_days[kind][2] += 1
            for m in ref[kind]:
                nearest = min(mine[kind], key=lambda x: abs(x - m), default=None)
                if nearest is None or abs(nearest - m) > 30:
                    unmatched += 1
                else:
                    # Both rounded to the nearest minute, as the tables show them.
                    diffs.append(abs(round(nearest) - round(m)))

    phase_diffs = []
    lines = subprocess.run([PROGRAM, "--phases", "1900", "2100"], capture_output=True, text=True,
                           check=True).stdout.split("\n")
    mine_phases = [(int(l.split()[0]), float(l.split()[1])) for l in lines if l.strip()]
    finders = [ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
               ephem.next_last_quarter_moon]
    for kind, jd in mine_phases:
        # ephem's dates count days from 1899-12-31 12h: JD - 2415020.
        ref = finders[kind](ephem.Date(jd - 2415020 - 2))
        phase_diffs.append(abs(round(jd * 1440) - round((ref + 2415020) * 1440)))

    our_per_event = our_seconds / our_events
    ephem_per_call = ephem_time / ephem_calls

    print(f"Moon against python3-ephem: {len(chosen)} places of zone.tab with |latitude| <= 60, "
          f"every day of {YEAR}")
    print()
    print("| What | Same minute | Within 1 | Within 2 | Worst | Goal |")
    print("|---|---|---|---|---|---|")
    print(f"| moonrise and moonset ({len(diffs)} events) | {share(diffs, 0):.1f} % | "
          f"{share(diffs, 1):.1f} % | {share(diffs, 2):.2f} % | {max(diffs)} min | "
          f"99 % within 2, never more than 3 |")
    print(f"| principal phases 1900-2100 ({len(phase_diffs)}) | {share(phase_diffs, 0):.1f} % | "
          f"{share(phase_diffs, 1):.1f} % | {share(phase_diffs, 2):.1f} % | "
          f"{max(phase_diffs)} min | within 1 |")
    print()
    print(f"events of the reference without a counterpart within 30 min: {unmatched}")
    for kind in ("rise", "set"):
        both, ref_only, ours_only = none_days[kind]
        print(f"days without a moon{kind}: {both} in both, {ref_only} only in the reference, "
              f"{ours_only} only in ours")
    print(f"illuminated fraction at local noon ({len(illum)} days): worst "
          f"{max(illum):.2f} percentage points, mean {sum(illum) / len(illum):.3f} (goal: within 1)")
    print()
    print(f"speed: ephem {ephem_per_call * 1e6:.0f} us per next_rising/next_setting "
          f"({ephem_calls} calls); ours {our_per_event * 1e6:.2f} us per moonrise or moonset "
          f"(a day's search over the number of its events; {our_events} events in "
          f"{our_seconds:.2f} s); ratio {ephem_per_call / our_per_event:.0f} x")


main()
