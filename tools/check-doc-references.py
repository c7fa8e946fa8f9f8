#!/usr/bin/env python3
"""Every path, make target and test that the README and the pages of docs/ name in backticks
exists: a path in the tree (globs and <placeholders> may stand for a part), a target of the
Makefile, a test suite or test of the sources. Paths of the build's own output (build/...),
the user's folders and the installed tree are not looked for.

The docs also describe the tree as it is: the counts of libraries and programs that README.md and
docs/architecture.md state, the libraries of the architecture page's tables and of its figure
(docs/architecture.dot) are those the CMake files define; the page's map of the document's areas
names every file that defines an area's members; and every source of a program's folder opens
with a comment saying what it holds.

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
texts = {}


def source_text(path):
    if path not in texts:
        with open(path, encoding="utf-8", errors="replace") as f:
            texts[path] = f.read()
    return texts[path]


for folder, _, files in os.walk(root):
    if "/build" in folder or "/.git" in folder:
        continue
    for f in files:
        if f.endswith((".cpp", ".h")):
            sources.append(os.path.join(folder, f))
suites = set()
for path in sources:
    for m in re.finditer(r"\bTEST(?:_F|_P)?\(\s*(\w+)\s*,\s*(\w+)", source_text(path)):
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
# ---- The suite's shape: the libraries and programs the build defines, as the docs state them ----

NUMBER_WORDS = {w: i for i, w in enumerate(
    "zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen "
    "sixteen seventeen eighteen nineteen".split())}
NUMBER_WORDS.update({w: 10 * (i + 2) for i, w in enumerate("twenty thirty forty fifty sixty seventy eighty ninety".split())})


def number_of(word):
    """The value of a count written in digits or in words ("twenty-seven"), None for another word."""
    word = word.lower().replace(",", "")
    if word.isdigit():
        return int(word)
    parts = word.split("-")
    if len(parts) == 1:
        return NUMBER_WORDS.get(word)
    if len(parts) == 2 and parts[0] in NUMBER_WORDS and NUMBER_WORDS[parts[0]] >= 20 \
            and NUMBER_WORDS.get(parts[1], 10) < 10:
        return NUMBER_WORDS[parts[0]] + NUMBER_WORDS[parts[1]]
    return None


def cmake_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in (".git", "build")]
        if "CMakeLists.txt" in files:
            yield os.path.relpath(folder, root), os.path.join(folder, "CMakeLists.txt")


def build_targets(root):
    """The libraries and programs the build defines: {name: folder of its CMakeLists.txt}.

    A library is one `dw_add_library` makes, or a shared or static `add_library` of a folder's own;
    object libraries (the programs' parts), the test helpers of test_support/ and the libraries of
    the thread-sanitizer build alone (inside `if(DW_TSAN)`) are not libraries of the suite.
    A program is one `dw_add_program` installs."""
    libraries, programs = {}, {}
    for folder, path in cmake_files(root):
        if folder.split(os.sep)[0] in ("test_support", "tools", "bench", "cmake"):
            continue
        tsan_only = []  # one entry an open if(): whether that branch is built by the sanitizer run alone
        for line in open(path, encoding="utf-8"):
            line = line.split("#", 1)[0].strip()
            word = re.match(r"(\w+)\s*\((.*)", line)
            if not word:
                continue
            command, args = word.group(1).lower(), word.group(2)
            if command == "if":
                tsan_only.append(re.search(r"(?<!NOT )\bDW_TSAN\b", args) is not None)
            elif command in ("else", "elseif") and tsan_only:
                tsan_only[-1] = not tsan_only[-1] and "DW_TSAN" in args
            elif command == "endif" and tsan_only:
                tsan_only.pop()
            elif any(tsan_only):
                continue
            elif command == "dw_add_library":
                name = re.search(r"\bNAME\s+(\w+)", args)
                if name:
                    libraries[name.group(1)] = folder
            elif command == "add_library":
                made = re.match(r"(\w+)\s+(SHARED|STATIC)\b", args)
                if made:
                    libraries[made.group(1)] = folder
            elif command == "dw_add_program":
                programs[args.split()[0].rstrip(")")] = folder
    return libraries, programs


def in_folder(folder, top):
    return folder == top or folder.startswith(top + os.sep)


def check_counts(root, libraries, programs):
    """A count of libraries or programs that README.md or docs/architecture.md states is the tree's:
    "N libraries in `app/`" counts the main program's libraries, any other "N libraries" those below
    the programs, "N programs" the programs."""
    in_app = sum(1 for f in libraries.values() if in_folder(f, "app"))
    below = len(libraries) - in_app
    for rel in ("README.md", os.path.join("docs", "architecture.md")):
        text = open(os.path.join(root, rel), encoding="utf-8").read()
        for m in re.finditer(r"\b([\w,-]+)\s+(libraries|programs)\b", text):
            count = number_of(m.group(1))
            if count is None:
                continue
            line = text.count("\n", 0, m.start()) + 1
            if m.group(2) == "programs":
                want, what = len(programs), "programs the build installs"
            elif re.match(r"\s+in\s+`app/`", text[m.end():]):
                want, what = in_app, "libraries the build defines in app/"
            else:
                want, what = below, "libraries the build defines outside app/"
            if count != want:
                problems.append(f"{rel}:{line}: \"{m.group(0)}\": the tree has {want} {what}")


def dot_graph(path):
    """The figure's nodes, each with its cluster (None outside one), and its edges."""
    text = open(path, encoding="utf-8").read()
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r'"(?:[^"\\]|\\.)*"', '""', text)
    text = re.sub(r"\[[^\]]*\]", "", text)
    nodes, edges, clusters = {}, set(), [None]
    for token in re.findall(r"subgraph\s+\w+\s*\{|\{|\}|[^;{}\s][^;{}\n]*", text):
        token = token.strip()
        if token.startswith("subgraph"):
            name = re.match(r"subgraph\s+(\w+)", token).group(1)
            clusters.append(name[len("cluster_"):] if name.startswith("cluster_") else clusters[-1])
        elif token == "{":
            clusters.append(clusters[-1])
        elif token == "}":
            clusters.pop()
        elif token and "=" not in token and not re.match(r"(node|edge|graph|digraph)\b", token):
            ends = [end.strip() for end in token.split("->")]
            for end in ends:
                if end not in nodes or clusters[-1] is not None:
                    nodes[end] = clusters[-1]
            edges.update(zip(ends, ends[1:]))
    return nodes, edges


