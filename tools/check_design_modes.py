#!/usr/bin/env python3
"""Recomputes the hydraulics of a web designed by each design mode independently.

Runs the test program that designs a small storm web once per design mode (0 standard
gradient, 1 minimum cover, 2 constant velocity, 3 minimum average cover) and writes, per span,
the mode, pipe diameter, roughness, gradient, design flow, the velocity and water depth the scan
wrote, the velocity formula (0 Kutter, 1 Manning), the margin ratio, the gradient range, the
covers with the minimum cover, the upper invert, the lowest lower invert of the spans flowing
into the span's upper manhole ("none" at the top of a route) and the manhole's step. Here, for
every mode:
- the gradient lies within the pipe's range and both covers reach the minimum cover;
- the upper invert lies at or below every upstream invert minus the step;
- the full-flow velocity at the hydraulic radius d / 4 matches, and the full-flow capacity at
  the chosen gradient is at least the margin ratio times the design flow;
- the part-full depth that carries the design flow, found with scipy's root finder, agrees with
  the scan's depth within 0.1 mm.

usage: check_design_modes.py <test program> <dump file>
"""
import math
import os
import subprocess
import sys

from scipy.optimize import brentq

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_design_results import part_full_flow, velocity  # noqa: E402


def main():
    program, dump = sys.argv[1], sys.argv[2]
    env = dict(os.environ, DW_DESIGN_MODES_DUMP=dump)
    subprocess.run([program, "--gtest_filter=*ModesForTheOutsideChecker*"], env=env, check=True)
    failures = 0
    modes = {}
    inflows = {}  # spans per mode with something flowing in

    def fail(text):
        nonlocal failures
        failures += 1
        print(text)

    for line in open(dump):
        fields = line.split()
        if not fields or fields[0] != "span":
            continue
        mode = int(fields[1])
        d, n, slope, q, v, depth, formula, margin, smin, smax, upper, lower, cover, invert = map(float, fields[2:16])
        inflow = None if fields[16] == "none" else float(fields[16])
        step = float(fields[17])
        modes[mode] = modes.get(mode, 0) + 1
        label = f"mode {mode} d={d} I={slope}"
        if not (smin - 1e-9 <= slope <= smax + 1e-9):
            fail(f"{label}: gradient outside {smin}..{smax}")
        if min(upper, lower) < cover - 1e-6:
            fail(f"{label}: covers {upper:.4f} / {lower:.4f} below {cover}")
        if inflow is not None:
            inflows[mode] = inflows.get(mode, 0) + 1
            if invert > inflow - step + 1e-9:
                fail(f"{label}: upper invert {invert:.4f} above {inflow:.4f} - step {step}")
        kutter = int(formula) == 0
        full = velocity(kutter, n, slope, d / 4.0)
        if abs(v - full) > 1e-9:
            fail(f"{label}: velocity ours {v:.9f}, recomputed {full:.9f}")
        capacity = full * math.pi * d * d / 4.0
        if margin < 1.0 or capacity < margin * q:
            fail(f"{label}: capacity {capacity:.9f} below {margin} x {q:.9f}")
        want = brentq(lambda h: part_full_flow(kutter, d, n, slope, h) - q, 1e-9, 0.938 * d, xtol=1e-12)
        if abs(depth - want) > 1e-4:
            fail(f"{label}: depth ours {depth:.9f}, recomputed {want:.9f}")
    if sorted(modes) != [0, 1, 2, 3] or sorted(inflows) != [0, 1, 2, 3]:
        print(f"missing modes: {modes}, with inflows {inflows}")
        return 1
    print(f"spans per mode {modes}, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
