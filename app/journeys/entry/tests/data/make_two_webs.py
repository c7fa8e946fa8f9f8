#!/usr/bin/env python3
"""Writes the two-web project of the data-entry journeys in both encodings:

  two_webs.hxf   code page 932, data version 13
  two_webs.hxx   UTF-16 with its byte-order mark, data version 16

Two webs (a sanitary web of five routes, a storm web of three), 30 spans with their manholes, an
area set on every span, and the pipe sections the spans name. Every value is chosen so that a
journey can find it again: span k of a route has the length 40 + k (m) and so on.

    python3 app/journeys/entry/tests/data/make_two_webs.py app/journeys/entry/tests/data
"""
import sys
from pathlib import Path

# (web name, disposal type, [(route number, parent route number or None, spans)])
WEBS = [
    ("第1処理区", 0, [("1", None, 6), ("1-1", "1", 4), ("1-2", "1", 3), ("2", None, 4), ("2-1", "2", 3)]),
    ("第2処理区", 1, [("A1", None, 6), ("A1-1", "A1", 3), ("A2", None, 1)]),
]


def build():
    lines = []
    next_id = [1]

    def new_id():
        value = next_id[0]
        next_id[0] += 1
        return value

    def record(kind, rid, attributes, values):
        head = f'\t<{kind} id = "{rid}"' + "".join(f' {k} = "{v}"' for k, v in attributes) + ">"
        body = [f'\t\t<{k} contents = "{v}"/>' for k, v in values]
        return [head] + body + [f"\t</{kind}>"]

    project = new_id()
    body = record("project", project, [], [("prjname", "二処理区の計画"), ("projectname", "二処理区の計画")])
    webs, routes, nodes, spans, areas = [], [], [], [], []
    for web_name, disposal, route_list in WEBS:
        web = new_id()
        webs += record("web", web, [("disposaltype", disposal)], [("webname", web_name), ("personname", "田中")])
        route_ids, route_nodes = {}, {}
        for order, (number, parent, count) in enumerate(route_list, start=1):
            rid = new_id()
            route_ids[number] = rid
            connect = route_ids[parent] if parent else 0
            routes += record("route", rid, [("webid", web), ("connectid", connect)],
                             [("routenum", number), ("order", order)])
            # The manholes of the route from the top; a branch ends at the parent's second manhole.
            ids = []
            for k in range(count + (0 if parent else 1)):
                nid = new_id()
                ids.append(nid)
                nodes += record("node", nid, [], [("ndnewgl", f"{20.0 - k * 0.2:.3f}"), ("ndoldgl", f"{19.8 - k * 0.2:.3f}"),
                                                  ("manholecode", "1"), ("mholeno", str(len(nodes) // 6 + 1))])
            if parent:
                ids.append(route_nodes[parent][1])
            route_nodes[number] = ids
            top = 16.0
            for k in range(count):
                sid = new_id()
                length = 40 + k + 1
                upper = top - k * 0.12
                spans += record("span", sid, [("uppernode", ids[k]), ("lowernode", ids[k + 1]), ("routeid", rid)], [
                    ("splength", f"{length:.1f}"),
                    ("newgl", f"{20.0 - k * 0.2:.3f}"),
                    ("oldgl", f"{19.8 - k * 0.2:.3f}"),
                    ("uppercentinv", f"{upper:.3f}"),
                    ("lowercentinv", f"{upper - 0.1:.3f}"),
                    ("order", k + 1),
                    ("spno", k + 1),
                    ("spsecrecname", "D300"),
                    ("spslant", "2.5"),
                ])
                areas += record("areaset", new_id(), [("asspanid", sid)],
                                [("asarea", f"{0.10 + k * 0.01:.2f}"), ("ashouser", "2"), ("ashousel", "3"),
                                 ("asratiosetnum", "1")])
    catalogue = []
    catalogue += record("section", new_id(), [("setype", 0)], [("sekeyword", "FP"), ("seattib", "0"), ("seplanetext", "300")])
    catalogue += record("pipe", new_id(), [], [("pename", "D300"), ("pedia", "0.3"), ("pethick", "0.03"), ("pesectionkey", "FP")])
    catalogue += record("ratioset", new_id(), [], [("rtnumber", "1"), ("rtsewageratio", "0.5")])
    return project, next_id[0] - 1, body + webs + routes + nodes + spans + areas + catalogue


def write(folder: Path):
    _, max_id, records = build()
    for name, version, unicode in (("two_webs.hxf", 13, False), ("two_webs.hxx", 16, True)):
        head = ["<pipedata>", "\t<profile>", f'\t\t<maxobjectid contents = "{max_id}"/>',
                f'\t\t<dataver contents = "{version}"/>', "\t</profile>"]
        if unicode:
            text = '<?xml version = "1.0" encoding = "UTF-16"?>\n<xrroot>\n' + "\n".join(head + records) + \
                   "\n</pipedata>\n</xrroot>\n"
            data = b"\xff\xfe" + text.replace("\n", "\r\n").encode("utf-16-le")
        else:
            text = '<?xml version = "1.0" encoding = "SHIFT-JIS"?>\n' + "\n".join(head + records) + "\n</pipedata>\n"
            data = text.replace("\n", "\r\n").encode("cp932")
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    write(Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent))
