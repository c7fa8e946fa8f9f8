#pragma once
// The journeys' reader of a plotted page's lettering: hp2xx draws the HP-GL job (the writers'
// own reader, drawing/tests/writers/check_writers.py, with its aspect check), and the glyphs of
// every word printed on the same page must stand in the word's box above its baseline, not hang
// mirrored below it. The words' boxes come from a PDF of the same page at 100 % (pdftotext
// -bbox): a printed job (a portrait sheet with the landscape page turned, as a printer takes it)
// or the drawing library's own PDF of the page (on the page's sheet, upright); the DXF export of
// the page maps millimetres onto the plot's pixels through its extents. Prints "upright N of M",
// or "FAIL: ..." with the reason (fewer than nine in ten upright is a failure).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "test_support/journey.h"

namespace dw::test {

// Run it as: python3 script <folder of check_writers.py> <job.plt> <page.dxf> <page.pdf>
// [turned | upright] [PDF page]; "turned" and page 1 are the defaults. The job's bitmap is written
// beside the job (hp2xx is given short names inside that folder).
inline std::filesystem::path WritePlotGlyphChecker(const std::filesystem::path& folder) {
  const std::filesystem::path script = folder / "check_plot_glyphs.py";
  std::ofstream(script) << R"py(import os, re, subprocess, sys, ezdxf
from ezdxf import bbox
sys.path.insert(0, sys.argv[1])
import check_writers
plot, dxf, pdf = sys.argv[2:5]
turned = (sys.argv[5] if len(sys.argv) > 5 else "turned") == "turned"
number = sys.argv[6] if len(sys.argv) > 6 else "1"
pt = 72 / 25.4
html = subprocess.run(["pdftotext", "-f", number, "-l", number, "-bbox", pdf, "-"], capture_output=True, text=True).stdout
page = re.search(r'<page width="([0-9.]+)" height="([0-9.]+)"', html)
pw, ph = float(page.group(1)) / pt, float(page.group(2)) / pt
boxes = []
for a, b, c, d, w in re.findall(
        r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>', html):
    left, bottom, right, top = float(a) / pt, ph - float(d) / pt, float(c) / pt, ph - float(b) / pt
    if turned:
        boxes.append((bottom, pw - right, top, pw - left))  # turned back onto the landscape page
    else:
        boxes.append((left, bottom, right, top))
if len(boxes) < 50:
    check_writers.fail("only %d printed words to hold the plot against" % len(boxes))
e = bbox.extents(ezdxf.readfile(dxf).modelspace())
os.chdir(os.path.dirname(os.path.abspath(plot)))
upright = check_writers.check_plot(os.path.basename(plot), [e.extmin.x, e.extmin.y, e.extmax.x, e.extmax.y], ".", boxes)
print("upright %d of %d" % (upright, len(boxes)))
)py";
  return script;
}

// What the reader said: the words whose glyphs stand in their boxes, of all the words held
// against the plot (both 0 when it failed; `text` then says why).
struct PlotGlyphVerdict {
  int upright = 0, words = 0;
  std::string text;
};

// Runs the reader (written into `folder`) on the job against the page's DXF and page `page` of
// the PDF.
inline PlotGlyphVerdict CheckPlotGlyphs(const std::filesystem::path& folder, const std::filesystem::path& job,
                                        const std::filesystem::path& dxf, const std::filesystem::path& pdf,
                                        const std::string& sheet = "turned", int page = 1) {
  PlotGlyphVerdict v;
  v.text = Journey::Run("/usr/bin/python3 '" + WritePlotGlyphChecker(folder).string() + "' '" + DW_SOURCE_DIR +
                        "/drawing/tests/writers' '" + job.string() + "' '" + dxf.string() + "' '" + pdf.string() +
                        "' '" + sheet + "' " + std::to_string(page) + " 2>&1");
  if (std::sscanf(v.text.c_str(), "upright %d of %d", &v.upright, &v.words) != 2) v.upright = v.words = 0;
  return v;
}

}  // namespace dw::test
