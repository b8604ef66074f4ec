#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every output of crepusk-table for every shipped city, and the window's
texts over a grid of places and days, against a recording of their SHA-256
digests (outputs.sha256 beside this script).

  outputs.py check  BUILD_DIR   compares; lists each case that differs
  outputs.py record BUILD_DIR   writes the recording anew
  outputs.py check-german BUILD_DIR
                                runs a sample of the cases (every 4th city's,
                                all typed places) and further outputs for
                                scripts as a German desktop runs them, and
                                compares them with the recording and the
                                English runs (see check_german)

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
import time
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


def german_env():
    """The environment of a German desktop: LANGUAGE and LANG, no LC_ALL.
    Without the C library's de_DE.UTF-8 (locale -a), LANGUAGE alone, which is
    what loads the translation; the second value says which."""
    have = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    env = {k: v for k, v in ENV.items() if not k.startswith("LC_") and k != "LANG"}
    env["LANGUAGE"] = "de"
    if "de_DE.utf8" in have or "de_DE.UTF-8" in have:
        env["LANG"] = "de_DE.UTF-8"
        return env, "LANGUAGE=de LANG=de_DE.UTF-8"
    env["LC_ALL"] = ENV["LC_ALL"]
    return env, "LANGUAGE=de alone (the C library has no de_DE.UTF-8)"


def german_cases():
    """Every 4th city's recorded cases, and every case of no city."""
    sampled = set(cities()[::4])
    return [(name, args) for name, args in cases()
            if name.split(" | ")[0] in sampled or zone_of_case(name) is None
            or name.startswith("default place")]


def unrecorded_cases():
    """Outputs for scripts that the recording does not hold, with numbers
    written by the C library, the moon's events and the answers for scripts:
    compared with the English run only."""
    denver = ["--city", "Denver, CO"]
    runs = []
    for fmt in ("text", "csv", "json"):
        runs += [
            (f"Denver | columns all {fmt}",
             denver + ["--month", "2025-06", "--columns", "all", "--angle", "-4", "--format", fmt]),
            (f"Denver | moon {fmt}", denver + ["--month", "2025-03", "--moon", "--format", fmt]),
            (f"Denver | seasons {fmt}", denver + ["--seasons", "--year", "2025", "--format", fmt]),
            (f"Denver | track {fmt}", denver + ["--track", "--date", "2025-06-21", "--format", fmt]),
            (f"Denver | at {fmt}", denver + ["--at", "2025-06-21T12:00", "--format", fmt]),
            (f"Denver | find-azimuth {fmt}",
             denver + ["--find-azimuth", "300", "--year", "2025", "--format", fmt]),
            (f"Utrecht | list-places {fmt}", ["--list-places", "Utrecht", "--format", fmt]),
        ]
    for fmt in ("text", "json"):
        runs.append((f"Denver | next {fmt}",
                     denver + ["--next", "civil_dusk", "--now", "2025-03-01T12:00",
                               "--format", fmt]))
    runs.append(("Denver | state", denver + ["--state", "--now", "2025-03-01T12:00"]))
    # A table with a warning, which people read: worded in German, the table not.
    runs.append(("typed wrong direction | month csv",
                 ["--lat", "40.45N", "--lon", "74.00E", "--zone", "EST", "--month", "2025-06",
                  "--format", "csv"]))
    runs.append(("Denver | moon ics", denver + ["--month", "2025-03", "--moon", "--format", "ics",
                                                "--alarm", "-0:30"]))
    runs.append(("Denver | seasons ics", denver + ["--seasons", "--year", "2025",
                                                   "--format", "ics"]))
    return runs


def without_people_texts(ics):
    """An iCalendar file's lines without SUMMARY and DESCRIPTION (an alarm's
    too) and their folded continuation lines: the texts that follow the
    language."""
    kept, skipping = [], False
    for line in ics.split(b"\r\n"):
        if line.startswith((b" ", b"\t")):
            if not skipping:
                kept.append(line)
            continue
        skipping = line.split(b":", 1)[0].split(b";", 1)[0] in (b"SUMMARY", b"DESCRIPTION")
        if not skipping:
            kept.append(line)
    return kept


