#!/usr/bin/env python3
"""Reads a laid-out calculation sheet workbook (.xlsx) the program wrote, with openpyxl, and holds
it against the CSV written beside it, its layout file and the project; optionally its PDF print
(LibreOffice headless) through pdfinfo and pdftotext.

  check_sheet_workbook.py --dump <book.xlsx>
      prints the page set-up and every non-empty cell ("B8 40.0 [0.00]": a number and its format)

  check_sheet_workbook.py --print <book.xlsx> <layout.dwsheet> ja|en <book.pdf>
      the PDF print of the workbook alone, as below

  check_sheet_workbook.py <project.hxx> <sheet.csv> <book.xlsx> <layout.dwsheet> ja|en span|route|ledger|cover [book.pdf]
      The workbook's rows below the two heading rows are the CSV's row records in their order
      (the layout's "records" kind), each cell the CSV's value (a number with as many decimals
      in its format as the CSV prints), with a subtotal row after each route's rows where the
      layout asks for one (span unit and ledger), holding the sums of the printed values. The
      headings are the layout's in the language; the page set-up is the layout's paper and
      orientation, one page wide, the heading rows repeated, page numbers in the footer. Against
      the project (UTF-16 XML), the spans of the web the CSV names: span, ledger: every span once, found by its route and upper
      invert, with its length, lower invert, gradient, cover, velocity and capacity; route and
      cover: every route once with its length. With a PDF: its pages have the layout's paper,
      every page shows the headings, and every route number and length shows on some page.
"""
import collections
import csv
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

import openpyxl

PAPERS = {('A3', 'landscape'): (1190.6, 841.9), ('A3', 'portrait'): (841.9, 1190.6),
          ('A4', 'landscape'): (841.9, 595.3), ('A4', 'portrait'): (595.3, 841.9)}
PAPER_CODES = {'A3': 8, 'A4': 9}


def fail(message):
    sys.exit('check_sheet_workbook: ' + message)


def dump(path):
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    setup = sheet.page_setup
    fit = sheet.sheet_properties.pageSetUpPr
    print(f'paper {setup.paperSize} {setup.orientation} fit {1 if setup.fitToWidth is None else setup.fitToWidth}x{setup.fitToHeight}'
          f' titles {sheet.print_title_rows} footer {sheet.oddFooter.center.text}'
          + ('' if fit is not None and fit.fitToPage else ' (not fitted)'))
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None or cell.value == '':
                continue
            if isinstance(cell.value, (int, float)):
                print(f'{cell.coordinate} {float(cell.value)!r} [{cell.number_format}]')
            else:
                print(f'{cell.coordinate} {cell.value}')


def read_layout(path):
    layout = {'heads': [], 'columns': [], 'subtotal': None}
    for line in open(path, encoding='utf-8'):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        f = [x.strip() for x in line.split('|')]
        if f[0] == 'title':
            layout['title'] = (f[1], f[2])
        elif f[0] == 'paper':
            layout['paper'] = (f[1], f[2])
        elif f[0] == 'records':
            layout['records'] = f[1]
        elif f[0] == 'head':
            layout['heads'].append((f[1], f[2], f[3]))
        elif f[0] == 'column':
            layout['columns'].append({'ja': f[1], 'en': f[2], 'unit': f[3], 'column': f[4], 'text': f[5] == 'text'})
        elif f[0] == 'subtotal':
            layout['subtotal'] = (f[1], f[2], f[3].split())
    return layout


def read_csv(path):
    with open(path, encoding='cp932', newline='') as f:
        rows = list(csv.reader(f, strict=True))
    return [dict(zip(r[0::2], r[1::2])) for r in rows]


def project(path):
    root = ET.parse(path).getroot()
    value = lambda element, key: element.find(key).get('contents')
    webs = {w.get('id'): value(w, 'webname') for w in root.iter('web')}
    routes = {r.get('id'): (value(r, 'routenum'), webs.get(r.get('webid'))) for r in root.iter('route')}
    spans = []
    for s in root.iter('span'):
        route, web = routes[s.get('routeid')]
        spans.append({'route': route, 'web': web, 'length': float(value(s, 'splength')),
                      'slant': float(value(s, 'spslant')), 'upper': float(value(s, 'uppercentinv')),
                      'lower': float(value(s, 'lowercentinv')), 'cover': float(value(s, 'uppercentcover')),
                      'velocity': float(value(s, 'spve')), 'capacity': float(value(s, 'spqu'))})
    return spans


def decimals(text):
    return len(text.split('.')[1]) if '.' in text else 0


def number_format(digits):
    return '0' if digits == 0 else '0.' + '0' * digits


