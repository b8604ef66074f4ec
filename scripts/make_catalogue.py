#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Crepusk's shipped city catalogue, data/CITIES.TXT.

One city line for the principal place of each zone in the time zone
database's zone.tab: the place part of the zone name, the country name from
iso3166.tab, the coordinates rounded to whole minutes, the code of the zone in
Crepusk's 41-zone table that has the place's standard offset, the flag that
says whether the place keeps daylight saving, and the zone's id.

Rules: those of the year that begins on the first 15 January after --from
(today unless given), so that rules the database already holds for the coming
months count. Each day of that year is looked at, at local noon, as the
program looks at it: a day is on summer time when the zone keeps a positive
saving then, or keeps no saving while its next change is to a negative one
(zones such as Europe/Dublin write their winter time as a negative saving,
so their summer is their standard time).

Standard offset: the offset of the days that are not on summer time (the last
one when the zone changes it within the year); for a zone on summer time all
year, its offset less its saving. Permanent summer time that the database
models as standard time (one offset all year, no saving) cannot be told from
standard time; such a place gets the offset its clocks keep all year and no
daylight saving, so its times are right all year. Zones whose standard offset
or daylight saving differ from the year before are listed, as are the cases
above.

Flag: "Y" for every place that has a day on summer time in the year, "N" for
the others. The program follows the zone id's own dates for "Y".

Places whose standard offset is not in the table are left out and listed.

Python 3 standard library only. Run from anywhere:
    python3 scripts/make_catalogue.py [--zoneinfo DIR] [--from YYYY-MM-DD] [--out FILE]
"""

import argparse
import datetime
import pathlib
import sys
import unicodedata
import zoneinfo

# Standard offset in minutes east of Greenwich -> zone code of the table.
# Offsets that two zones share are resolved in zoneCodeFor().
ZONE_CODES = {
    -660: "BST", -630: "CIT", -600: "HST", -570: "MIT", -540: "YST",
    -510: "PIT", -480: "PST", -420: "MST", -360: "CST", -300: "EST",
    -240: "AST", -225: "GUY", -210: "SNM", -180: "W03", -120: "W02",
    -60: "W01", 0: "GMT", 44: "LIB", 60: "WUT", 120: "EUT", 180: "E03",
    210: "IRA", 240: "E04", 270: "AFT", 300: "E05", 330: "IND", 360: "E06",
    390: "BUR", 420: "E07", 450: "MAT", 480: "E08", 540: "E09", 570: "CAT",
    600: "E10", 660: "E11", 690: "EOT", 720: "E12", 780: "E13",
}

COMMENT_LINES = [
    "* Crepusk city catalogue: the principal place of each zone of the",
    "* public-domain time zone database (tzdata {version}), taken from its",
    "* zone.tab and iso3166.tab with the rules of the year from {first}.",
    "* Made by scripts/make_catalogue.py; run it again rather than edit by hand.",
    "* Coordinates are rounded to whole minutes; the zone code is that of the",
    "* place's standard time; Y marks places with daylight saving, whose dates",
    "* come from the zone id after the pre-sort key.",
    "*",
]


def tzdataVersion(zoneDir):
    try:
        with open(zoneDir / "tzdata.zi", encoding="ascii", errors="replace") as f:
            first = f.readline().split()
        if len(first) == 3 and first[:2] == ["#", "version"]:
            return first[2]
    except OSError:
        pass
    return "unknown version"


def readCountries(path):
    countries = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, name = line.rstrip("\n").split("\t")[:2]
            countries[code] = name
    return countries


def readZones(path):
    """Yields (country code, coordinates, zone name) for each row of zone.tab."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t") + ["", ""]
            yield fields[0], fields[1], fields[2]


def splitCoordinates(text):
    """Splits "+DDMM[SS]+DDDMM[SS]" into its latitude and longitude halves."""
    at = max(text.rfind("+"), text.rfind("-"))
    if at <= 0:
        raise ValueError(f"bad coordinates {text!r}")
    return text[:at], text[at:]


