#!/usr/bin/env python3
"""Writes xid_tables.inc beside this script: the characters outside ASCII that a C++ name may
begin with (XID_Start) and go on with (XID_Continue), as ranges of code points.

The properties come from the Unicode Character Database as Debian's unicode-data installs it
(/usr/share/unicode). A character counts only where it was assigned by MAX_AGE: the oldest
compiler we name, clang 14, reads names by the tables of Unicode 14.0, and refuses a letter
that a later version added. g++ 12 takes more (any character of the C11 annex), so the ranges
are what both take.

usage: make_xid_tables.py [UCD_FOLDER]   (run it again after a compiler upgrade, and commit)
"""

import os
import re
import sys

MAX_AGE = (14, 0)


def entries(path):
    """Each line of a file of the UCD's "FIRST..LAST ; VALUE" form, as (first, last, value)."""
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            span, value = (part.strip() for part in line.split(";")[:2])
            first, _, last = span.partition("..")
            yield int(first, 16), int(last or first, 16), value


def ranges_of(path, wanted):
    """The ranges of the property `wanted`."""
    return [(first, last) for first, last, value in entries(path) if value == wanted]


def ages(path):
    """Each range of the DerivedAge file with the version that assigned it."""
    return [(first, last, tuple(int(n) for n in value.split(".")))
            for first, last, value in entries(path)]


def as_set(spans):
    points = set()
    for first, last in spans:
        points.update(range(first, last + 1))
    return points


def merged(points):
    spans = []
    for point in sorted(points):
        if spans and spans[-1][1] == point - 1:
            spans[-1][1] = point
        else:
            spans.append([point, point])
    return spans


def main():
    ucd = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
    core = os.path.join(ucd, "DerivedCoreProperties.txt")
    with open(core, encoding="utf-8") as first:
        version = re.search(r"DerivedCoreProperties-([0-9.]+)\.txt", first.readline()).group(1)
    assigned = set()
    for first, last, age in ages(os.path.join(ucd, "DerivedAge.txt")):
        if age <= MAX_AGE:
            assigned.update(range(first, last + 1))
    tables = {}
    for name in ("XID_Start", "XID_Continue"):
        points = {p for p in as_set(ranges_of(core, name)) & assigned if p >= 0x80}
        tables[name] = merged(points)
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "xid_tables.inc")
    with open(out, "w", encoding="utf-8") as table:
        table.write("// Written by reader/make_xid_tables.py from the Unicode Character Database "
                    f"{version},\n// the characters assigned by Unicode {MAX_AGE[0]}.{MAX_AGE[1]}."
                    " Do not edit.\n")
        for name, spans in tables.items():
            table.write(f"inline constexpr CodePointRange k{name.replace('_', '')}[] = {{\n")
            for first, last in spans:
                table.write(f"    {{0x{first:04X}, 0x{last:04X}}},\n")
            table.write("};\n")


if __name__ == "__main__":
    main()
