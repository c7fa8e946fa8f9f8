#!/usr/bin/env python3
"""Checks the flow ends our store reports against networkx.

Runs the test program that writes generated webs (spans and the flow-end nodes the store gives)
into a folder, then rebuilds each web as a directed graph from upper to lower node and checks
that the reported flow ends are exactly its sinks, each listed once.

usage: check_flow_ends.py <test program> <scratch folder>
"""
import os
import pathlib
import shutil
import subprocess
import sys

import networkx as nx


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, DW_FLOW_ENDS_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=NetworkFlowEnds.*"], check=True, env=env)
    files = sorted(folder.glob("web*.txt"))
    if not files:
        sys.exit("the test program wrote no web")
    for path in files:
        graph = nx.DiGraph()
        ends = None
        for line in path.read_text().splitlines():
            words = line.split()
            if words[0] == "ends":
                ends = [int(w) for w in words[1:]]
            else:
                graph.add_edge(int(words[0]), int(words[1]))
        sinks = {node for node in graph.nodes if graph.out_degree(node) == 0}
        if ends is None or len(ends) != len(set(ends)) or set(ends) != sinks:
            sys.exit(f"{path.name}: store gives {ends}, networkx sinks {sorted(sinks)}")
    print(f"{len(files)} webs: flow ends equal the sinks")


if __name__ == "__main__":
    main()
