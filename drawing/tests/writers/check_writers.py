"""Holds the plot and exchange files of the profile fixture against readers written apart from
the C++ code.

Runs the writers' sample on the fixture project, then for every page:
  - hp2xx (Debian's HP-GL reader) turns pageN.plt into a bitmap without an error, and the drawn
    pixels span a box whose aspect ratio is the page extents' within 1 %; the glyphs of the
    page's horizontal texts stand upright in the texts' boxes on the page (where the page
    draws them on screen and in its PDF), not mirrored below their baselines;
  - an ISO 10303-21 tokenizer and parser (below) reads pageN.sfc and pageN.p21 whole: one
    feature instance per entity of the page, layer and font numbers inside their tables, the
    form's schema, open arguments and the file's own name in the header;
  - a struct reader of the BFO layout of docs/bfo-file.md decodes pages.bfo: one head, and the
    element count of every page.

usage: check_writers.py <writers_sample> <project.hxx> <support> <output folder>
"""
import os
import re
import shutil
import struct
import subprocess
import sys

FEATURES = {"LINE", "CIRCLE", "ARC", "ELLIPSE", "ELLIPSE_ARC", "TEXT"}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


# ---------------------------------------------------------------- ISO 10303-21
TOKEN = re.compile(r"""
    (?P<space>\s+|/\*.*?\*/)
  | (?P<string>'(?:[^']|'')*')
  | (?P<instance>\#\d+)
  | (?P<real>[+-]?\d+\.\d*(?:[eE][+-]?\d+)?)
  | (?P<integer>[+-]?\d+)
  | (?P<enum>\.[A-Z_][A-Z0-9_]*\.)
  | (?P<keyword>!?[A-Z_][A-Z0-9_]*(?:-[A-Z0-9_]+)*)
  | (?P<special>[()=,;$*])
""", re.S | re.X)


def tokenize(text):
    at, tokens = 0, []
    while at < len(text):
        m = TOKEN.match(text, at)
        if not m:
            fail("cannot read the exchange file at %r" % text[at:at + 30])
        if m.lastgroup != "space":
            tokens.append((m.lastgroup, m.group()))
        at = m.end()
    return tokens


def decode_string(token):
    body = token[1:-1].replace("''", "'")
    out, i = "", 0
    while i < len(body):
        if body.startswith("\\X2\\", i):
            end = body.index("\\X0\\", i)
            hexes = body[i + 4:end]
            out += "".join(chr(int(hexes[k:k + 4], 16)) for k in range(0, len(hexes), 4))
            i = end + 4
        elif body.startswith("\\X4\\", i):
            end = body.index("\\X0\\", i)
            hexes = body[i + 4:end]
            out += "".join(chr(int(hexes[k:k + 8], 16)) for k in range(0, len(hexes), 8))
            i = end + 4
        elif body.startswith("\\\\", i):
            out += "\\"
            i += 2
        else:
            out += body[i]
            i += 1
    return out


class Parser:
    def __init__(self, tokens):
        self.tokens, self.at = tokens, 0

    def next(self):
        token = self.tokens[self.at]
        self.at += 1
        return token

    def expect(self, value):
        kind, text = self.next()
        if text != value:
            fail("expected %s, found %s" % (value, text))

    def value(self):
        kind, text = self.next()
        if text == "(":
            items = []
            if self.tokens[self.at][1] == ")":
                self.at += 1
                return items
            while True:
                items.append(self.value())
                kind2, sep = self.next()
                if sep == ")":
                    return items
                if sep != ",":
                    fail("expected , or ) in a list, found " + sep)
        if kind == "string":
            return decode_string(text)
        if kind == "real":
            return float(text)
        if kind == "integer":
            return int(text)
        if kind in ("instance", "enum") or text in ("$", "*"):
            return text
        fail("unexpected token " + text)

    def record(self):
        kind, name = self.next()
        if kind != "keyword":
            fail("expected an entity name, found " + name)
        return name, self.value()


def read_exchange_file(path):
    with open(path, encoding="latin-1") as f:  # the file is ISO 8859-1 with escapes
        p = Parser(tokenize(f.read()))
    p.expect("ISO-10303-21")
    p.expect(";")
    p.expect("HEADER")
    p.expect(";")
    header = {}
    while p.tokens[p.at][1] != "ENDSEC":
        name, args = p.record()
        p.expect(";")
        header[name] = args
    p.expect("ENDSEC"), p.expect(";"), p.expect("DATA"), p.expect(";")
    data, seen = [], set()
    while p.tokens[p.at][1] != "ENDSEC":
        kind, ident = p.next()
        if kind != "instance" or ident in seen:
            fail("bad or repeated instance name " + ident)
        seen.add(ident)
        p.expect("=")
        name, args = p.record()
        p.expect(";")
        data.append((name, args))
    p.expect("ENDSEC"), p.expect(";"), p.expect("END-ISO-10303-21"), p.expect(";")
    if p.at != len(p.tokens):
        fail("text after the end of " + path)
    return header, data


