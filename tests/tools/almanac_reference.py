#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second transcription of the sunrise and sunset method, written step by
step from its description and sharing no code with src/core/solar/engine.cpp.

The expected times that the tests mark "reference script" were computed once
with it, for example:

    python3 tests/tools/almanac_reference.py 74.00 40.45 -5 0 2025-03-01

prints "6:30a 5:47p". Arguments: longitude text (west positive), latitude text
(north positive), packed zone offset (east positive), daylight-saving flag
(0 or -1), ISO date. The quadrant of the true longitude is decided against the
exact quarter and three-quarter turns, as the program does.
"""

import datetime
import math
import re
import sys

QUARTER, HALF, THREE_QUARTER, FULL = 1.5708, 3.14159, 4.71239, 6.28319


def deg_min_to_decimal(x):
    sign, a = (-1.0, -x) if x < 0 else (1.0, x)
    v = a + 0.00005
    d = math.floor(v)
    r = (v - d) * 100
    m = math.floor(r)
    s = (r - m) * 100
    return sign * ((m / 60 + d) + s / 3600)


def leading_number(text):
    match = re.match(r"[+-]?(\d+\.?\d*|\.\d+)", text)
    return float(match.group(0)) if match else 0.0


def wrap(angle):
    while angle < 0:
        angle += FULL
    while angle >= FULL:
        angle -= FULL
    return angle


def event(n, lam, phi, zr, t0, rising):
    t = n + (t0 + lam) / FULL
    m_anom = 0.017202 * t - 0.0574039
    lon = m_anom + 0.0334405 * math.sin(m_anom)
    lon = lon + 0.000349066 * math.sin(2 * m_anom)
    lon = wrap(lon + 4.93289)
    if math.floor(lon / QUARTER) == lon / QUARTER:
        lon += 4.84814e-06
    q = 2 if lon > 3 * math.pi / 2 else (1 if lon > math.pi / 2 else 0)
    ra = math.atan(0.91746 * (math.sin(lon) / math.cos(lon))) + (0, HALF, FULL)[q]
    sd = 0.39782 * math.sin(lon)
    decl = math.atan(sd / math.sqrt(1 - sd * sd))
    c = (-0.0145439 - math.sin(decl) * math.sin(phi)) / (math.cos(decl) * math.cos(phi))
    if abs(c) > 1:
        return "none"
    h_angle = QUARTER - (QUARTER if c == 1 else -QUARTER if c == -1
                         else math.atan(c / math.sqrt(1 - c * c)))
    if rising:
        h_angle = FULL - h_angle
    local = wrap(h_angle + ra - 0.0172028 * t - 1.73364 + lam - zr)
    hours = local * 3.81972
    h = math.floor(hours)
    f = (hours - h) * 60
    m = math.floor(f)
    if f - m >= 0.5:
        m += 1
    if m >= 60:
        h, m = h + 1, 0
    h %= 24
    return "%d:%02d%s" % (12 if h % 12 == 0 else h % 12, m, "a" if h < 12 else "p")


def rise_set(longitude, latitude, zone, flag, date):
    z = deg_min_to_decimal(zone)
    zr = -(z - flag) * 0.261799
    phi = deg_min_to_decimal(leading_number(latitude)) * 0.0174533
    lam = deg_min_to_decimal(leading_number(longitude)) * 0.0174533
    n = date.timetuple().tm_yday
    return (event(n, lam, phi, zr, QUARTER, True), event(n, lam, phi, zr, THREE_QUARTER, False))


if __name__ == "__main__":
    lon, lat, zone, flag, day = sys.argv[1:6]
    print(*rise_set(lon, lat, float(zone), int(flag), datetime.date.fromisoformat(day)))
