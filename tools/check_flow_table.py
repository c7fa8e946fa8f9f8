#!/usr/bin/env python3
"""Reads the flow tables our writer produces with readers that are not ours.

Runs the test program that writes tables of each shape into a folder, then for each file:
iconv must convert it from CP932; every raw line must end in CR LF; python3's csv module
(strict, over the bytes decoded as cp932) must read it; after the two header lines every record
must have an even number of fields, integer column ids, and a record code (column 781, first)
that the format knows.

usage: check_flow_table.py <test program> <scratch folder>
"""
import csv
import io
import pathlib
import sys

from flow_table_files import check_bytes, dump_tables

KNOWN_CODES = {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}
EXPECTED = ("span_unit.csv", "route_unit.csv", "span_unit_scalar.csv")


def fail(message):
    sys.exit("check_flow_table: " + message)


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    dump_tables(program, folder, "*DumpTablesForTheOutsideReaders", "DW_FLOW_TABLE_DUMP")
    for name in EXPECTED:
        path = folder / name
        check_bytes("check_flow_table", path)
        with open(path, encoding="cp932", newline="") as f:
            rows = list(csv.reader(f, strict=True))
        if rows[0][:1] != ["781"] or rows[0][2:] != ["Head", "2"] or rows[1][:1] != ["781"]:
            fail(f"{name}: header lines {rows[:2]}")
        if len(rows) < 4:
            fail(f"{name}: no records after the page record")
        for number, row in enumerate(rows[2:], 3):
            if len(row) % 2 != 0:
                fail(f"{name}: line {number} has {len(row)} fields")
            ids = row[0::2]
            if not all(i.isdigit() for i in ids):
                fail(f"{name}: line {number} has a column id that is not an integer: {ids}")
            if ids[0] != "781" or int(row[1]) not in KNOWN_CODES:
                fail(f"{name}: line {number} starts with {row[:2]}")
        if name.endswith("scalar.csv") and any(v and not v.startswith("\\U+")
                                               for r in rows[2:] for v in r[3::2]):
            fail(f"{name}: a value is not escaped")
    print("flow tables read back by csv and iconv")


if __name__ == "__main__":
    main()
