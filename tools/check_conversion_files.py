#!/usr/bin/env python3
"""Reads the conversion files and the parameter file our converter writes with readers that are
not ours.

Runs the test program's dump tests into a folder, then:
- fixed.pcv: every line ends in CR LF; each line is cut into its fields by byte widths (the set's
  Cols 2,6,8,7,8.2) and each field is decoded with python3's strict cp932 codec, so a field that
  split a double-byte character fails; the decoded fields must be the expected texts;
- convert.ini: crudini reads Order and ActiveSet as the front end wrote them.

usage: check_conversion_files.py <test program> <scratch folder>
"""
import os
import pathlib
import shutil
import subprocess
import sys

WIDTHS = (2, 6, 8, 7, 8)
EXPECTED = [
    ["0", "幹線1", "表能図", "マンホ", "12.25"],
    ["0", "幹線1", "マンホー", "A3", "12.25"],
    ["1", "", "A3", "", "0.00"],
]


def fail(message):
    sys.exit("check_conversion_files: " + message)


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, DW_TABULAR_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=*ForTheOutsideReader"], check=True, env=env)

    raw = (folder / "fixed.pcv").read_bytes()
    if not raw.endswith(b"\r\n"):
        fail("fixed.pcv does not end in CR LF")
    lines = raw[:-2].split(b"\r\n")
    if len(lines) != len(EXPECTED):
        fail(f"fixed.pcv has {len(lines)} lines, expected {len(EXPECTED)}")
    for number, (line, expected) in enumerate(zip(lines, EXPECTED), 1):
        if len(line) != sum(WIDTHS):
            fail(f"line {number} is {len(line)} bytes, expected {sum(WIDTHS)}")
        fields, at = [], 0
        for width in WIDTHS:
            try:
                fields.append(line[at:at + width].decode("cp932", errors="strict").strip())
            except UnicodeDecodeError as error:
                fail(f"line {number}: a field at byte {at} splits a character: {error}")
            at += width
        if fields != expected:
            fail(f"line {number}: {fields} != {expected}")

    ini = folder / "convert.ini"
    for key, value in (("Order", "65535"), ("ActiveSet", "2")):
        got = subprocess.run(["crudini", "--get", str(ini), "ConvertControl", key], check=True,
                             capture_output=True, text=True).stdout.strip()
        if got != value:
            fail(f"crudini reads {key}={got!r}, expected {value!r}")
    print("check_conversion_files: fixed-width fields and parameter file read back")


if __name__ == "__main__":
    main()
