#!/usr/bin/env python3
"""Generates the installed object-definition defaults file, support/zudata_default.txt.

Every record kind that has a record class gets one element, so that a store can create a record
of any kind (a kind without defaults can't be created). The element's children are the kind's
keys with their default values, taken from the attribute tables of the typed wrappers
(entities/tables/*.tsv, see docs/entity-tables.md) in table order; a kind without a table gets
an empty element. Values are written as the records write them: integers as "%d", doubles
with 13 decimals, texts as they are.

Where a table gives a member an initial value (init=) that differs from its reset value, the
initial value is the one a new record should get (a pen with colour 0 would be refused). Where a
number's default fails the table's own test of the value (a count that must be at least 1), the
lowest value the test accepts is written: the record's wrapper would refuse the default and the
new record would start with a value it can't hold. Texts that must not be empty (the names of
webs and projects) stay empty: the person names each new one.

A few web values differ from the tables, because a new web with 0 there can't be designed at
all; they are the engineer's usual starting points and the person changes them per project:
  wbmaxv   3.0  m/s  a maximum velocity of 0 makes every span fail the velocity check
  wbstdv   1.0  m/s  the velocity a free gradient is designed for when the assumed one is too
                     low; with 0 the design would seek a slope for still water
  wbsubsecmax 0.3 m  the largest drop pipe, the value the start itself assumes when it is absent
  wbmaxcovermain, wbmaxcoversub 6.0 m  the deepest cover of a main and a sub pipe; with 0 every
                     designed span is warned to lie deeper than the maximum cover
A new span's area set and a new inflow's area set name coefficient set 1 ("asratiosetnum",
"iasratiosetnum"), the set the project defaults file "projectdef.txt" carries: a set number 0
names no set, and the flow conversions refuse such an area set.
A new project's default calculation methods of the four treatment types ("defsv", "defqr",
"defcombi", "defrural") name the four methods "projectdef.txt" carries: with no name a new
span has no method and its calculation can't start.
A new project rounds flow times to 0.01 minute ("timestep", "timestepcalc"): a step of 0 makes
every time rounding of the calculation warn that the step is illegal. A new manhole names the
shipped catalogue's first manhole type "1号" ("manholecode"): with no code the calculation notes
at every node that the manhole has no code and takes no manhole drop from the catalogue.
A new span takes its minimum cover from its pipe's section ("spcoverflg" 1, the catalogue's
"semincover"): with the span's own minimum of 0 the design lays the pipes of a new network
right under the ground.
A new drawing format's four vector-font scales ("viewjisscl", "viewansiscl", "dxfjisscl",
"dxfansiscl") are 1, the scale the drawing takes for 0 anyway: the format editor's font dialog
accepts 0.1 to 2 only, so a 0 would refuse OK on a format nobody had touched yet. Its fonts start
2.5 mm high with a line pitch of 3.5 mm (the spacing of 1 mm that older formats were converted
to) and a vector scale of 1: with 0 every text of a new format would be drawn 0 mm high, and the
font grid itself takes sizes from 1 mm and vector scales from 0.1 only.
The three digit-setting kinds of a web ("drawfig", "sheetfig", "calcfig") have no table: each
setting is a pair of integers, the decimals (key ending in fig) and the rounding mode (key ending
in mode, 0 rounds half up). With no defaults every level, flow and gradient of a new web would
be drawn, listed and calculated in whole units (a ground level of 15.62 m listed as 16, a 2.015 m
depth drawn as "2", a 56.5 m span as "57"). The calculation and the sheets start with the
decimals of DIGITS, the usual ones of a sewer design: levels, depths and covers in millimetres,
lengths in centimetres, gradients to a tenth per mille, flows to five decimals of a cubic metre
per second, areas to four decimals of a hectare. The drawing reads a section with the digits of
DRAWING_DIGITS: distances, ground levels, depths and covers to the centimetre, pipe and base levels
to the millimetre, gradients in per mille to one decimal, clearances ("dfgapfig") to the
millimetre as the document's own start-up sets them.
A new project's four flow-report forms ("sheetforms", "sheetformr", "sheetformc", "sheetformv")
name the shipped workbooks of support/sheet by their bare file names, which the program finds in
the user's flow-report format folder: with no name the flow report of a new project is refused
with "Failed to obtain flow report format." until someone picks a workbook in the properties.
Its quantity-ledger form ("volcform", the workbook the ledger's file dialog offers first) names
the shipped ledger workbook the same way.
Its four longitudinal-section formats ("drawforms", "drawformr", "drawformc", "drawformv") name
the shipped format "sample.hxd" of support/form by its bare file name, which the programs find in
the user's longitudinal format folder: with no name the first automatic layout of a new project
fails for want of a format and its section view asks for one.
Nothing else is set beyond the tables.

  tools/gen-defaults-file.py          writes support/zudata_default.txt when it changed
  tools/gen-defaults-file.py --check  writes nothing; fails when the file is not current
"""
import importlib.util
import os
import re
import sys
from xml.sax.saxutils import quoteattr

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
TABLES = os.path.join(ROOT, 'entities', 'tables')
KINDS_HEADER = os.path.join(ROOT, 'records', 'base', 'object_types.h')
OUT = os.path.join(ROOT, 'support', 'zudata_default.txt')

