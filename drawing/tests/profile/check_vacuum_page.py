"""End-to-end check of page 1 of the fixture's vacuum web (layout group "VACUUM").

Runs the profile sample on that group, then: ezdxf reads the DXF (code page 932, audit clean)
and finds the access hole's leader text once and the section valves' twice, each as TEXT on the
layer of the same pen; the PNG matches the committed golden image: at most 0.5 % of pixels differ
by more than 48 in a channel (drawing_png_compare).

usage: check_vacuum_page.py <profile_sample> <png_compare> <project.hxx> <support> <golden.png> <output folder>
       [--update-golden]   (replaces the golden image by this run's page: a deliberate step)
"""
import collections
import os
import shutil
import subprocess
import sys

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_profile import fail  # noqa: E402


def main():
    if len(sys.argv) not in (7, 8):
        fail(__doc__)
    sample, compare, project, support, golden, out = sys.argv[1:7]
    update = len(sys.argv) == 8 and sys.argv[7] == "--update-golden"
    shutil.rmtree(out, ignore_errors=True)
    subprocess.run([sample, project, support, out, "--group=VACUUM"], check=True)
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    auditor = doc.audit()
    if auditor.has_errors:
        fail(f"ezdxf audit: {[str(e) for e in auditor.errors]}")
    texts = collections.Counter((e.dxf.text, e.dxf.layer) for e in doc.modelspace().query("TEXT"))
    for wanted, count in (("Access hole", 1), ("Section valve", 2)):
        found = {layer: n for (text, layer), n in texts.items() if text == wanted}
        if sum(found.values()) != count or len(found) != 1:
            fail(f"{wanted!r}: expected {count} on one layer, found {found}")
    if update:
        shutil.copyfile(f"{out}/page1.png", golden)
        print("golden image replaced:", golden)
        return
    result = subprocess.run([compare, f"{out}/page1.png", golden, f"{out}/page1.diff.png"], capture_output=True,
                            text=True)
    print(result.stdout.strip())
    if result.returncode != 0:
        fail(f"the vacuum page differs from its golden image: {result.stderr.strip()} see {out}/page1.diff.png")
    print("vacuum page 1: its fittings read back and the image agrees with the golden")


if __name__ == "__main__":
    main()
