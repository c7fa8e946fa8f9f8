#!/usr/bin/env python3
"""Tables of a build-times.sh run: the steps of `make test` under /usr/bin/time, then the compile,
link and test seconds per library from ninja's logs (each edge's wall time: on a loaded machine
more than its CPU time) and CTest's log (each test's wall time, tests running side by side).
   tools/build_times_table.py <work folder of build-times.sh>"""
import collections
import pathlib
import re
import sys

work = pathlib.Path(sys.argv[1])
src = work / "src"


def steps():
    rows = []
    path = work / "steps.txt"
    if not path.exists():
        return rows
    for line in path.read_text().splitlines():
        m = re.match(r"^([\d.]+) ([\d.]+) ([\d.]+) (.*)$", line)
        if not m:
            continue
        wall, user, system, cmd = float(m[1]), float(m[2]), float(m[3]), m[4]
        if "install-deps" in cmd:
            name = "dependencies"
        elif cmd.startswith("cmake -S") and "DW_TSAN=ON" in cmd:
            name = "configure (thread sanitizer)"
        elif cmd.startswith("cmake -S"):
            name = "configure (test build)"
        elif cmd.startswith("cmake --build") and "build/tsan" in cmd:
            name = "compile + link (thread sanitizer)"
        elif cmd.startswith("cmake --build"):
            name = "compile + link (test build)"
        elif "ctest" in cmd:
            name = "tests (ctest)"
        else:
            name = "thread-sanitizer run " + cmd.split()[0].split("/")[-1] + " " + " ".join(
                a for a in cmd.split() if a.startswith("--gtest_filter"))
        rows.append((name, wall, user, system))
    return rows


def total():
    path = work / "total.txt"
    if not path.exists():
        return {}
    found = {}
    for line in path.read_text().splitlines():
        line = line.strip()
        for key, label in (("User time (seconds)", "user"), ("System time (seconds)", "sys"),
                           ("Elapsed (wall clock) time", "wall"), ("Maximum resident set size", "rss"),
                           ("Exit status", "exit")):
            if line.startswith(key):
                found[label] = line.split(": ", 1)[1] if ": " in line else line.rsplit(" ", 1)[1]
    return found


def library_of(path):
    first = path.split("/", 1)[0] if "/" in path else "(top)"
    return "(top)" if first in ("", "CMakeFiles", "version_blocks") else first


def ninja(build):
    log = build / ".ninja_log"
    per = collections.defaultdict(lambda: collections.Counter())
    if not log.exists():
        return per
    seen = set()
    for line in log.read_text().splitlines():
        if line.startswith("#"):
            continue
        start, end, _mtime, path, digest = line.split("\t")
        if not path:
            continue
        key = (start, end, digest)
        if key in seen:
            continue
        seen.add(key)
        seconds = (int(end) - int(start)) / 1000.0
        tests = "_tests" in path or "test_support" in path or "dw_test_pch" in path
        if path.endswith((".o", ".gch")):
            kind = "compile tests" if tests else "compile libraries"
        elif re.search(r"(\.so[.\d]*|\.a)$", path) or "." not in path.rsplit("/", 1)[-1]:
            kind = "link"
        else:
            kind = "other"
        per[library_of(path)][kind] += seconds
        per[library_of(path)]["edges"] += 1
    return per


def ctest(build):
    log = build / "Testing" / "Temporary" / "LastTest.log"
    per = collections.defaultdict(lambda: [0, 0.0])
    if not log.exists():
        return per
    directory = None
    for line in log.read_text(errors="replace").splitlines():
        if line.startswith("Directory: "):
            directory = line[len("Directory: "):].strip()
        m = re.match(r"^Test time =\s+([\d.]+) sec", line)
        if m and directory is not None:
            rel = pathlib.Path(directory).relative_to(build) if directory.startswith(str(build)) else pathlib.Path(".")
            lib = rel.parts[0] if rel.parts else "(top)"
            per[lib][0] += 1
            per[lib][1] += float(m[1])
            directory = None
    return per


print("| step | wall s | user s | sys s | CPU s |")
print("| --- | ---: | ---: | ---: | ---: |")
for name, wall, user, system in steps():
    print(f"| {name} | {wall:.0f} | {user:.0f} | {system:.0f} | {user + system:.0f} |")
t = total()
if t:
    cpu = float(t.get("user", 0)) + float(t.get("sys", 0))
    print(f"| **make test, whole** | {t.get('wall')} | {float(t.get('user', 0)):.0f} | "
          f"{float(t.get('sys', 0)):.0f} | **{cpu:.0f}** |")
print()

step_cpu = {name: user + system for name, _wall, user, system in steps()}
for label, build in (("test build", src / "build" / "test"), ("thread-sanitizer build", src / "build" / "tsan")):
    per = ninja(build)
    tests = ctest(build) if label == "test build" else {}
    if not per:
        continue
    # The build step's CPU time shared out over the libraries in proportion to their edges' time.
    edge_total = sum(c["compile libraries"] + c["compile tests"] + c["link"] + c["other"] for c in per.values())
    cpu = step_cpu.get("compile + link (test build)" if label == "test build"
                       else "compile + link (thread sanitizer)", 0.0)
    scale = cpu / edge_total if edge_total else 0.0
    print(f"Per library, {label} (ninja edge seconds; CPU s: the step's CPU time shared out in "
          f"proportion, {scale:.2f} CPU s per edge second; tests: CTest seconds summed over the tests):")
    print()
    print("| library | compile libraries | compile tests | link | other | edges | CPU s | tests | test s |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |")
    sums = collections.Counter()
    for lib in sorted(set(per) | set(tests)):
        c = per.get(lib, collections.Counter())
        n, s = tests.get(lib, (0, 0.0))
        for k in ("compile libraries", "compile tests", "link", "other", "edges"):
            sums[k] += c[k]
        sums["tests"] += n
        sums["test s"] += s
        edge = c["compile libraries"] + c["compile tests"] + c["link"] + c["other"]
        print(f"| {lib} | {c['compile libraries']:.0f} | {c['compile tests']:.0f} | {c['link']:.0f} | "
              f"{c['other']:.0f} | {c['edges']:.0f} | {edge * scale:.0f} | {n} | {s:.0f} |")
    print(f"| **all** | **{sums['compile libraries']:.0f}** | **{sums['compile tests']:.0f}** | "
          f"**{sums['link']:.0f}** | {sums['other']:.0f} | {sums['edges']:.0f} | {cpu:.0f} | {sums['tests']} | "
          f"{sums['test s']:.0f} |")
    print()
