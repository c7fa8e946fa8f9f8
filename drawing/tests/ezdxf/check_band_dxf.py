#!/usr/bin/python3
"""Holds the DXF of a page with procedural band drawers against an independent reader (ezdxf):
the TEXT values in order and the LINE count per layer equal the page's own record of its
entities (written by the sample program beside the DXF)."""
import collections
import os
import subprocess
import sys
import tempfile

import ezdxf

sample_program, support = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "bands.dxf")
    subprocess.run([sample_program, support, path], check=True)
    texts, lines = [], {}
    with open(path + ".expected", encoding="utf-8") as f:
        for row in f.read().splitlines():
            fields = row.split("\t")
            if fields[0] == "TEXT":
                texts.append(fields[1])
            else:
                lines[fields[1]] = int(fields[2])
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    assert not auditor.errors, [e.message for e in auditor.errors]
    assert not auditor.fixes, [e.message for e in auditor.fixes]
    msp = doc.modelspace()
    read_texts = [t.dxf.text for t in msp.query("TEXT")]
    assert read_texts == texts, (read_texts, texts)
    read_lines = collections.Counter(e.dxf.layer for e in msp.query("LINE"))
    assert dict(read_lines) == lines, (dict(read_lines), lines)
    for value in ("1.250", "0.100", "1.20", "0.95", "1.5", "2.3", "No.1", "MH 2", "Open cut", "L=60.0"):
        assert value in read_texts, (value, read_texts)
    assert lines.get("PEN14", 0) > 0, lines
    assert lines.get("PEN25", 0) > 0, lines  # the slanted lines
print("the outside reader agrees with the page's band drawers")
