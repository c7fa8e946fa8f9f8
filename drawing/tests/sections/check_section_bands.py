#!/usr/bin/python3
"""Holds the DXF pages of a longitudinal section against the project they were drawn from.

Reads the project file itself (its spans, nodes, layout rows, web digits and the bands of its
drawing format) and the DXF of each page through ezdxf, and checks, for every manhole of every
layout row of the page:

  values    the planned ground level, invert and cover bands show the project's value at the
            manhole, with the digits of the web the rows are drawn from (the ground with its
            ground digits), inside the band's cell; at a row's last manhole the planned ground is
            that of the span that carries the flow on below it (the value the next row starts
            with), the node's own at the end of the flow path;
  drops     where the pipe arriving at a manhole of the row ends at another invert (or cover)
            than the pipe leaving it starts, the invert and cover bands show both values there;
  changes   at every ground-level change point of the planned ground (its type 0 or 2) on a
            span of the row, the planned ground band shows the point's level at its station: the
            level given, or for a point given by its depth the ground line there less the depth;
  presence  the excavation-depth band shows a value at every manhole, the pipe-size band the
            size of every span of the row (a pipe's diameter, a box's width x height, in mm)
            and no other;
  titles    no value of a band lies in the band's title and unit column;
  leaders   the "IL=" text of a manhole's leader equals the manhole's invert (the bottom of the
            pipe leaving it; of the row's last pipe where none leaves);
  distance  the added distance at each manhole (or in the span that ends there) equals the row's
            starting distance ("ploutaddleng") plus the manhole's distance along the row;
  chainage  the added distance at each manhole equals the chainage of the flow path the rows draw,
            reckoned here from the span lengths alone: a row that starts at the last manhole of
            an earlier row of the group (one on its own route first) goes on from where that row
            ended, any other row starts at 0; a page that continues a route never starts again;
  spans     the span-length band shows every span's length between its two manholes, a row of one
            span as well (but for a span that forms a route of its own, which the band leaves out
            with horizontal texts and its "dbdflg1" 0);
  overlap   no two texts of the page overlap (every pair compared);
  frame     every text lies inside the page's inner frame (the innermost page-long lines);
  lines     no line of the page (LINE, LWPOLYLINE and POLYLINE segments) runs through a text:
            every text against every segment, a segment that only touches a text's edge
            (within 0.15 mm) passing; the texts of the range-value rows are counted apart:
  ranges    the same for the texts of the range-value rows (the band-data pen, standing in the
            rows the format stacks from "dlvgap" over a tier's band block): those rows lie in
            the profile, where the pipes, the ground lines and the manhole lines run, so that a
            line through one of their texts follows from the format's heights; a pipe's leader
            text over one of them is counted here too (leaders are placed clear of each other
            only, above the datum line where those rows start), not under "overlap";
  marks     the scale symbol (the lines of its pen) and the elevation marks (the lines of
            theirs) of each tier stand apart: no segment of the one crosses or touches a
            segment of the other;
  routes    every span of every web the group lays out whole (an area of the web with no first
            and last route) stands in exactly one row of the group, and every row's page is
            among the pages given, so that with the checks above every route is drawn;
  gradients the gradient band shows, over every run of the row's spans that fall alike, the fall
            their inverts and lengths give (per mille, with the web's gradient digits): the
            gradient the drawing shows is the one the levels of the section make.

usage: check_section_bands.py <project.hxx> <layout group> [--enforce=a,b,...] [--format=<file.hxd>]
                              <page>=<file.dxf>...

With --format the drawing format (its bands, range-value rows and pens) is read from that format
file, the one the pages were drawn with, instead of the project's own format records.

Every check is run and its counts printed; the ones named by --enforce (default: all but "lines",
"ranges", "routes", the last of which needs every page of the group given, and "gradients";
"--enforce=+a,b" adds to the default) make the exit status 1 when they found a mismatch (or, but for "drops", "changes" and "routes",
compared nothing).
"""
import re
import sys

import ezdxf

CHECKS = ("values", "drops", "changes", "presence", "titles", "leaders", "distance", "chainage", "spans", "overlap",
          "frame", "lines", "ranges", "marks", "routes", "gradients")
TOL = 0.01


def records(text, kind):
    """(id, head attributes, attributes) of every record of the kind."""
    out = []
    for m in re.finditer(r"<%s id = \"(\d+)\"([^>]*)>(.*?)</%s>" % (kind, kind), text, re.S):
        head = dict(re.findall(r"(\w+) = \"([^\"]*)\"", m.group(2)))
        attrs = dict(re.findall(r"<(\w+) contents = \"([^\"]*)\"/>", m.group(3)))
        out.append((int(m.group(1)), head, attrs))
    return out


