"""End-to-end check of the profile page drawn by the procedural band drawers.

Runs the profile sample three times on the fixture project: as the format stands (the bands
drawn as band objects), then with every band's "dbddrawmode" set to 0 and to 1 in the loaded
store (never in the file). For each run ezdxf reads the DXF; per tier, the TEXT entities on
layer PEN28 inside the cells of the ground-level, invert, cover and distance bands must be the
same set of values in drawing modes 0 and 1 as the band objects wrote (a set per band: the two
paths place their texts differently). Each mode's PNG must match its own committed golden
image: at most 0.5 % of pixels differ by more than 48 in a channel (drawing_png_compare).

usage: check_band_modes.py <profile_sample> <png_compare> <project.hxx> <support> <golden mode 0> <golden mode 1>
       <output folder> [--update-golden]   (replaces both golden images: a deliberate step)
"""
import os
import shutil
import subprocess
import sys

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_profile import fail, read_bands  # noqa: E402

# The bands whose values both paths must agree on (their titles in the fixture's format).
COMPARED = ["計画地盤高\\nPlanned GL", "管底高\\nInvert", "土被り\\nCover", "追加距離", "単距離", "管延長", "路線延長"]


def values_per_band(out):
    """{(tier, title): set of texts} of the compared bands, from the run's DXF."""
    _, tiers = read_bands(out)
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    texts = []
    for e in doc.modelspace().query("TEXT"):
        if e.dxf.layer == "PEN28":
            at = e.dxf.align_point if (e.dxf.halign or e.dxf.valign) else e.dxf.insert
            texts.append((e.dxf.text, at.y))
    found = {}
    for tier, (cells, _) in enumerate(tiers):
        for bottom, height, title in cells:
            if title in COMPARED:
                found[(tier, title)] = {t for t, y in texts if bottom - 1e-3 <= y <= bottom + height + 1e-3}
    return found


def run(sample, project, support, out, mode=None):
    shutil.rmtree(out, ignore_errors=True)
    command = [sample, project, support, out] + ([f"--drawing-mode={mode}"] if mode is not None else [])
    subprocess.run(command, check=True)
    return values_per_band(out)


def main():
    if len(sys.argv) not in (8, 9):
        fail(__doc__)
    sample, compare, project, support, golden0, golden1, out = sys.argv[1:8]
    update = len(sys.argv) == 9 and sys.argv[8] == "--update-golden"
    objects = run(sample, project, support, f"{out}/objects")
    if len(objects) != 2 * len(COMPARED):
        fail(f"the format lacks compared bands: {sorted(objects)}")
    for key, values in objects.items():
        if not values:
            fail(f"the band objects wrote nothing in band {key[1]!r} of tier {key[0] + 1}")
    for mode, golden in ((0, golden0), (1, golden1)):
        drawn = run(sample, project, support, f"{out}/mode{mode}", mode)
        differing = [f"band {key[1]!r} of tier {key[0] + 1}: the drawers wrote {sorted(drawn.get(key, set()))}, "
                     f"the band objects {sorted(objects[key])}" for key in sorted(objects) if drawn.get(key) != objects[key]]
        if differing:
            fail(f"drawing mode {mode}:\n  " + "\n  ".join(differing))
        png = f"{out}/mode{mode}/page1.png"
        if update:
            shutil.copyfile(png, golden)
            print("golden image replaced:", golden)
            continue
        result = subprocess.run([compare, png, golden, f"{out}/mode{mode}/page1.diff.png"], capture_output=True,
                                text=True)
        print(f"drawing mode {mode}:", result.stdout.strip())
        if result.returncode != 0:
            fail(f"drawing mode {mode}: the page differs from its golden image: {result.stderr.strip()} "
                 f"see {out}/mode{mode}/page1.diff.png")
    print("profile page 1 in drawing modes 0 and 1: the band values agree with the band objects' and both images "
          "with their goldens")


if __name__ == "__main__":
    main()