def check(project_path, csv_path, book_path, layout_path, language, mode, pdf=None):
    layout = read_layout(layout_path)
    records = read_csv(csv_path)
    book = openpyxl.load_workbook(book_path)
    sheet = book.worksheets[0]
    columns = layout['columns']
    say = 0 if language == 'ja' else 1
    # title and headings
    if sheet['A1'].value != layout['title'][say]:
        fail(f'title {sheet["A1"].value!r}, the layout {layout["title"][say]!r}')
    heading_row = None
    for row in range(1, 30):
        if sheet.cell(row, 1).value == columns[0][language]:
            heading_row = row
            break
    if heading_row is None:
        fail(f'no heading row starting with {columns[0][language]!r}')
    for i, c in enumerate(columns, 1):
        if sheet.cell(heading_row, i).value != c[language]:
            fail(f'heading {i} is {sheet.cell(heading_row, i).value!r}, the layout {c[language]!r}')
        unit = f'({c["unit"]})' if c['unit'] else None
        if (sheet.cell(heading_row + 1, i).value or None) != unit:
            fail(f'unit of {c["en"]} is {sheet.cell(heading_row + 1, i).value!r}, the layout {unit!r}')
    # page set-up
    setup = sheet.page_setup
    paper, orientation = layout['paper']
    if int(setup.paperSize) != PAPER_CODES[paper] or setup.orientation != orientation:
        fail(f'page set-up {setup.paperSize} {setup.orientation}, the layout {paper} {orientation}')
    if sheet.print_title_rows != f'${heading_row}:${heading_row + 1}':
        fail(f'print titles {sheet.print_title_rows}, the headings are rows {heading_row} and {heading_row + 1}')
    if '&P' not in (sheet.oddFooter.center.text or ''):
        fail(f'no page number in the footer {sheet.oddFooter.center.text!r}')
    # rows against the CSV
    page = next((r for r in records if r.get('781') == '3'), None)
    route_unit = page is not None and page.get('1036') == '0'
    wanted = [r for r in records if r.get('781') == layout['records']]
    subtotal = layout['subtotal'] if layout['subtotal'] and not route_unit else None
    row = heading_row + 2
    route, sums, rows_of_route = None, collections.Counter(), 0
    decimals_of = {}

    def close_route():
        nonlocal row, sums, rows_of_route
        if not subtotal or rows_of_route == 0:
            return
        label = sheet.cell(row, 1).value
        if label != f'{subtotal[say]} {route}':
            fail(f'row {row}: {label!r} where the subtotal of route {route} belongs')
        for i, c in enumerate(columns, 1):
            if c['column'] in subtotal[2]:
                got = sheet.cell(row, i).value
                if abs(float(got) - sums[c['column']]) > 10 ** -decimals_of.get(c['column'], 0) / 2:
                    fail(f'route {route}: subtotal of {c["en"]} is {got}, the rows sum to {sums[c["column"]]}')
        row += 1
        sums, rows_of_route = collections.Counter(), 0

    shown = []
    for r in wanted:
        number = r.get('1', '')
        if number and number != '-' and (rows_of_route == 0 or number != route):
            close_route()
            route = number
        for i, c in enumerate(columns, 1):
            text = r.get(c['column'], '')
            cell = sheet.cell(row, i)
            if text == '':
                if cell.value not in (None, ''):
                    fail(f'row {row}: {c["en"]} is {cell.value!r}, the CSV has nothing')
                continue
            if c['text'] or not re.fullmatch(r'-?\d+(\.\d+)?', text):
                if str(cell.value) != text:
                    fail(f'row {row}: {c["en"]} is {cell.value!r}, the CSV {text!r}')
                continue
            if not isinstance(cell.value, (int, float)) or abs(float(cell.value) - float(text)) > 1e-9:
                fail(f'row {row}: {c["en"]} is {cell.value!r}, the CSV {text}')
            if cell.number_format != number_format(decimals(text)):
                fail(f'row {row}: {c["en"]} has the format {cell.number_format}, the CSV prints {text}')
            decimals_of[c['column']] = decimals(text)
            sums[c['column']] += float(text)
        rows_of_route += 1
        shown.append({c['column']: sheet.cell(row, i).value for i, c in enumerate(columns, 1)} | {'route': route})
        row += 1
    close_route()
    for i in range(1, len(columns) + 1):
        if sheet.cell(row, i).value not in (None, ''):
            fail(f'row {row} holds {sheet.cell(row, i).value!r} after the last record')
    if not shown:
        fail('the workbook has no rows')
    # rows against the project
    # the spans of the webs the table names (a project may hold several)
    named = {r.get('873') for r in wanted}
    spans = [s for s in project(project_path) if s['web'] is None or s['web'] in named]
    by_route = collections.defaultdict(list)
    for s in spans:
        by_route[s['route']].append(s)
    index = {c['column']: c for c in columns}
    if mode in ('span', 'ledger'):
        if len(shown) != len(spans):
            fail(f'{len(shown)} rows, the project has {len(spans)} spans')
        met = set()
        for r in shown:
            found = [k for k, s in enumerate(spans) if s['route'] == r['route'] and abs(s['upper'] - r['78']) < 0.0005]
            if len(found) != 1:
                fail(f'route {r["route"]}: upper invert {r["78"]} is that of {len(found)} spans')
            s = spans[found[0]]
            met.add(found[0])
            for column, key in (('45', 'length'), ('79', 'lower'), ('73', 'slant'), ('90', 'cover'),
                                ('74', 'velocity'), ('77', 'capacity')):
                if column not in index or r.get(column) is None:
                    continue
                tolerance = 10 ** -decimals_of.get(column, 0) / 2 + 1e-9
                if abs(float(r[column]) - s[key]) > tolerance:
                    fail(f'route {r["route"]}, span at {s["upper"]}: {index[column]["en"]} {r[column]}, the project {s[key]}')
        if len(met) != len(spans):
            fail(f'{len(spans) - len(met)} spans of the project are not in the workbook')
    else:
        if sorted(r['route'] for r in shown) != sorted(by_route):
            fail(f'routes {[r["route"] for r in shown]}, the project has {sorted(by_route)}')
        for r in shown:
            expected = sum(s['length'] for s in by_route[r['route']])
            if abs(float(r['45']) - expected) > 10 ** -decimals_of.get('45', 0) / 2 + 1e-9:
                fail(f'route {r["route"]}: length {r["45"]}, the project {expected}')
    if pdf:
        check_pdf(pdf, layout, language, shown, decimals_of)
    print(f'{len(shown)} rows agree with the CSV and the project' + (' and the PDF' if pdf else ''))


