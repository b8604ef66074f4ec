#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks Qt Linguist files for what a release needs of them.

    scripts/check_translations.py translations/crepusk_de.ts [more.ts ...]

For each file: every message translated (none unfinished, none empty), every
%1..%9 and %L1..%L9 of the source present in the translation (in each of a
plural's forms), %n in at least one form of a plural, and as many plural
forms as the language has. Prints one line per file ("ok" or the number of
faults) and then each fault with its context and source; the exit status is
1 when any file has a fault.
"""
import re
import sys
import xml.etree.ElementTree as ET

# The plural forms Qt's lrelease expects for a language (its numerus rules).
PLURAL_FORMS = {"de": 2, "en": 2, "es": 2, "fr": 2, "nl": 2, "pt": 2, "it": 2, "ar": 6,
                "cs": 3, "pl": 3, "ru": 3, "ja": 1, "zh": 1}
ARGUMENT = re.compile(r"%L?([1-9])")


def arguments(text):
    return {"%" + m.group(1) for m in ARGUMENT.finditer(text or "")}


def check_file(path):
    faults = []
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        return 0, [f"cannot be read: {error}"]
    language = (root.get("language") or "").split("_")[0]
    forms_wanted = PLURAL_FORMS.get(language)
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            if kind in ("obsolete", "vanished"):
                continue
            count += 1
            source = message.findtext("source", "")
            where = f"{name}: \"{source}\"".replace("\n", "\\n")
            if translation is None or kind == "unfinished":
                faults.append(f"{where}: unfinished")
                continue
            plural = message.get("numerus") == "yes"
            forms = ([f.text or "" for f in translation.iter("numerusform")] if plural
                     else [translation.text or ""])
            if not any(f.strip() for f in forms) or (plural and not all(f.strip() for f in forms)):
                faults.append(f"{where}: empty")
                continue
            if plural and forms_wanted and len(forms) != forms_wanted:
                faults.append(f"{where}: {len(forms)} plural forms, the language has {forms_wanted}")
            for form in forms:
                missing = sorted(arguments(source) - arguments(form))
                if missing:
                    faults.append(f"{where}: \"{form}\" lacks {', '.join(missing)}")
            if plural and "%n" in source and not any("%n" in f or "%Ln" in f for f in forms):
                faults.append(f"{where}: no form has %n")
    return count, faults


def main(paths):
    if not paths:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    failed = False
    for path in paths:
        count, faults = check_file(path)
        if faults:
            failed = True
            print(f"{path}: {len(faults)} of {count} messages need work")
            for fault in faults:
                print(f"  {fault}")
        else:
            print(f"{path}: ok, {count} messages")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
