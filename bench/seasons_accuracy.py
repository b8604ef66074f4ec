#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The equinoxes and solstices of crepusk-table --seasons against Debian's
python3-ephem (next_vernal_equinox and the others), every year 1900-2100,
both rounded to the minute; prints how many agree and the worst difference.

    /usr/bin/python3 bench/seasons_accuracy.py build/crepusk-table
"""

import csv
import datetime
import io
import subprocess
import sys

try:
    import ephem
except ImportError:
    sys.exit("python3-ephem is needed: apt-get install python3-ephem; run with /usr/bin/python3")

GREENWICH = ["--lat", "51.28N", "--lon", "0.00W", "--zone", "GMT", "--dst", "off"]
FINDERS = {"march_equinox": ephem.next_vernal_equinox, "june_solstice": ephem.next_summer_solstice,
           "september_equinox": ephem.next_autumn_equinox,
           "december_solstice": ephem.next_winter_solstice}


def minute_of(moment):
    return round((moment - datetime.datetime(1970, 1, 1)).total_seconds() / 60)


def main(program, first=1900, last=2100):
    differences = []
    for year in range(first, last + 1):
        raw = subprocess.run([program, *GREENWICH, "--year", str(year), "--seasons",
                              "--format", "csv"], capture_output=True, check=True).stdout
        for row in csv.DictReader(io.StringIO(raw.decode("utf-8"), newline="")):
            ours = datetime.datetime.strptime(row["utc"], "%Y-%m-%dT%H:%M:%SZ")
            theirs = FINDERS[row["event"]](f"{year}/1/1").datetime()
            differences.append(abs(minute_of(ours) - round(
                (theirs - datetime.datetime(1970, 1, 1)).total_seconds() / 60)))
    count = len(differences)
    same = sum(d == 0 for d in differences)
    within = sum(d <= 1 for d in differences)
    print(f"{count} equinoxes and solstices {first}-{last}: {100 * same / count:.1f} % the same "
          f"minute, {100 * within / count:.1f} % within 1, worst {max(differences)} min")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "build/crepusk-table")
