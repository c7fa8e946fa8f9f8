#!/usr/bin/env python3
"""Checks the projects an import wrote, read back with xmllint and networkx.

Runs the test program that imports hostile sources and saves each destination into a folder,
then for every saved project: xmllint --noout must accept it; every route's web and connect id,
every span's route and nodes are read with xmllint --xpath; each must name an existing record;
the routes of each web, joined to the route they flow into, must form a forest (networkx); and
no two routes of one web may share a "routenum".

usage: check_imported_webs.py <test program> <scratch folder>
"""
import os
import pathlib
import re
import shutil
import subprocess
import sys

import networkx as nx


def xpath(path, expression):
    result = subprocess.run(["xmllint", "--xpath", expression, str(path)], capture_output=True, text=True)
    # xmllint ends with 10 when nothing matches: an empty answer, not a failure.
    if result.returncode not in (0, 10):
        sys.exit(f"{path.name}: xmllint --xpath {expression} failed: {result.stderr}")
    return result.stdout


def attributes(path, element, name):
    """The attribute of every element of the kind, in document order."""
    return [int(v) for v in re.findall(r'\s' + name + r'="(-?\d+)"', xpath(path, f"//{element}/@{name}"))]


def check(path):
    subprocess.run(["xmllint", "--noout", str(path)], check=True)
    webs = set(attributes(path, "web", "id"))
    nodes = set(attributes(path, "node", "id"))
    route_ids = attributes(path, "route", "id")
    route_webs = attributes(path, "route", "webid")
    route_connects = attributes(path, "route", "connectid")
    if not len(route_ids) == len(route_webs) == len(route_connects):
        sys.exit(f"{path.name}: a route without its web or connect id")
    routes = dict(zip(route_ids, zip(route_webs, route_connects)))
    span_ids = attributes(path, "span", "id")
    span_routes = attributes(path, "span", "routeid")
    uppers = attributes(path, "span", "uppernode")
    lowers = attributes(path, "span", "lowernode")
    if not len(span_ids) == len(span_routes) == len(uppers) == len(lowers):
        sys.exit(f"{path.name}: a span without its route or nodes")
    for span, route, upper, lower in zip(span_ids, span_routes, uppers, lowers):
        if route not in routes or upper not in nodes or lower not in nodes:
            sys.exit(f"{path.name}: span {span} names a record that is not there")
    graphs = {}
    numbers = {}
    for route, (web, connect) in routes.items():
        if web not in webs:
            sys.exit(f"{path.name}: route {route} names web {web}, which is not there")
        graph = graphs.setdefault(web, nx.DiGraph())
        graph.add_node(route)
        if connect != 0:
            if connect not in routes or routes[connect][0] != web:
                sys.exit(f"{path.name}: route {route} flows into {connect}, not a route of its web")
            graph.add_edge(route, connect)
        number = xpath(path, f'string(//route[@id="{route}"]/routenum/@contents)').strip()
        if number in numbers.setdefault(web, set()):
            sys.exit(f"{path.name}: web {web} has route number {number!r} twice")
        numbers[web].add(number)
    for web, graph in graphs.items():
        if not nx.is_forest(graph) or any(d > 1 for _, d in graph.out_degree()):
            sys.exit(f"{path.name}: the routes of web {web} are not a forest")
    return len(graphs)


def main():
    program, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    env = dict(os.environ, DW_IMPORT_DUMP=str(folder))
    subprocess.run([program, "--gtest_filter=HostileSources.*"], check=True, env=env)
    files = sorted(folder.glob("*.hxx"))
    if not files:
        sys.exit("the test program saved no project")
    webs = sum(check(path) for path in files)
    print(f"{len(files)} projects, {webs} webs: well-formed, every reference there, route forests, numbers unique")


if __name__ == "__main__":
    main()
