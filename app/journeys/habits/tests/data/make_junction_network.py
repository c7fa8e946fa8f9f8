#!/usr/bin/env python3
"""Writes a project of one sanitary web whose branches end at inner manholes: route 1 of six
spans; routes 1-1 and 1-2 both end at the third manhole of route 1 (a junction of three routes);
route 1-1-1 ends at the second manhole of route 1-1. Levels, inverts and pipes are stored, so the
section view draws it as it stands.

    python3 make_junction_network.py <file.hxx>     UTF-16 with its byte-order mark, data version 16
"""
import sys
from pathlib import Path

# (route number, parent route number or None, the parent's manhole it ends at (0 = top), spans)
ROUTES = [("1", None, None, 6), ("1-1", "1", 2, 3), ("1-2", "1", 2, 2), ("1-1-1", "1-1", 1, 2)]
WEB = "幹線網"


def build():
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
    body = record("project", project, [], [("prjname", "合流計画"), ("projectname", "合流計画")])
    web = new_id()
    webs = record("web", web, [("disposaltype", 0)], [("webname", WEB), ("personname", "田中")])
    routes, nodes, spans, areas = [], [], [], []
    route_ids, route_nodes = {}, {}
    hole = [0]
    for order, (number, parent, at, count) in enumerate(ROUTES, start=1):
        rid = new_id()
        route_ids[number] = rid
        connect = route_ids[parent] if parent else 0
        routes += record("route", rid, [("webid", web), ("connectid", connect)], [("routenum", number), ("order", order)])
        ids = []
        for k in range(count + (0 if parent else 1)):
            nid = new_id()
            ids.append(nid)
            hole[0] += 1
            nodes += record("node", nid, [], [("ndnewgl", f"{21.0 - k * 0.2:.3f}"), ("ndoldgl", f"{20.8 - k * 0.2:.3f}"),
                                              ("manholecode", "1"), ("mholeno", str(hole[0]))])
        if parent:
            ids.append(route_nodes[parent][at])
        route_nodes[number] = ids
        top = 17.0 if parent else 16.0
        for k in range(count):
            sid = new_id()
            upper = top - k * 0.15
            spans += record("span", sid, [("uppernode", ids[k]), ("lowernode", ids[k + 1]), ("routeid", rid)], [
                ("splength", f"{30 + order * 5 + k:.1f}"),
                ("newgl", f"{21.0 - k * 0.2:.3f}"),
                ("oldgl", f"{20.8 - k * 0.2:.3f}"),
                ("uppercentinv", f"{upper:.3f}"),
                ("lowercentinv", f"{upper - 0.1:.3f}"),
                ("order", k + 1),
                ("spno", k + 1),
                ("spsecrecname", "D300"),
                ("spslant", "3.0"),
            ])
            areas += record("areaset", new_id(), [("asspanid", sid)],
                            [("asarea", f"{0.12 + k * 0.01:.2f}"), ("ashouser", "2"), ("ashousel", "3"),
                             ("asratiosetnum", "1")])
    catalogue = []
    catalogue += record("section", new_id(), [("setype", 0)], [("sekeyword", "FP"), ("seattib", "0"), ("seplanetext", "300")])
    catalogue += record("pipe", new_id(), [], [("pename", "D300"), ("pedia", "0.3"), ("pethick", "0.03"), ("pesectionkey", "FP")])
    catalogue += record("ratioset", new_id(), [], [("rtnumber", "1"), ("rtsewageratio", "0.5")])
    return next_id[0] - 1, body + webs + routes + nodes + spans + areas + catalogue


def write(target: Path):
    max_id, records = build()
    head = ["<pipedata>", "\t<profile>", f'\t\t<maxobjectid contents = "{max_id}"/>', '\t\t<dataver contents = "16"/>',
            "\t</profile>"]
    text = '<?xml version = "1.0" encoding = "UTF-16"?>\n<xrroot>\n' + "\n".join(head + records) + "\n</pipedata>\n</xrroot>\n"
    target.write_bytes(b"\xff\xfe" + text.replace("\n", "\r\n").encode("utf-16-le"))


if __name__ == "__main__":
    write(Path(sys.argv[1]))