def check_exchange_file(path, form, expected_features):
    header, data = read_exchange_file(path)
    if header.get("FILE_SCHEMA") != [["SXF_" + form]]:
        fail("%s: schema %r" % (path, header.get("FILE_SCHEMA")))
    description = header["FILE_DESCRIPTION"][0]
    if ("FORM=%d" % (1 if form == "SFC" else 2)) not in description:
        fail("%s: open arguments %r" % (path, description))
    # The header names the file itself, not the temporary name it was written under.
    if header["FILE_NAME"][0] != os.path.basename(path):
        fail("%s: FILE_NAME %r" % (path, header["FILE_NAME"][0]))
    layers = sum(1 for n, _ in data if n == "LAYER")
    fonts = sum(1 for n, _ in data if n == "TEXT_FONT")
    sheets = [a for n, a in data if n == "SHEET"]
    features = [(n, a) for n, a in data if n in FEATURES]
    if layers < 1 or len(sheets) != 1:
        fail("%s: %d layers, %d sheets" % (path, layers, len(sheets)))
    if len(features) != expected_features:
        fail("%s: %d features, the page has %d" % (path, len(features), expected_features))
    for name, args in features:
        if not 1 <= args[0] <= layers:
            fail("%s: %s on layer %d of %d" % (path, name, args[0], layers))
        if name == "TEXT" and not 1 <= args[2] <= fonts:
            fail("%s: TEXT in font %d of %d" % (path, args[2], fonts))
    return len(features)


# ---------------------------------------------------------------- BFO
ELEMENT_TAGS = {16: "line", 17: "circle", 18: "arc", 19: "ellipse", 20: "elliptic arc", 21: "text"}


def read_bfo(path):
    data = open(path, "rb").read()
    if data[:8] != b"DWBFO600":
        fail("pages.bfo: no BFO signature")
    at, records = 8, []
    while at < len(data):
        tag, size = struct.unpack_from("<HI", data, at)
        records.append((tag, data[at + 6:at + 6 + size]))
        at += 6 + size
    if at != len(data) or not records or records[-1][0] != 0xFFFF:
        fail("pages.bfo: records do not end with the end record")
    return records


def check_bfo(path, expected):
    records = read_bfo(path)
    tags = [t for t, _ in records]
    if tags[:7] != [1, 2, 3, 4, 5, 6, 7] or tags[-2:] != [8, 0xFFFF]:
        fail("pages.bfo: head or end out of order: %r" % tags[:8])
    config = records[2][1]
    count, = struct.unpack_from("<h", config, 1356)
    entries, = struct.unpack_from("<i", config, 1358)
    names = []
    for i in range(count):
        number, name_at = struct.unpack_from("<ii", config, entries + 22 * i)
        names.append(config[name_at:config.index(b"\0", name_at)])
        if number != i + 1:
            fail("pages.bfo: layer entry %d numbered %d" % (i + 1, number))
    per_page = {}
    for tag, payload in records[7:-2]:
        if tag not in ELEMENT_TAGS:
            fail("pages.bfo: record %d among the elements" % tag)
        layer_at, = struct.unpack_from("<i", payload, 0)
        page, layer, line_type, colour = struct.unpack_from("<hhhh", payload, layer_at)
        if not 1 <= layer <= count:
            fail("pages.bfo: an element on layer %d of %d" % (layer, count))
        per_page[page] = per_page.get(page, 0) + 1
    if per_page != expected:
        fail("pages.bfo: elements per page %r, expected %r" % (per_page, expected))


# ---------------------------------------------------------------- HP-GL
def read_pbm(path):
    """The bitmap as one int per row (bit width-1-x set for an inked pixel x), with its width."""
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 3:
        m = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(data, at)
        fields.append(m.group(2))
        at = m.end()
    width, height = int(fields[1]), int(fields[2])
    at += 1
    row_bytes = (width + 7) // 8
    pad = row_bytes * 8 - width
    rows = [int.from_bytes(data[at + y * row_bytes:at + (y + 1) * row_bytes], "big") >> pad for y in range(height)]
    return rows, width


