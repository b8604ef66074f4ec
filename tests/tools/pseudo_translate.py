#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a pseudo-translation of a Qt Linguist file, for the fit test.

    pseudo_translate.py SOURCE.ts OUTPUT.ts

Every text becomes 40% longer and accented ("Save Picture..." becomes
"Śàvé Ƥíçţüŕé...~~~~~"), as German and French run longer than English and
reach above and below the Latin letters. Arguments (%1, %L1, %n), menu
mnemonics (&F, &&), HTML tags and entities, line breaks and key sequences
("Ctrl+Q") are kept as they are. Not shipped: the build makes it for the
tests only.
"""
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip("AaCcDdEeGgHhIiJjKkLlNnOoRrSsTtUuWwYyZz",
                    "ÀàÇçĎďÉéĜĝĤĥÍíĴĵĶķĹĺÑñÓóŔŕŚśŢţÜüŴŵÝýŹź"))
KEPT = re.compile(r"%L?[1-9]|%L?n|&[a-z]+;|&&|&[A-Za-z0-9]|<[^>]*>|\n")
KEY_SEQUENCE = re.compile(r"^((Ctrl|Shift|Alt|Meta)\+)+\S+$")
GROWTH = 0.4


def pseudo(text):
    if not text or KEY_SEQUENCE.match(text):
        return text
    pieces, visible, last = [], 0, 0
    for match in KEPT.finditer(text):
        plain = text[last:match.start()]
        pieces.append("".join(ACCENTED.get(c, c) for c in plain))
        visible += len(plain)
        kept = match.group(0)
        if kept.startswith("&") and len(kept) == 2 and kept != "&&":
            pieces.append("&" + ACCENTED.get(kept[1], kept[1]))
            visible += 1
        else:
            pieces.append(kept)
            visible += 4 if kept.startswith("%") else 0
        last = match.end()
    plain = text[last:]
    pieces.append("".join(ACCENTED.get(c, c) for c in plain))
    visible += len(plain)
    return "".join(pieces) + "~" * round(visible * GROWTH)


def main(source, output):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "eo")
    for message in root.iter("message"):
        text = message.findtext("source", "")
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip())
    main(sys.argv[1], sys.argv[2])
