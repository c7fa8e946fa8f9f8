#pragma once
// The section journeys' reader of a plotted page's lettering: hp2xx draws the HP-GL job (the
// writers' own reader, drawing/tests/writers/check_writers.py, with its aspect check), and the
// glyphs of every word printed on the same page must stand in the word's box above its
// baseline, not hang mirrored below it. The words' boxes come from the printed PDF of the page
// at 100 % (pdftotext -bbox; a portrait sheet with the landscape page turned, as a printer takes
// it), which the DXF export of the page already places; the DXF's extents map millimetres onto
// the plot's pixels. Prints "upright N of M", or "FAIL: ..." with the reason.
#include <filesystem>
#include <fstream>

namespace dw::test {

// Run it as: python3 script <folder of check_writers.py> <job.plt> <page.dxf> <printed.pdf>; the
// job's bitmap is written beside the job (hp2xx is given short names inside that folder).
inline std::filesystem::path WritePlotGlyphChecker(const std::filesystem::path& folder) {
  const std::filesystem::path script = folder / "check_plot_glyphs.py";
  std::ofstream(script) << R"py(import os, re, subprocess, sys, ezdxf
from ezdxf import bbox
sys.path.insert(0, sys.argv[1])
import check_writers
plot, dxf, pdf = sys.argv[2:5]
pt = 72 / 25.4
html = subprocess.run(["pdftotext", "-f", "1", "-l", "1", "-bbox", pdf, "-"], capture_output=True, text=True).stdout
page = re.search(r'<page width="([0-9.]+)" height="([0-9.]+)"', html)
pw, ph = float(page.group(1)) / pt, float(page.group(2)) / pt
boxes = []
for a, b, c, d, w in re.findall(
        r'<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>', html):
    left, bottom, right, top = float(a) / pt, ph - float(d) / pt, float(c) / pt, ph - float(b) / pt
    boxes.append((bottom, pw - right, top, pw - left))  # turned back onto the landscape page
if len(boxes) < 50:
    check_writers.fail("only %d printed words to hold the plot against" % len(boxes))
e = bbox.extents(ezdxf.readfile(dxf).modelspace())
os.chdir(os.path.dirname(os.path.abspath(plot)))
upright = check_writers.check_plot(os.path.basename(plot), [e.extmin.x, e.extmin.y, e.extmax.x, e.extmax.y], ".", boxes)
print("upright %d of %d" % (upright, len(boxes)))
)py";
  return script;
}

}  // namespace dw::test
