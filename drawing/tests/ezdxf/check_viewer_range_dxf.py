#!/usr/bin/python3
"""Reads the DXF of the viewer's page (viewer_range_sample) with an independent reader (ezdxf):
the range text names its interval's length, 12.5 m of the trunk's first span with the web's two
digits, and the extra drawing data's node value whose kind was written " 02" stands at its
manhole."""
import os
import subprocess
import sys
import tempfile

import ezdxf

sample_program, support = sys.argv[1], sys.argv[2]
with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "viewer.dxf")
    subprocess.run([sample_program, support, path], check=True)
    doc = ezdxf.readfile(path, encoding="cp932")
    auditor = doc.audit()
    assert not auditor.errors, [e.message for e in auditor.errors]
    texts = [t.dxf.text for t in doc.modelspace().query("TEXT")]
    assert "L=12.50" in texts, texts
    assert not any("KUKANLENG" in t or "DLTXSECTIONLENG" in t for t in texts), texts
    assert "7.25" in texts, texts
print("the outside reader finds the interval length and the node value on the viewer's page")