def roundedDegMin(part, degreeDigits):
    """Returns (negative, degrees, minutes) of "+DD...MM[SS]", minutes rounded."""
    sign, digits = part[0], part[1:]
    if sign not in "+-" or not digits.isdigit() or len(digits) not in (
        degreeDigits + 2,
        degreeDigits + 4,
    ):
        raise ValueError(f"bad coordinate {part!r}")
    degrees = int(digits[:degreeDigits])
    minutes = int(digits[degreeDigits : degreeDigits + 2])
    seconds = int(digits[degreeDigits + 2 :] or "0")
    if seconds >= 30:
        minutes += 1
    if minutes == 60:
        degrees, minutes = degrees + 1, 0
    return sign == "-", degrees, minutes


def sampleYear(start):
    """The first 15 January after start: the year of rules begins there."""
    first = datetime.date(start.year, 1, 15)
    return first if first > start else first.replace(year=start.year + 1)


def noonStates(tz, first, days):
    """[(utcoffset, dst) in minutes] of tz at local noon of each of days days."""
    states = []
    for n in range(days):
        day = first + datetime.timedelta(days=n)
        local = datetime.datetime(day.year, day.month, day.day, 12, tzinfo=tz)
        states.append(
            (
                local.utcoffset() // datetime.timedelta(minutes=1),
                local.dst() // datetime.timedelta(minutes=1),
            )
        )
    return states


def summerDays(states):
    """Which days are on summer time, as the program decides it: a positive
    saving at local noon, or no saving while the zone's next change is to a
    negative one (zones such as Europe/Dublin write their winter time as a
    negative saving). The last change in states counts as the end of view."""
    summer = [False] * len(states)
    nextChangeNegative = False
    for n in range(len(states) - 1, -1, -1):
        offset, saving = states[n]
        if n + 1 < len(states) and states[n + 1] != states[n]:
            nextChangeNegative = states[n + 1][1] < 0
        summer[n] = saving > 0 or (saving == 0 and nextChangeNegative)
    return summer


def yearOf(zoneName, first):
    """(standard offset, keeps daylight saving?, [notes]) of the year from
    first. The standard offset is the offset of the days that are not on
    summer time; with none, the offset less the saving."""
    tz = zoneinfo.ZoneInfo(zoneName)
    # Two years more to see each period's next change.
    states = noonStates(tz, first, 365 + 2 * 366)
    summer = summerDays(states)[:365]
    states = states[:365]
    notes = []
    plain = [offset for (offset, _), hot in zip(states, summer) if not hot]
    if plain:
        standard = plain[-1]
        if len(set(plain)) > 1:
            notes.append(
                "standard offset changes within the year: "
                + " then ".join(formatOffset(offset) for offset in dict.fromkeys(plain))
                + "; the last one taken"
            )
    else:
        offset, saving = states[-1]
        standard = offset - saving
        notes.append("summer time all year")
    if any(saving < 0 for _, saving in states):
        notes.append("negative saving: the lower offset taken as standard")
    return standard, any(summer), notes


def zoneCodeFor(country, zoneName, standard):
    if standard == -210 and zoneName == "America/St_Johns":
        return "NFT"
    if country == "AU" and standard == 480:
        return "WAT"
    if country == "AU" and standard == 600:
        return "EAT"
    return ZONE_CODES.get(standard)


def toCp1252(text):
    """(bytes, transliterated?) of text in Windows-1252, or (None, False)."""
    try:
        return text.encode("cp1252"), False
    except UnicodeEncodeError:
        pass
    stripped = "".join(
        c for c in unicodedata.normalize("NFKD", text) if not unicodedata.combining(c)
    )
    try:
        return stripped.encode("cp1252"), True
    except UnicodeEncodeError:
        return None, False


def formatOffset(minutes):
    sign = "-" if minutes < 0 else "+"
    return f"{sign}{abs(minutes) // 60}:{abs(minutes) % 60:02d}"