def ink(rows, width, x0, y0, x1, y1):
    """Inked pixels in columns x0..x1 and rows y0..y1 (inclusive, clipped to the bitmap)."""
    x0, x1 = max(0, x0), min(width - 1, x1)
    y0, y1 = max(0, y0), min(len(rows) - 1, y1)
    if x0 > x1 or y0 > y1:
        return 0
    mask = ((1 << (x1 - x0 + 1)) - 1) << (width - 1 - x1)
    return sum(bin(rows[y] & mask).count("1") for y in range(y0, y1 + 1))


def check_glyphs_upright(path, bitmap, drawn, extents, boxes):
    # The drawn pixels' box is the page extents' box: millimetres map onto pixels linearly.
    rows, width = read_pbm(bitmap)
    x0, y0, x1, y1 = drawn
    left, bottom, right, top = extents
    sx, sy = (x1 - x0) / (right - left), (y1 - y0) / (top - bottom)
    px = lambda x: int(round(x0 + (x - left) * sx))
    py = lambda y: int(round(y0 + (top - y) * sy))
    upright = 0
    for bl, bb, br, bt in boxes:
        h = bt - bb
        inside = ink(rows, width, px(bl), py(bt), px(br), py(bb + 0.1 * h))
        below = ink(rows, width, px(bl), py(bb - 0.1 * h), px(br), py(bb - h))
        if inside > below:
            upright += 1
    if boxes and upright < 0.9 * len(boxes):
        fail("%s: the glyphs of only %d of %d texts stand in their boxes (mirrored below the baseline?)"
             % (path, upright, len(boxes)))
    return upright


def pbm_box(path):
    data = open(path, "rb").read()
    fields, at = [], 0
    while len(fields) < 3:
        m = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(data, at)
        fields.append(m.group(2))
        at = m.end()
    if fields[0] != b"P4":
        fail("hp2xx wrote no binary PBM")
    width, height = int(fields[1]), int(fields[2])
    at += 1
    row_bytes = (width + 7) // 8
    xs, ys = [], []
    for y in range(height):
        row = data[at + y * row_bytes:at + (y + 1) * row_bytes]
        if not any(row):
            continue
        ys.append(y)
        bits = [x for x in range(width) if row[x // 8] & (0x80 >> (x % 8))]
        xs.extend((bits[0], bits[-1]))
    if not xs:
        fail("hp2xx drew nothing")
    return min(xs), min(ys), max(xs), max(ys)


def check_plot(path, extents, folder, boxes):
    hp2xx = shutil.which("hp2xx")
    if hp2xx is None:
        fail("hp2xx is not installed (tools/install-deps.sh)")
    bitmap = os.path.join(folder, os.path.basename(path) + ".pbm")
    run = subprocess.run([hp2xx, "-q", "-m", "pbm", "-d", "150", "-f", bitmap, path], capture_output=True,
                         text=True)
    if run.returncode != 0 or "rror" in run.stdout + run.stderr:
        fail("hp2xx on %s: %s%s" % (path, run.stdout, run.stderr))
    x0, y0, x1, y1 = pbm_box(bitmap)
    left, bottom, right, top = extents
    drawn = (x1 - x0 + 1) / (y1 - y0 + 1)
    page = (right - left) / (top - bottom)
    if abs(drawn / page - 1) > 0.01:
        fail("%s: the plot's aspect ratio %.4f is not the page's %.4f" % (path, drawn, page))
    return check_glyphs_upright(path, bitmap, (x0, y0, x1, y1), extents, boxes)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        sys.exit(2)
    sample, project, support, folder = sys.argv[1:]
    shutil.rmtree(folder, ignore_errors=True)
    run = subprocess.run([sample, project, support, folder], capture_output=True, text=True)
    if run.returncode != 0:
        fail("the sample failed: " + run.stderr)
    expected_elements = {}
    for row in open(os.path.join(folder, "expected.txt")):
        page, features, elements, *extents = row.split("\t")
        page, features = int(page), int(features)
        expected_elements[page] = int(elements)
        boxes = [tuple(map(float, row.split("\t"))) for row in open(os.path.join(folder, "page%d.texts.txt" % page))]
        if not boxes:
            fail("page %d has no horizontal TrueType text to check" % page)
        check_plot(os.path.join(folder, "page%d.plt" % page), [float(v) for v in extents], folder, boxes)
        check_exchange_file(os.path.join(folder, "page%d.sfc" % page), "SFC", features)
        check_exchange_file(os.path.join(folder, "page%d.p21" % page), "AP202", features)
    check_bfo(os.path.join(folder, "pages.bfo"), expected_elements)
    print("OK: %d page(s) read by hp2xx, the exchange file parser and the BFO reader" % len(expected_elements))


if __name__ == "__main__":
    main()
