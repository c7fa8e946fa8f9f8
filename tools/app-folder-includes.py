#!/usr/bin/env python3
"""The includes between the main program's folders, and the folders that include each other.

Usage: app-folder-includes.py [--folders] [root]

By default each folder of app/ with code (app/dialogs, app/dialogs/wx, ...) is one node; with
--folders the top folders (app/grids with its sub-folders) are. Tests are left out: they are
held by tools/check-includes.sh. Prints the number of includes between nodes and each cycle
with the includes along it; exits 1 when there is a cycle.
"""
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"(app/[^"]+)"')


def node(path, top):
    return '/'.join(path.split('/')[:2]) if top else os.path.dirname(path)


def cycles(edges):
    """The strongly connected groups of more than one node (Tarjan's algorithm, iterative)."""
    graph = collections.defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = 0
    for start in sorted({n for e in edges for n in e}):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            v, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                elif child in on_stack:
                    low[v] = min(low[v], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                group = []
                while True:
                    w = stack.pop()
                    on_stack.discard(w)
                    group.append(w)
                    if w == v:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return groups


def main(argv):
    top = '--folders' in argv
    args = [a for a in argv if a != '--folders']
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    edges = collections.Counter()
    for folder, dirs, files in os.walk(os.path.join(root, 'app')):
        dirs[:] = sorted(d for d in dirs if d != 'tests')
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
            with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if m and node(path, top) != node(m.group(1), top):
                        edges[(node(path, top), node(m.group(1), top))] += 1
    print(f'{sum(edges.values())} includes between {"top folders" if top else "folders"} of app/')
    groups = cycles(edges)
    for group in groups:
        inside = {e: n for e, n in edges.items() if e[0] in group and e[1] in group}
        print(f'cycle of {len(group)}, {sum(inside.values())} includes: {" ".join(group)}')
        for (a, b), n in sorted(inside.items()):
            print(f'  {a} -> {b}: {n}')
    return 1 if groups else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
