#!/usr/bin/env python3
"""Checks a designed network in a saved project file, independently of the program.

    check_calc_network.py <project.hxx | project.hxf> [<calculation log>]

For every span of the project's webs of disposal type 0 to 3 that carries a pipe of the
catalogue (a circular "pipe" record):

- the gradient "spslant" (per mille) is the fall of the inverts over the span's length,
  (uppercentinv - lowercentinv) / splength * 1000, within the rounding of the gradient's digits
  (half a unit of the web's calculation digits "cfslfig") and of the inverts (a millimetre each);
- the full-bore capacity "spqu" and velocity "spve" are those of the span's formula ("spcvtype"
  0 Kutter, any other value Manning) with the pipe's stored water area a and wetted perimeter p
  of that formula (R = a / p), roughness n ("penv"), number of barrels ("perate") and
  S = spslant / 1000, within 1e-6 relative: Manning V = (1/n) R^(2/3) S^(1/2), Kutter
  V = (23 + 1/n + 0.00155/S) / (1 + (23 + 0.00155/S) n / sqrt(R)) * sqrt(R S), Q = barrels * a * V;
- the covers are the ground at each end less the invert less the pipe's outer height (inner
  diameter "pedia" and the wall "pethick"): "uppercentcover" from the span's planned ground
  "newgl", "lowercentcover" from the planned ground of the node below (the next span's "newgl",
  or the flow end's "ndnewgl");
- the capacity is at least the design flow "spqrall", or the calculation log names the span's
  route and span number in a warning.

Prints one line per span and exits 1 on the first list of failures, 0 when all hold.
"""
import math
import re
import sys
import xml.etree.ElementTree as ET


def read_root(path):
    """The project's root element: a ".hxx" is UTF-16 with its byte-order mark, which the XML
    reader takes as it is; a ".hxf" is code page 932 under a "SHIFT-JIS" declaration, which the
    reader cannot decode itself, so the text is decoded here and parsed without its declaration."""
    data = open(path, 'rb').read()
    if data[:2] in (b'\xff\xfe', b'\xfe\xff') or data[:3] == b'\xef\xbb\xbf':
        return ET.fromstring(data)
    text = data.decode('cp932')
    text = re.sub(r'^\s*<\?xml[^>]*\?>', '', text, count=1)
    return ET.fromstring(text)


def value(record, key, default=None):
    element = record.find(key)
    if element is None:
        return default
    return element.get('contents', default)


def number(record, key):
    text = value(record, key)
    return float(text) if text not in (None, '') else 0.0


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root = read_root(argv[1])
    data = root if root.tag == 'pipedata' else root.find('pipedata')
    log = open(argv[2], encoding='utf-8', errors='replace').read() if len(argv) > 2 else ''
    webs = {w.get('id'): w for w in data.findall('web')}
    routes = {r.get('id'): r for r in data.findall('route')}
    nodes = {n.get('id'): n for n in data.findall('node')}
    spans = data.findall('span')
    pipes = {value(p, 'pename'): p for p in data.findall('pipe')}
    digits = {c.get('cfwebid'): int(number(c, 'cfslfig')) for c in data.findall('calcfig')}
    ground_of_node = {}
    for s in spans:
        ground_of_node[s.get('uppernode')] = number(s, 'newgl')
    failures = []
    checked = 0
    for s in spans:
        route = routes[s.get('routeid')]
        web_id = route.get('webid')
        web = webs[web_id]
        if int(web.get('disposaltype', '0')) > 3:
            continue
        name = value(s, 'spsecrecname', '')
        where = 'route %s span %s' % (value(route, 'routenum'), value(s, 'spno'))
        pipe = pipes.get(name)
        if pipe is None:
            failures.append('%s: no catalogue pipe "%s"' % (where, name))
            continue
        length = number(s, 'splength')
        up, low = number(s, 'uppercentinv'), number(s, 'lowercentinv')
        slant = number(s, 'spslant')
        tolerance = 0.5 * 10 ** -digits.get(web_id, 0) + 2 * 0.0005 / length * 1000 + 1e-9
        fall = (up - low) / length * 1000
        if abs(slant - fall) > tolerance:
            failures.append('%s: gradient %.4f per mille, the inverts fall %.4f' % (where, slant, fall))
        manning = int(number(s, 'spcvtype')) != 0
        suffix = 'mng' if manning else 'ktr'
        a, p = number(pipe, 'pewa' + suffix), number(pipe, 'pewp' + suffix)
        n, barrels = number(pipe, 'penv'), max(1, int(number(pipe, 'perate')))
        r, g = a / p, slant / 1000
        if manning:
            v = (1 / n) * r ** (2 / 3) * math.sqrt(g)
        else:
            v = (23 + 1 / n + 0.00155 / g) / (1 + (23 + 0.00155 / g) * n / math.sqrt(r)) * math.sqrt(r * g)
        q = barrels * a * v
        for label, stored, computed in (('capacity', number(s, 'spqu'), q), ('velocity', number(s, 'spve'), v)):
            if abs(stored - computed) > 1e-6 * abs(computed):
                failures.append('%s: %s %.9f, Manning gives %.9f' % (where, label, stored, computed))
        outer = number(pipe, 'pedia') + number(pipe, 'pethick')
        lower_node = nodes.get(s.get('lowernode'))
        lower_ground = ground_of_node.get(s.get('lowernode'))
        if lower_ground is None and lower_node is not None:
            lower_ground = number(lower_node, 'ndnewgl')
        for label, stored, computed in (('upper cover', number(s, 'uppercentcover'), number(s, 'newgl') - up - outer),
                                        ('lower cover', number(s, 'lowercentcover'), lower_ground - low - outer)):
            if abs(stored - computed) > 0.0015:
                failures.append('%s: %s %.4f, ground - invert - outer height gives %.4f' % (where, label, stored, computed))
        flow = number(s, 'spqrall')
        if number(s, 'spqu') < flow - 1e-12:
            mark = 'Route number [%s(%s)]' % (value(route, 'routenum'), value(s, 'spno'))
            if mark not in log:
                failures.append('%s: capacity %.6f under the flow %.6f and no warning names it' % (where, q, flow))
        print('%s: %s, %s, %.1f per mille, Q %.6f m3/s (flow %.6f), V %.4f m/s'
              % (where, name, 'Manning' if manning else 'Kutter', slant, q, flow, v))
        checked += 1
    if checked == 0:
        failures.append('no designed span in the file')
    for line in failures:
        print('FAIL ' + line)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