def num(value, default=0.0):
    try:
        return float(value)
    except (TypeError, ValueError):
        return default


def fixed(value, digits):
    # Half away from zero, as the drawing rounds its band values.
    scale = 10 ** digits
    rounded = int(abs(value) * scale + 0.5 + 1e-9) / scale
    return "%.*f" % (digits, rounded if value >= 0 else -rounded)


def read_text(path):
    raw = open(path, "rb").read()
    # The viewer keeps a project in the code page it was read in; the main program writes
    # UTF-16 with its byte-order mark.
    return raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("cp932")


class Project:
    def __init__(self, path, format_path=None):
        text = read_text(path)
        form = read_text(format_path) if format_path else text
        self.spans = {i: dict(a, **h) for i, h, a in records(text, "span")}
        self.nodes = {i: a for i, _, a in records(text, "node")}
        self.routes = {i: dict(a, **h) for i, h, a in records(text, "route")}
        self.groups = {a.get("parangname"): i for i, _, a in records(text, "profilearang")}
        self.layouts = [dict(a, **h) for _, h, a in records(text, "profilelayout")]
        self.areas = [dict(a, **h) for _, h, a in records(text, "profilearea")]
        self.format = records(form, "drawformdat")[0][2]
        self.bands = [a for _, _, a in records(form, "drawbeltdat")]
        # The range-value rows stand over a tier's band block from "dlvgap", one row per item.
        self.range_height = sum(num(a.get("dsiddathi")) for _, _, a in records(form, "drawsecinfodat"))
        self.pipes = records(text, "pipe")
        self.boxes = records(text, "cbox")
        self.figs = records(text, "drawfig")
        self.changes = [a for _, _, a in records(text, "glchange")]
        self.pen_layers = {}
        for _, _, a in records(form, "drawpendat"):
            self.pen_layers.setdefault(int(num(a.get("dpdtype"), -1)), a.get("dplayerdxf", ""))
        self.digits = self.figs[0][2] if self.figs else {}

    def use_digits_of(self, group):
        """The drawing digits of the web the group's first row is drawn from (its own figure
        record, else the first one of the file)."""
        rows = [r for r in self.layouts if r.get("plrangid") == str(group)]
        if not rows:
            return
        span = self.spans.get(int(rows[0]["ploutstspid"]))
        route = self.routes.get(int(span.get("routeid", 0))) if span else None
        web = route.get("webid") if route else None
        for _, head, attrs in self.figs:
            if head.get("dfwebid") == web:
                self.digits = attrs
                return

    def size_text(self, span):
        """The size of the span's section in mm as an engineer reads it from the catalogue: a
        pipe's diameter, a box culvert's width x height."""
        name = self.spans[span].get("spsecrecname")
        for _, _, a in self.pipes:
            if a.get("pename") == name:
                return "%d" % round(num(a.get("pedia")) * 1000)
        for _, _, a in self.boxes:
            if a.get("cbname") == name:
                return "%dx%d" % (round(num(a.get("cbwidth")) * 1000), round(num(a.get("cbheight")) * 1000))
        return "?" + str(name)

    def layer(self, pen_type):
        """The DXF layer of a pen type (the format's pen record; "PEN<type>" where it has none)."""
        return self.pen_layers.get(pen_type) or "PEN%d" % pen_type

    def digit(self, key):
        """A drawing digit of the web; one the record lacks is the shipped defaults' (the
        programs complete a record that holds some digits only from them)."""
        if key not in self.digits:
            return int(num(shipped_digits().get(key), 2))
        return int(num(self.digits.get(key), 2))

    def span_from(self, node, route):
        """The span leaving the node, on the route when there is one there."""
        if not hasattr(self, "_leaving"):
            # The spans by the node they leave, in the file's order: a walk of the rows of a
            # large web asks this at every span.
            self._leaving = {}
            for i, s in self.spans.items():
                self._leaving.setdefault(int(s["uppernode"]), []).append(i)
        found = self._leaving.get(node, [])
        on_route = [i for i in found if self.spans[i].get("routeid") == route]
        return (on_route or found or [None])[0]

    def route_span_count(self, route):
        """How many spans the route (its "routeid" text) has."""
        if not hasattr(self, "_route_counts"):
            self._route_counts = {}
            for s in self.spans.values():
                key = s.get("routeid")
                self._route_counts[key] = self._route_counts.get(key, 0) + 1
        return self._route_counts.get(route, 0)

    def chain(self, first, last):
        spans, current = [], first
        while current is not None:
            spans.append(current)
            if current == last:
                break
            current = self.span_from(int(self.spans[current]["lowernode"]), self.spans[current].get("routeid"))
        return spans

    def change_level(self, point):
        """The planned ground at a change point: the level given ("glinhi") when "glhilevel" is
        1, else "glinhi" below the planned ground line at its distance (the line between the
        span's ends through the span's points given by level)."""
        if int(num(point.get("glhilevel"))) == 1:
            return num(point.get("glinhi"))
        span = self.spans[int(point["glspanid"])]
        d = num(point.get("gldist"))
        below = self.span_from(int(span["lowernode"]), span.get("routeid"))
        lower = (num(self.spans[below].get("newgl")) if below is not None
                 else num(self.nodes[int(span["lowernode"])].get("ndnewgl")))
        before, after = (0.0, num(span.get("newgl"))), (num(span["splength"]), lower)
        for c in self.changes:
            if (c.get("glspanid") != point["glspanid"] or int(num(c.get("gltype"))) not in (0, 2)
                    or int(num(c.get("glhilevel"))) == 0):
                continue
            h = num(c.get("gldist"))
            if before[0] < h < d:
                before = (h, num(c.get("glinhi")))
            elif d <= h < after[0]:
                after = (h, num(c.get("glinhi")))
        if after[0] - before[0] < 1e-10 or d == 0:
            ground = before[1]
        else:
            ground = before[1] + (after[1] - before[1]) * (d - before[0]) / (after[0] - before[0])
        return int(ground * 1000 + 0.5) / 1000.0 - num(point.get("glinhi"))

    def change_points(self, row):
        """(station x, level, station name) of the planned ground's change points (type 0 or 2)
        on the spans of a layout row."""
        kx = 1000.0 / num(self.format.get("dfdxacale"), 500)
        x = num(row["ploutstpos"])
        out = []
        for sid in self.chain(int(row["ploutstspid"]), int(row["ploutendspid"])):
            for c in self.changes:
                if c.get("glspanid") == str(sid) and int(num(c.get("gltype"))) in (0, 2):
                    out.append((x + num(c.get("gldist")) * kx, self.change_level(c), c.get("glstationno", "")))
            x += num(self.spans[sid]["splength"]) * kx
        return out

    def row_spans(self, row):
        """The spans of a layout row from its upstream end: the start span for direction 0."""
        first, last = int(row["ploutstspid"]), int(row["ploutendspid"])
        if int(num(row.get("ploutdir"))) != 0:
            first, last = last, first
        return self.chain(first, last)

    def chainages(self, group):
        """The chainage (m) each row of the group starts at, by the row's "order": the rows taken
        in order, one whose first manhole is the last manhole of an earlier row (of one on the
        same route first, else of the latest) goes on from where that row ended; any other row
        starts at 0."""
        rows = sorted((r for r in self.layouts if r.get("plrangid") == str(group)),
                      key=lambda r: int(num(r.get("order"))))
        out, ended = {}, []  # ended: (last manhole, its route, the chainage reached there)
        for r in rows:
            spans = self.row_spans(r)
            downstream = int(num(r.get("ploutdir"))) == 0
            head = spans[0] if downstream else spans[-1]
            tail = spans[-1] if downstream else spans[0]
            start = int(self.spans[head]["uppernode"]) if downstream else int(self.spans[head]["lowernode"])
            route = self.spans[head].get("routeid")
            found = [e for e in ended if e[0] == start]
            same = [e for e in found if e[1] == route]
            begin = (same or found or [(0, 0, 0.0)])[-1][2]
            out[r.get("order")] = begin
            end = int(self.spans[tail]["lowernode"]) if downstream else int(self.spans[tail]["uppernode"])
            ended.append((end, self.spans[tail].get("routeid"),
                          begin + sum(num(self.spans[sid]["splength"]) for sid in spans)))
        return out

    def manholes(self, row, start=None):
        """(station x, node, values) of every manhole of a layout row, upstream first; the added
        distance reckoned from `start` (the row's stored "ploutaddleng" when None)."""
        kx = 1000.0 / num(self.format.get("dfdxacale"), 500)
        spans = self.chain(int(row["ploutstspid"]), int(row["ploutendspid"]))
        x = num(row["ploutstpos"])
        along = num(row.get("ploutaddleng")) if start is None else start
        out = []
        for k, sid in enumerate(spans):
            s = self.spans[sid]
            before = self.spans[spans[k - 1]] if k > 0 else None
            out.append((x, int(s["uppernode"]), {
                "in13": num(before.get("lowercentinv")) if before else None,
                "in12": num(before.get("lowercentcover")) if before else None,
                13: num(s.get("uppercentinv")),
                "IL": num(s.get("uppercentinv")),
                12: num(s.get("uppercentcover")),
                10: num(s.get("newgl")),
                8: along,
            }))
            x += num(s["splength"]) * kx
            along += num(s["splength"])
        last = self.spans[spans[-1]]
        below = self.span_from(int(last["lowernode"]), last.get("routeid"))
        # The planned ground at a row's last manhole: where the flow goes on (in the next row, or
        # into the route it joins) that of the span below, which the next row's first manhole
        # shows too; at the end of the flow path the node's own.
        gl = (num(self.spans[below].get("newgl")) if below is not None
              else num(self.nodes[int(last["lowernode"])].get("ndnewgl")))
        out.append((x, int(last["lowernode"]), {
            "in13": None,
            "in12": None,
            13: num(last.get("lowercentinv")),
            "IL": num(self.spans[below].get("uppercentinv")) if below else num(last.get("lowercentinv")),
            12: num(last.get("lowercentcover")),
            10: gl,
            8: along,
        }))
        return out


