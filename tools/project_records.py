#!/usr/bin/python3
"""Prints the records of a project file, one line a record, in a canonical form.

The file is turned into UTF-8 by iconv (from UTF-16 when it starts with a byte-order mark, from
code page 932 otherwise), its declaration dropped and the rest read by Python's XML parser. Every
element under the data root but the file header ("profile") is a record: its line holds its
element name, its XML attributes (id and owner ids) and its values sorted by name. A value that is
a decimal number in ASCII digits is written in its shortest exact form (Decimal, normalised), so
that "0.0" and "0.0000000000000" read alike; every other value stands as it is, character for
character (a full-width "２" is not the number 2). An empty value is left out: the
programs read an empty value as none (a record without the value reads it as empty text). The lines are sorted, so two dumps
of the same records compare equal line by line whatever the order of the file.

With --header the file header's values are printed first, on lines of their own that begin with
"profile ".

usage: project_records.py [--header] <project file>
"""
import decimal
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

# ASCII digits only: Python's \d and Decimal also take full-width digits ("２" would dump as 2).
NUMBER = re.compile(r"^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)$", re.ASCII)


def canonical(value: str) -> str:
    if NUMBER.match(value):
        number = decimal.Decimal(value).normalize()
        if number == 0:
            return "0"
        text = format(number, "f")
        return text
    return value


def read(path: str):
    with open(path, "rb") as f:
        head = f.read(2)
    source = "UTF-16" if head in (b"\xff\xfe", b"\xfe\xff") else "CP932"
    text = subprocess.run(["iconv", "-f", source, "-t", "UTF-8", path], check=True,
                          capture_output=True).stdout.decode("utf-8")
    text = re.sub(r"^\s*<\?xml[^>]*\?>", "", text)
    root = ET.fromstring(text)
    data = root if root.tag == "pipedata" else root.find("pipedata")
    if data is None:
        raise SystemExit(f"{path}: no data root")
    return source, data


def line_of(element) -> str:
    parts = [element.tag]
    parts += [f"@{k}={element.attrib[k]}" for k in sorted(element.attrib)]
    values = {}
    for child in element:
        value = child.get("contents", "")
        if value != "":
            values[child.tag] = canonical(value)
    parts += [f"{k}={values[k]}" for k in sorted(values)]
    return " ".join(parts)


def main() -> int:
    args = sys.argv[1:]
    header = "--header" in args
    args = [a for a in args if a != "--header"]
    if len(args) != 1:
        print(__doc__)
        return 2
    source, data = read(args[0])
    out = []
    if header:
        out.append(f"profile encoding={source}")
        for element in data.findall("profile"):
            for child in element:
                out.append(f"profile {child.tag}={child.get('contents', '')}")
    out += sorted(line_of(e) for e in data if e.tag != "profile")
    sys.stdout.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
