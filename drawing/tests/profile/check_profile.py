"""End-to-end check of a rendered profile page against outside readers.

Runs the profile sample on the fixture project, then holds its files against:
  - pdfinfo: the PDF page is A3 landscape (1190.55 x 841.89 pt);
  - pdftotext -bbox: the title and both scale texts stand within 0.5 mm of their entities, and
    every line of every band title stands in its title cell at its entity;
  - ezdxf: the DXF reads with the code page of its header (ANSI_932), the audit finds nothing to
    report or repair, its shapes and text insertion points stay on the A3 sheet (and the PDF's
    glyph boxes too), every line lies on its pen's layer with
    the page's count per layer, and the LINE entities span the page's line extents (0.01 mm);
    the band-frame lines (layer PEN26) lie at the band edges summed from the format's band
    records for each tier (the gap of the lowest band never counts), and the datum line (PEN24)
    "dlvgap" above each block's top; the manhole lines (PEN14) stand at every node of both rows
    (spans + 1 a row: no node of the fixture lacks its manhole code) from their tier's datum line
    up, the leader texts (PEN15) carry their expanded values ("MH<number>", "IL=<invert>"), and
    each change point of the trunk has one leader text (PEN42) with its station number;
  - pdftotext -bbox: every manhole-leader and change-point-leader text stands within 0.5 mm of
    its entity;
  - ezdxf and pdftotext -bbox: the range-value texts (route numbers, lengths, manhole distances,
    interval texts) above each band block in their rows' order, the route table's grid and
    numbers, and the inserted DXF figure's lines on the layer of its file;
  - the distance and conduit bands drawn as band objects: their values (running distances,
    manhole distances, pipe lengths, route lengths, the slope range of a run) each stand centred
    in their band cell within 0.5 mm as page entities on pen kind 28, as TEXT on layer PEN28 in
    the DXF and as words that pdftotext -bbox finds;
  - the ground-level, invert and cover bands drawn as band objects: each manhole's value stands
    in its band cell within 0.5 mm of the manhole's x, as a page entity on pen kind 28, as TEXT on
    layer PEN28 in the DXF and as a word that pdftotext -bbox finds;
  - the committed golden PNG: at most 0.5 % of pixels differ by more than 48 in a channel.
A failed image comparison writes page1.diff.png beside the outputs (drawing_png_compare).

usage: check_profile.py <profile_sample> <png_compare> <project.hxx> <support> <golden.png> <output folder>
       [--update-golden]   (replaces the golden image by this run's page: a deliberate step)
"""
import collections
import re
import shutil
import subprocess
import sys

import ezdxf
import ezdxf.bbox

MM_PER_PT = 25.4 / 72.0
PAPER_H = 297.0


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def read_entities(path):
    texts, lines = [], []
    for row in open(path, encoding="utf-8"):
        f = row.rstrip("\n").split("\t")
        if f[0] == "text":
            texts.append((int(f[1]), float(f[2]), float(f[3]), f[4]))
        elif f[0] == "line":
            lines.append((int(f[1]), *map(float, f[2:6])))
    return texts, lines


def check_word_at(words, word, text, x, y):
    # A left/bottom aligned text: the entity position is the word box's lower left.
    found = [w for w in words if w[4] == word]
    if not found:
        fail(f"pdftotext does not find {word!r}")
    best = min(found, key=lambda w: abs(float(w[0]) * MM_PER_PT - x) + abs(PAPER_H - float(w[3]) * MM_PER_PT - y))
    bx, by = float(best[0]) * MM_PER_PT, PAPER_H - float(best[3]) * MM_PER_PT
    if abs(bx - x) > 0.5 or abs(by - y) > 0.5:
        fail(f"{text!r} stands at ({bx:.2f}, {by:.2f}) mm, its entity at ({x:.2f}, {y:.2f})")


