#!/usr/bin/env python3
"""Recomputes the unit storm runoff of our flow methods from their formulas.

Runs the test program that writes a table of methods, inputs and the unit runoff our code
gives, then computes each value again here (standard library only) and compares.

usage: check_unit_runoff.py <test program> <dump file>
"""
import math
import os
import subprocess
import sys


def rational(kind, a, b, m, n, p, fai, hours, seconds, length):
    t = seconds / 60.0
    if kind == 1:
        return 0.0 if t + a == 0 else m / (t + a) / 1000.0
    if kind == 2:
        d = (t + b) ** n
        return 0.0 if d == 0 else a * (1 + m * math.log(p) / math.log(2)) / d / 1000.0
    if hours == 1:
        t = math.floor((t / 60.0 + 1e-10 + 0.005) / 0.01) * 0.01
    d = t ** m + b
    if d > 1e-10 and n >= 0:
        f = 1.0 - 0.005 * math.sqrt(length) if fai else 1.0
        return a / d ** n / 360.0 * f
    return 0.0


def experiment(r, s, n, ignore, area):
    if area <= 1e-10:
        return 0.0
    f = (s / area) ** n
    if ignore:
        f = min(f, 1.0)
    return r / 360.0 * f


def linear(e, f, area):
    return e - f / area if area > 1e-10 else e


def river(g, a, b, m, seconds):
    t = seconds / 60.0
    d = t ** m + b
    return a / d * g if d > 1e-10 else 0.0


def main():
    program, dump = sys.argv[1], sys.argv[2]
    env = dict(os.environ, DW_UNIT_RUNOFF_DUMP=dump)
    subprocess.run([program, "--gtest_filter=CalcStyleTest.UnitRunoffTable"], check=True, env=env)
    formulas = {"rational": rational, "experiment": experiment, "linear": linear, "river": river}
    rows = 0
    with open(dump) as table:
        for line in table:
            name, *values = line.split()
            numbers = [float(v) for v in values]
            inputs, ours = numbers[:-1], numbers[-1]
            if name == "rational":
                inputs = [int(inputs[0])] + inputs[1:6] + [int(inputs[6]), int(inputs[7])] + inputs[8:]
            elif name == "experiment":
                inputs = inputs[:3] + [int(inputs[3])] + inputs[4:]
            expected = formulas[name](*inputs)
            if not math.isclose(ours, expected, rel_tol=1e-12, abs_tol=1e-15):
                sys.exit(f"{name} {values[:-1]}: ours {ours}, expected {expected}")
            rows += 1
    if rows < 10:
        sys.exit(f"only {rows} rows in the table")
    print(f"{rows} unit runoff values agree")


if __name__ == "__main__":
    main()
