#!/usr/bin/env python3
"""Writes a project of a shape of its own from the shipped sample (support/sample/sample.hxx):
its sanitary web 汚水 gets two more routes that end at an inner manhole of route 1 (its second
manhole, where route 1 goes on): route 4 of two spans and route 5 of one span, so that three
routes meet there; and route 2-1 of one span that ends at the second manhole of route 2. Every
new manhole, span and area set is a copy of a record of route 2 (its levels, pipe and design
settings), with ids of its own past the sample's largest.

    python3 make_junction_network.py <support/sample/sample.hxx> <out.hxx>
"""
import re
import sys
from pathlib import Path


def record(text, kind, rid):
    m = re.search(rf'\t<{kind} id = "{rid}"[^>]*>.*?\t</{kind}>\n', text, re.S)
    if not m:
        raise SystemExit(f"no {kind} {rid} in the sample")
    return m.group(0)


def main(source: Path, target: Path):
    text = source.read_bytes().decode("utf-16")
    text = text.replace("\r\n", "\n")
    max_id = int(re.search(r'<maxobjectid contents = "(\d+)"/>', text).group(1))
    next_id = [max_id]

    def new_id():
        next_id[0] += 1
        return next_id[0]

    web = re.search(r'<web id = "(\d+)"[^>]*>\s*<webname contents = "汚水"/>', text)
    web_id = web.group(1) if web else re.search(r'<route id = "\d+" webid = "(\d+)"', text).group(1)
    routes = {m.group(2): (m.group(1), m.group(0)) for m in
              re.finditer(rf'\t<route id = "(\d+)" webid = "{web_id}" connectid = "\d+">\s*<routenum contents = "([^"]*)"/>', text)}
    route1, route2 = routes["1"][0], routes["2"][0]
    spans = lambda rid: [(m.group(1), m.group(2), m.group(3)) for m in
                         re.finditer(rf'\t<span id = "(\d+)" uppernode = "(\d+)" lowernode = "(\d+)" routeid = "{rid}">', text)]
    # The second manhole of a route: the lower one of its first span.
    inner1, inner2 = spans(route1)[0][2], spans(route2)[0][2]
    span_model, node_model = spans(route2)[0][0], spans(route2)[0][1]
    route_text = record(text, "route", route2)
    span_text = record(text, "span", span_model)
    node_text = record(text, "node", node_model)
    area = re.search(rf'\t<areaset id = "(\d+)" asspanid = "{span_model}">.*?\t</areaset>\n', text, re.S).group(0)

    added = {"node": [], "span": [], "route": [], "areaset": []}
    for number, parent, end, count in (("4", route1, inner1, 2), ("5", route1, inner1, 1), ("2-1", route2, inner2, 1)):
        rid = new_id()
        r = re.sub(r'<route id = "\d+" webid = "(\d+)" connectid = "\d+">', rf'<route id = "{rid}" webid = "\1" connectid = "{parent}">', route_text, 1)
        added["route"].append(re.sub(r'<routenum contents = "[^"]*"/>', f'<routenum contents = "{number}"/>', r, 1))
        nodes = []
        for _ in range(count):
            nid = new_id()
            nodes.append(nid)
            added["node"].append(re.sub(r'<node id = "\d+"', f'<node id = "{nid}"', node_text, 1))
        nodes.append(end)
        for k in range(count):
            sid = new_id()
            s = re.sub(r'<span id = "\d+" uppernode = "\d+" lowernode = "\d+" routeid = "\d+">',
                       f'<span id = "{sid}" uppernode = "{nodes[k]}" lowernode = "{nodes[k + 1]}" routeid = "{rid}">', span_text, 1)
            added["span"].append(s)
            added["areaset"].append(re.sub(r'<areaset id = "\d+" asspanid = "\d+">', f'<areaset id = "{new_id()}" asspanid = "{sid}">', area, 1))
    # Each kind's new records after its last one.
    for kind, records in added.items():
        last = list(re.finditer(rf'\t</{kind}>\n', text))[-1]
        text = text[:last.end()] + "".join(records) + text[last.end():]
    text = re.sub(r'<maxobjectid contents = "\d+"/>', f'<maxobjectid contents = "{next_id[0]}"/>', text, 1)
    target.write_bytes(b"\xff\xfe" + text.encode("utf-16-le"))


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
