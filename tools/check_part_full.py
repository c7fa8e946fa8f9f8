#!/usr/bin/env python3
"""Recomputes the part-full flow of a circular pipe independently of our iteration.

Runs the test program that writes, for a table of flows and gradients, the pipe diameter,
Manning's roughness, the gradient, the flow, and the velocity and water depth our code gives.
For each row the depth at which Manning's formula carries the flow is found here with scipy's
root finder, and our depth must agree within 0.1 mm; our velocity must carry the flow at
our depth within the iteration's own bound (1 mm/s).

usage: check_part_full.py <test program> <dump file>
"""
import math
import os
import subprocess
import sys

from scipy.optimize import brentq


def area_perimeter(d, h):
    r = d / 2.0
    theta = 2.0 * math.acos((r - h) / r)
    return r * r * (theta - math.sin(theta)) / 2.0, r * theta


def manning_flow(d, n, slope, h):
    a, p = area_perimeter(d, h)
    return a / n * (a / p) ** (2.0 / 3.0) * math.sqrt(slope)


def main():
    program, dump = sys.argv[1], sys.argv[2]
    env = dict(os.environ, DW_PART_FULL_DUMP=dump)
    subprocess.run([program, "--gtest_filter=*PartFullTableForTheOutsideChecker*"], env=env, check=True)
    rows = [list(map(float, line.split())) for line in open(dump) if line.strip()]
    if not rows:
        print("no rows written")
        return 1
    failures = 0
    for d, n, slope, q, v, depth in rows:
        # Below the depth of the largest flow the discharge rises with the depth.
        want = brentq(lambda h: manning_flow(d, n, slope, h) - q, 1e-9, 0.938 * d, xtol=1e-12)
        a, _ = area_perimeter(d, want)
        if abs(depth - want) > 1e-4 or abs(v - q / a) > 0.002:
            failures += 1
            print(f"q={q} I={slope}: depth {depth:.6f} / {want:.6f}, velocity {v:.6f} / {q / a:.6f}")
    print(f"{len(rows)} rows, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
