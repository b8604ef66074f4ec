#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Events per second of the engine, of its maths-library limit and of a peer.

Runs the same inputs, every place of data/CITIES.TXT on every fifth day of
2026, through build-bench/core_bench (BM_RiseSetTimes and BM_MathsLimit) and
through Debian's python3-suntime (the same almanac method), then prints the
events per second of each, the engine's share of its limit and its ratio to
the peer. CPU time is compared throughout; the best of several runs is taken,
as the machine may be shared.

    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCREPUSK_BENCH=ON
    cmake --build build-bench --target core_bench
    /usr/bin/python3 bench/compare_suntime.py [path/to/core_bench]
"""

import datetime
import json
import pathlib
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
RUNS = 5

try:
    from suntime import Sun, SunTimeException
except ImportError:
    sys.exit("python3-suntime is missing: apt-get install python3-suntime, "
             "and run this script with /usr/bin/python3")


def places():
    """(latitude, longitude east positive) in decimal degrees, as in the file."""
    result = []
    text = (ROOT / "data" / "CITIES.TXT").read_bytes().decode("cp1252")
    for line in text.split("\r\n"):
        if not line or line.startswith("*"):
            continue
        data = line.split("\t")[2]
        lat = int(data[1:3]) + int(data[4:6]) / 60
        lon = int(data[8:11]) + int(data[12:14]) / 60
        result.append((-lat if data[0] == "S" else lat, lon if data[7] == "E" else -lon))
    return result


def days():
    first = datetime.date(2026, 1, 1)
    return [first + datetime.timedelta(days=n) for n in range(0, 365, 5)]


def suntime_events_per_second(place_list, day_list):
    suns = [Sun(lat, lon) for lat, lon in place_list]
    best = 0.0
    for _ in range(RUNS):
        events = 0
        start = time.process_time()
        for sun in suns:
            for day in day_list:
                for event in (sun.get_sunrise_time, sun.get_sunset_time):
                    try:
                        event(day)
                    except SunTimeException:
                        pass  # no such event on that day: computed all the same
                    events += 1
        best = max(best, events / (time.process_time() - start))
    return best, events


def engine_events_per_second(core_bench):
    out = subprocess.run(
        [core_bench, "--benchmark_filter=^BM_(RiseSetTimes|MathsLimit)$",
         f"--benchmark_repetitions={RUNS}", "--benchmark_format=json"],
        check=True, capture_output=True, text=True).stdout
    best = {}
    for run in json.loads(out)["benchmarks"]:
        if run.get("run_type") != "iteration":
            continue
        name = run["run_name"]
        best[name] = max(best.get(name, 0.0), run["items_per_second"])
    return best["BM_RiseSetTimes"], best["BM_MathsLimit"]


def main():
    core_bench = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build-bench" / "core_bench")
    if not pathlib.Path(core_bench).exists():
        sys.exit(f"{core_bench} is missing: build it first (see the top of this script)")
    place_list, day_list = places(), days()
    engine, limit = engine_events_per_second(core_bench)
    peer, events = suntime_events_per_second(place_list, day_list)
    print(f"inputs: {len(place_list)} places x {len(day_list)} days = {events} events")
    print(f"engine (RiseSetTimes)        {engine / 1e6:8.2f} M events/s")
    print(f"maths-library limit          {limit / 1e6:8.2f} M events/s")
    print(f"python3-suntime              {peer / 1e6:8.3f} M events/s")
    print(f"engine / limit               {engine / limit:8.0%}")
    print(f"engine / python3-suntime     {engine / peer:8.1f} x")


if __name__ == "__main__":
    main()