def table_rows(text, heading):
    """The rows of the first table under a heading of a page, each a list of its cells."""
    section = text.split(heading, 1)[1] if heading in text else ""
    rows = []
    for line in section.splitlines():
        if line.startswith("|"):
            cells = [c.strip() for c in line.strip().strip("|").split("|")]
            if not set(cells[0]) <= set("- "):
                rows.append(cells)
        elif rows:
            break
    return rows[1:]


def check_libraries_and_figure(root, libraries, programs):
    """Every library the build defines is named in the architecture page's tables (those outside
    app/ in the layers, those in app/ in the subsystems) and drawn in the figure; the figure draws
    nothing else but the programs, a cluster named after a folder holds the libraries of that
    folder, and each library of the layers table links in the figure what the table builds it on."""
    rel = os.path.join("docs", "architecture.md")
    text = open(os.path.join(root, rel), encoding="utf-8").read()
    layers = table_rows(text, "## The layers, bottom up")
    subsystems = table_rows(text, "## DrainWright's subsystems")
    below = {n for n, f in libraries.items() if not in_folder(f, "app")}
    in_app = set(libraries) - below
    named_below, built_on = set(), {}
    for cells in layers:
        names = set(re.findall(r"`(dw\w+)`", cells[0]))
        if cells[1] == "`platform/`":
            names = {n for n in below if in_folder(libraries[n], "platform")}
        named_below |= names
        on = set(re.findall(r"\b(dw\w+)\b", cells[2]))
        if "stand-ins" in cells[2]:
            on.add("dwplatform")
        for name in names:
            if len(names) == 1 or cells[1] != "`platform/`":
                built_on[name] = on
    named_app = {n for cells in subsystems for n in re.findall(r"`(dw\w+)`", cells[1])}
    for name in sorted(below - named_below):
        problems.append(f"{rel}: library {name} ({libraries[name]}/) is not in the layers table")
    for name in sorted(in_app - named_app):
        problems.append(f"{rel}: library {name} ({libraries[name]}/) is not in the subsystems table")
    for name in sorted((named_below | named_app) - set(libraries)):
        problems.append(f"{rel}: the tables name {name}, which the build does not define")
    dot = os.path.join("docs", "architecture.dot")
    nodes, edges = dot_graph(os.path.join(root, dot))
    for name in sorted(below - set(nodes)):
        problems.append(f"{dot}: library {name} is not drawn")
    for name in sorted(set(programs) - set(nodes)):
        problems.append(f"{dot}: program {name} is not drawn")
    for name in sorted(set(nodes) - below - set(programs)):
        problems.append(f"{dot}: node {name} is neither a library below the programs nor a program of the build")
    for name, cluster in sorted(nodes.items(), key=lambda item: item[0]):
        if name not in libraries:
            continue
        home = libraries[name].split(os.sep)[0]
        clustered = {c for c in nodes.values() if c}
        if cluster and cluster != home:
            problems.append(f"{dot}: {name} ({libraries[name]}/) is drawn in the cluster {cluster}")
        elif not cluster and home in clustered:
            problems.append(f"{dot}: {name} ({libraries[name]}/) is drawn outside the cluster {home}")
    for name, on in sorted(built_on.items()):
        if name not in nodes:
            continue
        drawn = {b for a, b in edges if a == name}
        if drawn != on:
            problems.append(f"{dot}: {name} links {', '.join(sorted(drawn)) or 'nothing'}; "
                            f"the layers table builds it on {', '.join(sorted(on)) or 'nothing of ours'}")


