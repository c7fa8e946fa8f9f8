#!/usr/bin/env python3
"""Holds two laid-out workbooks (.xlsx) against each other with openpyxl, cell by cell: every
cell's value and type, number format, font, border, fill and alignment; the merged ranges, the
row heights and column widths; the page set-up (paper, orientation, fit, print titles and area,
margins, header and footer) and the book's title. How a cell's text is stored (the shared table
or in the cell) is no difference.

  compare_sheet_workbooks.py <one.xlsx> <other.xlsx>

Prints the cells compared and exits 0 when the books are the same; else prints the first
differences (at most 20) and their count and exits 1.
"""
import sys

import openpyxl


def color_of(color):
    if color is None:
        return None
    return (color.type, getattr(color, color.type, None), color.tint)


def style_of(cell):
    f, b, a = cell.font, cell.border, cell.alignment
    return (cell.number_format,
            (f.b, f.i, f.sz, f.name, color_of(f.color)),
            tuple((side.style, color_of(side.color)) for side in (b.left, b.right, b.top, b.bottom)),
            (cell.fill.fill_type, color_of(cell.fill.fgColor)),
            (a.horizontal, a.vertical, a.wrap_text))


def setup_of(book, sheet):
    p, m = sheet.page_setup, sheet.page_margins
    fit = sheet.sheet_properties.pageSetUpPr
    return {
        'paper': (p.paperSize, p.orientation, p.fitToWidth, p.fitToHeight, fit.fitToPage if fit else None),
        'titles': sheet.print_title_rows,
        'area': sheet.print_area,
        'margins': (m.left, m.right, m.top, m.bottom, m.header, m.footer),
        'header': (sheet.oddHeader.left.text, sheet.oddHeader.center.text, sheet.oddHeader.right.text),
        'footer': (sheet.oddFooter.left.text, sheet.oddFooter.center.text, sheet.oddFooter.right.text),
        'merged': sorted(str(r) for r in sheet.merged_cells.ranges),
        'rows': {k: (d.height, d.customHeight) for k, d in sheet.row_dimensions.items() if d.height is not None},
        'columns': {k: d.width for k, d in sheet.column_dimensions.items() if d.width},
        'title': book.properties.title,
        'sheets': len(book.worksheets),
        'dimensions': (sheet.max_row, sheet.max_column),
    }


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    books = [openpyxl.load_workbook(path) for path in sys.argv[1:]]
    sheets = [book.worksheets[0] for book in books]
    differences = []

    def differ(text):
        differences.append(text)

    one, other = (setup_of(book, sheet) for book, sheet in zip(books, sheets))
    for key in one:
        if one[key] != other[key]:
            differ(f'{key}: {one[key]!r} / {other[key]!r}')
    cells = 0
    rows = [sheet.iter_rows() for sheet in sheets]
    for left, right in zip(*rows):
        for a, b in zip(left, right):
            cells += 1
            if a.value != b.value or type(a.value) is not type(b.value):
                differ(f'{a.coordinate} value: {a.value!r} / {b.value!r}')
            elif style_of(a) != style_of(b):
                differ(f'{a.coordinate} style: {style_of(a)!r} / {style_of(b)!r}')
    if differences:
        for text in differences[:20]:
            print(text)
        print(f'{len(differences)} differences in {cells} cells')
        sys.exit(1)
    print(f'the same: {cells} cells, {one["dimensions"][0]} rows')


if __name__ == '__main__':
    main()
