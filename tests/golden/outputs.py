#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every output of crepusk-table for every shipped city, and the window's
texts over a grid of places and days, against a recording of their SHA-256
digests (outputs.sha256 beside this script).

  outputs.py check  BUILD_DIR   compares; lists each case that differs
  outputs.py record BUILD_DIR   writes the recording anew

BUILD_DIR holds crepusk-table and engine_grid. Daylight saving follows each
city's own zone id, read from the system's time-zone database, so the
recording names the database's version and, for every zone id a case uses, a
digest of that zone's offsets over the recorded years. With another version
installed, every case whose zone's digest is unchanged (and every case that
reads no zone rules: typed places, the engine's grid) is still compared; the
cases of zones whose rules changed are listed as set aside, never skipped
without a word.
"""

import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import zoneinfo
from datetime import datetime, timedelta, timezone

HERE = os.path.dirname(os.path.abspath(__file__))
RECORDING = os.path.join(HERE, "outputs.sha256")
SHIPPED = os.path.join(HERE, "..", "..", "data")
ENV = dict(os.environ, SOURCE_DATE_EPOCH="1767225600", LC_ALL="C.UTF-8", TZ="UTC")


def tzdata_version():
    try:
        with open("/usr/share/zoneinfo/tzdata.zi", encoding="utf-8") as f:
            first = f.readline().split()
        return first[-1] if first[:2] == ["#", "version"] else "unknown"
    except OSError:
        return "unknown"


def city_zones(file_name="CITIES.TXT"):
    """(name, zone id) of every city of a shipped city file, in file order."""
    with open(os.path.join(SHIPPED, file_name), "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    found = []
    for line in lines:
        if not line or line.startswith("*"):
            continue
        fields = line.split("\t")
        found.append((f"{fields[0]}, {fields[1]}", fields[-1].strip()))
    return found


def cities():
    return [name for name, _ in city_zones()]


def zone_of_case(name):
    """The zone id whose rules a case reads, or None (typed places, the grid)."""
    city = name.split(" | ")[0]
    if city == "default place":  # the first city of city.txt
        return city_zones("city.txt")[0][1]
    return dict(city_zones()).get(city)


def zone_digest(zone_id):
    """The zone's UTC offsets and daylight-saving flags from 2024 to 2026, as
    the system's database has them: every change, to the second."""
    try:
        zone = zoneinfo.ZoneInfo(zone_id)
    except (zoneinfo.ZoneInfoNotFoundError, ValueError):
        return "missing"

    def state(moment):
        local = moment.astimezone(zone)
        return (local.utcoffset(), local.dst())

    changes = []
    day = datetime(2024, 1, 1, tzinfo=timezone.utc)
    end = datetime(2027, 1, 1, tzinfo=timezone.utc)
    before = state(day)
    changes.append(before)
    while day < end:
        after_day = day + timedelta(days=1)
        after = state(after_day)
        if after != before:
            low, high = day, after_day
            while high - low > timedelta(seconds=1):
                middle = low + (high - low) / 2
                if state(middle) == before:
                    low = middle
                else:
                    high = middle
            changes.append((high.isoformat(), after))
        day, before = after_day, after
    return digest(repr(changes).encode())


def cases():
    """(name, argument list) for every recorded run of crepusk-table."""
    runs = []
    for index, city in enumerate(cities()):
        place = ["--city", city]
        for fmt in ("text", "csv", "json", "ics"):
            runs.append((f"{city} | year {fmt}", place + ["--year", "2025", "--format", fmt]))
        for month in ("2025-03", "2025-06", "2025-10", "2025-12"):
            runs.append((f"{city} | month {month} text", place + ["--month", month]))
        if index % 8 == 0:
            for extra in (["--standard-time"], ["--dst", "on"], ["--dst", "off"]):
                for fmt in ("text", "csv"):
                    runs.append((f"{city} | month 2025-06 {fmt} {' '.join(extra)}",
                                 place + ["--month", "2025-06", "--format", fmt] + extra))
    typed = [
        ("typed far west", ["--lat", "40.45N", "--lon", "135.00W", "--zone", "EST", "--dst", "on"]),
        ("typed polar", ["--lat", "78.13N", "--lon", "15.38E", "--zone", "WUT", "--dst", "off"]),
        ("typed south", ["--lat", "54.48S", "--lon", "68.18W", "--zone", "AST"]),
        ("typed date line", ["--lat", "13.28N", "--lon", "179.59E", "--zone", "E12"]),
    ]
    for name, place in typed:
        for fmt in ("text", "csv", "json", "ics"):
            runs.append((f"{name} | year {fmt}", place + ["--year", "2025", "--format", fmt]))
            runs.append((f"{name} | month {fmt}", place + ["--month", "2025-06", "--format", fmt]))
    runs.append(("default place | date csv", ["--date", "2025-03-09", "--format", "csv"]))
    return runs


