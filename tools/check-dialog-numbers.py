#!/usr/bin/env python3
"""Every number a dialog of the seven programs reads is read whole by the one typed-number reader.

A dialog's code is a source file of the programs (not a test) that builds text fields (it
includes <wx/textctrl.h>) or that holds the rules of a dialog's fields (its name has "form",
"dialog" or "dlg"); the grids' files have rules of their own. In that code a field's text
reaches a number only through the readers over dw::ReadTypedNumber (base/text/number_text.h:
ReadTypedNumber, ReadTypedInt, ReadTypedReal, ReadTypedDouble, TypedFieldInt, TypedFieldReal;
widgets/controls/number_field.h: ReadNumberField, ReadWholeNumberField, CNumberFieldValidator),
so that full-width digits are read as what they are and a comma, an exponent or a letter refuse
the whole text. None of them filters keys one by one, and nothing else may: no toolkit validator
that drops keys, no conversion that reads a text as far as it is a number.

Usage: check-dialog-numbers.py <tree> [--list]
Prints every line of dialog code that converts a text another way, and ends with 1 when it
found one; --list prints every place a dialog reads a number through the readers, by file.
"""
import os
import re
import sys

PROGRAM_FOLDERS = ('app', 'viewer', 'layouter', 'conduit', 'shaft', 'switcher', 'plotdesk', 'widgets',
                   'solver/stepreview', 'sectionview')
READERS = re.compile(r'\b(ReadTypedNumber|ReadTypedInt|ReadTypedReal|ReadTypedDouble|TypedFieldInt|TypedFieldReal|'
                     r'ReadNumberField|ReadWholeNumberField|CNumberFieldValidator)\b')
# another way to make a number of a text, or a field that drops keys
OTHER_WAYS = re.compile(r'(\bstd::wcsto\w+\s*\(|\bwcsto[dlf]\w*\s*\(|\bstd::sto[idlfu]\w*\s*\(|\.ToC?Long\s*\(|'
                        r'\.ToC?ULong\s*\(|\.ToC?Double\s*\(|\bwxAto[if]\s*\(|\bWcsto(d|ll)C\s*\(|\bzun_strtod\s*\(|'
                        r'\bzun_get_int\s*\(|\bzun_get_double\s*\(|\bwxIntegerValidator\b|'
                        r'\bwxFloatingPointValidator\b|\bwxTextValidator\b|\bwxFILTER_\w+)')
# Lines that convert something other than a typed text: a record's stored value, or the plain
# number the reader has already made of what was typed. Each names its file and what it holds.
NOT_TYPED = {
    ('app/calcdialogs/calc_forms.cpp', 'value = std::stoi(text, &used);'): 'the web\'s stored state',
    ('app/calcdialogs/model/renumber_transfer.cpp',
     'return static_cast<int32_t>(std::wcstol(text.c_str(), nullptr, 10));'): 'a record\'s stored attribute',
    ('layouter/model/format_document.cpp',
     'if (!colour.empty()) CDrawpendat::SetDefaultColor(i, static_cast<uint32_t>(WcstollC(colour.c_str(), nullptr, 10)));'):
        'the format file\'s pen colour',
    ('layouter/model/format_document.cpp',
     'if (!width.empty()) CDrawpendat::SetDefaultWidth(i, static_cast<uint32_t>(WcstollC(width.c_str(), nullptr, 10)));'):
        'the format file\'s pen width',
    ('app/outputs/wx/layer_dialog.cpp', 'QuickSetNumber(col, row, std::wcstol(text.c_str(), nullptr, 10));'):
        'the pen list\'s stored order and colour, shown in the layer grid',
    ('layouter/windows/dlg_belt_option_form.cpp', 'const long long parsed = std::wcstoll(plain.c_str(), nullptr, 10);'):
        'the reader\'s plain digits, for the range of an unsigned field',
}


def dialog_files(tree):
    for folder in PROGRAM_FOLDERS:
        for root, dirs, files in os.walk(os.path.join(tree, folder)):
            dirs[:] = [d for d in dirs if d not in ('tests', 'journeys', 'build')]
            for name in sorted(files):
                if not name.endswith('.cpp'):
                    continue
                path = os.path.join(root, name)
                rel = os.path.relpath(path, tree)
                lower = name.lower()
                if 'grid' in lower:
                    continue
                with open(path, encoding='utf-8', errors='replace') as f:
                    text = f.read()
                if '<wx/textctrl.h>' in text or any(word in lower for word in ('form', 'dialog', 'dlg')):
                    yield rel, text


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
    readers = 0
    files = 0
    for rel, text in dialog_files(tree):
        files += 1
        for number, line in enumerate(text.splitlines(), 1):
            code = code_of(line)
            if READERS.search(code):
                readers += 1
                if listing:
                    print(f'{rel}:{number}: {line.strip()}')
            if OTHER_WAYS.search(code) and (rel, line.strip()) not in NOT_TYPED:
                found.append(f'{rel}:{number}: {line.strip()}')
    for line in found:
        print(line)
    print(f'{files} files of dialog code, {readers} reads through the typed-number readers, '
          f'{len(found)} other conversions')
    if readers == 0:
        print('no dialog reads a number through the readers: the scan found no dialog code')
        return 1
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