def check_pdf(out, texts, bands=None):
    info = subprocess.run(["pdfinfo", f"{out}/page1.pdf"], check=True, capture_output=True, text=True).stdout
    m = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
    if not m or abs(float(m.group(1)) - 1190.55) > 0.01 or abs(float(m.group(2)) - 841.89) > 0.01:
        fail(f"the PDF page is not A3: {m.group(0) if m else info}")
    subprocess.run(["pdftotext", "-bbox", f"{out}/page1.pdf", f"{out}/page1.bbox.html"], check=True)
    words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                       open(f"{out}/page1.bbox.html", encoding="utf-8").read())
    # Title and scale texts.
    wanted = [t for t in texts if t[0] in (3, 4)]
    if len(wanted) != 3:
        fail(f"expected the title and two scale texts, found {wanted}")
    for _, x, y, text in wanted:
        check_word_at(words, text.split()[0], text, x, y)
    if bands is not None:
        check_band_titles(out, words, *bands)


def read_bands(out, page=1):
    fmt, bands = None, []
    for row in open(f"{out}/page{page}.bands.txt", encoding="utf-8"):
        f = row.rstrip("\n").split("\t")
        if f[0] == "format":
            fmt = dict(zip(("bgap", "dlvgap", "lgap", "tlwid", "mrgwid", "bgap2"), map(float, f[1:7])))
        elif f[0] == "band":
            bands.append((float(f[1]), float(f[2]), f[3]))
    # Per tier (the second one only with "profiledouble"), lowest band first, each with its
    # bottom, and the tier's block top.
    tiers = []
    for base in (fmt["bgap"], fmt["bgap2"]):
        if base < 0:
            continue
        cells, y = [], base
        for i, (gap, height, title) in enumerate(reversed(bands)):
            if i > 0:
                y += gap
            cells.append((y, height, title))
            y += height
        tiers.append((cells, y))
    return fmt, tiers


def check_band_titles(out, words, fmt, cells):
    x0 = fmt["lgap"]
    x1 = x0 + fmt["tlwid"]
    for bottom, height, title in cells:
        for line in title.split("\\n"):
            first = line.split()[0]
            found = [w for w in words if w[4] == first]
            inside = [w for w in found
                      if x0 <= float(w[0]) * MM_PER_PT and float(w[2]) * MM_PER_PT <= x1
                      and bottom <= PAPER_H - float(w[3]) * MM_PER_PT and PAPER_H - float(w[1]) * MM_PER_PT <= bottom + height]
            if not inside:
                fail(f"pdftotext does not find the band title {first!r} in its cell x {x0}..{x1}, y {bottom}..{bottom + height}: {found}")


def check_band_lines(out, fmt, cells, top):
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    frame = [e for e in doc.modelspace().query("LINE") if e.dxf.layer == "PEN26"]
    flat = {round(e.dxf.start.y, 3) for e in frame if abs(e.dxf.start.y - e.dxf.end.y) < 1e-6}
    for bottom, height, title in cells:
        for edge in (bottom, bottom + height):
            if round(edge, 3) not in flat:
                fail(f"no band-frame line at y {edge} (band {title!r}); lines at {sorted(flat)}")
    datum = [e for e in doc.modelspace().query("LINE") if e.dxf.layer == "PEN24"
             and abs(e.dxf.start.y - e.dxf.end.y) < 1e-6]
    if not any(abs(e.dxf.start.y - (top + fmt["dlvgap"])) < 0.01 for e in datum):
        fail(f"no datum line at {top + fmt['dlvgap']} (block top {top}); PEN24 lines at {[e.dxf.start.y for e in datum]}")


def check_body(out, fmt, tiers):
    # The fixture's page 1: the trunk's first three spans from x 64 on the first tier and route
    # 1-1's three spans from x 215 on the second, 60 mm a span; both rows end above a span that
    # continues below them. Each row's manhole lines stand on its own tier's datum line.
    if len(tiers) != 2:
        fail(f"expected two band tiers on page 1, found {len(tiers)}")
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    for (_, top), start in zip(tiers, (64.0, 215.0)):
        datum = top + fmt["dlvgap"]
        manholes = sorted(round(e.dxf.start.x, 3) for e in doc.modelspace().query("LINE")
                          if e.dxf.layer == "PEN14" and abs(e.dxf.start.x - e.dxf.end.x) < 1e-6
                          and abs(min(e.dxf.start.y, e.dxf.end.y) - datum) < 0.01)
        expected = [start + 60 * i for i in range(4)]
        if manholes != expected:
            fail(f"manhole lines on PEN14 from the datum line at y {datum} at x {manholes}, expected {expected}")
    leader = sorted(e.dxf.text for e in doc.modelspace().query("TEXT") if e.dxf.layer == "PEN15")
    numbers = [t for t in leader if re.fullmatch(r"MH\d+", t)]
    inverts = [t for t in leader if re.fullmatch(r"IL=\d+\.\d\d", t)]
    if len(numbers) != 8 or len(inverts) != 8 or "MH1" not in numbers or "IL=10.85" not in inverts:
        fail(f"leader texts on PEN15: {leader}")
    # The trunk's change points of the planned ground (0), the existing (1) and both (2): one
    # leader each, the point on both grounds too, with its station number.
    change = sorted(e.dxf.text for e in doc.modelspace().query("TEXT") if e.dxf.layer == "PEN42")
    if change != ["CP1", "CP2", "CP3"]:
        fail(f"change-point leader texts on PEN42: {change}")


