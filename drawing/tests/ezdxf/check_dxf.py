#!/usr/bin/python3
"""Holds the DXF writer's output against an independent reader (ezdxf): writes the sample page,
reads it back with the code page its header names (ANSI_932), audits it (no error, nothing to
repair) and compares its layers, entity counts and text values with the page."""
import collections
import subprocess
import sys
import tempfile
import os

import ezdxf

sample_program, support = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "page.dxf")
    subprocess.run([sample_program, support, path], check=True)
    with open(path, "rb") as f:
        raw = f.read()
    assert raw.count(b"\n") == raw.count(b"\r\n"), "every line ends in CR LF"
    doc = ezdxf.readfile(path)
    assert doc.header["$DWGCODEPAGE"] == "ANSI_932", doc.header.get("$DWGCODEPAGE")
    auditor = doc.audit()
    assert not auditor.errors, [e.message for e in auditor.errors]
    assert not auditor.fixes, [e.message for e in auditor.fixes]
    assert doc.header["$ACADVER"] in ("AC1014", "AC1015"), doc.header["$ACADVER"]

    layers = [layer.dxf.name for layer in doc.layers]
    for name in ("FRAME", "PIPE", "0"):
        assert name in layers, layers
    assert doc.layers.get("FRAME").color == 3
    assert doc.layers.get("PIPE").dxf.linetype == "DASHED"

    msp = doc.modelspace()
    counts = collections.Counter(e.dxftype() for e in msp)
    expected = {"LINE": 3, "CIRCLE": 1, "ARC": 1, "POLYLINE": 1, "LWPOLYLINE": 1, "INSERT": 1, "TEXT": 3}
    assert dict(counts) == expected, counts
    ellipse = msp.query("POLYLINE")[0]
    assert len(list(ellipse.vertices)) == 25
    assert msp.query("INSERT")[0].dxf.name == "HX_PERMM"
    assert "HX_PERMM" in doc.blocks
    texts = [t.dxf.text for t in msp.query("TEXT")]
    assert texts == ["1.5\u3000", "管渠A", "\\U+0041\\U+00e9\\U+0100"], texts
    assert [e.dxf.layer for e in msp.query("LINE")] == ["FRAME", "PIPE", "PIPE"]

    # The release 12 form of the same page: no handles, polylines with vertices, the Japanese
    # text styles of the release 12 templates.
    path12 = os.path.join(folder, "page12.dxf")
    subprocess.run([sample_program, support, path12, "12"], check=True)
    with open(path12, "rb") as f:
        raw = f.read()
    assert raw.count(b"\n") == raw.count(b"\r\n"), "every line ends in CR LF"
    doc = ezdxf.readfile(path12)
    assert doc.header["$DWGCODEPAGE"] == "ANSI_932", doc.header.get("$DWGCODEPAGE")
    auditor = doc.audit()
    assert not auditor.errors, [e.message for e in auditor.errors]
    assert doc.header["$ACADVER"] == "AC1009", doc.header["$ACADVER"]
    layers = [layer.dxf.name for layer in doc.layers]
    for name in ("0", "FRAME", "PIPE"):
        assert name in layers, layers
    msp = doc.modelspace()
    counts = collections.Counter(e.dxftype() for e in msp)
    expected = {"LINE": 3, "CIRCLE": 1, "ARC": 1, "POLYLINE": 2, "INSERT": 1, "TEXT": 3}
    assert dict(counts) == expected, counts
    rectangle = [p for p in msp.query("POLYLINE") if len(list(p.vertices)) == 4]
    assert len(rectangle) == 1 and rectangle[0].is_closed, "the rectangle is a closed polyline of 4 vertices"
    assert msp.query("INSERT")[0].dxf.name == "HX_PERMM" and "HX_PERMM" in doc.blocks
    assert {t.dxf.style for t in msp.query("TEXT")} <= {"VKANJI", "KANJI"}
    texts = [t.dxf.text for t in msp.query("TEXT")]
    assert texts == ["1.5\u3000", "管渠A", "\\U+0041\\U+00e9\\U+0100"], texts
    assert [e.dxf.layer for e in msp.query("LINE")] == ["FRAME", "PIPE", "PIPE"]
print("the outside reader agrees with the page")
