#!/usr/bin/env python3
"""Reads a flow report and a quantity ledger of our writer with two parsers that are not ours.

Runs the test program that writes both tables (every kind of record the CSV-plus layout has)
into a folder, then reads each file with python3's csv module and with miller, and checks that
both see the same records field for field, that every record starts with its record code
(column 781), and that within each group of a span the records come in the order of the record
section: area inflow 6, area outflow 13, fixed inflow 7, interceptor inflow 14, fixed outflow 8,
upper node 10, lower node 11, house connections 12, then the span record 4. Flow-to records (5)
may follow a node record or the span record.

usage: check_flow_records.py <test program> <scratch folder>
"""
import csv
import json
import os
import pathlib
import shutil
import subprocess
import sys

GROUP_ORDER = [6, 13, 7, 14, 8, 10, 11, 12, 4]
TABLES = {
    "flow_report.csv": {6, 13, 7, 8, 4, 5},
    "quantity_ledger.csv": {10, 11, 12, 4, 5},
}


def fail(message):
    sys.exit("check_flow_records: " + message)


def read_with_csv(path):
    with open(path, encoding="cp932", newline="") as f:
        return list(csv.reader(f, strict=True))


def read_with_miller(path, width):
    # Miller 6.6 keeps only one field past the first line's count when a later line is longer
    # (miller issue 1749); a first line of empty fields as wide as the widest record gives every
    # field a key, and is dropped again below.
    data = b"," * (width - 1) + b"\r\n" + path.read_bytes()
    # Values are read as text (--infer-none), as the table means them.
    result = subprocess.run(["mlr", "--icsv", "--implicit-csv-header", "--allow-ragged-csv-input", "--infer-none",
                             "--ojsonl", "cat"],
                            input=data, capture_output=True, check=True)
    rows = []
    for line in result.stdout.decode("cp932").splitlines()[1:]:
        record = json.loads(line)
        values = [str(record[str(i)]) for i in range(1, width + 1)]
        while values and values[-1] == "":
            values.pop()
        rows.append(values)
    return rows


def check_order(name, codes):
    rank = {code: i for i, code in enumerate(GROUP_ORDER)}
    last = -1
    previous = None
    for number, code in enumerate(codes, 4):
        if code == 5:
            if previous not in (10, 11, 4):
                fail(f"{name}: record {number} is a flow-to record after record {previous}")
        elif code not in rank:
            fail(f"{name}: record {number} has the unknown code {code}")
        else:
            if rank[code] < last:
                fail(f"{name}: record {number} (code {code}) comes after code {GROUP_ORDER[last]} in its group")
            last = -1 if code == 4 else rank[code]
        previous = code


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, DW_FLOW_RECORD_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=*DumpRecordTablesForTheOutsideReaders"], check=True, env=env)
    for name, needed in TABLES.items():
        path = folder / name
        if not path.exists():
            fail(f"{name} was not written")
        by_csv = read_with_csv(path)
        width = max(len(row) for row in by_csv)
        by_miller = read_with_miller(path, width)
        if len(by_csv) != len(by_miller):
            fail(f"{name}: csv reads {len(by_csv)} records, miller {len(by_miller)}")
        for number, (a, b) in enumerate(zip(by_csv, by_miller), 1):
            # Miller pads a shorter record with empty values: trailing empty values are alike.
            a = list(a)
            while a and a[-1] == "":
                a.pop()
            if a != b:
                fail(f"{name}: record {number} differs between the parsers:\n  csv    {a}\n  miller {b}")
        if by_csv[2][:2] != ["781", "3"]:
            fail(f"{name}: the page record is missing")
        records = by_csv[3:]
        for number, row in enumerate(records, 4):
            if len(row) % 2 != 0 or row[0] != "781" or not all(i.isdigit() for i in row[0::2]):
                fail(f"{name}: record {number} is not a list of column and value: {row[:4]}")
        codes = [int(row[1]) for row in records]
        missing = needed - set(codes)
        if missing:
            fail(f"{name}: no record of code {sorted(missing)}")
        check_order(name, codes)
    print("flow report and quantity ledger read back by csv and miller, records in order")


if __name__ == "__main__":
    main()