def check_leader_words(out, texts):
    words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                       open(f"{out}/page1.bbox.html", encoding="utf-8").read())
    leader = [t for t in texts if t[0] == 15]
    if len(leader) != 16:
        fail(f"expected two leader texts at each of the 8 manholes, found {leader}")
    change = [t for t in texts if t[0] == 42]
    if len(change) != 3:
        fail(f"expected a leader text at each of the 3 change points, found {change}")
    for _, x, y, text in leader + change:
        check_word_at(words, text, text, x, y)


def check_page_objects(out, tiers):
    # The rows above each band block, listed top first in the format: route numbers, route
    # lengths, manhole distances, slopes, interval texts (pen kind 28); the route table (31 grid,
    # 33 numbers); the inserted figure's four lines on the layer its DXF file gives them.
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    ranges = ((64.0, 244.0), (215.0, 395.0))

    # The band objects draw on pen kind 28 as well, inside the blocks: only what stands above a
    # tier's block top and below the next tier's block (in that tier's stretch of the sheet) is a
    # range value.
    def above_a_block(e):
        bottoms = [cells[0][0] for cells, _ in tiers[1:]] + [float("inf")]
        return any(x0 <= e.dxf.insert.x <= x1 and top < e.dxf.insert.y < bottom
                   for (_, top), bottom, (x0, x1) in zip(tiers, bottoms, ranges))

    texts = collections.Counter(e.dxf.text for e in doc.modelspace().query("TEXT")
                                if e.dxf.layer == "PEN28" and above_a_block(e))
    wanted = {"L=90.00": 2, "30.00": 6, "1": 1, "1-1": 1, "Open cut": 1, "Jacking": 1}
    for text, count in wanted.items():
        if texts[text] != count:
            fail(f"range-value text {text!r} {texts[text]} times on PEN28, expected {count}: {dict(texts)}")
    figure = [e for e in doc.modelspace().query("LINE") if e.dxf.layer == "FIGURE"]
    if len(figure) != 4:
        fail(f"the inserted figure's lines on layer FIGURE: {len(figure)}, expected 4")
    table = [e for e in doc.modelspace().query("LINE") if e.dxf.layer == "PEN31"]
    flat = sum(1 for e in table if abs(e.dxf.start.y - e.dxf.end.y) < 1e-6)
    upright = sum(1 for e in table if abs(e.dxf.start.x - e.dxf.end.x) < 1e-6)
    if (flat, upright) != (3, 4):
        fail(f"route table grid: {flat} horizontal and {upright} vertical lines, expected 3 and 4")
    numbers = sorted(e.dxf.text for e in doc.modelspace().query("TEXT") if e.dxf.layer == "PEN33")
    if numbers != ["1", "1-1"]:
        fail(f"route table numbers {numbers}")
    # pdftotext: per tier, above the band block, the route length over the distances over the
    # interval texts.
    words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                       open(f"{out}/page1.bbox.html", encoding="utf-8").read())
    for (_, top), (x0, x1) in zip(tiers, ranges):
        def bottoms(word):
            return [PAPER_H - float(w[3]) * MM_PER_PT for w in words
                    if w[4] == word and x0 <= float(w[0]) * MM_PER_PT <= x1
                    and top < PAPER_H - float(w[3]) * MM_PER_PT < top + 60]
        length, distance = bottoms("L=90.00"), bottoms("30.00")
        if len(length) != 1 or len(distance) != 3:
            fail(f"pdftotext above the block at {top} in x {x0}..{x1}: route length {length}, distances {distance}")
        if not all(length[0] > d for d in distance):
            fail(f"the route-length row ({length[0]:.2f}) is not above the distance row ({distance})")
    opened = [PAPER_H - float(w[3]) * MM_PER_PT for w in words if w[4] == "Open"]
    first_distance = min(PAPER_H - float(w[3]) * MM_PER_PT for w in words
                         if w[4] == "30.00" and PAPER_H - float(w[3]) * MM_PER_PT > tiers[0][1])
    if len(opened) != 1 or not tiers[0][1] < opened[0] < first_distance:
        fail(f"the interval text 'Open cut' at {opened}, expected between the block top and the distances")
