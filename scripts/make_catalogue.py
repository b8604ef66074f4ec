#!/usr/bin/env python3
"""Writes Crepusk's shipped city catalogue, data/CITIES.TXT.

One city line for the principal place of each zone in the time zone
database's zone.tab: the place part of the zone name, the country name from
iso3166.tab, the coordinates rounded to whole minutes, the code of the zone in
Crepusk's 41-zone table that has the place's standard offset, and the flag
that says whether the place follows the United States daylight-saving rule.

Rules: those in force on the sample dates, noon UTC on the first 15 January
and the first 15 July after --from (today unless given), so that rules the
database already holds for the coming months count.

Standard offset: the utcoffset() of a sample date whose dst() is zero. When
both dates are such and their offsets differ, the zone changes its rules
between them and the dates a year later are used instead. When dst() is
negative (a zone that models winter time as a negative saving), the winter
offset counts as standard. When dst() is non-zero on both dates (permanent
summer time marked as such), utcoffset() - dst() of July is used. Permanent
summer time that the database models as standard time (one offset all year,
dst() zero) cannot be told from standard time; such a place gets the offset
its clocks keep all year and no daylight saving, so its times are right all
year. Zones whose offsets differ from those a year before the sample dates
are listed, as are all the cases above.

Flag: "Y" for places in the United States and Canada that keep daylight
saving (their July offset differs from their standard offset), "N" for every
other place, including the few elsewhere whose clocks change on the same days.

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

US_RULE_COUNTRIES = ("US", "CA")

COMMENT_LINES = [
    "* Crepusk city catalogue: the principal place of each zone of the",
    "* public-domain time zone database (tzdata {version}), taken from its",
    "* zone.tab and iso3166.tab with the rules in force on {dates}.",
    "* Made by scripts/make_catalogue.py; run it again rather than edit by hand.",
    "* Coordinates are rounded to whole minutes; the zone code is that of the",
    "* place's standard time; Y marks US and Canadian places with daylight saving.",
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


def sampleDates(start):
    """The first 15 January and the first 15 July after start, noon UTC."""
    dates = []
    for month in (1, 7):
        date = datetime.datetime(start.year, month, 15, 12, tzinfo=datetime.timezone.utc)
        if date.date() <= start:
            date = date.replace(year=start.year + 1)
        dates.append(date)
    return dates  # January first


def yearLater(dates, years=1):
    return [date.replace(year=date.year + years) for date in dates]


def sampleOffsets(tz, dates):
    """[(utcoffset, dst) in minutes] of tz at each date."""
    samples = []
    for date in dates:
        local = date.astimezone(tz)
        offset = local.utcoffset() // datetime.timedelta(minutes=1)
        saving = local.dst() // datetime.timedelta(minutes=1)
        samples.append((offset, saving))
    return samples


def offsetsOf(zoneName, dates):
    """(standard offset in minutes, July saving in minutes, [notes])."""
    tz = zoneinfo.ZoneInfo(zoneName)
    notes = []
    samples = sampleOffsets(tz, dates)
    earlier = sampleOffsets(tz, yearLater(dates, -1))
    if [offset for offset, _ in earlier] != [offset for offset, _ in samples]:
        notes.append(
            "offsets changed from "
            + "/".join(formatOffset(offset) for offset, _ in earlier)
            + " a year before to "
            + "/".join(formatOffset(offset) for offset, _ in samples)
        )
    plain = [offset for offset, saving in samples if saving == 0]
    if len(plain) == 2 and plain[0] != plain[1]:
        samples = sampleOffsets(tz, yearLater(dates))
        plain = [offset for offset, saving in samples if saving == 0]
        notes.append("rules change between the sample dates: dates a year later used")
    julyOffset, julySaving = samples[1]
    negative = [offset for offset, saving in samples if saving < 0]
    if negative:
        standard = min(negative)
        notes.append("negative saving: winter offset taken as standard")
    elif plain:
        standard = plain[-1]
    else:
        standard = julyOffset - julySaving
        notes.append("summer time on both dates")
    return standard, julyOffset - standard, notes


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
        help="take the rules of the first 15 January and 15 July after this date",
    )
    parser.add_argument("--out", default=repo / "data" / "CITIES.TXT", type=pathlib.Path)
    args = parser.parse_args()

    zoneinfo.reset_tzpath([str(args.zoneinfo)])
    countries = readCountries(args.zoneinfo / "iso3166.tab")

    places = []  # (sort key, line bytes)
    leftOut = {}  # reason -> [zone names]
    notes = []
    transliterated = []
    dates = sampleDates(args.start)
    for country, coordinates, zoneName in readZones(args.zoneinfo / "zone.tab"):
        try:
            latText, longText = splitCoordinates(coordinates)
            south, latDeg, latMin = roundedDegMin(latText, 2)
            west, longDeg, longMin = roundedDegMin(longText, 3)
            standard, julySaving, zoneNotes = offsetsOf(zoneName, dates)
        except (ValueError, zoneinfo.ZoneInfoNotFoundError) as error:
            leftOut.setdefault("unreadable zone.tab row", []).append(f"{zoneName} ({error})")
            continue
        notes.extend(f"{zoneName}: {note}" for note in zoneNotes)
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

        flag = "Y" if country in US_RULE_COUNTRIES and julySaving != 0 else "N"
        dataPart = (
            f"{'S' if south else 'N'}{latDeg:02d} {latMin:02d} "
            f"{'W' if west else 'E'}{longDeg:03d} {longMin:02d} "
            f"{code} {flag} \tXXX\tD"
        )
        line = nameBytes + b"\t" + regionBytes + b"\t" + dataPart.encode("ascii")
        places.append((sortKey(name, countries[country]), line))

    places.sort()
    header = "\r\n".join(COMMENT_LINES).format(
        version=tzdataVersion(args.zoneinfo),
        dates=" and ".join(date.date().isoformat() for date in dates),
    )
    lines = [header.encode("ascii")] + [line for _, line in places]
    args.out.parent.mkdir(parents=True, exist_ok=True)
    args.out.write_bytes(b"".join(line + b"\r\n" for line in lines))

    print(f"{args.out}: {len(places)} places written")
    print(f"rules in force on {' and '.join(date.date().isoformat() for date in dates)}")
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
