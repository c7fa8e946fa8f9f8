#pragma once
// The journeys' reader of a section page printed "by view" (the viewer's "as displayed"): what
// the window showed, measured on the screen, against what the printer received.
//
// On the screen: the drawing area of the section view (its white client area, found by filling
// the white around the drawing from a point of its margin) and, inside it, the drawing's outer
// frame (the first line met from each edge of the area through its middle). The frame is the
// drawing's extent, which the DXF export of the same page gives in millimetres (or, in a view
// that outlines the paper, the paper's edge): the two together give the screen's scale and
// where the page lies in the window, and so the region of the page the window shows.
//
// On paper: that region, enlarged until it fills the printable area in its tighter direction,
// from the sheet's upper left corner. The comparer reads the printed page with pdftotext -bbox,
// pairs every one-word, unturned DXF text with the printed word nearest to where the window's
// region puts it, fits the one enlargement and shift that carries the DXF's places onto the
// printed ones, and prints
//   "compared N apart M scale S expected E shift DX DY pixel P"
// with the texts more than 0.5 mm (on paper) from the fitted place or from their height times
// the enlargement (0.5 mm of the drawing's height when the print enlarges it), and the
// enlargement and shift fitted against those the window's region gives (DX, DY in mm on paper; P
// is one screen pixel on paper, the screen's own precision). Only texts whose lines lie wholly in
// the region are compared. A last line "axis mark dark D of T, X Y mm ..." counts the points of
// the axes mark (a triangle of fixed size, 8 by 13 mm on paper, with its corner 2 mm left of and
// below the page's origin) that the print draws, at the best place within 1 mm of where the
// window's region puts the origin, X and Y from there.
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support/journey.h"

namespace dw::test {

// Pixels of a screenshot: the drawing area (left, top inclusive; right, bottom exclusive) and the
// centres of the outer frame's four lines, in pixel coordinates (a pixel's centre is +0.5).
struct ViewOnScreen {
  int areaLeft = 0, areaTop = 0, areaRight = 0, areaBottom = 0;
  double frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
  bool found = false;
  std::string why;
};

inline bool IsWhite(const wxImage& image, int x, int y) {
  return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

// The section view's drawing area and frame, from a white point of the area outside the drawing
// (`marginX`, `marginY`: screen pixels).
inline ViewOnScreen MeasureViewOnScreen(const wxImage& image, int marginX, int marginY) {
  ViewOnScreen view;
  const int width = image.GetWidth(), height = image.GetHeight();
  if (marginX < 0 || marginY < 0 || marginX >= width || marginY >= height || !IsWhite(image, marginX, marginY)) {
    view.why = "the margin point is not white";
    return view;
  }
  // The white around the drawing, 4-connected: its bounding box is the drawing area.
  std::vector<char> seen(static_cast<size_t>(width) * height, 0);
  std::vector<std::pair<int, int>> todo{{marginX, marginY}};
  seen[static_cast<size_t>(marginY) * width + marginX] = 1;
  int left = marginX, right = marginX, top = marginY, bottom = marginY;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
      char& mark = seen[static_cast<size_t>(n[1]) * width + n[0]];
      if (!mark && IsWhite(image, n[0], n[1])) {
        mark = 1;
        todo.emplace_back(n[0], n[1]);
      }
    }
  }
  view.areaLeft = left, view.areaTop = top, view.areaRight = right + 1, view.areaBottom = bottom + 1;
  // The first line from an edge: the darkness-weighted centre of the first non-white pixels met.
  const auto darkness = [&](int x, int y) {
    return 255.0 - (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3.0;
  };
  const auto lineFrom = [&](int x, int y, int dx, int dy, double& centre) {
    while (x >= left && x <= right && y >= top && y <= bottom && IsWhite(image, x, y)) x += dx, y += dy;
    double sum = 0, weighted = 0;
    for (int i = 0; i < 4 && x >= left && x <= right && y >= top && y <= bottom && !IsWhite(image, x, y); ++i) {
      const double d = darkness(x, y);
      sum += d;
      weighted += d * (dx != 0 ? x : y);
      x += dx, y += dy;
    }
    if (sum <= 0) return false;
    centre = weighted / sum + 0.5;
    return true;
  };
  const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
  if (!lineFrom(left, middleY, 1, 0, view.frameLeft) || !lineFrom(right, middleY, -1, 0, view.frameRight) ||
      !lineFrom(middleX, top, 0, 1, view.frameTop) || !lineFrom(middleX, bottom, 0, -1, view.frameBottom)) {
    view.why = "no frame inside the drawing area";
    return view;
  }
  view.found = view.frameRight - view.frameLeft > 100 && view.frameBottom - view.frameTop > 100;
  if (!view.found) view.why = "the frame found is too small";
  return view;
}

// The centres of the first `count` lines met going from the pixel (x, y) of the screenshot by
// (dx, dy), one step a pixel across or down, for at most `limit` pixels: each line is a run of
// non-white pixels, its centre the darkness-weighted mean of the run (a pixel's centre is +0.5).
// Fewer centres when fewer lines are met. For a view whose page outline lies off the screen, the
// lines of the page that still show.
inline std::vector<double> LinesMetFrom(const wxImage& image, int x, int y, int dx, int dy, size_t count, int limit) {
  std::vector<double> lines;
  const auto inside = [&](int px, int py) { return px >= 0 && py >= 0 && px < image.GetWidth() && py < image.GetHeight(); };
  for (int step = 0; step < limit && lines.size() < count && inside(x, y);) {
    if (IsWhite(image, x, y)) {
      x += dx, y += dy, ++step;
      continue;
    }
    double sum = 0, weighted = 0;
    for (; step < limit && inside(x, y) && !IsWhite(image, x, y); x += dx, y += dy, ++step) {
      const double d = 255.0 - (image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y)) / 3.0;
      sum += d;
      weighted += d * (dx != 0 ? x : y);
    }
    if (sum > 0) lines.push_back(weighted / sum + 0.5);
  }
  return lines;
}