# The DXF's TEXT entities on the band values' layer (PEN28) with their points, and the words
# pdftotext -bbox found.
def check_body_objects(out):
    # The joining pipes' leaders print their lower inverts (pen kind 19): at the trunk's third
    # manhole route 1-2 (12.45) and route 1-1 (11.95); at route 1-1's last manhole route 1-2 and
    # the trunk's second span (10.70); the shortened spans beyond the rows their upper inverts
    # (10.55, 10.70). The gas main is one circle on its pen's layer with a clearance leader whose
    # text is the clearance in millimetres; the fixed inflow one section on pen kind 7.
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    ms = doc.modelspace()
    inverts = collections.Counter(e.dxf.text for e in ms.query("TEXT") if e.dxf.layer == "PEN19")
    if inverts != collections.Counter({"12.45": 2, "11.95": 1, "10.70": 2, "10.55": 1}):
        fail(f"inflow-pipe leader texts {dict(inverts)}")
    if sum(1 for e in ms if e.dxf.layer == "PEN61") != 1:
        fail("the gas main's section on layer PEN61")
    gaps = [e.dxf.text for e in ms.query("TEXT") if e.dxf.layer == "PEN21"]
    if len(gaps) != 1 or not gaps[0].isdigit() or not 0 < int(gaps[0]) < 1000:
        fail(f"the crossing's clearance text {gaps}, expected millimetres below the range of 1 m")
    if not any(e.dxf.layer == "PEN7" for e in ms):
        fail("the fixed inflow's section on layer PEN7")


def band_texts_and_words(out):
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    dxf_texts = []
    for e in doc.modelspace().query("TEXT"):
        if e.dxf.layer == "PEN28":
            at = e.dxf.align_point if (e.dxf.halign or e.dxf.valign) else e.dxf.insert
            dxf_texts.append((e.dxf.text, at.x, at.y))
    words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>',
                       open(f"{out}/page1.bbox.html", encoding="utf-8").read())
    return dxf_texts, words


# Per tier, by band title: the values and the x each stands centred on (60 mm a span from the
# row's start). A slope range joins its ends with the drawing's range sign (either language).
def conduit_expectations(start):
    mid = [start + 30 + 60 * i for i in range(3)]
    return {
        "追加距離": [(r"30\.00", mid[0]), (r"60\.00", mid[1]), (r"90\.00", mid[2])],
        "単距離": [(r"30\.00", x) for x in mid],
        "管延長": [(r"30\.00", x) for x in mid],
    }


def check_conduit_bands(out, texts, tiers):
    dxf_texts, words = band_texts_and_words(out)
    rows = {0: (64.0, "180.00", r"3\.0[~～]5\.0"), 1: (215.0, "90.00", r"2\.0")}
    for tier, (cells, _) in enumerate(tiers):
        start, route, slope = rows[tier]
        wanted = conduit_expectations(start)
        wanted["路線延長"] = [(re.escape(route), start + 90)]
        wanted["勾配"] = [(slope, start + 90)]
        for bottom, height, title in cells:
            if title not in wanted:
                continue
            centre_y = bottom + height / 2
            in_cell = [t for t in texts if t[0] == 28 and bottom <= t[2] <= bottom + height]
            for pattern, x in wanted[title]:
                found = [t for t in in_cell if re.fullmatch(pattern, t[3]) and abs(t[1] - x) <= 0.5]
                if len(found) != 1:
                    fail(f"band {title!r} (tier {tier + 1}): no single {pattern!r} at x {x}: {in_cell}")
                _, ex, ey, value = found[0]
                # Horizontal data texts stand on their bottom, half the data font (2.5) below the middle.
                if abs(ey + 1.25 - centre_y) > 0.5:
                    fail(f"band {title!r}: {value!r} at y {ey}, not centred in {bottom}..{bottom + height}")
                if not any(t == value and abs(dx - ex) <= 0.5 and abs(dy - ey) <= 0.5 for t, dx, dy in dxf_texts):
                    fail(f"band {title!r}: the DXF has no TEXT {value!r} on PEN28 at ({ex}, {ey})")
                boxes = [w for w in words if w[4] == value
                         and abs((float(w[0]) + float(w[2])) / 2 * MM_PER_PT - x) <= 0.5
                         and bottom <= PAPER_H - (float(w[1]) + float(w[3])) / 2 * MM_PER_PT <= bottom + height]
                if not boxes:
                    fail(f"pdftotext does not find {value!r} of band {title!r} centred at x {x} in its cell")


