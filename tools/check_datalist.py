#!/usr/bin/env python3
"""Reads the calculation data lists our writer makes with readers that are not ours.

Runs the test program that writes a small web's list in both layouts and both languages into a
folder, then for each file: iconv must convert it from CP932 to UTF-8; every line must end with
CR LF; python3's csv module, reading the bytes decoded as cp932 with QUOTE_NONE, must find under
every heading the number of fields that heading's lines carry. The headings are taken from the
writer's own string table (solver/datalist/datalist_strings.cpp), in both languages.

usage: check_datalist.py <test program> <scratch folder> <string table source>
"""
import csv
import io
import os
import pathlib
import re
import shutil
import subprocess
import sys

# Fields of a data line under each heading (every field followed by ",", where the list writes
# one after the last, counts one empty field more).
FIELDS = {
    2448: {11}, 2457: {18}, 2458: {17}, 2459: {27},
    2460: {15, 19}, 2530: {17, 21}, 2532: {13, 17}, 2531: {15, 19},
    2463: {18}, 2464: {11}, 2478: {16}, 2487: {24}, 2500: {19},
    2501: {11}, 2627: {9}, 2504: {8}, 2636: {3, 4, 10}, 2505: {9}, 2506: {8}, 2507: {9},
    2606: {23}, 2607: {32}, 2608: {29}, 2609: {27}, 2610: {33},
    2539: {16}, 2544: {19}, 2560: {6}, 2561: {8}, 2614: {10},
}
AT_LEAST = {2597: 5, 2598: 7}  # inlets: one field per user of the unit
# In one table per kind the outfall's heading stands inside the manhole block: the next route's
# manhole lines follow it.
FIELDS[2532] |= FIELDS[2460]
FIELDS[2531] |= FIELDS[2530]


def fail(message):
    sys.exit("check_datalist: " + message)


def headings(source):
    text = source.read_text(encoding="utf-8")
    found = {}
    for ident, ja, en in re.findall(r'\{(\d+), L"([^"]*)\\r\\n",\s*L"([^"]*)\\r\\n"\}', text):
        found[ja] = int(ident)
        found[en] = int(ident)
    return found


def main():
    program, folder, source = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    known = headings(source)
    if len(known) < 60:
        fail("the heading table could not be read")
    env = dict(os.environ, DW_DATALIST_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=*DumpEveryBlockForTheOutsideReaders"], check=True, env=env)
    for name in ("per_kind_ja.csv", "per_kind_en.csv", "by_route_ja.csv", "by_route_en.csv"):
        path = folder / name
        if not path.exists():
            fail(f"{name} was not written")
        subprocess.run(["iconv", "-f", "CP932", "-t", "UTF-8", str(path)], check=True, stdout=subprocess.DEVNULL)
        raw = path.read_bytes()
        if not raw.endswith(b"\r\n") or b"\n" in raw.replace(b"\r\n", b"") or b"\r" in raw.replace(b"\r\n", b""):
            fail(f"{name}: a line does not end with CR LF")
        lines = raw.decode("cp932").split("\r\n")[:-1]
        rows = list(csv.reader(io.StringIO("\n".join(lines)), quoting=csv.QUOTE_NONE))
        current, checked, seen = None, 0, set()
        for number, (line, row) in enumerate(zip(lines, rows), 1):
            if line in known:
                current = known[line]
                seen.add(current)
                continue
            if line == "" and current not in (2539, 2560):
                current = None
                continue
            if line == "":
                continue
            if current is None:
                fail(f"{name}:{number}: a line without a heading: {line}")
            if current in AT_LEAST:
                ok = len(row) >= AT_LEAST[current]
            else:
                ok = len(row) in FIELDS[current]
            if not ok:
                fail(f"{name}:{number}: {len(row)} fields under heading {current}: {line}")
            checked += 1
        if checked < 20 or len(seen) < 15:
            fail(f"{name}: only {checked} lines under {len(seen)} headings")
        print(f"{name}: {checked} lines under {len(seen)} headings")
    print("check_datalist: every list read")


if __name__ == "__main__":
    main()
