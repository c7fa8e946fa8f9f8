#!/usr/bin/env python3
"""Every path, make target and test that the README and the pages of docs/ name in backticks
exists: a path in the tree (globs and <placeholders> may stand for a part), a target of the
Makefile, a test suite or test of the sources. Paths of the build's own output (build/...),
the user's folders and the installed tree are not looked for.

Usage: check-doc-references.py <repository root>
"""
import glob
import os
import re
import sys

root = sys.argv[1]
docs = [os.path.join(root, "README.md")] + sorted(glob.glob(os.path.join(root, "docs", "*.md")))
makefile = open(os.path.join(root, "Makefile"), encoding="utf-8").read()
targets = set(re.findall(r"^([A-Za-z][\w-]*):", makefile, re.M))
sources = []
for folder, _, files in os.walk(root):
    if "/build" in folder or "/.git" in folder:
        continue
    for f in files:
        if f.endswith((".cpp", ".h")):
            sources.append(os.path.join(folder, f))
suites = set()
for path in sources:
    with open(path, encoding="utf-8", errors="replace") as f:
        for m in re.finditer(r"\bTEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)", f.read()):
            suites.add(m.group(1))
            suites.add(m.group(1) + "." + m.group(2))
top = set(os.listdir(root)) | {".ci"}
benchmarks = set()
for path in glob.glob(os.path.join(root, "bench", "*.cpp")):
    benchmarks.update(re.findall(r"\b(BM_\w+)", open(path, encoding="utf-8", errors="replace").read()))
SKIP_PREFIXES = ("build/", "/", "~", "$", "<", "http", "../", "./build", "Documents/", "KELDMARROW/")
EXTENSIONS = (".cpp", ".h", ".py", ".sh", ".md", ".txt", ".hxx", ".hxf", ".hxd", ".hxdx", ".hxs", ".hxm", ".dot", ".svg",
              ".xml", ".desktop", ".ini", ".dxf", ".csv", ".png", ".cmake", ".html")
problems = []
checked = 0
for doc in docs:
    text = open(doc, encoding="utf-8").read()
    rel = os.path.relpath(doc, root)
    for m in re.finditer(r"`([^`\n]+)`", text):
        token = m.group(1).strip()
        line = text.count("\n", 0, m.start()) + 1
        make = re.fullmatch(r"make ([\w-]+)(?: .*)?", token)
        if make:
            checked += 1
            if make.group(1) not in targets:
                problems.append(f"{rel}:{line}: make target {make.group(1)} is not in the Makefile")
            continue
        test = re.fullmatch(r"([A-Z]\w+)\.(\*|[A-Z]\w*)", token)
        if test and not token.endswith((".h", ".md", ".txt", ".py")):
            checked += 1
            name = test.group(1) if test.group(2) == "*" else token
            if name not in suites:
                problems.append(f"{rel}:{line}: test {token} is not in the sources")
            continue
        bench = re.fullmatch(r"(BM_\w+)(?:/.*)?", token)
        if bench:
            checked += 1
            if bench.group(1) not in benchmarks:
                problems.append(f"{rel}:{line}: benchmark {bench.group(1)} is not in bench/")
            continue
        if " " in token or token.startswith(SKIP_PREFIXES) or "=" in token or "(" in token:
            continue
        looks_like_path = "/" in token and re.fullmatch(r"[\w./*<>{}|,-]+", token) is not None
        if not looks_like_path and not (token.endswith(EXTENSIONS) and re.fullmatch(r"[\w./*-]+", token)):
            continue
        if "/" not in token or token.split("/")[0] not in top:
            continue  # a file's name alone, or a path of another tree: not looked for
        checked += 1
        pattern = re.sub(r"<[^>]+>", "*", token)
        pattern = re.sub(r"\{[^}]+\}", "*", pattern).split("|")[0].rstrip(",")
        hits = glob.glob(os.path.join(root, pattern))
        if not hits:
            problems.append(f"{rel}:{line}: {token} does not exist")
for p in problems:
    print(p)
print(f"{checked} references checked, {len(problems)} missing")
sys.exit(1 if problems else 0)
