#!/usr/bin/env python3
"""The grids, the grid views, the views and the panes of DrainWright reach the message pane one way.

That way is the process's message output, dw::IMessageOutput (base/app/user_interface.h), which
DrainWright's frame installs over its pane while it lives and a test replaces with its own:
GetMessageOutput().ShowMessage, Beep, ShowMessages. A grid or a view that wrote to the pane by
another way would not be heard by a test listening there, and could be left without a pane by
the window that made it.

The code checked is every source file of app/ (not a test, not a journey) in the folders of the
grids, grid views, views and panes (app/grids, app/gridviews, app/objectgrids, app/panes,
app/rangevalues, app/outputs with the section views' commands, app/workbench/views,
app/workbench/panes), and every other source file of app/ whose name has "grid" or "view" in it. In that code none of these appears outside a comment:
  AppendMessageLine    the document window's line (app/document/doc_ports.h, IDocWindow)
  IDocWindow, GetWindowPort   holding the document's window port for its lines
  GetMessagePane, COutputWnd  the main frame's own pane window
  AddMessagePaneLine(s)       the pane's list written directly (app/shell/model/frame_rules.h)
  WM_OUTPUT_TEXT              the frame's message that adds a line

Usage: check-message-pane.py <tree> [--list]
Prints every line of that code that reaches the pane another way and ends with 1 when it found
one (or when the scan found no code that uses the message output, which means it looked in the
wrong place); --list prints every use of the message output, by file.
"""
import os
import re
import sys

FOLDERS = ('app/grids', 'app/gridviews', 'app/objectgrids', 'app/panes', 'app/rangevalues', 'app/outputs',
           'app/workbench/views', 'app/workbench/panes')
SKIPPED = ('tests', 'journeys', 'build')
SEAM = re.compile(r'\b(GetMessageOutput|IMessageOutput)\b')
OTHER_WAYS = re.compile(r'\b(AppendMessageLine|IDocWindow|GetWindowPort|GetMessagePane|COutputWnd|'
                        r'AddMessagePaneLines?|WM_OUTPUT_TEXT)\b')


def source_files(tree):
    """Each checked file once, by its path relative to the tree, with its text."""
    seen = set()
    app = os.path.join(tree, 'app')
    for root, dirs, files in os.walk(app):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED)
        rel_root = os.path.relpath(root, tree).replace(os.sep, '/')
        in_folder = any(rel_root == f or rel_root.startswith(f + '/') for f in FOLDERS)
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            lower = name.lower()
            if not in_folder and 'grid' not in lower and 'view' not in lower:
                continue
            rel = f'{rel_root}/{name}'
            if rel in seen:
                continue
            seen.add(rel)
            with open(os.path.join(root, name), encoding='utf-8', errors='replace') as f:
                yield rel, f.read()


def code_of(line):
    """The line without its comment and string literals' contents."""
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    at = line.find('//')
    return line if at < 0 else line[:at]


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('--')]
    if len(args) != 1:
        print(__doc__)
        return 2
    tree = args[0]
    listing = '--list' in argv
    found = []
    uses = 0
    files = 0
    for rel, text in source_files(tree):
        files += 1
        for number, line in enumerate(text.splitlines(), 1):
            code = code_of(line)
            if SEAM.search(code):
                uses += 1
                if listing:
                    print(f'{rel}:{number}: {line.strip()}')
            if OTHER_WAYS.search(code):
                found.append(f'{rel}:{number}: {line.strip()}')
    for line in found:
        print(line)
    print(f'{files} files of grids, views and panes, {uses} uses of the message output, '
          f'{len(found)} other ways to the message pane')
    if uses == 0:
        print('no grid or view uses the message output: the scan found none of their code')
        return 1
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