# Tables whose first line names no kind of their own: the parts of the drawing-format record.
TABLE_KIND = {
    'CHxDrawFormdatLdrLower': 'drawformdat',
    'CHxDrawFormdatLdrSection': 'drawformdat',
    'CHxDrawFormdatLdrText': 'drawformdat',
}

# kind -> key -> value, where a new record of the kind needs more than the table's default.
OVERRIDES = {
    'web': {'wbmaxv': 3.0, 'wbstdv': 1.0, 'wbsubsecmax': 0.3, 'wbmaxcovermain': 6.0, 'wbmaxcoversub': 6.0},
    'areaset': {'asratiosetnum': 1},
    'inareaset': {'iasratiosetnum': 1},
    'project': {'defsv': '汚水標準', 'defqr': '雨水標準', 'defcombi': '合流標準', 'defrural': '集落排水標準',
                'timestep': 0.01, 'timestepcalc': 0.01,
                'sheetforms': 'flow_sanitary.xls', 'sheetformr': 'flow_storm.xls',
                'sheetformc': 'flow_combined.xls', 'sheetformv': 'flow_agricultural.xls',
                'volcform': 'quantity_ledger.xls',
                'drawforms': 'sample.hxd', 'drawformr': 'sample.hxd', 'drawformc': 'sample.hxd',
                'drawformv': 'sample.hxd'},
    'node': {'manholecode': '1号'},
    'span': {'spcoverflg': 1},
    'drawformdat': {'viewjisscl': 1.0, 'viewansiscl': 1.0, 'dxfjisscl': 1.0, 'dxfansiscl': 1.0},
    'drawfontdat': {'dftsize': 2.5, 'dftlgap': 3.5, 'dftjisscl': 1.0},
}

# The decimals of each quantity of the digit-setting records, by the key stem shared by the
# drawing (df), sheet (sf) and calculation (cf) records; every mode is 0.
DIGITS = {
    'routelen': 2, 'spanlen': 2, 'addlen': 2, 'dh': 3, 'ph': 3, 'bh': 3, 'pdepth': 3, 'mdepth': 3,
    'cover': 3, 'subh': 3, 'sl': 1, 'area': 4, 'arear': 4, 'va': 3, 'v': 3, 'time': 2, 'qr': 5,
    'qu': 5, 'wdepth': 3, 'sratio': 6, 'pratio': 1, 'mratio': 2, 'rratio': 2, 'iratio': 6,
    'gratio': 6, 'cratio': 6, 'man': 0, 'multisq': 5, 'gap': 3, 'timecalc': 2,
}
# The stems each digit-setting kind carries, in the order of its settings list.
DIGIT_STEMS = {
    'drawfig': ('df', ['routelen', 'spanlen', 'addlen', 'dh', 'ph', 'bh', 'pdepth', 'mdepth', 'cover', 'subh',
                       'sl', 'area', 'arear', 'va', 'v', 'time', 'qr', 'qu', 'wdepth', 'sratio', 'pratio',
                       'mratio', 'rratio', 'iratio', 'gratio', 'cratio', 'man', 'gap']),
    'sheetfig': ('sf', ['routelen', 'spanlen', 'addlen', 'dh', 'ph', 'bh', 'pdepth', 'mdepth', 'cover', 'subh',
                        'sl', 'area', 'arear', 'va', 'v', 'time', 'qr', 'qu', 'wdepth', 'sratio', 'pratio',
                        'mratio', 'rratio', 'iratio', 'gratio', 'cratio', 'man']),
    'calcfig': ('cf', ['sl', 'arear', 'va', 'v', 'time', 'timecalc', 'qr', 'sratio', 'pratio', 'mratio',
                       'rratio', 'iratio', 'gratio', 'cratio', 'man', 'multisq', 'dh', 'pdepth', 'cover', 'wdepth']),
}


# The drawing's own decimals: a section is read to the centimetre, its pipe levels to the millimetre.
DRAWING_DIGITS = dict(DIGITS, dh=2, pdepth=2, mdepth=2, cover=2, subh=2, area=2, arear=2, qr=4, qu=4,
                      sratio=3, mratio=1, iratio=3, gratio=3, cratio=3)
