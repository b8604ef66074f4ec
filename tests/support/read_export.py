# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads an exported file with real parsers and prints what it holds.

usage: read_export.py csv FILE   -> the header, then "date sunrise sunset utc_offset note" per row
       read_export.py ics FILE   -> "SUMMARY|DTSTART in UTC ISO|UID" per event, sorted as written
Exits 1 with a message when the file does not parse.
"""
import csv
import sys


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        rows = list(csv.reader(f, strict=True))
    print(",".join(rows[0]))
    for row in rows[1:]:
        if len(row) != len(rows[0]):
            sys.exit(f"row of {len(row)} fields: {row}")
        d = dict(zip(rows[0], row))
        print(d["date"], d["sunrise"], d["sunset"], d["utc_offset"], d["note"], sep="|")


def read_ics(path):
    import icalendar

    with open(path, "rb") as f:
        data = f.read()
    if b"\r\n" not in data or data.replace(b"\r\n", b"").find(b"\n") >= 0:
        sys.exit("lines do not end in CRLF")
    for line in data.split(b"\r\n"):
        if len(line) > 75:
            sys.exit(f"line longer than 75 octets: {line!r}")
    cal = icalendar.Calendar.from_ical(data)
    for key in ("VERSION", "PRODID"):
        if key not in cal:
            sys.exit(f"no {key}")
    print("VERSION", cal["VERSION"])
    for event in cal.walk("VEVENT"):
        start = event.decoded("DTSTART")
        if start.tzinfo is None or start.utcoffset().total_seconds() != 0:
            sys.exit(f"DTSTART not in UTC: {event['DTSTART'].to_ical()}")
        if "DTSTAMP" not in event:
            sys.exit("event without DTSTAMP")
        print(str(event["SUMMARY"]), start.strftime("%Y-%m-%dT%H:%M"), str(event["UID"]), sep="|")


if __name__ == "__main__":
    {"csv": read_csv, "ics": read_ics}[sys.argv[1]](sys.argv[2])