# ---- The document's areas: each class's map in the architecture page names the files of its members ----

def defining_files(class_name):
    pattern = re.compile(r"^(?:[\w:<>,*&\[\]][\w:<>,*&\[\] ]*?[ *&])?(?:\w+::)*" + class_name + r"::(?:~?\w+|operator\S*)\s*\(", re.M)
    found = set()
    for path in sources:
        if path.endswith(".cpp") and "/tests/" not in path and class_name + "::" in source_text(path) \
                and pattern.search(source_text(path)):
            found.add(os.path.relpath(path, root))
    return found


def check_area_map(root):
    """The map of "The document's areas and their files": a row names a class, its header, a folder
    and files of that folder; the files a class's rows list are those that define its members."""
    rel = os.path.join("docs", "architecture.md")
    text = open(os.path.join(root, rel), encoding="utf-8").read()
    rows = table_rows(text, "## The document's areas and their files")
    if not rows:
        problems.append(f"{rel}: no map of the document's areas and their files")
    listed = {}
    for cells in rows:
        name = re.search(r"`(\w+)`", cells[0])
        header = re.search(r"`([\w/.]+\.h)`", cells[1])
        folder = re.search(r"`([\w/]+)/`", cells[2])
        if not (name and header and folder):
            problems.append(f"{rel}: a row of the area map names no class, header or folder: | {' | '.join(cells)} |")
            continue
        name = name.group(1)
        header_path = os.path.join(root, header.group(1))
        if not os.path.exists(header_path):
            problems.append(f"{rel}: the header {header.group(1)} of {name} does not exist")
        elif not re.search(r"\b(class|struct)\s+" + name + r"\b[^;]*\{", source_text(header_path)):
            problems.append(f"{rel}: {header.group(1)} does not declare {name}")
        files = listed.setdefault(name, set())
        for f in re.findall(r"`([\w.]+\.cpp)`", cells[3]):
            path = os.path.join(folder.group(1), f)
            files.add(path)
            if not os.path.exists(os.path.join(root, path)):
                problems.append(f"{rel}: {path}, listed for {name}, does not exist")
    for name, files in sorted(listed.items()):
        defining = defining_files(name)
        for path in sorted(defining - files):
            problems.append(f"{rel}: {path} defines members of {name} and is not in its row of the area map")
        for path in sorted(files - defining):
            if os.path.exists(os.path.join(root, path)):
                problems.append(f"{rel}: {path}, listed for {name}, defines none of its members")


# ---- The programs' sources: each opens with a line saying what it holds ----

def check_first_lines(programs):
    for top in sorted({folder.split(os.sep)[0] for folder in programs.values()}):
        for path in sorted(p for p in sources if p.endswith(".cpp")
                           and in_folder(os.path.relpath(p, root), top)):
            first = source_text(path).split("\n", 1)[0]
            comment = re.match(r"\s*(//|/\*)(.*)", first)
            if not comment or len(comment.group(2).split()) < 3:
                problems.append(f"{os.path.relpath(path, root)}:1: the file does not open with a comment "
                                f"saying what it holds")


built_libraries, built_programs = build_targets(root)
check_counts(root, built_libraries, built_programs)
check_libraries_and_figure(root, built_libraries, built_programs)
check_area_map(root)
check_first_lines(built_programs)
for p in problems:
    print(p)
print(f"{checked} references checked; {len(problems)} problems")
sys.exit(1 if problems else 0)