DIGITS_OF_KIND = {'drawfig': DRAWING_DIGITS, 'sheetfig': DIGITS, 'calcfig': DIGITS}


def digit_keys(kind):
    prefix, stems = DIGIT_STEMS[kind]
    keys = []
    for stem in stems:
        keys.append((f'{prefix}{stem}fig', '%d' % DIGITS_OF_KIND[kind][stem]))
        keys.append((f'{prefix}{stem}mode', '0'))
    return keys


def load_entity_tables():
    spec = importlib.util.spec_from_file_location('gen_entity_tables', os.path.join(ROOT, 'tools', 'gen-entity-tables.py'))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def read_kinds():
    text = open(KINDS_HEADER, encoding='utf-8').read()
    kinds = [(int(n), name) for _, n, name in re.findall(r'X\((\w+), (\d+), L"(\w+)"\)', text)]
    kinds.sort()
    # The kinds from kRecordTypeCount on have no record class, so no store creates them.
    with_class = int(re.search(r'kRecordTypeCount = (\d+);', text).group(1))
    return [name for n, name in kinds if n < with_class]


def kind_of_table(path, cls, kinds):
    if cls in TABLE_KIND:
        return TABLE_KIND[cls]
    with open(path, encoding='utf-8') as f:
        first = f.readline()
    for word in re.findall(r'"(\w+)"', first):
        if word in kinds:
            return word
    return None


def accepted(row, value):
    """The value, or the lowest value the row's test accepts when the value fails it."""
    acc = row['accepts']
    if not acc or acc[0] == 'nonempty':
        return value
    number = int(float(value or '0'))
    if acc[0] == 'range':
        lowest, ok = acc[1], acc[1] <= number <= acc[2]
    elif acc[0] == 'atleast':
        lowest, ok = acc[1], number >= acc[1]
    else:
        lowest, ok = min(acc[1]), number in acc[1]
    return value if ok else str(lowest)


def value_text(row, value):
    typ = row['type']
    if typ == 'text':
        return value
    if value == '':
        value = '0'
    if typ == 'double':
        return '%.13f' % float(value)
    if typ == 'bool':
        return '1' if value in ('1', 'true') else '0'
    return '%d' % int(float(value))


def generate():
    tables = load_entity_tables()
    kinds = read_kinds()
    keys = {kind: [] for kind in kinds}
    for name in sorted(os.listdir(TABLES)):
        if not (name.startswith('CHx') and name.endswith('.tsv')):
            continue
        path = os.path.join(TABLES, name)
        cls, _stem, fields, _display, has_keys = tables.read_class(path)
        kind = kind_of_table(path, cls, kinds)
        if not has_keys or kind is None:
            continue  # a base or holder class: its keys are listed by the kinds that use it
        known = {k for k, _ in keys[kind]}
        for row in fields:
            if 'local' in row['flags'] or row['key'] in known:
                continue
            value = accepted(row, row['init'] if row['init'] is not None else row['default'])
            override = OVERRIDES.get(kind, {}).get(row['key'])
            if override is not None:
                value = override if isinstance(override, str) else repr(override)
            keys[kind].append((row['key'], value_text(row, value)))
            known.add(row['key'])
    for kind in DIGIT_STEMS:
        if keys[kind]:
            raise tables.TableError(f'{kind}: a table lists keys of a digit-setting kind')
        keys[kind] = digit_keys(kind)
    for kind, values in OVERRIDES.items():
        missing = set(values) - {k for k, _ in keys[kind]}
        if missing:
            raise tables.TableError(f'{kind}: no table row for {sorted(missing)}')

    lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<pipedata>',
             '  <!-- Default attributes of new records. Generated by tools/gen-defaults-file.py; do not edit. -->']
    for kind in kinds:
        if not keys[kind]:
            lines.append(f'  <{kind}/>')
            continue
        lines.append(f'  <{kind}>')
        for key, value in keys[kind]:
            lines.append(f'    <{key} contents={quoteattr(value)}/>')
        lines.append(f'  </{kind}>')
    lines.append('</pipedata>')
    return '\n'.join(lines) + '\n'


def main(argv):
    check = '--check' in argv[1:]
    text = generate()
    old = open(OUT, encoding='utf-8').read() if os.path.exists(OUT) else None
    if check:
        if old != text:
            print('support/zudata_default.txt is not current; run tools/gen-defaults-file.py')
            return 1
        print('support/zudata_default.txt is current')
        return 0
    if old != text:
        with open(OUT, 'w', encoding='utf-8') as f:
            f.write(text)
        print('wrote support/zudata_default.txt')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
