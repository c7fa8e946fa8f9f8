#!/usr/bin/env python3
"""Holds the shipped flow-report and quantity-ledger workbooks against an outside reader.

Every workbook of <support>/sheet opens in xlrd (the Excel 97-2003 reader) as a BIFF8 workbook
of one sheet whose first cell is the form's title and whose note names the CSV file the program
writes beside it; the bare file names a new project's defaults give its four flow-report forms
and its quantity-ledger form (<support>/zudata_default.txt) are workbooks of that folder, each of
its kind. The runoff-analysis tool workbook of the support folder (<support>/xr_swmmtool.xls) is
one too, titled as such, whose note names the ".shxf" project copy the export writes beside it.
Beside every form lies its layout (the form's name with ".dwsheet"), whose title is the form's,
and the cover sheet's layout "cover.dwsheet"; the shipped sample (<support>/sample/sample.hxx)
names the same forms as a new project.

  check_sheet_forms.py <support folder>
"""
import os
import sys
import xml.etree.ElementTree as ET

import xlrd

# the form's title by file name
TITLES = {
    'flow_sanitary.xls': '汚水流量計算書',
    'flow_agricultural.xls': '農業集落排水流量計算書',
    'flow_storm.xls': '雨水流量計算書',
    'flow_combined.xls': '合流流量計算書',
    'flow_vacuum_sanitary.xls': '真空式汚水流量計算書',
    'flow_vacuum_agricultural.xls': '真空式農業集落排水流量計算書',
    'quantity_ledger.xls': '数量帳票',
}
# the project key of each treatment type and the word its form's title carries
NEW_PROJECT_FORMS = {'sheetforms': '汚水', 'sheetformr': '雨水', 'sheetformc': '合流', 'sheetformv': '農業集落排水',
                     'volcform': '数量帳票'}


def main(support):
    folder = os.path.join(support, 'sheet')
    faults = []
    names = sorted(n for n in os.listdir(folder) if not n.endswith('.dwsheet'))
    if set(names) != set(TITLES):
        faults.append(f'{folder} holds {names}, not {sorted(TITLES)}')
    layouts = {os.path.splitext(n)[0] + '.dwsheet': TITLES[n] for n in TITLES}
    layouts['cover.dwsheet'] = '流量計算書 表紙'
    held = sorted(n for n in os.listdir(folder) if n.endswith('.dwsheet'))
    if held != sorted(layouts):
        faults.append(f'{folder} holds the layouts {held}, not {sorted(layouts)}')
    for name in held:
        titles = [line.split('|') for line in open(os.path.join(folder, name), encoding='utf-8')
                  if line.startswith('title')]
        if len(titles) != 1 or titles[0][1].strip() != layouts.get(name):
            faults.append(f'{name}: title {titles}, not {layouts.get(name)!r}')
    for name in names:
        path = os.path.join(folder, name)
        try:
            book = xlrd.open_workbook(path)
        except Exception as error:  # the reader's own words name what is wrong
            faults.append(f'{name}: not a workbook: {error}')
            continue
        if book.biff_version != 80 or book.nsheets != 1:
            faults.append(f'{name}: BIFF {book.biff_version} with {book.nsheets} sheets')
            continue
        sheet = book.sheet_by_index(0)
        texts = [sheet.cell_value(r, 0) for r in range(sheet.nrows)]
        if not texts or texts[0] != TITLES.get(name):
            faults.append(f'{name}: title {texts[:1]}, not {TITLES.get(name)!r}')
        if not any('.csv' in t for t in texts):
            faults.append(f'{name}: no note of the CSV beside it in {texts}')
    tool = os.path.join(support, 'xr_swmmtool.xls')
    try:
        book = xlrd.open_workbook(tool)
        texts = [book.sheet_by_index(0).cell_value(r, 0) for r in range(book.sheet_by_index(0).nrows)]
        if book.biff_version != 80 or not texts or texts[0] != '雨水流出解析ツール':
            faults.append(f'{tool}: BIFF {book.biff_version}, title {texts[:1]}')
        if not any('.shxf' in t for t in texts):
            faults.append(f'{tool}: no note of the project copy beside it in {texts}')
    except Exception as error:
        faults.append(f'{tool}: not a workbook: {error}')
    project = ET.parse(os.path.join(support, 'zudata_default.txt')).getroot().find('project')
    for key, word in NEW_PROJECT_FORMS.items():
        element = project.find(key)
        value = element.get('contents') if element is not None else None
        if value not in TITLES or not TITLES[value].startswith(word) or value.startswith('flow_vacuum'):
            faults.append(f'a new project\'s "{key}" is {value!r}: not the shipped {word} form')
    sample = ET.parse(os.path.join(support, 'sample', 'sample.hxx')).getroot().find('.//project')
    for key in NEW_PROJECT_FORMS:
        element = sample.find(key) if sample is not None else None
        value = element.get('contents') if element is not None else None
        if value != project.find(key).get('contents'):
            faults.append(f'the sample\'s "{key}" is {value!r}, a new project\'s {project.find(key).get("contents")!r}')
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
