#!/usr/bin/env python3
"""Checks a calculation data list (CSV in cp932, English or Japanese headings) with python's csv module.

    check_calc_list.py <list.csv> <level decimals> <cover decimals>

- the file decodes as cp932 and parses as CSV;
- blocks are separated by one empty row; every block starts with its heading row (its first
  field is a heading, not a number), so no empty row stands inside a block;
- no data row has a field beyond its heading row, but for the empty field after the line's
  last separator; a heading row that starts with an empty field (the terminal manhole's, which
  stands over that one line) heads its line and the line's continuation lines only, and the
  block's own heading holds again from the next numbered line on;
- every ground level and invert (headings with "GL" or "invert"; in Japanese "地盤高" or
  "管底高") has the level decimals, every cover (heading with "cover"; "土被") the cover
  decimals, in each data row that has the column;
- the list holds at least one level and one cover column (a list of other headings checks
  nothing).

Prints the failures and exits 1 when there are any.
"""
import csv
import re
import sys


def decimals(text):
    m = re.fullmatch(r'-?\d+(?:\.(\d+))?', text.strip())
    return None if m is None else len(m.group(1) or '')


def kind(name):
    """What a heading's values are: 'cover', 'level' or None (not checked)."""
    lower = name.lower()
    if 'cover' in lower or '土被' in name:
        return 'cover'
    if 'GL' in name or 'invert' in lower or '地盤高' in name or '管底高' in name:
        return 'level'
    return None


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    level, cover = int(argv[2]), int(argv[3])
    with open(argv[1], encoding='cp932', newline='') as f:
        rows = list(csv.reader(f))
    blocks, current = [], []
    for row in rows:
        if not any(field.strip() for field in row):
            if current:
                blocks.append(current)
            current = []
        else:
            current.append(row)
    if current:
        blocks.append(current)
    failures, checked = [], set()
    if not blocks:
        failures.append('no block')
    for b, block in enumerate(blocks):
        heading = block[0]
        first = next((field for field in heading if field.strip()), '')
        if decimals(first) is not None or first.startswith(' '):
            failures.append('block %d starts with a data row %r, not its heading (an empty row inside a block?)' % (b + 1, heading[:4]))
            continue
        own, one_line, line_seen = heading, False, False
        for r, row in enumerate(block[1:], start=2):
            if all(decimals(field) is None for field in row):
                heading = row
                one_line = row[0].strip() == ''
                line_seen = False
                if not one_line:
                    own = row
                continue
            if one_line and row[0].strip() != '':
                if line_seen:
                    heading, one_line = own, False
            line_seen = True
            extra = row[len(heading):]
            if any(field.strip() for field in extra):
                failures.append('block %d (%s) row %d: %d fields beyond the %d headings' % (b + 1, first, r, len(extra), len(heading)))
            for c, name in enumerate(heading):
                if c >= len(row) or row[c].strip() == '':
                    continue
                what = kind(name)
                if what is None:
                    continue
                checked.add(what)
                wanted = cover if what == 'cover' else level
                if decimals(row[c]) != wanted:
                    failures.append('block %d row %d column "%s": %r has not %d decimals' % (b + 1, r, name, row[c], wanted))
    for wanted in ('level', 'cover'):
        if blocks and wanted not in checked:
            failures.append('no %s value found under a heading the check knows' % wanted)
    for line in failures:
        print('FAIL ' + line)
    print('%d blocks, %d rows' % (len(blocks), sum(len(b) for b in blocks)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
