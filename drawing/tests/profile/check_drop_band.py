"""End-to-end check of the drop band (band type 21: how far the invert falls) on pages 1 and 2 of
the profile fixture, drawn by the band object and by the procedural drawers of drawing modes 0
and 1. Page 1 holds a row that ends inside the trunk and one that ends at the junction, page 2
the row that starts inside the trunk and ends at its outlet.

The sample turns the fixture's top band (the planned ground) into a drop band in the loaded
store, once with a value per span ("dbdmmin" 1) and once per stretch ("dbdmmin" 0). ezdxf reads
the value texts (layer PEN28) inside that band's cells; they must be what the project file gives:

- per span: upper invert - lower invert of each span, centred over the span;
- per stretch: the fall from the upper invert of a stretch's first span to the lower invert of
  its last span, centred over the stretch. A stretch runs between the row's ends and the
  manholes inside the row that are not through manholes, a through manhole being one whose
  first two spans (in the file's order) belong to one route. The row's ends bound a stretch
  whatever the manhole there is: a row may begin or end inside a route.

Each of the three ways must write exactly these texts.

usage: check_drop_band.py <profile_sample> <project.hxx> <support> <output folder>
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_profile import fail, read_bands  # noqa: E402

BAND_TYPE = 10  # the fixture's planned-ground band, the top one of each tier
TITLE = "計画地盤高\\nPlanned GL"


def read_project(path, page):
    text = open(path, "rb").read().decode("cp932")
    root = ET.fromstring(re.sub(r"^<\?xml[^>]*\?>", "", text.lstrip()))

    def value(element, key, default="0"):
        child = element.find(key)
        return child.get("contents") if child is not None else default

    spans = [{"id": int(s.get("id")), "upper": int(s.get("uppernode")), "lower": int(s.get("lowernode")),
              "route": int(s.get("routeid")), "length": float(value(s, "splength")),
              "upper_inv": float(value(s, "uppercentinv")), "lower_inv": float(value(s, "lowercentinv"))}
             for s in root.iter("span")]
    scale = float(value(next(root.iter("drawformdat")), "dfdxacale"))
    group = next(g.get("id") for g in root.iter("profilearang") if value(g, "parangname", "") == "OUTPROFILE")
    rows = [{"first": int(value(r, "ploutstspid")), "last": int(value(r, "ploutendspid")),
             "start": float(value(r, "ploutstpos")), "tier": int(value(r, "ploutsteps"))}
            for r in root.iter("profilelayout")
            if r.get("plrangid") == group and value(r, "ploutpage") == str(page)]
    return spans, scale, rows


def through(spans, node):
    at = [s for s in spans if node in (s["upper"], s["lower"])]
    return len(at) >= 2 and at[0]["route"] == at[1]["route"]


def expected(spans, scale, rows, per_span):
    by_id = {s["id"]: s for s in spans}
    texts = {}
    for row in rows:
        chain, span = [], by_id[row["first"]]
        while True:
            chain.append(span)
            if span["id"] == row["last"]:
                break
            span = next(s for s in spans if s["upper"] == span["lower"] and s["route"] == span["route"])
        x, pieces, start = row["start"], [], None
        for i, s in enumerate(chain):
            width = s["length"] * 1000 / scale
            if start is None:
                start = (x, s["upper_inv"])
            last = i == len(chain) - 1
            if per_span or last or not through(spans, s["lower"]):
                pieces.append(((start[0] + x + width) / 2, start[1] - s["lower_inv"]))
                start = None
            x += width
        texts.setdefault(row["tier"], []).extend((round(cx, 1), f"{fall:.2f}") for cx, fall in pieces)
    return {tier: sorted(found) for tier, found in texts.items()}


def drawn(sample, project, support, out, page, per_span, mode):
    shutil.rmtree(out, ignore_errors=True)
    command = [sample, project, support, out, f"--page={page}", f"--band-key={BAND_TYPE}:dbdtype=21",
               f"--band-key={BAND_TYPE}:dbdmmin={1 if per_span else 0}"]
    if mode is not None:
        command.append(f"--drawing-mode={mode}")
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{out}: the page was not built: {done.stderr.strip().splitlines()[:3]}")
    _, tiers = read_bands(out, page)
    doc = ezdxf.readfile(f"{out}/page{page}.dxf")
    texts = []
    for e in doc.modelspace().query("TEXT"):
        if e.dxf.layer == "PEN28":
            at = e.dxf.align_point if (e.dxf.halign or e.dxf.valign) else e.dxf.insert
            texts.append((e.dxf.text, at.x, at.y))
    found = {}
    for tier, (cells, _) in enumerate(tiers):
        cell = next(c for c in cells if c[2] == TITLE)
        bottom, height = cell[0], cell[1]
        inside = sorted((round(x, 1), t) for t, x, y in texts if bottom - 1e-3 <= y <= bottom + height + 1e-3)
        if inside:
            found[tier] = inside
    return found


def main():
    if len(sys.argv) != 5:
        fail(__doc__)
    sample, project, support, out = sys.argv[1:5]
    cases = [(1, True, None), (1, False, None), (1, False, 0), (1, False, 1), (2, False, None), (2, False, 0)]
    for page, per_span, mode in cases:
        spans, scale, rows = read_project(project, page)
        name = f"page{page}-{'span' if per_span else 'stretch'}-{'objects' if mode is None else f'mode{mode}'}"
        wanted = expected(spans, scale, rows, per_span)
        got = drawn(sample, project, support, f"{out}/{name}", page, per_span, mode)
        if got != wanted:
            fail(f"{name}: the drop band shows {got}, the project gives {wanted}")
        print(f"{name}: {got}")


if __name__ == "__main__":
    main()
