#!/usr/bin/env python3
"""Holds a conversion file the program exported, and the project it was imported into, against
the project it came from.

The conversion file of the shipped set "Span records (CSV)" (support/hxsys.ini, Fields
500,1,3,8,9,45,530,78,79) is read by python's csv module (strict) from code page 932: one line
per span (record code 0: route number, the route it flows into, the two manhole numbers, length,
section, upper and lower invert) and the outlet line (code 1). Both project files (UTF-16 XML)
must pass xmllint; the spans of the file, and the spans of the imported project, must be those of
the source, route by route in the same order, and each route must flow into the same route.

usage: check_conversion_round_trip.py <source.hxx> <conversion.csv> <imported.hxx>
"""
import csv
import subprocess
import sys
import xml.etree.ElementTree as ET


def fail(message):
    sys.exit('check_conversion_round_trip: ' + message)


def network(path):
    """(route number, the number of the route it flows into or "") of each route, and the spans
    of each route as (length, section, upper invert, lower invert), from upstream down."""
    if subprocess.run(['xmllint', '--noout', path], capture_output=True).returncode != 0:
        fail(f'xmllint refuses {path}')
    root = ET.parse(path).getroot()
    value = lambda element, key: element.find(key).get('contents')
    routes = {r.get('id'): r for r in root.iter('route')}
    number = {i: value(r, 'routenum') for i, r in routes.items()}
    joins = {number[i]: number.get(r.get('connectid'), '') for i, r in routes.items()}
    spans = {}
    for s in root.iter('span'):
        spans.setdefault(number[s.get('routeid')], []).append(
            (int(value(s, 'spno')), round(float(value(s, 'splength')), 2), value(s, 'spsecrecname'),
             round(float(value(s, 'uppercentinv')), 3), round(float(value(s, 'lowercentinv')), 3)))
    return joins, {route: [s[1:] for s in sorted(own)] for route, own in spans.items()}


def main(source, conversion, imported):
    joins, spans = network(source)
    if not spans:
        fail(f'{source} has no spans')
    with open(conversion, encoding='cp932', newline='') as f:
        rows = list(csv.reader(f, strict=True))
    lines = [r for r in rows if r and r[0] == '0']
    if not rows or rows[-1][:1] != ['1'] or len(lines) != len(rows) - 1:
        fail(f'{conversion}: not span lines and one outlet line: {rows}')
    written = {}
    for r in lines:
        route, into, _upper, _lower, length, section, top, bottom = r[1:9]
        if joins.get(route) != into:
            fail(f'{conversion}: route {route} flows into "{into}", in the project into "{joins.get(route)}"')
        written.setdefault(route, []).append((round(float(length), 2), section, round(float(top), 3),
                                              round(float(bottom), 3)))
    if written != spans:
        fail(f'{conversion} holds {written}, the project {spans}')
    joins_in, spans_in = network(imported)
    if spans_in != spans:
        fail(f'{imported} holds {spans_in}, the source {spans}')
    if joins_in != joins:
        fail(f'{imported} joins the routes {joins_in}, the source {joins}')
    print(f'{sum(map(len, spans.values()))} spans of {len(spans)} routes went across')


if __name__ == '__main__':
    main(*sys.argv[1:4])
