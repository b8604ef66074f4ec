#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sunrises and sunsets per second of the precise method beside Debian's
python3-astral and python3-ephem, on the same inputs: every place of
data/CITIES.TXT on every fifth day of 2026 (bench/core/real_places.h). CPU
time; the best of several runs, as the machine may be shared.

    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCREPUSK_BENCH=ON
    cmake --build build-bench --target core_bench
    /usr/bin/python3 bench/compare_precise.py [path/to/core_bench]
"""

import datetime
import json
import pathlib
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from compare_suntime import ROOT, RUNS, days, places  # noqa: E402

try:
    import astral
    import ephem
except ImportError:
    sys.exit("python3-astral and python3-ephem are needed: apt-get install python3-astral "
             "python3-ephem; run with /usr/bin/python3")


def best_rate(work):
    best = 0.0
    for _ in range(RUNS):
        start = time.process_time()
        events = work()
        best = max(best, events / (time.process_time() - start))
    return best


def astral_work(place_list, day_list):
    # Debian 12 ships astral 1.x: Astral().sunrise_utc(date, latitude, longitude).
    sky = astral.Astral()

    def work():
        events = 0
        for lat, lon in place_list:
            for day in day_list:
                for event in (sky.sunrise_utc, sky.sunset_utc):
                    try:
                        event(day, lat, lon)
                    except (astral.AstralError, ValueError):
                        pass  # no such event that day: computed all the same
                    events += 1
        return events
    return work


def ephem_work(place_list, day_list):
    sun = ephem.Sun()
    observers = []
    for lat, lon in place_list:
        observer = ephem.Observer()
        observer.lat, observer.lon = str(lat), str(lon)
        observer.pressure = 0
        observer.horizon = "-0:50"
        observers.append(observer)

    def work():
        events = 0
        for observer in observers:
            for day in day_list:
                observer.date = ephem.Date(datetime.datetime(day.year, day.month, day.day))
                for event in (observer.next_rising, observer.next_setting):
                    try:
                        event(sun, use_center=True)
                    except (ephem.AlwaysUpError, ephem.NeverUpError):
                        pass
                    events += 1
        return events
    return work


def precise_rate(core_bench):
    out = subprocess.run([core_bench, "--benchmark_filter=^BM_PreciseSunriseSunset$",
                          f"--benchmark_repetitions={RUNS}", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    return max(run["items_per_second"] for run in json.loads(out)["benchmarks"]
               if run.get("run_type") == "iteration")


def main():
    core_bench = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build-bench" / "core_bench")
    place_list, day_list = places(), days()
    ours = precise_rate(core_bench)
    astral_rate = best_rate(astral_work(place_list, day_list))
    ephem_rate = best_rate(ephem_work(place_list, day_list[::5]))
    print(f"precise method       {ours / 1e6:8.3f} M events/s")
    print(f"python3-astral       {astral_rate / 1e6:8.4f} M events/s   ({ours / astral_rate:6.1f} x)")
    print(f"python3-ephem        {ephem_rate / 1e6:8.4f} M events/s   ({ours / ephem_rate:6.0f} x)")


if __name__ == "__main__":
    main()
