#!/usr/bin/python3
"""Compares the keyed-CSV exports of a project and of its copy rebuilt by the importer.

Runs the importer's round-trip test, which writes for each calling code and layout the export of
a project filled from a hand-written file ("*_source.csv") and the export of a copy holding only
its webs into which the importer read that export ("*_copy.csv"). Each file is turned into text by
iconv from code page 932 and read by Python's csv module; every record must have the same fields
in both files.

usage: check_intake_round_trip.py <test program> <scratch folder>
"""
import csv
import os
import pathlib
import shutil
import subprocess
import sys


def records(path: pathlib.Path):
    text = subprocess.run(["iconv", "-f", "CP932", "-t", "UTF-8", str(path)], check=True,
                          capture_output=True).stdout.decode("utf-8")
    return list(csv.reader(text.splitlines()))


def main() -> int:
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, DW_INTAKE_ROUND_TRIP_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=KindsRoundTripTest.DumpEveryKindForTheOutsideChecker"], check=True, env=env)
    sources = sorted(folder.glob("*_source.csv"))
    if len(sources) != 4:
        print(f"expected 4 exports of the source project, found {len(sources)}")
        return 1
    failures = 0
    for source in sources:
        copy = source.with_name(source.name.replace("_source", "_copy"))
        first, second = records(source), records(copy)
        data = [row for row in first if row and row[0].strip() not in ("0", "")]
        if len(data) < 20:
            print(f"{source.name}: only {len(data)} key and data records")
            failures += 1
        if first != second:
            for a, b in zip(first, second):
                if a != b:
                    print(f"{copy.name}: {b}\n  expected {a}")
                    break
            else:
                print(f"{copy.name}: {len(second)} records, expected {len(first)}")
            failures += 1
    print(f"{len(sources)} exports compared, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
