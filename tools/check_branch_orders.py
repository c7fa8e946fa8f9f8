#!/usr/bin/env python3
"""Checks the store's route orders against networkx.

Runs the test program that writes generated route trees (each route with the route it flows
into and its length) and the four branch orders the store gives, rebuilds each tree as a
directed graph from a route to the route it flows into, and checks that:
- the upstream-first order is a topological order (every route after all routes flowing in),
  and the downstream-first order is its exact reverse;
- the two longest-line orders list every route exactly once;
- the accumulated length at the flow end equals the longest weighted path into it.

usage: check_branch_orders.py <test program> <scratch folder>
"""
import os
import pathlib
import shutil
import subprocess
import sys

import networkx as nx


def check(path):
    graph = nx.DiGraph()
    lengths = {}
    orders = {}
    outlet = None
    for line in path.read_text().splitlines():
        words = line.split()
        if words[0] == "route":
            route, into, length = int(words[1]), int(words[2]), int(words[3])
            graph.add_node(route)
            lengths[route] = length
            if into != 0:
                graph.add_edge(route, into)
        elif words[0] == "outletsplent":
            outlet = float(words[1])
        else:
            orders[words[0]] = [int(w) for w in words[1:]]
    routes = set(graph.nodes)
    for name, order in orders.items():
        if sorted(order) != sorted(routes):
            return f"{name} does not list every route once: {order}"
    position = {route: i for i, route in enumerate(orders["upper"])}
    for source, target in graph.edges:
        if position[source] > position[target]:
            return f"upper lists {target} before {source}, which flows into it"
    if orders["lower"] != list(reversed(orders["upper"])):
        return "lower is not the reverse of upper"
    # Longest weighted path into the flow end: route lengths as node weights.
    roots = [r for r in routes if graph.out_degree(r) == 0]
    weighted = nx.DiGraph()
    for source, target in graph.edges:
        weighted.add_edge(source, target, weight=lengths[target])
    start = nx.DiGraph()
    start.add_edges_from(("start", r, {"weight": lengths[r]}) for r in routes)
    weighted.add_edges_from(start.edges(data=True))
    longest = nx.dag_longest_path_length(weighted, weight="weight")
    if len(roots) != 1 or outlet is None or abs(outlet - longest) > 1e-9:
        return f"flow-end splent {outlet}, longest path {longest}"
    return None


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, DW_BRANCH_ORDER_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=BranchSort.GeneratedTrees*"], check=True, env=env)
    files = sorted(folder.glob("tree*.txt"))
    if not files:
        sys.exit("the test program wrote no tree")
    for path in files:
        fault = check(path)
        if fault:
            sys.exit(f"{path.name}: {fault}")
    print(f"{len(files)} trees: branch orders agree with networkx")


if __name__ == "__main__":
    main()
