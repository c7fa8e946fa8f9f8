#!/usr/bin/python3
"""Readies a city project (dw_bench_solver_design_scan --city=N --write=...) for a keyed-CSV import
into a new project, and writes that new project.

The city's nodes carry no manhole number, so its exported web lines join their spans by route and
span number only, which an import into a new project refuses at the first outlet route. The copy
gives each node the manhole number "N<id>" and manhole code 1 (a code the new project's catalogue
lacks, so that every line of the import warns of it, as a real city read into a new project does);
the new project holds the header and the project record, no web.

usage: city-for-new-project.py <city.hxx> <numbered copy.hxx> <new project.hxx>
"""
import re
import sys

NODE = re.compile(r'^\t<node id = "(\d+)">$')

NEW_PROJECT = ('<?xml version = "1.0" encoding = "UTF-16"?>\n<xrroot>\n<pipedata>\n\t<profile>\n'
               '\t\t<maxobjectid contents = "1"/>\n\t</profile>\n\t<project id = "1">\n'
               '\t\t<def contents = "project"/>\n\t\t<timestepcalc contents = "5"/>\n\t</project>\n'
               '</pipedata>\n</xrroot>\n')


def number_manholes(source: str, target: str) -> int:
    count = 0
    with open(source, 'r', encoding='utf-16', newline='') as src, \
            open(target, 'w', encoding='utf-16', newline='') as out:
        node = None
        for line in src:
            out.write(line)
            text = line.rstrip('\r\n')
            end = line[len(text):]
            match = NODE.match(text)
            if match:
                node = match.group(1)
                continue
            if node is not None and text == '\t\t<def contents = "node"/>':
                out.write('\t\t<mholeno contents = "N%s"/>%s' % (node, end))
                out.write('\t\t<manholecode contents = "1"/>%s' % end)
                count += 1
            node = None
    return count


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    count = number_manholes(sys.argv[1], sys.argv[2])
    with open(sys.argv[3], 'w', encoding='utf-16', newline='') as out:
        out.write(NEW_PROJECT)
    print('%d nodes numbered' % count)
    return 0


if __name__ == '__main__':
    sys.exit(main())
