// The pages of a whole city's layout as the main program's section view prints and exports them:
// the document builds each page of the current group (CDocLayouts::CreatePageProfile with the
// project's format read from the format folder) inside one run of pages, as the view's print and
// its Export > DXF do, and each page is written as DXF with the shipped templates, or printed by
// scaling at 100 % onto the pages of a PDF (A3 at 300 ppi). For each project it prints the CPU
// milliseconds a page (the mean over the pages, and the median page) of each pass, and the ratio
// of each project's figure to the first project's. A page should cost the same in a city of
// 100,000 spans as in one of 10,000. Reports only.
//
//   dw_bench_app_document_city_pages --projects=<city-10000.hxx>,<city-100000.hxx> [--pages=1000]
//                                    [--turns=1] [--passes=dxf,print] [--keep=<folder>]
//
// The projects: dw_bench_viewer_section_project --city=10000,100000 --write=/tmp/city.hxx (each
// web laid out in the group, the shipped sample format named for its webs). --keep leaves each
// project's DXF pages in <folder>/<project stem>/ for comparing two builds' pages.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/document/doc_layouts.h"
#include "app/document/hx_doc.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/doc_settings.h"
#include "bench/run_figures.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_reader.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"
#include "platform/text/codepage.h"
#include "sectionview/draw_page_source.h"
#include "sectionview/section_print.h"

