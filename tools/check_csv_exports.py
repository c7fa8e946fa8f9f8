#!/usr/bin/env python3
"""Reads the network, management-system and GIS CSV files with readers that are not ours.

Runs the test program that writes one file of each writer into a folder, then for each file:
iconv must convert it from CP932; every line must end in CR LF; python3's csv module (strict,
over the bytes decoded as cp932) must read it; every line must have the number of fields its
record code has in the format (network and management files), or be a sequence of field
code and quoted value pairs with the codes of a span or house-connection line (GIS file).

usage: check_csv_exports.py <test program> <scratch folder>
"""
import csv
import os
import pathlib
import shutil
import subprocess
import sys

NETWORK_FIELDS = {
    "50": 2, "1": 4, "2": 10, "3": 7, "4": 44, "5": 6, "6": 8, "7": 16, "8": 12, "9": 5, "10": 7,
    "11": 5, "12": 2, "13": 8, "14": 6, "15": 5, "16": 5, "17": 7, "18": 5, "19": 4, "20": 4,
    "21": 5, "22": 5, "23": 5, "24": 37, "25": 6, "26": 7, "27": 6, "28": 9, "29": 5,
}
MANAGEMENT_FIELDS = {"0": 3, "1": 10, "2": 31, "3": 10}
GIS_CODES = [list(range(1001, 1014)), list(range(2001, 2011))]


def fail(message):
    sys.exit("check_csv_exports: " + message)


def read_rows(path):
    subprocess.run(["iconv", "-f", "CP932", "-t", "UTF-8", str(path)], check=True, stdout=subprocess.DEVNULL)
    raw = path.read_bytes()
    lines = raw.split(b"\r\n")
    if lines[-1] != b"":
        fail(f"{path.name}: the last line does not end in CR LF")
    for number, line in enumerate(lines[:-1], 1):
        if b"\n" in line or b"\r" in line:
            fail(f"{path.name}: line {number} holds a bare CR or LF")
    with open(path, encoding="cp932", newline="") as f:
        return list(csv.reader(f, strict=True))


def check_counts(path, table, must_have):
    rows = read_rows(path)
    seen = set()
    for number, row in enumerate(rows, 1):
        code = row[0]
        if code not in table:
            fail(f"{path.name}: line {number} has the unknown record code {code!r}")
        if len(row) != table[code]:
            fail(f"{path.name}: line {number} (code {code}) has {len(row)} fields, not {table[code]}")
        seen.add(code)
    missing = set(must_have) - seen
    if missing:
        fail(f"{path.name}: no line of the codes {sorted(missing, key=int)}")


def check_gis(path):
    rows = read_rows(path)
    if not rows:
        fail("gis.csv is empty")
    for number, row in enumerate(rows, 1):
        codes = [int(c) for c in row[0::2]]
        if codes not in GIS_CODES:
            fail(f"gis.csv: line {number} has the field codes {codes}")
    if "Central" not in rows[0]:
        fail(f"gis.csv: the attribute file's value is missing from {rows[0]}")


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, DW_CSV_EXPORT_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=*DumpExportsForTheOutsideReaders"], check=True, env=env)
    check_counts(folder / "network.csv", NETWORK_FIELDS, NETWORK_FIELDS.keys())
    check_counts(folder / "management.csv", MANAGEMENT_FIELDS, MANAGEMENT_FIELDS.keys())
    check_gis(folder / "gis.csv")
    print("check_csv_exports: the three files read back with the format's field counts")


if __name__ == "__main__":
    main()
