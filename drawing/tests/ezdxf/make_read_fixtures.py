#!/usr/bin/python3
"""Writes the DXF figures the reader's tests load, with Debian's python3-ezdxf.

Run from the repository root:  /usr/bin/python3 drawing/tests/ezdxf/make_read_fixtures.py
The same figure is written as R12 and R2000 in code page 932 and as R2007 in UTF-8.
"""
import os
import sys

import ezdxf

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "dxfread")


def figure(version, name, encoding):
    doc = ezdxf.new(version, setup=True)
    if encoding:
        doc.encoding = encoding
    doc.styles.new("TT", dxfattribs={"font": "arial.TTF"})
    doc.styles.new("SHX", dxfattribs={"font": "romans.shx"})
    msp = doc.modelspace()
    # 0: a dashed line (line type named in lower case), colour by layer, on layer "MARK"
    doc.layers.new("MARK")
    msp.add_line((0, 0), (10, 0), dxfattribs={"linetype": "DASHED", "layer": "MARK"})
    # 1: a circle of radius 2 about (1, 0), colour 1
    msp.add_circle((1, 0), 2, dxfattribs={"color": 1})
    # 2: an arc of radius 3 from 0 to 90 degrees
    msp.add_arc((0, 0), 3, 0, 90, dxfattribs={"color": 9})
    # 3: a closed polyline of three vertices, bulge 1 on the first
    msp.add_polyline2d([(0, 0, 1), (4, 0, 0), (4, 3, 0)], format="xyb", close=True)
    # 4: a polyline with spline frame control points among its vertices
    pl = msp.add_polyline2d([(0, 0), (1, 5), (2, 0), (3, 5)])
    for v in list(pl.vertices)[1:3]:
        v.dxf.flags = 16
    # 5, 6: texts in a TrueType and in a shape-font style
    msp.add_text("縦断A", dxfattribs={"style": "TT", "height": 2.5, "insert": (1, 1), "color": 256})
    msp.add_text("B", dxfattribs={"style": "SHX", "height": 2.0, "insert": (5, 1), "rotation": 30})
    # 7: a solid
    msp.add_solid([(0, 0), (2, 0), (0, 1), (2, 1)], dxfattribs={"color": 3})
    # passed over by the reader
    msp.add_point((7, 7))
    if version != "R12":
        msp.add_lwpolyline([(0, 0), (1, 1)])
        msp.add_mtext("skipped")
    doc.saveas(os.path.join(OUT, name))


def main():
    os.makedirs(OUT, exist_ok=True)
    figure("R12", "r12_cp932.dxf", "cp932")
    figure("R2000", "r2000_cp932.dxf", "cp932")
    figure("R2007", "r2007_utf8.dxf", None)
    return 0


if __name__ == "__main__":
    sys.exit(main())