namespace {

namespace fs = std::filesystem;
using dw::bench::CSupportSettings;
using dw::bench::CpuMs;

struct Pass {
  double meanMs = 0, medianMs = 0;
  int pages = 0;
  std::string spread;  // where pages cost more than the median (dw::bench::PageSpread)
};

double Median(std::vector<double> times) {
  if (times.empty()) return 0;
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  return times[times.size() / 2];
}

// Pages 1..pages of the document's current group in one run of pages, each built and written
// (DXF into the folder) or printed (onto the PDF); false after a page that failed.
bool RunPages(dw::doc::CHxDoc& doc, int pages, bool dxf, const fs::path& folder, Pass& pass) {
  const fs::path support(DW_SUPPORT_DIR);
  const std::wstring header = dw::TextFromPath(support / "header.dxf");
  const std::wstring table = dw::TextFromPath(support / "table.dxf");
  const std::wstring blocks = dw::TextFromPath(support / "blocks.dxf");
  CProfileDrawPage& page = doc.Layouts().GetOutputPage();
  page.SetProgressDlgDisp(false);
  dw::outputs::CDrawPageSource drawn(page);
  const dw::outputs::SectionPrinterMetrics a3{0, 0, 300, 300, 420, 297};
  const dw::outputs::SectionPrintPlan plan = dw::outputs::PlanSectionPrint(a3, true, 100, {});
  dw::outputs::SectionPrintLook look;
  look.paper = {0, 0, 4200, 2970};
  std::unique_ptr<dw::platform::device::CPdfDC> pdf;
  if (!dxf) pdf = std::make_unique<dw::platform::device::CPdfDC>(folder / "city.pdf", 4961, 3508, 300, true);
  std::vector<double> times;
  const double start = CpuMs();
  {
    CProfilePageRun run(page);
    for (int p = 1; p <= pages; ++p) {
      const double before = CpuMs();
      doc.Layouts().SetOutputPageNo(p);
      if (!doc.Layouts().CreatePageProfile(1)) {
        std::fprintf(stderr, "page %d was not built\n", p);
        return false;
      }
      if (dxf) {
        const fs::path file = folder / ("page" + std::to_string(p) + ".dxf");
        if (page.DxfOutProfile13(dw::TextFromPath(file), header, table, blocks) == 0) {
          std::fprintf(stderr, "page %d was not written\n", p);
          return false;
        }
      } else {
        dw::outputs::PrintSectionPage(*pdf, drawn, plan, look, true);
        if (p < pages) pdf->NewPage();
      }
      times.push_back(CpuMs() - before);
    }
  }
  pdf.reset();
  pass.pages = pages;
  pass.meanMs = (CpuMs() - start) / pages;
  pass.medianMs = Median(times);
  pass.spread = dw::bench::PageSpread(times);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> projects;
  int pages = 1000, turns = 1;
  bool dxf = true, print = true;
  std::string keep;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--projects=", 0) == 0) {
      std::string list = option.substr(11);
      for (size_t at = 0; at <= list.size();) {
        const size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) projects.push_back(list.substr(at, comma - at));
        at = comma + 1;
      }
    } else if (option.rfind("--pages=", 0) == 0) {
      pages = std::atoi(option.c_str() + 8);
    } else if (option.rfind("--turns=", 0) == 0) {
      turns = std::atoi(option.c_str() + 8);
    } else if (option.rfind("--passes=", 0) == 0) {
      dxf = option.find("dxf") != std::string::npos;
      print = option.find("print") != std::string::npos;
    } else if (option.rfind("--keep=", 0) == 0) {
      keep = option.substr(7);
    } else {
      std::fprintf(stderr, "usage: %s --projects=<a.hxx>,<b.hxx> [--pages=1000] [--turns=1] [--passes=dxf,print] "
                   "[--keep=<folder>]\n", argv[0]);
      return 2;
    }
  }
  if (projects.empty() || pages <= 0) {
    std::fprintf(stderr, "--projects names the cities (dw_bench_viewer_section_project --city=... --write=...)\n");
    return 2;
  }
  const fs::path support(DW_SUPPORT_DIR);
  auto* defaults = new CObDefManager;
  std::wstring message;
  if (!defaults->ReadDefFile(dw::TextFromPath(support / "zudata_default.txt"), message)) {
    std::fprintf(stderr, "the shipped defaults were not read\n");
    return 1;
  }
  CObjectManager().ReSetDefManager(defaults);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  CSupportSettings settings(support);
  std::vector<std::unique_ptr<dw::doc::CHxDoc>> docs;
  for (const std::string& project : projects) {
    const double start = CpuMs();
    auto store = std::make_unique<CObjectManager>();
    if (!dw::CreatePipeObjectFromFile(*store, dw::TextFromPath(project), message, false)) {
      std::fprintf(stderr, "%s was not read: %s\n", project.c_str(), dw::platform::text::ToUtf8(message).c_str());
      return 1;
    }
    docs.push_back(std::make_unique<dw::doc::CHxDoc>(settings, nullptr));
    docs.back()->SetObjectManager(std::move(store));
    const int32_t laid = docs.back()->Layouts().GetLayoutPageCount();
    std::printf("%s: %d pages laid out, read in %.1f s CPU\n", project.c_str(), laid, (CpuMs() - start) / 1e3);
    if (laid < pages) {
      std::fprintf(stderr, "%s has fewer than %d pages\n", project.c_str(), pages);
      return 1;
    }
  }
  const fs::path scratch = fs::temp_directory_path() / ("dw_bench_city_pages_" + std::to_string(::getpid()));
  for (int turn = 1; turn <= turns; ++turn) {
    for (const bool asDxf : {true, false}) {
      if ((asDxf && !dxf) || (!asDxf && !print)) continue;
      std::vector<Pass> passes;
      for (size_t i = 0; i < docs.size(); ++i) {
        const fs::path folder =
            !keep.empty() && asDxf ? fs::path(keep) / fs::path(projects[i]).stem() : scratch / std::to_string(i);
        fs::create_directories(folder);
        Pass pass;
        if (!RunPages(*docs[i], pages, asDxf, folder, pass)) return 1;
        passes.push_back(pass);
        std::printf("turn %d, %s, %s: %d pages, %.2f ms a page (median %.2f ms)", turn, asDxf ? "DXF" : "print",
                    fs::path(projects[i]).filename().c_str(), pass.pages, pass.meanMs, pass.medianMs);
        if (i > 0)
          std::printf(", x%.2f of the first (median x%.2f)", pass.meanMs / passes.front().meanMs,
                      pass.medianMs / passes.front().medianMs);
        std::printf("; %s\n", pass.spread.c_str());
        std::fflush(stdout);
        if (keep.empty() || !asDxf) fs::remove_all(folder);
      }
    }
  }
  fs::remove_all(scratch);
  docs.clear();
  CObjectManager().ReSetDefManager(new CObDefManager);
  return 0;
}
