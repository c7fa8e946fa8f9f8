#!/usr/bin/env python3
"""Reads a flow report or quantity ledger CSV the program wrote and holds it against the project.

The CSV is read by python's csv module (strict) from code page 932. Every line after the two
head lines is a record of (column id, value) pairs whose column 781 names the record's kind; the
span records (kind 4) carry the route number (column 1), the section (925), the web's name (873),
the length (45: the span's in span unit, the route's in route unit) and the gradient in per mille
(73), and per span the upper and lower invert levels (78, 79) and the upper cover (90). The
project file (UTF-16 XML) gives the routes and spans they must agree with: the same routes, each
route's length; in span unit and in the ledger (which lists spans, each with its route's number)
every span once, found by its route and upper invert, with its length, lower invert, cover,
section and gradient.

The front cover's CSV is the older layout of the same table (mode "cover"): the head lines
"Head",2 and the program's name, a page line, then one record per route whose column 781 is
"SPAN", with the route's length (45), the upper invert of its first span (78), the lower invert
of its last (79), its gradient (73) and web (873), and no section column.

usage: check_sheet_csv.py <project.hxx> <sheet.csv> route|span|ledger|cover
"""
import collections
import csv
import sys
import xml.etree.ElementTree as ET


def fail(message):
    sys.exit('check_sheet_csv: ' + message)


def project_spans(path):
    root = ET.parse(path).getroot()
    value = lambda element, key: element.find(key).get('contents')
    routes = {r.get('id'): value(r, 'routenum') for r in root.iter('route')}
    webs = {w.get('id'): value(w, 'webname') for w in root.iter('web')}
    spans = []
    for s in root.iter('span'):
        spans.append({'route': routes[s.get('routeid')], 'length': float(value(s, 'splength')),
                      'section': value(s, 'spsecrecname'), 'slant': float(value(s, 'spslant')),
                      'upper': float(value(s, 'uppercentinv')), 'lower': float(value(s, 'lowercentinv')),
                      'cover': float(value(s, 'uppercentcover'))})
    return spans, set(webs.values())


def main(project, sheet, mode):
    spans, webs = project_spans(project)
    with open(sheet, encoding='cp932', newline='') as f:
        rows = list(csv.reader(f, strict=True))
    classic = mode == 'cover'
    if classic:
        if len(rows) < 3 or rows[0] != ['Head', '2'] or rows[1][:2] != ['AppNm', 'DrainWright']:
            fail(f'{sheet}: head lines {rows[:2]}')
    elif len(rows) < 3 or rows[0][:1] != ['781'] or rows[0][2:4] != ['Head', '2']:
        fail(f'{sheet}: head lines {rows[:2]}')
    records = []
    for number, row in enumerate(rows[2:], 3):
        if len(row) % 2:
            fail(f'line {number} has {len(row)} fields')
        fields = dict(zip(row[0::2], row[1::2]))
        if fields.get('781') == ('SPAN' if classic else '4'):
            records.append(fields)
    by_route = collections.defaultdict(list)
    for s in spans:
        by_route[s['route']].append(s)
    if mode in ('route', 'cover'):
        if sorted(r.get('1') for r in records) != sorted(by_route):
            fail(f'routes {[r.get("1") for r in records]}, the project has {sorted(by_route)}')
        got = {r['1']: r for r in records}
        for route, own in by_route.items():
            expected = sum(s['length'] for s in own)
            if abs(float(got[route]['45']) - expected) > 0.005:
                fail(f'route {route}: length {got[route]["45"]}, the project {expected}')
            if classic:
                ends = (('78', max(s['upper'] for s in own)), ('79', min(s['lower'] for s in own)))
                for column, level in ends:
                    if abs(float(got[route][column]) - level) > 0.0005:
                        fail(f'route {route}: column {column} is {got[route][column]}, the project\'s end {level}')
    elif mode in ('span', 'ledger'):
        if len(records) != len(spans):
            fail(f'{len(records)} span records, the project has {len(spans)} spans')
        # a flow report names a route on its first span only ("-" on the others)
        route = None
        met = set()
        for r in records:
            route = r['1'] if r['1'] != '-' else route
            if mode == 'ledger' and r['1'] == '-':
                fail(f'a ledger line without its route number: {r}')
            found = [i for i, s in enumerate(spans) if s['route'] == route and abs(s['upper'] - float(r['78'])) < 0.0005]
            if len(found) != 1:
                fail(f'route {route}: upper invert {r["78"]} is that of {len(found)} spans')
            s = spans[found[0]]
            met.add(found[0])
            for column, key, tolerance in (('45', 'length', 0.005), ('79', 'lower', 0.0005), ('90', 'cover', 0.0005),
                                           ('73', 'slant', 0.05)):
                if abs(float(r[column]) - s[key]) > tolerance:
                    fail(f'route {route}, span at {s["upper"]}: column {column} is {r[column]}, the project\'s {key} {s[key]}')
            if r['925'] != s['section']:
                fail(f'route {route}, span at {s["upper"]}: section {r["925"]}, the project {s["section"]}')
        if len(met) != len(spans):
            fail(f'{len(spans) - len(met)} spans of the project are not listed')
    else:
        fail(f'unknown mode {mode}')
    for r in records:
        route = r['1']
        own = by_route.get(route) or spans
        if not classic and r['925'] not in {s['section'] for s in own}:
            fail(f'section {r["925"]} is no section of route {route}')
        if not any(abs(float(r['73']) - s['slant']) < 0.05 for s in own):
            fail(f'gradient {r["73"]} is no gradient of route {route}')
        if r['873'] not in webs:
            fail(f'web {r["873"]} is not in the project')
    print(f'{len(records)} records agree with the project')


if __name__ == '__main__':
    main(*sys.argv[1:4])
