#!/usr/bin/env python3
"""Holds the project copy the analysis export wrote beside its workbook against the project.

The copy (".shxf") is text in code page 932: iconv reads it from CP932 (a byte outside the code
page fails it), the declaration is set to the UTF-8 it now is and xmllint must read the text
without a word. Its profile gives data version 13; its project, webs, routes and spans are those
of the project file (UTF-16 XML): the same project name, the same web names (text outside ASCII
shows the code page), each route flowing into the same route, and route by route the same spans
in order (length, section, upper and lower invert, gradient).

usage: check_project_copy.py <project.hxx> <copy.shxf>
"""
import re
import subprocess
import sys
import xml.etree.ElementTree as ET


def fail(message):
    sys.exit('check_project_copy: ' + message)


def network(root):
    value = lambda element, key: element.find(key).get('contents')
    routes = {r.get('id'): r for r in root.iter('route')}
    number = {i: value(r, 'routenum') for i, r in routes.items()}
    joins = {number[i]: number.get(r.get('connectid'), '') for i, r in routes.items()}
    spans = {}
    for s in root.iter('span'):
        spans.setdefault(number[s.get('routeid')], []).append(
            (int(value(s, 'spno')), round(float(value(s, 'splength')), 2), value(s, 'spsecrecname'),
             round(float(value(s, 'uppercentinv')), 3), round(float(value(s, 'lowercentinv')), 3),
             round(float(value(s, 'spslant')), 3)))
    return {
        'project': [value(p, 'prjname') for p in root.iter('project')],
        'webs': sorted(value(w, 'webname') for w in root.iter('web')),
        'joins': joins,
        'spans': {route: [s[1:] for s in sorted(own)] for route, own in spans.items()},
    }


def main(project, copy):
    converted = subprocess.run(['iconv', '-f', 'CP932', '-t', 'UTF-8', copy], capture_output=True)
    if converted.returncode != 0:
        fail(f'{copy} is not code page 932: {converted.stderr.decode(errors="replace")}')
    text = converted.stdout.decode('utf-8')
    declaration = re.match(r'<\?xml[^>]*\?>', text)
    if not declaration:
        fail(f'{copy} does not start with an XML declaration')
    text = '<?xml version="1.0" encoding="UTF-8"?>' + text[declaration.end():]
    lint = subprocess.run(['xmllint', '--noout', '-'], input=text.encode('utf-8'), capture_output=True)
    if lint.returncode != 0:
        fail(f'xmllint refuses {copy}: {lint.stderr.decode(errors="replace")}')
    root = ET.fromstring(text.encode('utf-8'))
    version = next(root.iter('dataver'), None)
    if version is None or version.get('contents') != '13':
        fail(f'{copy} has data version {None if version is None else version.get("contents")}, not 13')
    source = network(ET.parse(project).getroot())
    written = network(root)
    if not source['spans']:
        fail(f'{project} has no spans')
    for key in source:
        if written[key] != source[key]:
            fail(f'{copy}: {key} {written[key]}, the project {source[key]}')
    return 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
