#!/usr/bin/env python3
"""Reads the keyed-CSV files our exporter writes with readers that are not ours.

Runs the test program that writes every kind in both layouts into a folder, then for each file:
iconv must convert it from CP932 to UTF-8; python3's csv module, over the bytes decoded as
cp932, must find every data line of a block as long as the block's key line (in the current
layout, where texts are quoted), and every quoted text that holds quotes, commas, a line feed
and Japanese must read back as it was stored. In the legacy layout, which never quotes, only the
lines that carry no such text can be counted.

usage: check_keyed_csv.py <test program> <scratch folder>
"""
import csv
import io
import os
import pathlib
import shutil
import subprocess
import sys


def fail(message):
    sys.exit("check_keyed_csv: " + message)


def blocks(rows):
    """Yields (key row, data rows) per block; a block starts at a caption line (code 0)."""
    key, data = None, []
    for row in rows:
        if not row or not row[0].strip().isdigit():
            continue  # the rest of a legacy line that an unquoted line feed broke
        code = int(row[0])
        if code == 0:
            if key is not None:
                yield key, data
            key, data = None, []
        elif key is None:
            key = row
        else:
            data.append(row)
    if key is not None:
        yield key, data


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, DW_KEYED_CSV_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=*DumpEveryKindForTheOutsideReaders"], check=True, env=env)
    tricky = (folder / "tricky.txt").read_text(encoding="utf-8")
    expected_codes = {1, 2, 13, 3, 4, 5, 6, 7, 8, 9, 12, 11}
    for name in ("current.csv", "legacy.csv"):
        path = folder / name
        if not path.exists():
            fail(f"{name} was not written")
        subprocess.run(["iconv", "-f", "CP932", "-t", "UTF-8", str(path)], check=True, stdout=subprocess.DEVNULL)
        raw = path.read_bytes()
        if raw.startswith(b"\xef\xbb\xbf") or b"\n" in raw.replace(b"\r\n", b""):
            fail(f"{name}: a byte-order mark or a line feed without CR")
        text = raw.decode("cp932")
        seen = set()
        rows = list(csv.reader(io.StringIO(text, newline="")))
        for key, data in blocks(rows):
            code = int(key[0])
            seen.add(code)
            if not data:
                fail(f"{name}: block {code} has no data line")
            for row in data:
                if int(row[0]) not in (100 + code, 110):
                    fail(f"{name}: line {row[:2]} in block {code}")
                if name == "legacy.csv" and any("下水" in v for v in row):
                    continue  # unquoted commas split such a line on purpose
                if len(row) != len(key):
                    fail(f"{name}: block {code}: {len(row)} fields against {len(key)} keys: {row}")
                if name == "current.csv":
                    values = {k: v.replace("\r\n", "\n") for k, v in zip(key[1:], row[1:])}
                    for k, v in values.items():
                        if "\n" in v or '"' in v:
                            if v != tricky:
                                fail(f"{name}: block {code}: {k} reads back as {v!r}, not {tricky!r}")
        if seen != expected_codes:
            fail(f"{name}: blocks {sorted(seen)}, expected {sorted(expected_codes)}")
        if name == "current.csv" and text.count(tricky.replace("\n", "\r\n").replace('"', '""')) < 10:
            fail(f"{name}: the tricky text is not quoted in every kind")
    print("keyed CSV files read back by csv and iconv")


if __name__ == "__main__":
    main()
