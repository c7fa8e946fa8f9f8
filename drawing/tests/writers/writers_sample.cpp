// Builds the pages of the layout group "OUTPROFILE" of a project file (at most three) and writes
// each as HPGL (pageN.plt, for the plotter of the support folder's hxsys.ini), SFC (pageN.sfc)
// and P21 (pageN.p21), and all of them into one BFO file (pages.bfo). Beside them,
// expected.txt gives per page what the outside readers must find: the number of features an
// SXF file holds, the number of BFO elements, and the page's extents in millimetres; and
// pageN.texts.txt the boxes of the page's horizontal TrueType texts (millimetres). Exit
// status 0 when every file was written; otherwise the reason on standard error.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "drawing/entities/ent_arc.h"
#include "drawing/entities/ent_text.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/profile/outprofile_group.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"
#include "platform/text/codepage.h"
#include "records/kinds/record_classes.h"

// Text outlines load fonts through fontconfig, whose process-wide caches stay allocated at exit.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

// Features of an SXF file and elements of a BFO file that the entity gives (tolerance 0.001).
void CountOutputs(const CProfileEntBase& e, int* features, int* elements) {
  if (const auto* line = dynamic_cast<const CProfileEntLine*>(&e)) {
    *features += line->GetLength() >= 0.001 ? 1 : 0;
    *elements += 1;
  } else if (const auto* polyline = dynamic_cast<const CProfileEntPolyLine*>(&e)) {
    for (const CProfileEntLine& edge : polyline->EdgeLines()) *features += edge.GetLength() >= 0.001 ? 1 : 0;
    *elements += static_cast<int>(polyline->EdgeLines().size());
  } else if (dynamic_cast<const CProfileEntArc*>(&e) != nullptr) {
    *features += 1, *elements += 1;
  } else if (const auto* text = dynamic_cast<const CProfileEntText*>(&e)) {
    const int n = text->GetText().empty() ? 0 : 1;
    *features += n, *elements += n;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: writers_sample <project.hxx> <support folder> <output folder>\n");
    return 2;
  }
  auto wide = [](const char* s) { return dw::platform::text::FromUtf8(s); };
  const std::filesystem::path output = std::filesystem::absolute(argv[3]);
  std::filesystem::create_directories(output);
  CObjectManager store;
  const int32_t groupId = LoadOutprofileGroup(store, argv[1]);
  if (groupId == 0) return 1;
  const std::wstring support = wide(argv[2]);
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  const int pages = std::clamp(page.GetMaxPage(groupId), 1, 3);
  // Text outlines are taken from a device context as the programs hand it to the writer: a
  // memory bitmap in its own device units, y down.
  dw::platform::device::CImageDC dc(640, 480);
  std::FILE* expected = std::fopen((output / "expected.txt").c_str(), "w");
  if (expected == nullptr) return 1;
  void* bfo = nullptr;
  for (int n = 1; n <= pages; ++n) {
    if (!page.CreatePageProfile(&store, groupId, n, L"", L"", support + L"/settings.ini", nullptr, false)) {
      std::fprintf(stderr, "page %d could not be built\n", n);
      return 1;
    }
    const std::string base = (output / ("page" + std::to_string(n))).string();
    if (page.HpglOutProfile(wide((base + ".plt").c_str()), support + L"/hxsys.ini", &dc) != 1 ||
        page.SfcOutProfile(wide((base + ".sfc").c_str()), L"Designer", L"Office", 0.001, 0.001) != 1 ||
        page.P21OutProfile(wide((base + ".p21").c_str()), L"Designer", L"Office", 0.001, 0.001) != 1 ||
        page.BfoOutProfile((output / "pages.bfo").wstring(), bfo, n, n == 1, n == pages) != 1) {
      std::fprintf(stderr, "page %d could not be written\n", n);
      return 1;
    }
    // The boxes of the page's horizontal TrueType texts, where their plotted glyphs must stand.
    std::FILE* boxes = std::fopen((base + ".texts.txt").c_str(), "w");
    if (boxes == nullptr) return 1;
    for (int i = 0; i < page.GetEntSize(); ++i) {
      const auto* text = dynamic_cast<const CProfileEntText*>(page.GetEntDat(i));
      if (text == nullptr || text->GetText().empty() || text->IsVfont() || text->GetDpdpen() == 0 ||
          std::abs(text->GetTextAngle()) > 1e-6)
        continue;
      std::fprintf(boxes, "%.4f\t%.4f\t%.4f\t%.4f\n", text->GetRectLeft(), text->GetRectBottom(), text->GetRectRight(),
                   text->GetRectTop());
    }
    std::fclose(boxes);
    int features = 0, elements = 0;
    double left = DBL_MAX, right = -DBL_MAX, bottom = DBL_MAX, top = -DBL_MAX;
    for (int i = 0; i < page.GetEntSize(); ++i) {
      const CProfileEntBase& e = *page.GetEntDat(i);
      CountOutputs(e, &features, &elements);
      if (e.GetDpdpen() == 0) continue;
      left = std::min(left, e.GetRectLeft()), right = std::max(right, e.GetRectRight());
      bottom = std::min(bottom, e.GetRectBottom()), top = std::max(top, e.GetRectTop());
    }
    std::fprintf(expected, "%d\t%d\t%d\t%.4f\t%.4f\t%.4f\t%.4f\n", n, features, elements, left, bottom, right, top);
  }
  std::fclose(expected);
  return 0;
}