// The comparer's script; run it as
//   python3 script dxf pdf areaLeft areaTop areaRight areaBottom frameLeft frameTop frameRight frameBottom
//           [extents | paper:W:H] [turned | upright]
// The four lines found on the screen are the drawing's extents (the outer frame; the default)
// or the paper's edge of W x H mm (a view that outlines the paper). "turned" (the default): the
// PDF's page 1 is a portrait sheet carrying the landscape page turned a quarter counter-clockwise
// (as a printer takes a landscape page); "upright": the PDF's page is the page's own sheet.
inline std::filesystem::path WriteViewPrintComparer(const std::filesystem::path& folder) {
  const std::filesystem::path script = folder / "compare_view_print.py";
  std::ofstream(script) << R"py(import re, subprocess, sys, ezdxf
from ezdxf import bbox
dxf, pdf = sys.argv[1], sys.argv[2]
al, at, ar, ab, fl, ft, fr, fb = map(float, sys.argv[3:11])
pt = 72 / 25.4
html = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox", pdf, "-"], capture_output=True, text=True).stdout
page = re.search(r'<page width="([0-9.]+)" height="([0-9.]+)"', html)
pw, ph = float(page.group(1)) / pt, float(page.group(2)) / pt
# The words in mm from the sheet's lower left corner (turned back below when the sheet is).
words = [(w, float(a) / pt, ph - float(d) / pt, float(c) / pt, ph - float(b) / pt)
         for a, b, c, d, w in re.findall(
             r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>', html)]
outline = sys.argv[11] if len(sys.argv) > 11 else "extents"
turned = (sys.argv[12] if len(sys.argv) > 12 else "turned") == "turned"
width, height = pw, ph
if turned:
    words = [(w, bottom, pw - right, top, pw - left) for w, left, bottom, right, top in words]
    width, height = ph, pw
doc = ezdxf.readfile(dxf)
msp = doc.modelspace()
# The rectangle the four lines on the screen are: the drawing's extents, or the paper's edge.
if outline.startswith("paper:"):
    x0, y0, x1, y1 = 0.0, 0.0, float(outline.split(":")[1]), float(outline.split(":")[2])
else:
    ext = bbox.extents(msp)
    x0, y0, x1, y1 = ext.extmin.x, ext.extmin.y, ext.extmax.x, ext.extmax.y
# The screen: pixels per mm of the page, and the page's origin (its lower left) in pixels.
sx, sy = (fr - fl) / (x1 - x0), (fb - ft) / (y1 - y0)
s = (sx + sy) / 2
ox, oy = fl - x0 * s, fb + y0 * s
# The region of the page the window shows, mm, y upwards.
vleft, vright, vtop, vbottom = (al - ox) / s, (ar - ox) / s, (oy - at) / s, (oy - ab) / s
ratio = min(width / (vright - vleft), height / (vtop - vbottom))
def expected(x, y):  # on the sheet, mm from its lower left
    return (x - vleft) * ratio, height - (vtop - y) * ratio
pairs, missing = [], []
for t in msp.query("TEXT"):
    # A per-mille sign drawn as the mark's block leaves an ideographic space in its text.
    text = t.dxf.text.replace("\u3000", "\u2030").strip()
    h, v = t.dxf.get("halign", 0), t.dxf.get("valign", 0)
    if not text or " " in text or abs(t.dxf.get("rotation", 0)) > 1e-6 or h > 2:
        continue
    p = t.dxf.insert if (h == 0 and v == 0) else t.dxf.get("align_point", t.dxf.insert)
    # Whole lines of the text in the region: one cut by its edge is printed cut, if at all.
    th = t.dxf.height
    if not (vleft < p[0] < vright and vbottom < p[1] - th and p[1] + th < vtop):
        continue
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    ex, ey = expected(p[0], p[1])
    best = None
    for w, left, bottom, right, top in words:
        if w != text:
            continue
        x = left if h == 0 else right if h == 2 else (left + right) / 2
        y = bottom if v in (0, 1) else top if v == 3 else (top + bottom) / 2
        d = max(abs(x - ex), abs(y - ey))
        if best is None or d < best[0]:
            best = (d, x, y, top - bottom)
    if best is None or best[0] > 5:
        missing.append("%s: not printed near %.1f,%.1f" % (text, ex, ey))
    else:
        pairs.append((text, p[0], p[1], t.dxf.height, best[1], best[2], best[3]))
n = len(pairs)
apart = list(missing)
if n >= 3:
    # Least squares for x' = k x + a, y' = k y + b.
    mx = sum(q[1] for q in pairs) / n; my = sum(q[2] for q in pairs) / n
    mX = sum(q[4] for q in pairs) / n; mY = sum(q[5] for q in pairs) / n
    num = sum((q[1] - mx) * (q[4] - mX) + (q[2] - my) * (q[5] - mY) for q in pairs)
    den = sum((q[1] - mx) ** 2 + (q[2] - my) ** 2 for q in pairs)
    k = num / den
    a, b = mX - k * mx, mY - k * my
    for text, x, y, th, px, py, ph_ in pairs:
        # Places within 0.5 mm on paper; heights within 0.5 mm of the drawing's, enlarged with it
        # (a font's own box differs from the text's height by a part of it).
        off = max(abs(k * x + a - px), abs(k * y + b - py), abs(ph_ - k * th) / max(1.0, k))
        if off > 0.5:
            apart.append("%s: printed at %.2f,%.2f height %.2f, fitted %.2f,%.2f height %.2f"
                         % (text, px, py, ph_, k * x + a, k * y + b, k * th))
    ea, eb = expected(0, 0)
    print("compared %d apart %d scale %.4f expected %.4f shift %.2f %.2f pixel %.3f"
          % (n, len(apart), k, ratio, a - ea, b - eb, ratio / s))
else:
    print("compared %d apart %d" % (n, len(apart)))
for line in apart[:15]:
    print(line)
print("screen %.3f px/mm across, %.3f down; region %.1f..%.1f x %.1f..%.1f mm" % (sx, sy, vleft, vright, vbottom, vtop))
# The axis mark: a triangle of fixed size (8 by 13 mm on paper) with its corner 2 mm left of and
# below the page's origin. Its two legs are looked for in the page drawn at 150 dpi.
dpi = 150
gray = subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", str(dpi), "-gray", pdf], capture_output=True).stdout
m = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", gray)
iw, ih = int(m.group(1)), int(m.group(2))
pixels = gray[m.end():]
# Ink is any pixel clearly darker than the paper: a hairline (a pen of width 0) comes out grey at
# this resolution.
def dark(lx, ly):  # sheet mm from the lower left -> the picture (portrait when turned)
    px, py = (pw - ly, ph - lx) if turned else (lx, ph - ly)
    cx, cy = int(px / 25.4 * dpi), int(py / 25.4 * dpi)
    return any(0 <= cx + i < iw and 0 <= cy + j < ih and pixels[(cy + j) * iw + cx + i] < 200
               for i in (-2, -1, 0, 1, 2) for j in (-2, -1, 0, 1, 2))
# The page's origin where the window's region puts it, to the screen's precision: the mark is
# looked for up to 1 mm from there (the paper's outline, which the viewer draws through the
# origin, lies 2 mm from the legs), and the best place nearest to it counts.
x0, y0 = expected(0, 0)
best = (-1, 0, 0)
offsets = sorted(((i / 4, j / 4) for i in range(-4, 5) for j in range(-4, 5)), key=lambda d: d[0] ** 2 + d[1] ** 2)
for dx, dy in offsets:
    points = [(x0 + dx - 2 + 8 * i / 20, y0 + dy - 2) for i in range(21)] + \
             [(x0 + dx - 2, y0 + dy - 2 + 13 * i / 20) for i in range(21)]
    found = sum(dark(x, y) for x, y in points)
    if found > best[0]:
        best = (found, dx, dy)
print("axis mark dark %d of %d, %.2f %.2f mm from the window's origin" % (best[0], len(points), best[1], best[2]))
)py";
  return script;
}

// What the comparer said of a page printed by view, read from its lines.
struct ViewPrintVerdict {
  bool read = false;  // the first line had every number
  int compared = 0, apart = -1;
  double scale = 0, expected = 0, shiftX = 0, shiftY = 0, pixel = 0;
  int markDark = 0, markPoints = 0;
  std::string text;  // all it printed
};

// Runs the comparer (written into `folder`) on page 1 of `pdf` against `dxf` and the window as
// `shown` measured it; `outline` and `sheet` as the script takes them.
inline ViewPrintVerdict CompareViewPrint(const std::filesystem::path& folder, const std::filesystem::path& dxf,
                                         const std::filesystem::path& pdf, const ViewOnScreen& shown,
                                         const std::string& outline = "extents", const std::string& sheet = "turned") {
  std::string command = "/usr/bin/python3 '" + WriteViewPrintComparer(folder).string() + "' '" + dxf.string() + "' '" +
                        pdf.string() + "'";
  for (int edge : {shown.areaLeft, shown.areaTop, shown.areaRight, shown.areaBottom}) command += " " + std::to_string(edge);
  for (double line : {shown.frameLeft, shown.frameTop, shown.frameRight, shown.frameBottom})
    command += " " + std::to_string(line);
  ViewPrintVerdict v;
  v.text = Journey::Run(command + " '" + outline + "' '" + sheet + "' 2>&1");
  v.read = std::sscanf(v.text.c_str(), "compared %d apart %d scale %lf expected %lf shift %lf %lf pixel %lf", &v.compared,
                       &v.apart, &v.scale, &v.expected, &v.shiftX, &v.shiftY, &v.pixel) == 7;
  const size_t mark = v.text.find("axis mark dark ");
  if (mark != std::string::npos) std::sscanf(v.text.c_str() + mark, "axis mark dark %d of %d", &v.markDark, &v.markPoints);
  return v;
}

// The page is the region the window showed: every compared text (more than `atLeast`) at its
// place and height under one enlargement and shift, and those are the window's to the screen's
// precision (two pixels across the frame for the enlargement, a pixel and a half for the shift).
inline void ExpectTheRegionTheWindowShowed(const ViewPrintVerdict& v, const ViewOnScreen& shown, int atLeast = 50) {
  ASSERT_TRUE(v.read) << v.text;
  EXPECT_EQ(v.apart, 0) << v.text;
  EXPECT_GT(v.compared, atLeast) << v.text;
  EXPECT_NEAR(v.scale, v.expected, v.expected * 2 / (shown.frameRight - shown.frameLeft) + 0.002) << v.text;
  EXPECT_LT(std::abs(v.shiftX), 1.5 * v.pixel + 0.2) << v.text;
  EXPECT_LT(std::abs(v.shiftY), 1.5 * v.pixel + 0.2) << v.text;
}

}  // namespace dw::test
