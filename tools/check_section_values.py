#!/usr/bin/python3
"""Holds the DXF pages of a web's longitudinal section against the designed project file.

    check_section_values.py <project.hxx|.hxf> <web type> <page.dxf>...

Reads the project (UTF-16 with its byte-order mark, else code page 932) and every page through
ezdxf with the code page its header names, and checks that the pages of the web of the given
disposal type (0 sanitary, 2 storm) show, somewhere among their texts, each of its spans' length
(two decimals), gradient (one decimal, per mille) and upper and lower inverts (three decimals),
and that ezdxf's audit finds nothing to report or repair. Prints what it checked; exits 1 with
the values it did not find.
"""
import re
import sys

import ezdxf


def read_project(path):
    data = open(path, "rb").read()
    if data[:2] in (b"\xff\xfe", b"\xfe\xff"):
        return data.decode("utf-16")
    return data.decode("cp932")


def records(text, kind):
    out = []
    for m in re.finditer(r"<%s id = \"(\d+)\"([^>]*)>(.*?)</%s>" % (kind, kind), text, re.S):
        head = dict(re.findall(r"(\w+) = \"([^\"]*)\"", m.group(2)))
        attrs = dict(re.findall(r"<(\w+) contents = \"([^\"]*)\"/>", m.group(3)))
        out.append((m.group(1), head, attrs))
    return out


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    text = read_project(argv[1])
    web_type = argv[2]
    webs = {i for i, head, _ in records(text, "web") if head.get("disposaltype") == web_type}
    routes = {i: a.get("routenum", "") for i, head, a in records(text, "route") if head.get("webid") in webs}
    texts = set()
    for page in argv[3:]:
        doc = ezdxf.readfile(page)
        audit = doc.audit()
        if audit.errors or audit.fixes:
            print("FAIL %s: audit %d errors, %d fixes" % (page, len(audit.errors), len(audit.fixes)))
            return 1
        for entity in doc.modelspace().query("TEXT MTEXT"):
            value = entity.dxf.text if entity.dxftype() == "TEXT" else entity.text
            texts.add(value)
            if value.startswith("IL="):
                texts.add(value[3:])
            if value.startswith("L="):
                texts.add(value[2:])
            if value.endswith("\u2030"):
                texts.add(value[:-1])
    missing = []
    spans = 0
    for _, head, a in records(text, "span"):
        if head.get("routeid") not in routes:
            continue
        spans += 1
        name = "route %s span %s" % (routes[head["routeid"]], a.get("spno", "?"))
        wanted = [("length", "%.2f" % float(a.get("splength", "0"))),
                  ("gradient", "%.1f" % float(a.get("spslant", "0"))),
                  ("upper invert", "%.3f" % float(a.get("uppercentinv", "0"))),
                  ("lower invert", "%.3f" % float(a.get("lowercentinv", "0")))]
        for what, value in wanted:
            if value not in texts:
                missing.append("%s: %s %s" % (name, what, value))
    if spans == 0:
        print("FAIL no span of a web of type %s" % web_type)
        return 1
    for line in missing:
        print("FAIL " + line)
    print("%d spans, %d pages, %d texts, %d values missing" % (spans, len(argv) - 3, len(texts), len(missing)))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
