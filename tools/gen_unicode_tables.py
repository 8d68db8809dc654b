#!/usr/bin/env python3
"""Writes src/tokens/unicode_tables.inc from the Unicode Character Database.

Besides the properties, it writes what NFC needs (rustc normalizes identifiers to NFC):
canonical combining classes, canonical decompositions and the pairs that compose.

Usage: tools/gen_unicode_tables.py [UCD_DIR] [OUTPUT]
UCD_DIR defaults to /usr/share/unicode (Debian's unicode-data package).

Each property becomes a sorted array of inclusive code point ranges, searched by
binary search in unicode.cpp. Printability follows Rust's `char::escape_debug`: a
character is escaped when its general category is a separator (Zs, Zl, Zp), other
than the plain space, or one of Cc, Cf, Cs, Co, or when it is unassigned (Cn).
"""

import os
import sys

MAX_CODE_POINT = 0x10FFFF


def read_property(path, wanted):
    ranges = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = [x.strip() for x in line.split(";")]
            if fields[1] != wanted:
                continue
            if ".." in fields[0]:
                lo, hi = (int(x, 16) for x in fields[0].split(".."))
            else:
                lo = hi = int(fields[0], 16)
            ranges.append((lo, hi))
    return merge(ranges)


def merge(ranges):
    ranges.sort()
    out = []
    for lo, hi in ranges:
        if out and lo <= out[-1][1] + 1:
            out[-1] = (out[-1][0], max(out[-1][1], hi))
        else:
            out.append((lo, hi))
    return out


def read_categories(path):
    """Gives a list of (lo, hi, category) for every assigned code point."""
    entries = []
    first = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            code = int(fields[0], 16)
            name = fields[1]
            category = fields[2]
            if name.endswith(", First>"):
                first = code
                continue
            if name.endswith(", Last>"):
                entries.append((first, code, category))
                first = None
                continue
            entries.append((code, code, category))
    return entries


def non_printable(entries):
    escaped_categories = {"Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co"}
    assigned = [False] * (MAX_CODE_POINT + 1)
    escaped = []
    for lo, hi, category in entries:
        for c in range(lo, hi + 1):
            assigned[c] = True
        if category in escaped_categories:
            escaped.append((lo, hi))
    lo = None
    for c in range(MAX_CODE_POINT + 2):
        if c <= MAX_CODE_POINT and not assigned[c]:
            if lo is None:
                lo = c
        elif lo is not None:
            escaped.append((lo, c - 1))
            lo = None
    # The plain space is a Zs character that Rust prints as is.
    out = []
    for lo, hi in merge(escaped):
        if lo <= 0x20 <= hi:
            if lo < 0x20:
                out.append((lo, 0x1F))
            if hi > 0x20:
                out.append((0x21, hi))
        else:
            out.append((lo, hi))
    return out


def read_normalization(ucd):
    """Gives the canonical combining classes as ranges, the canonical decompositions and the
    primary composites (pairs that compose, Full_Composition_Exclusion left out)."""
    classes = []
    decompositions = []
    with open(os.path.join(ucd, "UnicodeData.txt"), encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            code = int(fields[0], 16)
            ccc = int(fields[3])
            if ccc:
                if classes and classes[-1][1] == code - 1 and classes[-1][2] == ccc:
                    classes[-1] = (classes[-1][0], code, ccc)
                else:
                    classes.append((code, code, ccc))
            mapping = fields[5]
            if mapping and not mapping.startswith("<"):
                parts = [int(x, 16) for x in mapping.split()]
                decompositions.append((code, parts[0], parts[1] if len(parts) > 1 else 0))
    excluded = set()
    for lo, hi in read_property(os.path.join(ucd, "DerivedNormalizationProps.txt"),
                                "Full_Composition_Exclusion"):
        excluded.update(range(lo, hi + 1))
    compositions = sorted((first, second, code) for code, first, second in decompositions
                          if second and code not in excluded)
    return classes, decompositions, compositions


def write_triples(out, type_name, name, rows):
    out.write(f"constexpr {type_name} {name}[] = {{\n")
    line = "   "
    for row in rows:
        item = " {" + ", ".join(f"0x{x:X}" for x in row) + "},"
        if len(line) + len(item) > 100:
            out.write(line + "\n")
            line = "   "
        line += item
    out.write(line + "\n};\n\n")


def write_table(out, name, ranges):
    out.write(f"constexpr CodePointRange {name}[] = {{\n")
    line = "   "
    for lo, hi in ranges:
        item = f" {{0x{lo:X}, 0x{hi:X}}},"
        if len(line) + len(item) > 100:
            out.write(line + "\n")
            line = "   "
        line += item
    out.write(line + "\n};\n\n")


def main():
    ucd = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
    here = os.path.dirname(os.path.abspath(__file__))
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(
        here, "..", "src", "tokens", "unicode_tables.inc")
    derived = os.path.join(ucd, "DerivedCoreProperties.txt")
    with open(derived, encoding="utf-8") as f:
        version = f.readline().strip().lstrip("# ")
    tables = [
        ("kXidStart", read_property(derived, "XID_Start")),
        ("kXidContinue", read_property(derived, "XID_Continue")),
        ("kGraphemeExtend", read_property(derived, "Grapheme_Extend")),
        ("kNotPrintable", non_printable(read_categories(os.path.join(ucd, "UnicodeData.txt")))),
    ]
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Generated by tools/gen_unicode_tables.py from the Unicode Character Database\n")
        out.write(f"// ({version} and the matching UnicodeData.txt). Do not edit.\n\n")
        for name, ranges in tables:
            write_table(out, name, ranges)
        classes, decompositions, compositions = read_normalization(ucd)
        write_triples(out, "CombiningClassRange", "kCombiningClass", classes)
        write_triples(out, "Decomposition", "kDecomposition", decompositions)
        write_triples(out, "Composition", "kComposition", compositions)


if __name__ == "__main__":
    main()
