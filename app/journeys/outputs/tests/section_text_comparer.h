#pragma once
// The section journeys' reader of a printed page against the DXF of the same page.
#include <filesystem>
#include <fstream>

namespace dw::test {

// A reader of both files: every one-word, unturned TEXT of the DXF (ezdxf, by the header's code
// page) against the words of the PDF's page 1 (pdftotext -bbox): the word of the same text
// nearest to the text's alignment point, its box's height against the text's height. Prints
// "compared N apart M" and the first texts more than 0.5 mm off. With a third argument "turned"
// the PDF's page is a portrait sheet that carries a landscape drawing turned a quarter
// counter-clockwise (a landscape page as a printer receives it): the words are turned back first.
// A fourth argument, a scale (0.5 for a print at 50 %), takes the words of a page printed at that
// scale from the sheet's upper left corner back to the drawing's size; the tolerance stays 0.5 mm
// on the drawing.
inline std::filesystem::path WriteSectionTextComparer(const std::filesystem::path& folder) {
  const std::filesystem::path script = folder / "compare_texts.py";
  std::ofstream(script) << R"py(import re, subprocess, sys, ezdxf
dxf, pdf = sys.argv[1], sys.argv[2]
turned = len(sys.argv) > 3 and sys.argv[3] == "turned"
scale = float(sys.argv[4]) if len(sys.argv) > 4 else 1.0
pt = 72 / 25.4
html = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox", pdf, "-"], capture_output=True, text=True).stdout
page = re.search(r'<page width="([0-9.]+)" height="([0-9.]+)"', html)
width, height = float(page.group(1)) / pt, float(page.group(2)) / pt
# Each word: its text, left, bottom, right, top in mm from the sheet's lower left.
words = [(w, float(a) / pt, height - float(d) / pt, float(c) / pt, height - float(b) / pt)
         for a, b, c, d, w in re.findall(
             r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>', html)]
if turned:
    words = [(w, bottom, width - right, top, width - left) for w, left, bottom, right, top in words]
    width, height = height, width
if scale != 1.0:
    words = [(w, left / scale, height - (height - bottom) / scale, right / scale, height - (height - top) / scale)
             for w, left, bottom, right, top in words]
compared, apart = 0, []
for t in ezdxf.readfile(dxf).modelspace().query("TEXT"):
    text = t.dxf.text.strip()
    h, v = t.dxf.get("halign", 0), t.dxf.get("valign", 0)
    if not text or " " in text or abs(t.dxf.get("rotation", 0)) > 1e-6 or h > 2:
        continue
    at = t.dxf.insert if (h == 0 and v == 0) else t.dxf.get("align_point", t.dxf.insert)
    text = text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    best = None
    for w, left, bottom, right, top in words:
        if w != text:
            continue
        x = left if h == 0 else right if h == 2 else (left + right) / 2
        y = bottom if v in (0, 1) else top if v == 3 else (top + bottom) / 2
        off = max(abs(x - at[0]), abs(y - at[1]), abs((top - bottom) - t.dxf.height))
        if best is None or off < best[0]:
            best = (off, x, y, top - bottom)
    compared += 1
    if best is None:
        apart.append("%s: not printed" % text)
    elif best[0] > 0.5:
        apart.append("%s: printed at %.2f,%.2f height %.2f mm, drawn at %.2f,%.2f height %.2f"
                     % (text, best[1], best[2], best[3], at[0], at[1], t.dxf.height))
print("compared", compared, "apart", len(apart))
for line in apart[:15]:
    print(line)
)py";
  return script;
}

}  // namespace dw::test
