#!/usr/bin/env python3
"""One Japanese word for one thing in every text the programs show and the help pages.

A web is 管網 (not 処理分区 or ウェブ), the manhole at a web's flow end is 流末マンホール (not
終点マンホール), the quantity sheet is 数量帳票 (not 数量調書). 処理分区 itself stays where it
names the sub-region of a web's information (処理分区：) and the sub-area number of a flow table
message (処理分区番号).

Usage: check-japanese-terms.py <tree> [<tree> ...]
Scans the C++ sources, the help pages and the support texts under each tree; prints every line
that uses a word of another thing's name and ends with 1 when it found one.
"""
import os
import sys

# word to avoid -> the word to write instead
AVOIDED = {
    '処理分区': '管網',
    'ウェブ': '管網',
    '終点マンホール': '流末マンホール',
    '数量調書': '数量帳票',
}
# texts that hold an avoided word and mean another thing
MEANING_ELSE = ('処理分区：', '処理分区番号')

SCANNED = ('.cpp', '.h', '.hxx', '.html', '.md', '.dwsheet', '.desktop', '.xml', '.txt')
SKIPPED_FOLDERS = {'build', '.git', 'node_modules'}
THIS_FILE = os.path.abspath(__file__)
# the checker's own test tree, which holds the avoided words on purpose
OWN_SAMPLES = os.path.join(os.path.dirname(THIS_FILE), 'tests', 'data', 'japanese_terms')


def lines_with_avoided_words(path):
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().splitlines()
    except (UnicodeDecodeError, OSError):
        return
    for number, line in enumerate(lines, 1):
        rest = line
        for kept in MEANING_ELSE:
            rest = rest.replace(kept, '')
        for word, instead in AVOIDED.items():
            if word in rest:
                yield number, word, instead, line.strip()


def main(trees):
    found = 0
    for tree in trees:
        for folder, subfolders, files in os.walk(tree):
            subfolders[:] = sorted(s for s in subfolders if s not in SKIPPED_FOLDERS and
                                   os.path.abspath(os.path.join(folder, s)) != OWN_SAMPLES)
            for name in sorted(files):
                path = os.path.join(folder, name)
                if not name.endswith(SCANNED) or os.path.abspath(path) == THIS_FILE:
                    continue
                for number, word, instead, line in lines_with_avoided_words(path):
                    found += 1
                    print(f'{os.path.relpath(path, tree)}:{number}: {word} (write {instead}): {line[:160]}')
    return 1 if found else 0


if __name__ == '__main__':
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
