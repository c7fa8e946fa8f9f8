#!/usr/bin/env python3
"""Checks the help pages in docs/help: every program has its page in both languages, every page
is HTML that xmllint reads without a word, has the sections a reader looks for, and every link in
it (to a file, to a section of a file, to a section of itself) leads somewhere that exists.
With --commands FILE: every command id listed in FILE (one a line: "<page> <id>") has its entry
(id="cmd-<id>") on that page in both languages.

Usage: check-help.py <help folder> [--commands FILE]
"""
import html.parser
import os
import subprocess
import sys
import urllib.parse

PROGRAMS = ["drainwright", "ravid", "dwlayouter", "dwconduit", "dwshaft", "dwswitcher", "dwplotdesk"]
LANGUAGES = ["ja", "en"]
SECTIONS = ["top", "steps", "commands", "files", "messages"]


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids = set()
        self.links = []

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name == "id" and value:
                self.ids.add(value)
            if name in ("href", "src") and value:
                self.links.append(value)


def read(path, cache={}):
    if path not in cache:
        page = Page()
        with open(path, encoding="utf-8") as f:
            page.feed(f.read())
        cache[path] = page
    return cache[path]


def main():
    folder = sys.argv[1]
    commands = None
    if "--commands" in sys.argv:
        commands = sys.argv[sys.argv.index("--commands") + 1]
    problems = []
    pages = []
    for lang in LANGUAGES:
        base = os.path.join(folder, lang, "drainwright")
        for program in PROGRAMS + ["index"]:
            path = os.path.join(base, program + ".html")
            if not os.path.isfile(path):
                problems.append(f"missing page {lang}/{program}.html")
                continue
            pages.append(path)
            if program != "index":
                missing = [s for s in SECTIONS if s not in read(path).ids]
                if missing:
                    problems.append(f"{lang}/{program}.html lacks the sections {missing}")
    for path in pages:
        out = subprocess.run(["xmllint", "--html", "--noout", path], capture_output=True, text=True)
        if out.returncode != 0 or out.stderr.strip():
            problems.append(f"{path}: xmllint says: {out.stderr.strip()}")
        for link in read(path).links:
            parts = urllib.parse.urlsplit(link)
            if parts.scheme in ("http", "https", "mailto"):
                continue
            if parts.scheme:
                problems.append(f"{path}: link {link} of scheme {parts.scheme}")
                continue
            target = path if not parts.path else os.path.normpath(
                os.path.join(os.path.dirname(path), urllib.parse.unquote(parts.path)))
            if not os.path.isfile(target):
                problems.append(f"{path}: link {link} leads to no file")
                continue
            if parts.fragment and target.endswith(".html") and parts.fragment not in read(target).ids:
                problems.append(f"{path}: link {link} leads to no section")
    if commands:
        with open(commands, encoding="utf-8") as f:
            wanted = [line.split() for line in f if line.strip()]
        for lang in LANGUAGES:
            for program, command in wanted:
                path = os.path.join(folder, lang, "drainwright", program + ".html")
                if os.path.isfile(path) and f"cmd-{command}" not in read(path).ids:
                    problems.append(f"{lang}/{program}.html has no entry for command {command}")
    for p in problems:
        print(p)
    print(f"{len(pages)} pages checked, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
