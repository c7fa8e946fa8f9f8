#!/usr/bin/python3
"""Reads the importer's hand-written keyed-CSV fixtures with Python's csv module and holds the
number of fields of every record to the list in the data folder's field_counts.txt.

The fixtures are code page 932 text; the importer's tests assume what each line holds (a line
with one value more than its key line, say), so an outside reader confirms it.

Usage: check_csv_fixtures.py DATA_FOLDER
"""
import csv
import pathlib
import sys


def main() -> int:
    folder = pathlib.Path(sys.argv[1])
    failures = []
    checked = 0
    for entry in (folder / "field_counts.txt").read_text(encoding="utf-8").splitlines():
        if not entry.strip() or entry.startswith("#"):
            continue
        name, *counts = entry.split()
        text = (folder / name).read_bytes().decode("cp932")
        found = [len(row) for row in csv.reader(text.splitlines())]
        expected = [int(c) for c in counts]
        if found != expected:
            failures.append(f"{name}: fields per record {found}, expected {expected}")
        checked += 1
    for failure in failures:
        print(failure)
    if checked == 0:
        print("no fixture was listed")
        return 1
    print(f"{checked} fixtures checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