def check_pdf(pdf, layout, language, shown, decimals_of):
    info = subprocess.run(['pdfinfo', pdf], capture_output=True, text=True, check=True).stdout
    pages = int(re.search(r'^Pages:\s+(\d+)', info, re.M).group(1))
    size = re.search(r'^Page size:\s+([\d.]+) x ([\d.]+)', info, re.M)
    width, height = float(size.group(1)), float(size.group(2))
    expected = PAPERS[tuple(layout['paper'])]
    if abs(width - expected[0]) > 2 or abs(height - expected[1]) > 2:
        fail(f'PDF pages are {width} x {height} pt, the layout {layout["paper"]} is {expected}')
    whole = ''
    for number in range(1, pages + 1):
        text = subprocess.run(['pdftotext', '-layout', '-f', str(number), '-l', str(number), pdf, '-'],
                              capture_output=True, text=True, check=True).stdout
        squeezed = re.sub(r'\s+', '', text)
        for c in layout['columns']:
            # a heading may wrap in its cell: each of its words is on the page
            if any(word not in squeezed for word in c[language].split()):
                fail(f'page {number} of {pages} does not show the heading {c[language]!r}')
        if f'{number}/{pages}' not in squeezed:
            fail(f'page {number} of {pages} has no page number "{number} / {pages}"')
        whole += text
    words = set(whole.split())
    for r in shown:
        length = f'{float(r["45"]):.{decimals_of.get("45", 0)}f}'
        if length not in words:
            fail(f'the length {length} of a row of route {r["route"]} is on no page')
        if r['1'] not in (None, '', '-') and str(r['1']) not in words:
            fail(f'the route number {r["1"]} is on no page')
    print(f'{pages} PDF pages of {layout["paper"]}')


def check_print(book_path, layout_path, language, pdf):
    """The PDF print of a workbook alone: its rows (below the headings, subtotals left out) are
    the values every page set and row check of check_pdf looks for."""
    layout = read_layout(layout_path)
    sheet = openpyxl.load_workbook(book_path).worksheets[0]
    columns = layout['columns']
    first = int(sheet.print_title_rows.split(':')[1].strip('$')) + 1
    total = layout['subtotal'][0 if language == 'ja' else 1] if layout['subtotal'] else None
    shown, decimals_of = [], {}
    for row in range(first, sheet.max_row + 1):
        label = str(sheet.cell(row, 1).value or '')
        if total and label.startswith(total):
            continue
        shown.append({c['column']: sheet.cell(row, i).value for i, c in enumerate(columns, 1)} | {'route': label})
        for i, c in enumerate(columns, 1):
            format_ = sheet.cell(row, i).number_format
            if not c['text'] and format_.startswith('0'):
                decimals_of[c['column']] = len(format_.split('.')[1]) if '.' in format_ else 0
    check_pdf(pdf, layout, language, shown, decimals_of)


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == '--dump':
        dump(sys.argv[2])
    elif len(sys.argv) == 6 and sys.argv[1] == '--print':
        check_print(*sys.argv[2:])
    elif len(sys.argv) in (7, 8):
        check(*sys.argv[1:])
    else:
        fail(__doc__)