def shipped_digits():
    """The drawing digits of the shipped defaults (support/zudata_default.txt)."""
    import os
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support", "zudata_default.txt")
    text = open(path, encoding="utf-8").read()
    block = re.search(r"<drawfig\b[^>]*>(.*?)</drawfig>", text, re.S)
    return dict(re.findall(r'<(\w+) contents="([^"]*)"/>', block.group(1))) if block else {}


def text_box(t):
    """The axis-parallel rectangle (x0, y0, x1, y1) a TEXT entity covers, from its height, its
    characters (full-width ones one height wide, others half), its alignment and rotation."""
    import math
    h = t.dxf.height
    width = sum(h if ord(c) > 0x2000 else 0.5 * h for c in t.dxf.text) * t.dxf.get("width", 1.0)
    aligned = t.dxf.halign or t.dxf.valign
    anchor = t.dxf.align_point if aligned and t.dxf.hasattr("align_point") else t.dxf.insert
    dx = {0: 0.0, 1: -width / 2, 2: -width, 4: -width / 2}.get(t.dxf.halign, 0.0)
    dy = {0: 0.0, 1: 0.0, 2: -h / 2, 3: -h}.get(t.dxf.valign, 0.0)
    a = math.radians(t.dxf.rotation)
    c, s = math.cos(a), math.sin(a)
    corners = [(dx + u, dy + v) for u in (0, width) for v in (0, h)]
    xs = [anchor.x + u * c - v * s for u, v in corners]
    ys = [anchor.y + u * s + v * c for u, v in corners]
    return (min(xs), min(ys), max(xs), max(ys))


