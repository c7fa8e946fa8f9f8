#!/usr/bin/env python3
"""Generates the shipped flow-report and quantity-ledger workbooks, support/sheet/*.xls, and the
runoff-analysis tool workbook, support/xr_swmmtool.xls.

The program does not fill a sheet form: it writes the flow-volume table of the chosen routes as
a CSV file beside the workbook (the workbook's name with ".csv") and opens the workbook in the
desktop's spreadsheet program. The shipped forms are the start an office makes its own forms
from: one workbook per treatment type of a web and one for the quantity ledger, each a single
sheet with the form's title, the heading rows the office fills in (project, web, made by) and a
note of where the data of every output goes.

The workbooks are Excel 97-2003 files (BIFF8 records in a compound file), written here record by
record, so that every spreadsheet program opens them and the file dialogs' "*.xls" filters list
them. A new project of the shipped defaults names the four flow-report forms by their bare file
names ("sheetforms", "sheetformr", "sheetformc", "sheetformv" in support/zudata_default.txt),
which the program looks for in the user's flow-report format folder ("sheet").

The analysis export (Export to Analysis Software) saves the project beside the workbook the user
names, as the file of the same name with the extension ".shxf" (data version 13 in code page
932), and copies the tool workbook over the named one. The shipped tool workbook is the same kind
of form: its title, the heading rows and a note of where the project copy lies.

  tools/gen-sheet-forms.py          writes the workbooks
  tools/gen-sheet-forms.py --check  writes nothing; fails when a workbook is not current
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SUPPORT = os.path.join(HERE, '..', 'support')

# file name, title (Japanese), title (English)
FORMS = [
    ('flow_sanitary.xls', '汚水流量計算書', 'Sanitary flow report'),
    ('flow_agricultural.xls', '農業集落排水流量計算書', 'Agricultural flow report'),
    ('flow_storm.xls', '雨水流量計算書', 'Storm flow report'),
    ('flow_combined.xls', '合流流量計算書', 'Combined flow report'),
    ('flow_vacuum_sanitary.xls', '真空式汚水流量計算書', 'Vacuum sanitary flow report'),
    ('flow_vacuum_agricultural.xls', '真空式農業集落排水流量計算書', 'Vacuum agricultural flow report'),
    ('quantity_ledger.xls', '数量帳票', 'Quantity ledger'),
]

HEADINGS = [
    ('工事名', 'Project'),
    ('処理区', 'Web'),
    ('作成者', 'Made by'),
    ('作成日', 'Date'),
]

NOTE_JA = 'データ: 出力のたびに、このブックと同じフォルダーに同じ名前の CSV ファイル (拡張子 .csv) として書かれます。'
NOTE_EN = 'Data: every output writes it beside this workbook, as the CSV file of the same name (extension .csv).'

# the analysis tool workbook, in the support folder: file name, titles and its own note
TOOL = ('xr_swmmtool.xls', '雨水流出解析ツール', 'Runoff analysis tool')
TOOL_NOTE_JA = ('プロジェクト: 出力のたびに、このブックと同じフォルダーに同じ名前のファイル (拡張子 .shxf、'
                'データバージョン 13、シフト JIS) として書かれます。')
TOOL_NOTE_EN = ('Project: every export writes it beside this workbook, as the file of the same name '
                '(extension .shxf, data version 13, code page 932).')

# ---- BIFF8 records ----


def record(kind, data):
    return struct.pack('<HH', kind, len(data)) + data


def short_text(text):
    """A string with a one-byte length, always in UTF-16 (BOUNDSHEET and FONT names)."""
    return struct.pack('<BB', len(text), 1) + text.encode('utf-16-le')


def long_text(text):
    """A string with a two-byte length, always in UTF-16 (cell texts)."""
    return struct.pack('<HB', len(text), 1) + text.encode('utf-16-le')


def bof(kind):
    # BIFF8, the kind (0x0005 workbook globals, 0x0010 worksheet), build and year of the format
    return record(0x0809, struct.pack('<HHHHII', 0x0600, kind, 0x0DBB, 0x07CC, 0, 0x06))


def eof():
    return record(0x000A, b'')


def font(name, height=220, bold=False):
    return record(0x0031, struct.pack("<HHHHHBBBB", height, 1 if bold else 0, 0x7FFF, 700 if bold else 400, 0, 0, 0, 0x80, 0)
                  + short_text(name))


def xf(font_index, style):
    # style XFs are locked styles of parent 0xFFF; a cell XF is locked with parent style 0
    flags = 0xFFF5 if style else 0x0001
    used = 0xF4 if style else 0xF8
    return record(0x00E0, struct.pack('<HHHBBBBIIH', font_index, 0, flags, 0x20, 0, 0, used, 0, 0, 0x20C0))


# cell XF indexes written below: 15 text, 16 title (the bold font, index 5: font 4 is never written)
XF_TEXT = 15
XF_TITLE = 16


def globals_part(sheet_name, sheet_offset):
    out = bof(0x0005)
    out += record(0x0042, struct.pack('<H', 1200))  # the texts are UTF-16
    out += record(0x003D, struct.pack('<HHHHHHHHH', 0, 0, 0x4000, 0x2800, 0x0038, 0, 0, 1, 0x0258))
    for _ in range(4):
        out += font('ＭＳ Ｐゴシック')
    out += font('ＭＳ Ｐゴシック', height=320, bold=True)
    for _ in range(15):
        out += xf(0, True)
    out += xf(0, False)
    out += xf(5, False)
    out += record(0x0293, struct.pack('<HBB', 0x8000, 0, 0xFF))  # the built-in style Normal
    out += record(0x0085, struct.pack('<IBB', sheet_offset, 0, 0) + short_text(sheet_name))
    out += eof()
    return out


def label(row, col, text, xf_index=XF_TEXT):
    return record(0x0204, struct.pack('<HHH', row, col, xf_index) + long_text(text))


def sheet_part(title_ja, title_en, note_ja, note_en):
    cells = [label(0, 0, title_ja, XF_TITLE), label(1, 0, title_en)]
    row = 3
    for ja, en in HEADINGS:
        cells.append(label(row, 0, f'{ja} ({en})'))
        row += 1
    row += 1
    cells.append(label(row, 0, note_ja))
    cells.append(label(row + 1, 0, note_en))
    last_row = row + 1
    out = bof(0x0010)
    # the first column wide enough for the headings, the second for what the office writes there
    out += record(0x007D, struct.pack('<HHHHHH', 0, 0, 24 * 256, XF_TEXT, 0, 0))
    out += record(0x007D, struct.pack('<HHHHHH', 1, 1, 40 * 256, XF_TEXT, 0, 0))
    out += record(0x0200, struct.pack('<IIHHH', 0, last_row + 1, 0, 2, 0))
    out += b''.join(cells)
    out += record(0x023E, struct.pack('<HHHHHHHI', 0x06B6, 0, 0, 64, 0, 0, 0, 0))
    out += eof()
    return out


def workbook_stream(title_ja, title_en, note_ja=NOTE_JA, note_en=NOTE_EN):
    sheet_name = 'Sheet1'
    # the globals' length does not depend on the sheet's offset: write it once to measure it
    size = len(globals_part(sheet_name, 0))
    stream = globals_part(sheet_name, size) + sheet_part(title_ja, title_en, note_ja, note_en)
    # a stream under 4096 bytes would belong in the mini stream: pad it past that
    if len(stream) < 4096:
        stream += b'\0' * (4096 - len(stream))
    return stream


# ---- the compound file ----

SECTOR = 512
FREE = 0xFFFFFFFF
END = 0xFFFFFFFE
FAT_SECTOR = 0xFFFFFFFD
NONE = 0xFFFFFFFF


def directory_entry(name, kind, child, start, size):
    if not name:
        return b'\0' * 64 + struct.pack('<HBBIII', 0, 0, 0, NONE, NONE, NONE) + b'\0' * 16 + b'\0' * 4 + b'\0' * 16 \
            + struct.pack('<III', 0, 0, 0)
    encoded = (name + '\0').encode('utf-16-le')
    return (encoded + b'\0' * (64 - len(encoded)) + struct.pack('<HBB', len(encoded), kind, 1)
            + struct.pack('<III', NONE, NONE, child) + b'\0' * 16 + b'\0' * 4 + b'\0' * 16
            + struct.pack('<III', start, size, 0))


def compound_file(stream):
    data_sectors = (len(stream) + SECTOR - 1) // SECTOR
    stream_padded = stream + b'\0' * (data_sectors * SECTOR - len(stream))
    dir_sector = data_sectors
    fat_sector = data_sectors + 1
    if fat_sector + 1 > SECTOR // 4:
        raise ValueError('the workbook needs more than one FAT sector')
    fat = [i + 1 for i in range(data_sectors - 1)] + [END, END, FAT_SECTOR]
    fat += [FREE] * (SECTOR // 4 - len(fat))
    directory = (directory_entry('Root Entry', 5, 1, END, 0) + directory_entry('Workbook', 2, NONE, 0, len(stream))
                 + directory_entry('', 0, NONE, 0, 0) + directory_entry('', 0, NONE, 0, 0))
    header = (bytes.fromhex('D0CF11E0A1B11AE1') + b'\0' * 16
              + struct.pack('<HHHHH', 0x003E, 0x0003, 0xFFFE, 9, 6) + b'\0' * 6
              + struct.pack('<IIIIIIIII', 0, 1, dir_sector, 0, 4096, END, 0, END, 0)
              + struct.pack('<I', fat_sector) + struct.pack('<I', FREE) * 108)
    assert len(header) == SECTOR and len(directory) == SECTOR
    return header + stream_padded + directory + struct.pack(f'<{SECTOR // 4}I', *fat)


def workbooks():
    """The workbooks by their path inside the support set."""
    books = {os.path.join('sheet', name): compound_file(workbook_stream(ja, en)) for name, ja, en in FORMS}
    name, ja, en = TOOL
    books[name] = compound_file(workbook_stream(ja, en, TOOL_NOTE_JA, TOOL_NOTE_EN))
    return books


def main(argv):
    check = '--check' in argv[1:]
    stale = []
    for name, data in workbooks().items():
        path = os.path.join(SUPPORT, name)
        current = open(path, 'rb').read() if os.path.exists(path) else None
        if current == data:
            continue
        if check:
            stale.append(name)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as out:
            out.write(data)
    if stale:
        print('not current (run tools/gen-sheet-forms.py): ' + ', '.join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