# Per tier, by band title: each manhole's value (60 mm a span from the row's start). The trunk's
# first three spans and route 1-1 fall 0.4 m of ground and 0.15 m of invert a span from their tops
# (14.2 / 11.0 and 15.0 / 12.4); the last manhole's ground is its node's, which the fixture gives
# the ground of the span after the row (13.0 on the trunk, 13.4 below the junction); a cover is the
# ground over the manhole less the invert less the pipe's outside height (D600 0.66, D300 0.33),
# the last one's ground that of the span after the row (13.0 on the trunk, 13.4 below the
# junction).
LEVELS = {
    0: (64.0, {"計画地盤高\\nPlanned GL": ["14.20", "13.80", "13.40", "13.00"],
               "管底高\\nInvert": ["11.00", "10.85", "10.70", "10.55"],
               "土被り\\nCover": ["2.54", "2.29", "2.04", "1.79"]}),
    1: (215.0, {"計画地盤高\\nPlanned GL": ["15.00", "14.60", "14.20", "13.40"],
                "管底高\\nInvert": ["12.40", "12.25", "12.10", "11.95"],
                "土被り\\nCover": ["2.27", "2.02", "1.77", "1.12"]}),
}


def check_level_bands(out, texts, tiers):
    dxf_texts, words = band_texts_and_words(out)
    for tier, (cells, _) in enumerate(tiers):
        start, wanted = LEVELS[tier]
        seen = set()
        for bottom, height, title in cells:
            if title not in wanted:
                continue
            seen.add(title)
            in_cell = [t for t in texts if t[0] == 28 and bottom <= t[2] <= bottom + height]
            for i, value in enumerate(wanted[title]):
                x = start + 60 * i
                found = [t for t in in_cell if t[3] == value and abs(t[1] - x) <= 0.5]
                if len(found) != 1:
                    fail(f"band {title!r} (tier {tier + 1}): no single {value!r} at x {x}: {in_cell}")
                _, ex, ey, _ = found[0]
                if not any(t == value and abs(dx - ex) <= 0.5 and abs(dy - ey) <= 0.5 for t, dx, dy in dxf_texts):
                    fail(f"band {title!r}: the DXF has no TEXT {value!r} on PEN28 at ({ex}, {ey})")
                boxes = [w for w in words if w[4] == value
                         and abs((float(w[0]) + float(w[2])) / 2 * MM_PER_PT - x) <= 0.5
                         and bottom <= PAPER_H - (float(w[1]) + float(w[3])) / 2 * MM_PER_PT <= bottom + height]
                if not boxes:
                    fail(f"pdftotext does not find {value!r} of band {title!r} at x {x} in its cell")
        if seen != set(wanted):
            fail(f"tier {tier + 1}: bands {sorted(set(wanted) - seen)} not in the format")