def check_german(build):
    """The sampled cases run in German: CSV, JSON and text byte for byte as
    recorded; iCalendar files line for line as in English but for SUMMARY and
    DESCRIPTION. A case whose German run differs from its recording is run
    in English too: it passes when only its warnings on standard error (which
    people read) are worded differently, the same number of lines, the
    output and the exit status the same. The unrecorded cases are compared
    with their English runs in the same way."""
    started = time.monotonic()
    german, how = german_env()
    recorded = {}
    with open(RECORDING, encoding="utf-8") as f:
        header = f.readline().split()
        for line in f:
            value, name = line.rstrip("\n").split("  ", 1)
            if not value.startswith("# zone "):
                recorded[name] = value
    # Cases of zones whose rules changed since the recording are compared
    # with the English run only, as "check" sets them aside.
    version = tzdata_version()
    changed_zones = set()
    if header[-1] != version:
        recorded_zones = {}
        with open(RECORDING, encoding="utf-8") as f:
            for line in f:
                if line.startswith("# zone "):
                    value, name = line.rstrip("\n").split("  ", 1)
                    recorded_zones[name] = value[len("# zone "):]
        changed_zones = {z for z, d in recorded_zones.items() if d != zone_digest(z)}
    sample = german_cases()
    extra = unrecorded_cases()
    problems, reworded, ics_compared = [], [], 0
    summaries_translated = False
    with tempfile.TemporaryDirectory() as folder:
        program = os.path.join(folder, "crepusk-table")
        shutil.copy(os.path.join(build, "crepusk-table"), program)
        for name in ("CITIES.TXT", "city.txt"):
            shutil.copy(os.path.join(SHIPPED, name), folder)

        def run(args, env):
            return subprocess.run([program, *args], capture_output=True, env=env, timeout=120)

        # The translation must be what runs: its error message is German.
        probe = run(["--month", "2025-13"], german).stderr
        if probe == run(["--month", "2025-13"], ENV).stderr:
            print(f"the German translation did not load ({how}): {probe!r}")
            return 1

        def one(case, is_recorded):
            nonlocal summaries_translated
            name, args = case
            de = run(args, german)
            expected = recorded.get(name) if is_recorded else None
            if zone_of_case(name) in changed_zones:
                expected = None
            is_ics = "--format" in args and args[args.index("--format") + 1] == "ics"
            if (expected and not is_ics and
                    digest(de.stdout + b"\0" + de.stderr + b"\0" +
                           str(de.returncode).encode()) == expected):
                return None
            en = run(args, ENV)
            if expected and digest(en.stdout + b"\0" + en.stderr + b"\0" +
                                   str(en.returncode).encode()) != expected:
                return f"changed (in English as well): {name}"
            if de.returncode != en.returncode:
                return f"exit status {de.returncode} in German, {en.returncode} in English: {name}"
            if is_ics:
                if without_people_texts(de.stdout) != without_people_texts(en.stdout):
                    return f"iCalendar lines other than SUMMARY and DESCRIPTION differ: {name}"
                if de.stdout != en.stdout:
                    summaries_translated = True
                return "ics"
            if de.stdout != en.stdout:
                return f"output differs in German: {name}"
            if de.stderr.count(b"\n") != en.stderr.count(b"\n"):
                return f"standard error has other lines in German: {name}"
            return "reworded" if de.stderr != en.stderr else None

        jobs = [(case, True) for case in sample] + [(case, False) for case in extra]
        with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
            for (case, _), verdict in zip(jobs, pool.map(lambda job: one(*job), jobs)):
                if verdict == "ics":
                    ics_compared += 1
                elif verdict == "reworded":
                    reworded.append(case[0])
                elif verdict:
                    problems.append(verdict)
    if ics_compared and not summaries_translated:
        problems.append("no iCalendar SUMMARY or DESCRIPTION was in German")
    for line in problems:
        print(line)
    print(f"German ({how}): {len(sample)} recorded and {len(extra)} further outputs, "
          f"{ics_compared} iCalendar files compared with English, {len(reworded)} with "
          f"warnings worded in German, {len(problems)} problems, "
          f"{time.monotonic() - started:.0f} s")
    return 1 if problems else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "check-german":
        return check_german(sys.argv[2])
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