def crosses(segment, box, margin=0.15):
    """True when the segment runs through the box shrunk by the margin on every side (a segment
    along an edge or ending at it passes): Liang-Barsky clipping."""
    x0, y0, x1, y1 = segment[:4]
    bx0, by0, bx1, by1 = box[0] + margin, box[1] + margin, box[2] - margin, box[3] - margin
    if bx0 >= bx1 or by0 >= by1:
        return False
    dx, dy = x1 - x0, y1 - y0
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x0 - bx0), (dx, bx1 - x0), (-dy, y0 - by0), (dy, by1 - y0)):
        if abs(p) < 1e-12:
            if q <= 0:
                return False
            continue
        r = q / p
        if p < 0:
            t0 = max(t0, r)
        else:
            t1 = min(t1, r)
        if t0 >= t1:
            return False
    return True


def segments_meet(a, b, tol=0.05):
    """True when two segments cross or come within the tolerance of one another."""
    def distance(px, py, s):
        x0, y0, x1, y1 = s[:4]
        dx, dy = x1 - x0, y1 - y0
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length))
        return ((px - x0 - t * dx) ** 2 + (py - y0 - t * dy) ** 2) ** 0.5

    def side(px, py, s):
        return (s[2] - s[0]) * (py - s[1]) - (s[3] - s[1]) * (px - s[0])

    if (side(a[0], a[1], b) * side(a[2], a[3], b) < 0) and (side(b[0], b[1], a) * side(b[2], b[3], a) < 0):
        return True
    return min(distance(a[0], a[1], b), distance(a[2], a[3], b), distance(b[0], b[1], a), distance(b[2], b[3], a)) <= tol


def overlap(a, b, tol=0.05):
    return a[0] < b[2] - tol and b[0] < a[2] - tol and a[1] < b[3] - tol and b[1] < a[3] - tol


