"""End-to-end check of the span averages of the excavation-depth and cover bands (depth curves,
drawing mode 1) on page 1 of the profile fixture.

Runs the profile sample with both bands drawn in mode 1 and their averages switched on in the
loaded store ("dbdaveflg" 1, the title "AVE" in front of them). ezdxf reads the DXF; per tier,
the value texts (layer PEN28) of each band, in x order, alternate between a manhole's value and
the average of the span that follows. Each average must be the mean value along its span as the
page's own ground and invert bands give it: the value is ground - invert + a constant (the
under-depth of the span's section for the depth, minus its outside height for the cover), so
its mean over the span is

    value at the upper manhole + (mean ground - ground there) - (invert fall) / 2,

with the mean ground taken over the planned-ground band's values at the manholes and at the
change points between them, linear in between.

usage: check_depth_averages.py <profile_sample> <project.hxx> <support> <output folder>
"""
import os
import shutil
import subprocess
import sys

import ezdxf

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_profile import fail, read_bands  # noqa: E402

DEPTH, COVER, GROUND, INVERT = "掘削深\\nDepth", "土被り\\nCover", "計画地盤高\\nPlanned GL", "管底高\\nInvert"
# The fixture's rows (drawing/tests/data/profile/README.md): three 30 m spans at 1:500 on each
# tier, the lower tier from 64 mm, the upper one from 215 mm, both drawn downstream to the right.
ROWS = [64.0, 215.0]
SPAN_MM = 60.0
SPANS = 3


def texts_in(texts, cell):
    bottom, height, _ = cell
    return sorted((x, t) for t, x, y in texts if bottom - 1e-3 <= y <= bottom + height + 1e-3)


def numbers(row):
    out = []
    for x, t in row:
        try:
            out.append((x, float(t)))
        except ValueError:
            pass
    return out


def at_manholes(row, manholes):
    """The value each manhole has in a band (the text nearest to it) and the values left over."""
    values, left = {}, list(row)
    for m in manholes:
        if not left:
            fail(f"no value for the manhole at x {m:.1f} in {row}")
        nearest = min(left, key=lambda p: abs(p[0] - m))
        values[m] = nearest[1]
        left.remove(nearest)
    return values, left


def main():
    if len(sys.argv) != 5:
        fail(__doc__)
    sample, project, support, out = sys.argv[1:5]
    shutil.rmtree(out, ignore_errors=True)
    command = [sample, project, support, out, "--band-key=12:dbddrawmode=1"]
    for band_type in (19, 12):  # excavation depth, cover
        command += [f"--band-key={band_type}:dbdaveflg=1", f"--band-key={band_type}:dbdavetl=1",
                    f"--band-key={band_type}:dbdavetltx=AVE"]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"the page with the depth averages was not built: {done.stderr.strip().splitlines()[:3]}")
    _, tiers = read_bands(out)
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    texts = []
    for e in doc.modelspace().query("TEXT"):
        if e.dxf.layer == "PEN28":
            at = e.dxf.align_point if (e.dxf.halign or e.dxf.valign) else e.dxf.insert
            texts.append((e.dxf.text, at.x, at.y))
    checked = 0
    for tier, (cells, _) in enumerate(tiers):
        cell = {title: c for c in cells for title in [c[2]]}
        for title in (DEPTH, GROUND, INVERT):
            if title not in cell:
                fail(f"tier {tier}: the format has no band {title!r}")
        start = ROWS[tier]
        manholes = [start + SPAN_MM * i for i in range(SPANS + 1)]
        ground, points = at_manholes(numbers(texts_in(texts, cell[GROUND])), manholes)
        invert, _ = at_manholes(numbers(texts_in(texts, cell[INVERT])), manholes)
        for band in (DEPTH, COVER):
            if band not in cell:
                fail(f"tier {tier}: the format has no band {band!r}")
            row = texts_in(texts, cell[band])
            if not any(t == "AVE" for _, t in row):
                fail(f"tier {tier}: the band {band!r} has no average title: {row}")
            values = numbers(row)
            if len(values) != 2 * SPANS + 1:
                fail(f"tier {tier}, {band!r}: {len(values)} values, {2 * SPANS + 1} wanted (manholes and averages): "
                     f"{values}")
            for i in range(SPANS):
                upper, lower = manholes[i], manholes[i + 1]
                inner = sorted(p for p in points if upper + 0.5 < p[0] < lower - 0.5)
                line = [(upper, ground[upper])] + inner + [(lower, ground[lower])]
                area = sum((x1 - x0) * (g0 + g1) / 2 for (x0, g0), (x1, g1) in zip(line, line[1:]))
                mean_ground = area / (lower - upper)
                wanted = values[2 * i][1] + (mean_ground - ground[upper]) - (invert[lower] - invert[upper]) / 2
                shown = values[2 * i + 1]
                if not upper < shown[0] < lower:
                    fail(f"tier {tier}, {band!r}, span {i + 1}: the average {shown[1]} stands at x {shown[0]:.1f}, "
                         f"outside its span {upper:.0f}..{lower:.0f}")
                # The band writes two decimals (rounded or cut), the manhole values it starts from likewise.
                if abs(shown[1] - wanted) > 0.011:
                    fail(f"tier {tier}, {band!r}, span {i + 1}: the average shown is {shown[1]}, the span's mean "
                         f"{wanted:.4f} (ground {line}, inverts {invert[upper]} .. {invert[lower]})")
                checked += 1
    print(f"{checked} span averages agree with the ground and invert bands")


if __name__ == "__main__":
    main()
