#!/usr/bin/env python3
"""Recomputes the results of a design scan independently.

Runs the test program that scans a small storm web, sizing each span for its flow, and writes,
per span, the pipe diameter, roughness, gradient, design flow, the velocity and water depth the
scan wrote, the velocity formula (0 Kutter, 1 Manning) and the margin ratio; the rational runoff per hectare and per area at the
top spans' inflow time; and Kerby's overland time of a mountain inflow. Here:
- the full-flow velocity by Manning or Kutter at the hydraulic radius d / 4 must match, and the
  full-flow capacity of the chosen pipe at the chosen gradient (by the span's own formula) must
  be at least the margin ratio times the design flow;
- the water depth at which the formula carries the design flow part-full is found with
  scipy's root finder, and the scan's depth must agree within 0.1 mm;
- the rational unit runoff a / (t^m + b)^n / 360 (t in minutes snapped half up to the
  project's time step), the runoff of the area and the storm flow C q A are recomputed, the
  latter also for every span from its cumulative area and time of concentration;
- Kerby's time (2.1866666666666665 L r / sqrt(s))^0.467 in minutes must match (17.11 for
  100 / 0.2 / 0.01).

usage: check_design_results.py <test program> <dump file>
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


def velocity(kutter, n, slope, radius):
    if kutter:
        k = 23.0 + 0.00155 / slope
        return (k + 1.0 / n) * math.sqrt(radius * slope) / (1.0 + k * n / math.sqrt(radius))
    return radius ** (2.0 / 3.0) * math.sqrt(slope) / n


def part_full_flow(kutter, d, n, slope, h):
    a, p = area_perimeter(d, h)
    return a * velocity(kutter, n, slope, a / p)


def main():
    program, dump = sys.argv[1], sys.argv[2]
    env = dict(os.environ, DW_DESIGN_RESULTS_DUMP=dump)
    subprocess.run([program, "--gtest_filter=*ResultsForTheOutsideChecker*"], env=env, check=True)
    failures = 0
    counts = {"span": 0, "rational": 0, "storm": 0, "kerby": 0}

    def differ(label, ours, theirs, tolerance):
        nonlocal failures
        if abs(ours - theirs) > tolerance:
            failures += 1
            print(f"{label}: ours {ours:.9f}, recomputed {theirs:.9f}")

    for line in open(dump):
        fields = line.split()
        if not fields:
            continue
        kind, values = fields[0], list(map(float, fields[1:]))
        counts[kind] = counts.get(kind, 0) + 1
        if kind == "span":
            d, n, slope, q, v, depth, formula, margin = values
            kutter = int(formula) == 0
            full = velocity(kutter, n, slope, d / 4.0)
            differ(f"full velocity d={d} I={slope}", v, full, 1e-9)
            capacity = full * math.pi * d * d / 4.0
            if margin < 1.0 or capacity < margin * q:
                failures += 1
                print(f"capacity d={d} I={slope}: {capacity:.9f} below {margin} x {q:.9f}")
            # Below the depth of the largest flow the discharge rises with the depth.
            want = brentq(lambda h: part_full_flow(kutter, d, n, slope, h) - q, 1e-9, 0.938 * d, xtol=1e-12)
            differ(f"depth d={d} Q={q}", depth, want, 1e-4)
        elif kind == "rational":
            a, b, m, n, c, t, step, area, per_ha, unit = values
            # The rational formula takes the time snapped half up to the project's time step.
            t = math.floor(t / step + 0.5) * step
            q = a / (t ** m + b) ** n / 360.0
            differ(f"runoff per ha at t={t}", per_ha, q, 1e-12)
            differ(f"runoff of {area} ha", unit, q * area, 1e-12)
            differ(f"storm flow of {area} ha", c * unit, c * q * area, 1e-12)
        elif kind == "storm":
            a, b, m, n, c, t, step, area, flow = values
            t = math.floor(t / step + 0.5) * step
            q = a / (t ** m + b) ** n / 360.0
            differ(f"storm flow of {area} ha at t={t}", flow, c * q * area, 1e-6)
        elif kind == "kerby":
            length, retardance, slope, minutes = values
            want = (2.1866666666666665 * length * retardance / math.sqrt(slope)) ** 0.467
            differ("Kerby", minutes, want, 1e-9)
            differ("Kerby 100 / 0.2 / 0.01", round(minutes, 2), 17.11, 1e-9)
    if min(counts.values()) == 0:
        print(f"missing rows: {counts}")
        return 1
    print(f"{counts}, {failures} differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
