#!/usr/bin/env python3
"""Reads the classic flow tables our writer produces with readers that are not ours.

Runs the test program that writes classic tables of each shape into a folder, then for each
file: iconv must convert it from CP932; every raw line must end in CR LF; the first two raw
lines must be the header lines; python3's csv module (strict, over the bytes decoded as cp932)
must read it; the page line and every later non-empty line must have an even number of fields
and integer column ids; every later non-empty line must carry a record code (column 781) that
the classic layout knows, or be a flow-to line (column 104 alone).

usage: check_classic_flow_table.py <test program> <scratch folder>
"""
import csv
import pathlib
import sys

from flow_table_files import check_bytes, dump_tables

CODES = {"AREAINQ", "FIXINQ", "ICPINQ", "OUTQ", "SPAN"}
EXPECTED = ("classic_span_unit.csv", "classic_route_unit.csv", "classic_records.csv")


def fail(message):
    sys.exit("check_classic_flow_table: " + message)


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    dump_tables(program, folder, "*DumpClassicTablesForTheOutsideReaders", "DW_CLASSIC_TABLE_DUMP")
    for name in EXPECTED:
        path = folder / name
        lines = check_bytes("check_classic_flow_table", path)
        if lines[0] != b'"Head",2' or not lines[1].startswith(b'"AppNm","DrainWright","FlVer",'):
            fail(f"{name}: header lines {lines[:2]}")
        with open(path, encoding="cp932", newline="") as f:
            rows = list(csv.reader(f, strict=True))
        if len(rows) < 4:
            fail(f"{name}: no records after the page line")
        spans = 0
        for number, row in enumerate(rows[2:], 3):
            if not row:
                continue
            if len(row) % 2 != 0:
                fail(f"{name}: line {number} has {len(row)} fields")
            ids = row[0::2]
            if not all(i.isdigit() for i in ids):
                fail(f"{name}: line {number} has a column id that is not an integer: {ids}")
            if number == 3:
                if "781" in ids:
                    fail(f"{name}: the page line carries a record code")
                continue
            codes = [row[k + 1] for k in range(0, len(row), 2) if row[k] == "781"]
            if ids == ["104"]:
                continue
            if len(codes) != 1 or codes[0] not in CODES:
                fail(f"{name}: line {number} has the record codes {codes}")
            spans += codes[0] == "SPAN"
        if spans == 0:
            fail(f"{name}: no SPAN line")
    print("classic flow tables read back by csv and iconv")


if __name__ == "__main__":
    main()