class Page:
    def __init__(self, path):
        doc = ezdxf.readfile(path, encoding="cp932")
        msp = doc.modelspace()
        self.texts = [t for t in msp.query("TEXT") if t.dxf.text.strip()]
        self.hlines, self.vlines = [], []
        # Every straight segment drawn: (x0, y0, x1, y1, layer).
        self.segments = []
        for poly in msp.query("LWPOLYLINE POLYLINE"):
            points = [(p[0], p[1]) for p in (poly.get_points("xy") if poly.dxftype() == "LWPOLYLINE" else poly.points())]
            if poly.is_closed and len(points) > 2:
                points.append(points[0])
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                self.segments.append((x0, y0, x1, y1, poly.dxf.layer))
        for line in msp.query("LINE"):
            (x0, y0), (x1, y1) = (line.dxf.start.x, line.dxf.start.y), (line.dxf.end.x, line.dxf.end.y)
            self.segments.append((x0, y0, x1, y1, line.dxf.layer))
            if abs(y0 - y1) < TOL:
                self.hlines.append((min(x0, x1), max(x0, x1), y0, line.dxf.layer))
            elif abs(x0 - x1) < TOL:
                self.vlines.append((x0, min(y0, y1), max(y0, y1), line.dxf.layer))
        self.frame = self._frame()

    def _frame(self):
        """The inner frame: the innermost of the page-long vertical lines on each side (the outer
        frame's and the inner frame's run the page's height), with the height they span."""
        if not self.vlines:
            return None
        tall = max(v[2] - v[1] for v in self.vlines)
        long_lines = [v for v in self.vlines if v[2] - v[1] >= 0.9 * tall]
        xs = [v[0] for v in long_lines]
        xmid = (min(xs) + max(xs)) / 2
        left = max((v for v in long_lines if v[0] < xmid), key=lambda v: v[0], default=None)
        right = min((v for v in long_lines if v[0] > xmid), key=lambda v: v[0], default=None)
        if left is None or right is None:
            return None
        return (left[0], max(left[1], right[1]), right[0], min(left[2], right[2]))

    def row_of(self, title):
        """The cell rows (y0, y1) and title column right edge of the band row a title text names."""
        box = text_box(title)
        y = (box[1] + box[3]) / 2
        xmid = (box[0] + box[2]) / 2
        crossing = [h for h in self.hlines if h[0] - TOL <= xmid <= h[1] + TOL]
        below = [h[2] for h in crossing if h[2] < y - TOL]
        above = [h[2] for h in crossing if h[2] > y + TOL]
        if not below or not above:
            return None
        y0, y1 = max(below), min(above)
        return y0, y1

    def title_edge(self, title, y0, y1):
        """The right edge of a band's title and unit column: the last line of the band frame
        (the layer of the row's own cell lines) across the row within 25 mm right of the title."""
        right = text_box(title)[2]
        layers = {h[3] for h in self.hlines if abs(h[2] - y0) < TOL or abs(h[2] - y1) < TOL}
        lines = [v[0] for v in self.vlines
                 if v[3] in layers and v[1] <= y0 + TOL and v[2] >= y1 - TOL and right - TOL <= v[0] <= right + 25]
        return max(lines) if lines else right


