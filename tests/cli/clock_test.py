# SPDX-License-Identifier: GPL-3.0-or-later
"""crepusk-table --clock: the times of its text tables on each clock, under
the locales a desktop has, with every row's cells starting where their
headings start; and the outputs --clock does not go with refused.

Usage: /usr/bin/python3 clock_test.py PATH/TO/crepusk-table [unittest args]
"""

import os
import re
import subprocess
import sys
import unicodedata
import unittest

PROGRAM = None
DENVER = ["--lat", "39.44N", "--lon", "104.59W", "--zone", "MST", "--dst", "auto",
          "--tz", "America/Denver"]
C_LOCALE = {"LC_ALL": "C.UTF-8"}
AMERICAN = {"LC_ALL": "en_US.UTF-8"}
GERMAN = {"LC_ALL": "de_DE.UTF-8", "LANGUAGE": "de"}
# Qt takes the locale's formats from these variables, whether or not the C
# library has the locale: Korean writes "오후 6:28", two cells a letter.
KOREAN = {"LC_ALL": "ko_KR.UTF-8"}


def run(args, env=None):
    merged = {k: v for k, v in os.environ.items()
              if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    merged.update(TZ="UTC", **(env or C_LOCALE))
    return subprocess.run([PROGRAM, *args], capture_output=True, env=merged, timeout=60)


def text(args, env=None):
    done = run(args, env)
    assert done.returncode == 0, (args, done.returncode, done.stderr)
    return done.stdout.decode("utf-8")


def cells(line):
    """line as a terminal lays it out: an East Asian wide letter takes two
    cells, the second shown here as a NUL."""
    return "".join(c + "\0" if unicodedata.east_asian_width(c) in "WF" else c for c in line)


def starts(line, gap=2):
    """Where each cell of a line starts: its first character, and every
    character after gap or more blanks (a title such as "Shadow m" or a time
    such as "6:33 AM" holds single blanks; the year layout's titles stand one
    blank apart)."""
    return [m.start() for m in re.finditer(r"(?:^|(?<=%s))\S" % (" " * gap), line)]


def table_lines(output, title):
    """The heading line that starts with title, and the rows under it up to
    the first blank line."""
    lines = [cells(line) for line in output.split("\n")]
    first = next(i for i, line in enumerate(lines) if line.startswith(title))
    rows = []
    for line in lines[first + 1:]:
        if not line.strip():
            break
        rows.append(line)
    return lines[first], rows


class Clocks(unittest.TestCase):
    """One day's times on each clock, and the default unchanged."""

    # (clock options, environment, sunrise, sunset) for Denver on 2025-03-01,
    # whose day table reads 06:33 and 17:52 on the 24-hour clock.
    CASES = [
        ([], C_LOCALE, "06:33", "17:52"),
        (["--clock", "24"], C_LOCALE, "06:33", "17:52"),
        (["--clock", "24"], AMERICAN, "06:33", "17:52"),
        (["--clock", "classic"], C_LOCALE, "6:33a", "5:52p"),
        (["--clock", "classic"], GERMAN, "6:33a", "5:52p"),
        # Qt's C locale writes the seconds.
        (["--clock", "locale"], C_LOCALE, "06:33:00", "17:52:00"),
        (["--clock", "locale"], GERMAN, "06:33", "17:52"),
        # CLDR puts a narrow no-break space before the letters since version 42.
        (["--clock", "locale"], AMERICAN, "6:33\u202fAM", "5:52\u202fPM"),
    ]

    def test_day_on_each_clock(self):
        for clock, env, rise, set_ in self.CASES:
            with self.subTest(clock=clock, env=env):
                _, rows = table_lines(text([*DENVER, "--date", "2025-03-01", *clock], env),
                                      "Date")
                self.assertEqual(len(rows), 1)
                cells = re.split(r"  +", rows[0])
                found = [c.replace(" ", "\u202f") for c in cells[1:3]]
                self.assertEqual(found, [rise.replace(" ", "\u202f"), set_.replace(" ", "\u202f")])
                # The day's length is a length, not a time of day.
                self.assertEqual(cells[3], "11:19")

    def test_default_is_the_24_hour_clock_byte_for_byte(self):
        for args in (["--month", "2025-03", "--moon"], ["--year", "2025", "--extremes"],
                     ["--month", "2025-03", "--moon-phases"], ["--seasons", "--year", "2025"],
                     ["--track", "--date", "2025-03-01", "--step", "60m"],
                     ["--find-azimuth", "260", "--from", "2025-02-01", "--to", "2025-03-31"]):
            with self.subTest(args=args):
                self.assertEqual(text([*DENVER, *args]),
                                 text([*DENVER, *args, "--clock", "24"], AMERICAN))

    def test_notes_and_machine_names_stay(self):
        # The notes are the same text as CSV's note: "HH:MM" on every clock.
        out = text([*DENVER, "--month", "2025-03", "--moon", "--clock", "classic"])
        self.assertIn("full moon 00:55", out)
        self.assertIn("daylight saving starts", out)


class Alignment(unittest.TestCase):
    """Each row's cells start where their headings start, on every clock."""

    CLOCKS = [([], C_LOCALE), (["--clock", "classic"], C_LOCALE),
              (["--clock", "locale"], C_LOCALE), (["--clock", "locale"], AMERICAN),
              (["--clock", "locale"], GERMAN), (["--clock", "locale"], KOREAN),
              (["--clock", "24"], C_LOCALE)]

    def assert_aligned(self, heading, rows, columns=None, gap=2):
        """Every cell of every row starts at a heading's start (only the
        headings columns names, when given, for layouts whose numbers stand
        right-aligned), and a row's cell never runs into the next column."""
        heads = starts(heading, gap)
        checked = heads if columns is None else [heading.index(c) for c in columns]
        for row in rows:
            if columns is None:
                self.assertLessEqual(set(starts(row)), set(heads), (heading, row))
            for p in checked[1:]:
                if p < len(row):
                    self.assertEqual(row[p - 1], " ", (heading, row, p))

    def test_day_tables(self):
        for clock, env in self.CLOCKS:
            for args, title in ((["--month", "2025-03"], "Date"),
                                (["--month", "2025-03", "--moon"], "Date"),
                                (["--month", "2025-06", "--columns", "all", "--angle", "-4"],
                                 "Date"),
                                (["--year", "2025", "--moon-phases"], "Date"),
                                (["--seasons", "--year", "2025"], "Event")):
                with self.subTest(clock=clock, env=env, args=args):
                    heading, rows = table_lines(text([*DENVER, *args, *clock], env), title)
                    self.assertGreater(len(rows), 3)
                    self.assertEqual(len(starts(heading)), len(set(starts(heading))))
                    self.assert_aligned(heading, rows)
                    # The group headings ("Civil", "Moon") start with their columns.
                    out = [cells(line) for line in text([*DENVER, *args, *clock], env).split("\n")]
                    groups = out[out.index(heading) - 1]
                    if title == "Date" and groups.strip():
                        self.assertLessEqual(set(starts(groups)), set(starts(heading)))

    def test_year_layout(self):
        for clock, env in self.CLOCKS:
            with self.subTest(clock=clock, env=env):
                out = text([*DENVER, "--year", "2025", *clock], env)
                heading, rows = table_lines(out, "Day ")
                lines = [cells(line) for line in out.split("\n")]
                months = lines[lines.index(heading) - 1]
                if not clock or clock[1] == "24":
                    # The packed "hhmm" layout: its "Set" stands right-aligned.
                    self.assertIn("0633 1752", out)
                    self.assert_aligned(heading, rows[1:], ["Rise"])
                    continue
                self.assertEqual(len(rows), 31)
                self.assert_aligned(heading, rows, gap=1)
                # Each month's name over its "Rise".
                rises = [m.start() for m in re.finditer("Rise", heading)]
                self.assertEqual(starts(months), rises)

    def test_track_and_directions(self):
        for clock, env in self.CLOCKS:
            for args, title, columns in (
                    (["--track", "--date", "2025-03-01", "--step", "30m"], "Time",
                     ["Time", "Offset"]),
                    (["--find-azimuth", "260", "--from", "2025-01-01", "--to", "2025-12-31"],
                     "Date", ["Date", "Time", "Offset", "Event"])):
                with self.subTest(clock=clock, env=env, args=args):
                    heading, rows = table_lines(text([*DENVER, *args, *clock], env), title)
                    self.assertGreater(len(rows), 1)
                    self.assert_aligned(heading, rows, columns)
                    for row in rows:
                        for c in columns:
                            self.assertNotEqual(row[heading.index(c)], " ", (heading, row))


class Refusals(unittest.TestCase):
    """--clock with an output it does not set: one line, exit status 2."""

    def test_refused(self):
        cases = [
            (["--clock", "12"], "--clock takes classic, locale or 24"),
            (["--clock", "locale", "--format", "csv"], "csv, json and ics keep"),
            (["--clock", "locale", "--format", "json"], "csv, json and ics keep"),
            (["--clock", "classic", "--format", "ics"], "csv, json and ics keep"),
            (["--clock", "24", "--format", "svg"], "not of a picture"),
            (["--clock", "24", "--chart", "day", "--date", "2025-03-01"], "not of a picture"),
            (["--clock", "24", "--next", "sunset"], "not the answers"),
            (["--clock", "24", "--state"], "not the answers"),
            (["--clock", "24", "--at", "2025-03-01T12:00"], "not the answers"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                done = run([*DENVER, *args])
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, b"")
                lines = done.stderr.decode("utf-8").splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith("crepusk-table: --clock"), lines)
                self.assertIn(message, lines[0])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0], *sys.argv[2:]], verbosity=2)