def check_dxf(out, lines):
    # Read with the code page the header names, as a CAD program reads it.
    doc = ezdxf.readfile(f"{out}/page1.dxf")
    if doc.header.get("$DWGCODEPAGE") != "ANSI_932":
        fail(f"$DWGCODEPAGE {doc.header.get('$DWGCODEPAGE')!r}")
    auditor = doc.audit()
    if auditor.has_errors or auditor.fixes:
        fail(f"ezdxf audit: errors {[str(e) for e in auditor.errors]}, fixes {[str(e) for e in auditor.fixes]}")
    # Lines of pen kind 0 (those of inserted figures) keep the layers of their own files.
    found = collections.Counter(e.dxf.layer for e in doc.modelspace().query("LINE"))
    own = sum(count for layer, count in found.items() if not layer.startswith("PEN"))
    found = collections.Counter({layer: count for layer, count in found.items() if layer.startswith("PEN")})
    expected = collections.Counter(f"PEN{pen}" for pen, *_ in lines if pen != 0)
    if found != expected or own != sum(1 for pen, *_ in lines if pen == 0):
        fail(f"lines per layer: DXF {dict(found)} and {own} on their own layers, page {dict(expected)}")
    xs = [v for e in doc.modelspace().query("LINE") for v in (e.dxf.start.x, e.dxf.end.x)]
    ys = [v for e in doc.modelspace().query("LINE") for v in (e.dxf.start.y, e.dxf.end.y)]
    px = [v for _, x1, y1, x2, y2 in lines for v in (x1, x2)]
    py = [v for _, x1, y1, x2, y2 in lines for v in (y1, y2)]
    for name, a, b in (("x", xs, px), ("y", ys, py)):
        if abs(min(a) - min(b)) > 0.01 or abs(max(a) - max(b)) > 0.01:
            fail(f"DXF line extents in {name} {min(a):.3f}..{max(a):.3f}, page {min(b):.3f}..{max(b):.3f}")
    # The drawing stays on its A3 sheet: every geometric entity's box and every text's insertion
    # point (a reader without the text style's font only guesses a text's width; the PDF's glyph
    # boxes are held to the sheet in check_on_sheet).
    msp = doc.modelspace()
    shapes = [e for e in msp if e.dxftype() not in ("TEXT", "MTEXT")]
    box = ezdxf.bbox.extents(shapes)
    if box.extmin.x < -0.01 or box.extmin.y < -0.01 or box.extmax.x > 420.01 or box.extmax.y > 297.01:
        fail(f"the DXF's shapes reach {box.extmin} .. {box.extmax}, beyond the 420 x 297 sheet")
    for t in msp.query("TEXT"):
        x, y = t.dxf.insert.x, t.dxf.insert.y
        if not (0 <= x <= 420 and 0 <= y <= 297):
            fail(f"text {t.dxf.text!r} stands at ({x:.2f}, {y:.2f}), off the sheet")


def check_on_sheet(out):
    # Every glyph box of the PDF page lies on the sheet.
    words = re.findall(r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>',
                       open(f"{out}/page1.bbox.html", encoding="utf-8").read())
    for x0, y0, x1, y1, word in words:
        if float(x0) < 0 or float(y0) < 0 or float(x1) * MM_PER_PT > 420.01 or float(y1) * MM_PER_PT > 297.01:
            fail(f"the word {word!r} of the PDF reaches ({x0}, {y0}) .. ({x1}, {y1}) pt, off the sheet")


def check_png(compare, out, golden, update):
    if update:
        shutil.copyfile(f"{out}/page1.png", golden)
        print("golden image replaced:", golden)
        return
    run = subprocess.run([compare, f"{out}/page1.png", golden, f"{out}/page1.diff.png"], capture_output=True, text=True)
    print(run.stdout.strip())
    if run.returncode != 0:
        fail(f"the page differs from the golden image: {run.stderr.strip()} see {out}/page1.diff.png")


def main():
    if len(sys.argv) not in (7, 8):
        fail(__doc__)
    sample, compare, project, support, golden, out = sys.argv[1:7]
    update = len(sys.argv) == 8 and sys.argv[7] == "--update-golden"
    subprocess.run([sample, project, support, out], check=True)
    texts, lines = read_entities(f"{out}/page1.entities.txt")
    fmt, tiers = read_bands(out)
    check_pdf(out, texts, (fmt, [cell for cells, _ in tiers for cell in cells]))
    check_dxf(out, lines)
    check_on_sheet(out)
    for cells, top in tiers:
        check_band_lines(out, fmt, cells, top)
    check_body(out, fmt, tiers)
    check_leader_words(out, texts)
    check_page_objects(out, tiers)
    check_body_objects(out)
    check_conduit_bands(out, texts, tiers)
    check_level_bands(out, texts, tiers)
    check_png(compare, out, golden, update)
    print("profile page 1: PDF, DXF and PNG agree with the page")


if __name__ == "__main__":
    main()