def main(argv):
    enforce = set(CHECKS) - {"lines", "ranges", "routes", "gradients"}
    pages = []
    args = []
    format_path = None
    for a in argv[1:]:
        if a.startswith("--enforce=+"):
            enforce |= set(filter(None, a[len("--enforce=+"):].split(",")))
        elif a.startswith("--enforce="):
            enforce = set(filter(None, a[len("--enforce="):].split(",")))
        elif a.startswith("--format="):
            format_path = a[len("--format="):]
        elif "=" in a and a.split("=", 1)[0].isdigit():
            number, path = a.split("=", 1)
            pages.append((int(number), path))
        else:
            args.append(a)
    project_path, group_name = args
    project = Project(project_path, format_path)
    group = project.groups[group_name]
    project.use_digits_of(group)
    counts = {c: [0, 0] for c in CHECKS}  # compared, mismatches
    problems = {c: [] for c in CHECKS}

    def verdict(check, ok, what):
        counts[check][0] += 1
        if not ok:
            counts[check][1] += 1
            if len(problems[check]) < 12:
                problems[check].append(what)

    band_titles = {}
    for band in project.bands:
        title = band.get("dbdtltext", "").split("\\n")[0].strip()
        if title:
            band_titles.setdefault(int(num(band.get("dbdtype"), -1)), title)
    # The ground bands take the ground digits ("dfdhfig"), the invert and its leader the level
    # digits ("dfphfig").
    digits = {13: project.digit("dfphfig"), 12: project.digit("dfcoverfig"), 10: project.digit("dfdhfig"),
              8: project.digit("dfaddlenfig"), 7: project.digit("dfspanlenfig"), 4: project.digit("dfslfig")}
    chainage = project.chainages(group)

    # Every route of the webs laid out whole stands in the rows, each span in one row, and each
    # row on a page given.
    group_rows = [r for r in project.layouts if r.get("plrangid") == str(group)]
    given = {number for number, _ in pages}
    rows_of = {}
    for r in group_rows:
        verdict("routes", int(num(r.get("ploutpage"))) in given,
                "row %s is on page %s, which was not given" % (r.get("order"), r.get("ploutpage")))
        for sid in project.chain(int(r["ploutstspid"]), int(r["ploutendspid"])):
            rows_of.setdefault(sid, []).append(r.get("order"))
    whole = {a.get("pareawebid") for a in project.areas if a.get("parangid") == str(group)
             and int(num(a.get("pareastrouteid"))) == 0 and int(num(a.get("pareaendrouteid"))) == 0}
    for sid, span in sorted(project.spans.items()):
        route = project.routes.get(int(num(span.get("routeid"))))
        if route is None or route.get("webid") not in whole:
            continue
        verdict("routes", len(rows_of.get(sid, [])) == 1,
                "span %s (no. %s) of route %s: in rows %s" % (sid, span.get("spno"), route.get("routenum"),
                                                                rows_of.get(sid, [])))

    for number, path in pages:
        page = Page(path)
        rows = [r for r in project.layouts if r.get("plrangid") == str(group) and int(num(r.get("ploutpage"))) == number]
        tiers = sorted({int(num(r.get("ploutsteps"))) for r in rows})
        # The band rows of each tier: a band's title appears once per tier, the upper tier higher.
        titled = {}
        for kind, title in band_titles.items():
            found = sorted((t for t in page.texts if t.dxf.text.strip() == title),
                           key=lambda t: -t.dxf.insert.y)
            titled[kind] = found
        for row in rows:
            tier = int(num(row.get("ploutsteps")))
            manholes = project.manholes(row)
            reckoned = project.manholes(row, chainage.get(row.get("order"), 0.0))
            for kind in (10, 12, 13, 19, 8, 3, 7, 4):
                found = titled.get(kind, [])
                if kind not in band_titles:
                    continue
                index = len(tiers) - 1 - tiers.index(tier) if len(found) == len(tiers) else None
                if index is None:
                    verdict("presence", False, "page %d: band %s not found once per tier" % (number, band_titles[kind]))
                    continue
                title = found[index]
                cell = page.row_of(title)
                if cell is None:
                    verdict("presence", False, "page %d: band %s has no cell lines" % (number, band_titles[kind]))
                    continue
                y0, y1 = cell
                title_right = page.title_edge(title, y0, y1)
                values = [t for t in page.texts if y0 - TOL <= text_box(t)[1] and text_box(t)[3] <= y1 + TOL
                          and t.dxf.layer != title.dxf.layer]  # the title and unit share a pen
                if kind == 3:
                    # Every size of the row's spans is shown, and nothing but those sizes.
                    x_from, x_to = manholes[0][0], manholes[-1][0]
                    sized = {t.dxf.text.strip() for t in values if x_from <= (text_box(t)[0] + text_box(t)[2]) / 2 <= x_to
                             and re.fullmatch(r"[\d.]+(x[\d.]+)*", t.dxf.text.strip())}  # "600", a box's "1000x1000"
                    want = {project.size_text(sid) for sid in project.chain(int(row["ploutstspid"]), int(row["ploutendspid"]))}
                    verdict("presence", bool(sized) and sized == want,
                            "page %d tier %d: pipe sizes %s, want %s" % (number, tier, sorted(sized), sorted(want)))
                    continue
                if kind == 4:
                    # The fall of the inverts over the length, per mille; a run of spans that fall
                    # alike shares one text over the run.
                    spans = project.chain(int(row["ploutstspid"]), int(row["ploutendspid"]))
                    runs = []  # [gradient text, x from, x to, span numbers]
                    for k, sid in enumerate(spans):
                        span = project.spans[sid]
                        length = num(span.get("splength"))
                        fall = (num(span.get("uppercentinv")) - num(span.get("lowercentinv"))) / length * 1000.0 if length else 0.0
                        want = fixed(fall, digits[4])
                        a, b = sorted((manholes[k][0], manholes[k + 1][0]))
                        if runs and runs[-1][0] == want:
                            runs[-1][2] = b
                            runs[-1][3].append(span.get("spno", sid))
                        else:
                            runs.append([want, a, b, [span.get("spno", sid)]])
                    for want, a, b, numbers in runs:
                        inside = [t.dxf.text.strip() for t in values
                                  if a - TOL <= (text_box(t)[0] + text_box(t)[2]) / 2 <= b + TOL
                                  and re.fullmatch(r"-?[\d.]+", t.dxf.text.strip())]
                        verdict("gradients", want in inside and set(inside) <= {want},
                                "page %d tier %d %s of spans %s (x %.1f..%.1f): want %s, got %s"
                                % (number, tier, band_titles[kind], ",".join(numbers), a, b, want, inside))
                    continue
                if kind == 7:
                    # Every span's length between its two manholes, a one-span row's too.
                    spans = project.chain(int(row["ploutstspid"]), int(row["ploutendspid"]))
                    band = next(b for b in project.bands if int(num(b.get("dbdtype"), -1)) == 7)
                    own_routes_left_out = int(num(band.get("dbddtdir"))) == 0 and int(num(band.get("dbdflg1"))) == 0
                    for k, sid in enumerate(spans):
                        route = project.spans[sid].get("routeid")
                        if own_routes_left_out and project.route_span_count(route) == 1:
                            continue  # a span that forms a route of its own is left out by the band's setting
                        a, b = sorted((manholes[k][0], manholes[k + 1][0]))
                        inside = [t.dxf.text.strip() for t in values
                                  if a - TOL <= (text_box(t)[0] + text_box(t)[2]) / 2 <= b + TOL]
                        want = fixed(num(project.spans[sid]["splength"]), digits[7])
                        verdict("spans", want in inside,
                                "page %d tier %d %s of span %s (x %.1f..%.1f, %d span(s) in the row): want %s, got %s"
                                % (number, tier, band_titles[kind], project.spans[sid].get("spno", sid), a, b,
                                   len(spans), want, inside))
                    continue
                for station, node, expected in manholes:
                    if kind == 8 and station == manholes[0][0]:
                        continue
                    near = [t for t in values if abs((text_box(t)[0] + text_box(t)[2]) / 2 - station) < 6.5]
                    if kind == 8:
                        # The running distance stands at its manhole or in the span that ends there.
                        before = max([m[0] for m in manholes if m[0] < station - TOL] or [station])
                        near = [t for t in values if before < (text_box(t)[0] + text_box(t)[2]) / 2 <= station + 6.5]
                    name = "page %d tier %d %s at node %d (x %.1f)" % (number, tier, band_titles[kind], node, station)
                    if kind == 19:
                        verdict("presence", any(re.fullmatch(r"-?[\d.]+", t.dxf.text.strip()) for t in near), name)
                        continue
                    want = fixed(expected[kind], digits[kind])
                    got = [t.dxf.text.strip() for t in near]
                    check = "distance" if kind == 8 else "values"
                    verdict(check, want in got, "%s: want %s, got %s" % (name, want, got))
                    if kind == 8:
                        along = fixed([v for x, n, v in reckoned if x == station][0][8], digits[8])
                        verdict("chainage", along in got, "%s: the flow path's chainage %s, got %s" % (name, along, got))
                    arriving = expected.get("in%d" % kind) if kind in (12, 13) else None
                    if arriving is not None and fixed(arriving, digits[kind]) != want:
                        # A drop: the arriving pipe's end is shown beside the leaving pipe's start.
                        verdict("drops", fixed(arriving, digits[kind]) in got and got.count(want) >= 1,
                                "%s: the arriving pipe's %s and the leaving pipe's %s, got %s"
                                % (name, fixed(arriving, digits[kind]), want, got))
                if kind == 10:
                    for station, level, station_name in project.change_points(row):
                        near = [t.dxf.text.strip() for t in values
                                if abs((text_box(t)[0] + text_box(t)[2]) / 2 - station) < 3.0]
                        want = fixed(level, digits[10])
                        verdict("changes", want in near, "page %d tier %d change point %s (x %.1f): want %s, got %s"
                                % (number, tier, station_name, station, want, near))
                for t in values:
                    left = text_box(t)[0]
                    if left < min(m[0] for m in manholes) - 6.5:
                        continue  # another row's or tier's column
                    verdict("titles", left >= title_right - TOL,
                            "page %d %s: %r at x %.1f reaches into the title column (to %.1f)"
                            % (number, band_titles[kind], t.dxf.text, left, title_right))
            # A manhole's "IL=" is its invert: the bottom of the pipe that leaves it (of the
            # row's last pipe where nothing leaves).
            invert = {node: v["IL"] for _, node, v in manholes}
            for station, node, _ in manholes:
                il = [t for t in page.texts if t.dxf.text.startswith("IL=") and abs(t.dxf.insert.x - station) < 1.0]
                want = "IL=" + fixed(invert[node], digits[13])
                verdict("leaders", want in [t.dxf.text for t in il],
                        "page %d node %d: want %s, got %s" % (number, node, want, [t.dxf.text for t in il]))
        # The tops of the band blocks, the highest tier first: the top of the highest cell of each
        # tier's band titles.
        tops = []
        for kind, found in titled.items():
            for index, title in enumerate(found):
                cell = page.row_of(title)
                if cell is None:
                    continue
                while len(tops) <= index:
                    tops.append(cell[1])
                tops[index] = max(tops[index], cell[1])
        gap = num(project.format.get("dlvgap"))

        def in_range_rows(t):
            if t.dxf.layer != project.layer(28):
                return False
            box = text_box(t)
            return any(top + gap - 0.5 <= box[1] and box[3] <= top + gap + project.range_height + 0.5 for top in tops)

        boxes = [(text_box(t), t.dxf.text) for t in page.texts]
        ranged = [in_range_rows(t) for t in page.texts]
        # A pipe's leader text finds its place among the other leaders only, climbing no lower
        # than the datum line, which is where the range-value rows begin: a leader over a range
        # value is counted with the range rows, any other pair of texts stays enforced.
        leader_layer = project.layer(19)
        leads = [t.dxf.layer == leader_layer for t in page.texts]
        for i in range(len(boxes)):
            for j in range(i + 1, len(boxes)):
                leader_over_range = (leads[i] and ranged[j]) or (leads[j] and ranged[i])
                verdict("ranges" if leader_over_range else "overlap", not overlap(boxes[i][0], boxes[j][0]),
                        "page %d: %r over %r" % (number, boxes[i][1], boxes[j][1]))
        if page.frame:
            fx0, fy0, fx1, fy1 = page.frame
            for box, text in boxes:
                verdict("frame", fx0 - TOL <= box[0] and box[2] <= fx1 + TOL and fy0 - TOL <= box[1] and box[3] <= fy1 + TOL,
                        "page %d: %r at %.1f..%.1f outside the frame %.1f..%.1f" % (number, text, box[0], box[2], fx0, fx1))

        # No segment through a text: a grid of 10 mm cells finds the segments near each text.
        cells = {}
        for segment in page.segments:
            x0, y0, x1, y1 = segment[:4]
            for cx in range(int(min(x0, x1) // 10), int(max(x0, x1) // 10) + 1):
                for cy in range(int(min(y0, y1) // 10), int(max(y0, y1) // 10) + 1):
                    cells.setdefault((cx, cy), []).append(segment)
        for (box, text), range_text in zip(boxes, ranged):
            near = {id(s): s for cx in range(int(box[0] // 10), int(box[2] // 10) + 1)
                    for cy in range(int(box[1] // 10), int(box[3] // 10) + 1) for s in cells.get((cx, cy), [])}
            through = [s for s in near.values() if crosses(s, box)]
            verdict("ranges" if range_text else "lines", not through,
                    "page %d: %r at %.1f,%.1f crossed by %s" % (number, text, box[0], box[1],
                    ", ".join("%s (%.1f,%.1f)-(%.1f,%.1f)" % (s[4], s[0], s[1], s[2], s[3]) for s in through[:2])))
        # The scale symbol and the elevation marks of the page apart.
        symbol = [s for s in page.segments if s[4] == project.layer(29)]
        levels = [s for s in page.segments if s[4] == project.layer(22)]
        for a in symbol:
            met = [b for b in levels if segments_meet(a, b)]
            verdict("marks", not met,
                    "page %d: scale symbol line (%.1f,%.1f)-(%.1f,%.1f) meets the elevation mark's %s"
                    % (number, a[0], a[1], a[2], a[3],
                       ", ".join("(%.1f,%.1f)-(%.1f,%.1f)" % b[:4] for b in met[:2])))

    failed = False
    for check in CHECKS:
        compared, mismatches = counts[check]
        mark = "enforced" if check in enforce else "reported"
        print("%-9s %-8s texts compared: %d, mismatches: %d" % (check, mark, compared, mismatches))
        for p in problems[check]:
            print("    " + p)
        # A project may have no drops or change points on its rows, nor a web laid out whole:
        # those three only fail on a mismatch.
        if check in enforce and (mismatches or (not compared and check not in ("drops", "changes", "routes"))):
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