def folded(text):
    """text without accents, case-folded: the key that orders places."""
    return "".join(
        c for c in unicodedata.normalize("NFKD", text) if not unicodedata.combining(c)
    ).casefold()


def sortKey(name, region):
    return folded(name), folded(region), name, region


def main():
    repo = pathlib.Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--zoneinfo", default="/usr/share/zoneinfo", type=pathlib.Path)
    parser.add_argument(
        "--from",
        dest="start",
        default=datetime.datetime.now(datetime.timezone.utc).date(),
        type=datetime.date.fromisoformat,
        help="take the rules of the year from the first 15 January after this date",
    )
    parser.add_argument("--out", default=repo / "data" / "CITIES.TXT", type=pathlib.Path)
    args = parser.parse_args()

    zoneinfo.reset_tzpath([str(args.zoneinfo)])
    countries = readCountries(args.zoneinfo / "iso3166.tab")

    places = []  # (sort key, line bytes)
    leftOut = {}  # reason -> [zone names]
    notes = []
    transliterated = []
    first = sampleYear(args.start)
    for country, coordinates, zoneName in readZones(args.zoneinfo / "zone.tab"):
        try:
            latText, longText = splitCoordinates(coordinates)
            south, latDeg, latMin = roundedDegMin(latText, 2)
            west, longDeg, longMin = roundedDegMin(longText, 3)
            standard, keepsSaving, zoneNotes = yearOf(zoneName, first)
            before = yearOf(zoneName, first.replace(year=first.year - 1))
        except (ValueError, zoneinfo.ZoneInfoNotFoundError) as error:
            leftOut.setdefault("unreadable zone.tab row", []).append(f"{zoneName} ({error})")
            continue
        notes.extend(f"{zoneName}: {note}" for note in zoneNotes)
        if before[:2] != (standard, keepsSaving):
            notes.append(
                f"{zoneName}: a year before, standard {formatOffset(before[0])}"
                f"{' with' if before[1] else ' without'} daylight saving; now"
                f" {formatOffset(standard)}{' with' if keepsSaving else ' without'}"
            )
        code = zoneCodeFor(country, zoneName, standard)
        if code is None:
            reason = f"standard offset {formatOffset(standard)} not in the zone table"
            leftOut.setdefault(reason, []).append(zoneName)
            continue
        if country not in countries:
            leftOut.setdefault("country code not in iso3166.tab", []).append(zoneName)
            continue

        name = zoneName.rsplit("/", 1)[-1].replace("_", " ")
        displayName = f"{name}, {countries[country]}"
        nameBytes, nameChanged = toCp1252(name)
        regionBytes, regionChanged = toCp1252(countries[country])
        if nameBytes is None or regionBytes is None:
            leftOut.setdefault("name not writable in Windows-1252", []).append(zoneName)
            continue
        if nameChanged or regionChanged:
            transliterated.append(displayName)

        flag = "Y" if keepsSaving else "N"
        dataPart = (
            f"{'S' if south else 'N'}{latDeg:02d} {latMin:02d} "
            f"{'W' if west else 'E'}{longDeg:03d} {longMin:02d} "
            f"{code} {flag} \tXXX\tD\t{zoneName}"
        )
        line = nameBytes + b"\t" + regionBytes + b"\t" + dataPart.encode("ascii")
        places.append((sortKey(name, countries[country]), line))

    places.sort()
    header = "\r\n".join(COMMENT_LINES).format(
        version=tzdataVersion(args.zoneinfo),
        first=first.isoformat(),
    )
    lines = [header.encode("ascii")] + [line for _, line in places]
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(b"".join(line + b"\r\n" for line in lines))

    print(f"{args.out}: {len(places)} places written")
    print(f"rules of the year from {first.isoformat()}")
    total = sum(len(zones) for zones in leftOut.values())
    print(f"left out: {total}")
    for reason, zones in sorted(leftOut.items()):
        print(f"  {reason}: {', '.join(zones)}")
    if transliterated:
        print(f"transliterated to Windows-1252: {', '.join(transliterated)}")
    for note in notes:
        print(f"note: {note}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