def digest(data):
    return hashlib.sha256(data).hexdigest()


def run_all(build):
    results = {}
    with tempfile.TemporaryDirectory() as folder:
        # The city files are read from the program's own folder.
        program = os.path.join(folder, "crepusk-table")
        shutil.copy(os.path.join(build, "crepusk-table"), program)
        for name in ("CITIES.TXT", "city.txt"):
            shutil.copy(os.path.join(SHIPPED, name), folder)

        def one(case):
            name, args = case
            done = subprocess.run([program, *args], capture_output=True, env=ENV, timeout=120)
            return name, digest(done.stdout + b"\0" + done.stderr + b"\0" +
                                str(done.returncode).encode())

        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            for name, value in pool.map(one, cases()):
                results[name] = value
    grid = subprocess.run([os.path.join(build, "engine_grid")], capture_output=True, check=True,
                          timeout=600)
    results["engine grid"] = digest(grid.stdout)
    return results


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("check", "record"):
        print(__doc__, file=sys.stderr)
        return 2
    mode, build = sys.argv[1], sys.argv[2]
    version = tzdata_version()
    zone_ids = sorted({zone for _, zone in city_zones() + city_zones("city.txt")[:1]})
    if mode == "record":
        results = run_all(build)
        with open(RECORDING, "w", encoding="utf-8") as f:
            f.write(f"# tzdata {version}\n")
            for zone in zone_ids:
                f.write(f"# zone {zone_digest(zone)}  {zone}\n")
            for name in sorted(results):
                f.write(f"{results[name]}  {name}\n")
        print(f"recorded {len(results)} outputs (tzdata {version})")
        return 0

    recorded, recorded_zones = {}, {}
    with open(RECORDING, encoding="utf-8") as f:
        header = f.readline().split()
        for line in f:
            value, name = line.rstrip("\n").split("  ", 1)
            if value.startswith("# zone "):
                recorded_zones[name] = value[len("# zone "):]
            else:
                recorded[name] = value
    results = run_all(build)
    set_aside = []
    if header[-1] != version:
        changed_zones = {z for z in zone_ids
                         if recorded_zones.get(z) is None or recorded_zones[z] != zone_digest(z)}
        set_aside = sorted(n for n in recorded if zone_of_case(n) in changed_zones)
        print(f"recorded with tzdata {header[-1]}, this machine has {version}: "
              f"{len(changed_zones)} zones changed their rules for 2024-2026 "
              f"({', '.join(sorted(changed_zones)) or 'none'}); their "
              f"{len(set_aside)} outputs are set aside, the other "
              f"{len(recorded) - len(set_aside)} compared")
        for name in set_aside:
            print(f"set aside: {name}")
            recorded.pop(name)
            results.pop(name, None)
        if not recorded:
            print("nothing left to compare")
            return 1
    missing = sorted(set(recorded) - set(results))
    added = sorted(set(results) - set(recorded))
    changed = sorted(n for n in set(results) & set(recorded) if results[n] != recorded[n])
    for title, names in (("changed", changed), ("not run", missing), ("not recorded", added)):
        for name in names:
            print(f"{title}: {name}")
    print(f"{len(results)} outputs, {len(changed)} changed, {len(missing)} not run, "
          f"{len(added)} not recorded")
    return 1 if changed or missing or added else 0


if __name__ == "__main__":
    sys.exit(main())
