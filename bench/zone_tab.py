# SPDX-License-Identifier: GPL-3.0-or-later
"""The places of the time-zone database's zone.tab, for the accuracy scripts."""


def zone_tab_places(whole_minutes=False):
    """(latitude, longitude) in degrees, north and east positive, in the file's
    order; with whole_minutes, rounded to whole minutes of arc, as the
    program's places are typed."""
    result = []
    with open("/usr/share/zoneinfo/zone.tab", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            coords = line.split("\t")[1]
            split = max(coords.rfind("+"), coords.rfind("-"))
            lat, lon = coords[:split], coords[split:]

            def dm(text, width):
                sign = -1 if text[0] == "-" else 1
                return sign * (int(text[1:1 + width]) + int(text[1 + width:3 + width]) / 60)
            place = (dm(lat, 2), dm(lon, 3))
            if whole_minutes:
                place = (round(place[0] * 60) / 60, round(place[1] * 60) / 60)
            result.append(place)
    return result
