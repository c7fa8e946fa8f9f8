// The cost of a section page against the size of its web: one route of 1,000, 8,000 and 64,000
// spans (the long web of the page benchmarks: 5 change points a span, a crossing every third
// span, a lateral every other span, a one-span route joining at every tenth manhole, five
// range-value rows, 20 spans a page) with a block of thirteen bands (the levels, cover and depth at
// every manhole, the distances, route number, pipe size and slope bands). For each size it prints the automatic layout of the whole
// route (one area, rows kept in the page only), the build of every page of an unchanged store in
// one page run as exporting builds them (median CPU ms a page and the total), and the ratio of
// each figure to the size eight times smaller, then where the pages cost more than the median
// page (the first page, the others' time beyond the median, the slowest). A page's cost should
// follow the page, not the web: the median flat, the totals within 9 times per 8 times the spans.
//
//   dw_bench_drawing_section_pages [--sizes=1000,8000,64000] [--every=K] [--no-layout]
//                                  [--write-dxf=<folder>] [--check-dxf=<folder>]
//
// --no-layout leaves the automatic layout out (its figures then read 0). --every=K builds every
// K-th page only (the total is then given for the pages built and as an estimate for all).
// --write-dxf writes the DXF of every page of the first size into a folder (page0001.dxf, ...)
// with the web as web.hxx (version 13, for the page checker); --check-dxf builds them again and
// compares every page byte for byte with the folder's, exit status 1 on a difference, a missing
// page or a page too many. Reports only otherwise.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "bench/long_web.h"
#include "bench/run_figures.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_writer.h"
#include "platform/text/codepage.h"

namespace {

namespace fs = std::filesystem;
using dw::bench::CpuMs;
using dw::bench::ParseSizes;

struct Figures {
  int spans = 0, pages = 0, built = 0;
  double webMs = 0, layoutMs = 0, medianMs = 0, totalMs = 0, wallTotalMs = 0;
  int layoutRows = 0;
  long long entities = 0;
  std::string spread;  // where the pages cost more than the median
};

std::string LastMessage(const dw::CScriptedMessageOutput& quiet) {
  return quiet.shownTexts.empty() ? std::string("(no message)") : dw::platform::text::ToUtf8(quiet.shownTexts.back());
}

std::string PageFileName(int page) {
  char name[32];
  std::snprintf(name, sizeof name, "page%04d.dxf", page);
  return name;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
  std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
  if (!fa || !fb) return false;
  const std::string ta((std::istreambuf_iterator<char>(fa)), std::istreambuf_iterator<char>());
  const std::string tb((std::istreambuf_iterator<char>(fb)), std::istreambuf_iterator<char>());
  return ta == tb;
}

// dxfMode: 0 none, 1 write into dxfFolder, 2 write into a scratch folder and compare with dxfFolder.
bool Measure(int spans, int every, bool layOut, int dxfMode, const fs::path& dxfFolder, Figures& out) {
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  out.spans = spans;
  double t0 = CpuMs();
  dw::bench::LongWeb& web = dw::bench::WebOf(spans, false, true);
  out.webMs = CpuMs() - t0;
  out.pages = web.pages;

  const std::wstring support = fs::path(DW_SUPPORT_DIR).wstring();
  fs::path target = dxfFolder;
  if (dxfMode == 2) {
    target = fs::temp_directory_path() / ("dw_bench_section_pages_" + std::to_string(::getpid()));
    fs::remove_all(target);
  }
  if (dxfMode != 0) fs::create_directories(target);
  if (dxfMode == 1) {
    // The web beside its pages, for an outside reader to hold the pages against.
    std::wstring error;
    if (!dw::SavePipeDataFile(web.store, (target / "web.hxx").wstring(), 13, error)) {
      std::fprintf(stderr, "the web was not written: %s\n", dw::platform::text::ToUtf8(error).c_str());
      return false;
    }
  }

  std::vector<double> times;
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  const auto wall0 = std::chrono::steady_clock::now();
  {
    CProfilePageRun run(page);
    for (int p = 1; p <= web.pages; p += every) {
      t0 = CpuMs();
      const bool built = page.CreatePageProfile(&web.store, web.group, p, L"", L"", L"", nullptr, false);
      times.push_back(CpuMs() - t0);
      if (!built) {
        std::fprintf(stderr, "%d spans: page %d failed: %s\n", spans, p, LastMessage(quiet).c_str());
        return false;
      }
      out.entities += page.GetEntSize();
      if (dxfMode != 0) {
        const fs::path file = target / PageFileName(p);
        if (page.DxfOutProfile13(file.wstring(), support + L"/header.dxf", support + L"/table.dxf",
                                 support + L"/blocks.dxf") != 1) {
          std::fprintf(stderr, "page %d: the DXF was not written to %s\n", p, file.string().c_str());
          return false;
        }
      }
    }
  }
  out.wallTotalMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
  out.built = static_cast<int>(times.size());
  for (double t : times) out.totalMs += t;
  std::vector<double> sorted = times;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  out.medianMs = sorted[sorted.size() / 2];
  out.spread = dw::bench::PageSpread(times);

  // The automatic layout of the whole route into a group of its own, after the builds (it reads
  // the web's format from the project's format file: one holding the same format).
  if (layOut) {
    const fs::path formatFile =
        fs::temp_directory_path() / ("dw_bench_section_pages_format_" + std::to_string(::getpid()) + ".hxx");
    CObjectManager format;
    dw::drawing::test::DefaultsScope defaults{format};
    format.CreateProject({CKeyValue(L"projectname", L"format")});
    dw::bench::WriteLongWebFormat(format, 0);
    dw::bench::AddLongWebBands(format, 0);
    std::wstring error;
    if (!dw::SavePipeDataFile(format, formatFile.wstring(), 16, error)) {
      std::fprintf(stderr, "the format file was not written: %s\n", dw::platform::text::ToUtf8(error).c_str());
      return false;
    }
    int32_t projectId = 0;
    web.store.GetProjectId(projectId);
    web.store.GetProjectObjectOriginal(projectId)->WriteSubAttribute(L"drawforms", formatFile.wstring());
    dw::IdList webs;
    web.store.GetWebIdList(webs);
    dw::IdList routes;
    web.store.GetRouteIdList(webs.front(), routes);
    const int32_t group = dw::ObjectIdOf(*web.store.CreateProfilearang({CKeyValue(L"parangname", L"AUTO")}));
    web.store.CreateProfilearea(group, {CKeyValue(L"order", L"1"), CKeyValue(L"pareawebid", std::to_wstring(webs.front())),
                                        CKeyValue(L"pareastrouteid", std::to_wstring(routes.front())),
                                        CKeyValue(L"pareaendrouteid", std::to_wstring(routes.front()))});
    CProfileDrawPage layout;
    layout.SetProgressDlgDisp(false);
    _DRAWLAYOUTOPTION options{};
    t0 = CpuMs();
    const int laid = layout.CreateProfileLayout(&web.store, group, options);
    out.layoutMs = CpuMs() - t0;
    fs::remove(formatFile);
    if (laid != 1) {
      std::fprintf(stderr, "%d spans: the automatic layout failed: %s\n", spans, LastMessage(quiet).c_str());
      return false;
    }
    out.layoutRows = layout.GetLayoutSize();
  }

  if (dxfMode == 2) {
    int differing = 0, files = 0;
    for (int p = 1; p <= web.pages; p += every) {
      ++files;
      if (!SameBytes(target / PageFileName(p), dxfFolder / PageFileName(p))) {
        if (differing++ < 10)
          std::fprintf(stderr, "%s differs from %s (or is missing)\n", (target / PageFileName(p)).string().c_str(),
                       (dxfFolder / PageFileName(p)).string().c_str());
      }
    }
    // A folder holding more pages than were built is a difference too.
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dxfFolder)) kept += entry.path().extension() == ".dxf";
    fs::remove_all(target);
    if (differing != 0 || kept != files) {
      std::fprintf(stderr, "DXF check: %d of %d pages differ; the folder holds %d pages\n", differing, files, kept);
      return false;
    }
    std::printf("DXF check: the %d pages are byte-identical to %s\n", files, dxfFolder.string().c_str());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes{1000, 8000, 64000};
  int every = 1, dxfMode = 0;
  bool layOut = true;
  fs::path dxfFolder;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--sizes=", 0) == 0) sizes = ParseSizes(option.substr(8));
    else if (option.rfind("--every=", 0) == 0) every = std::max(1, std::atoi(option.c_str() + 8));
    else if (option == "--no-layout") layOut = false;
    else if (option.rfind("--write-dxf=", 0) == 0) dxfMode = 1, dxfFolder = option.substr(12);
    else if (option.rfind("--check-dxf=", 0) == 0) dxfMode = 2, dxfFolder = option.substr(12);
    else {
      std::fprintf(stderr,
                   "usage: %s [--sizes=1000,8000,64000] [--every=K] [--no-layout] [--write-dxf=<folder>|--check-dxf=<folder>]\n",
                   argv[0]);
      return 2;
    }
  }
  if (sizes.empty() || std::any_of(sizes.begin(), sizes.end(), [](int s) { return s < dw::bench::kSpansPerPage; })) {
    std::fprintf(stderr, "every size must be at least %d spans\n", dw::bench::kSpansPerPage);
    return 2;
  }
  if (dxfMode != 0) sizes = {sizes.front()};

  std::printf("%8s %6s %6s %10s %10s %11s %12s %14s %12s %8s %8s\n", "spans", "pages", "built", "web ms",
              "layout ms", "ms/page", "total ms", "all pages ms", "wall ms", "x total", "x layout");
  std::vector<Figures> done;
  for (int spans : sizes) {
    Figures f;
    if (!Measure(spans, every, layOut, dxfMode, dxfFolder, f)) return 1;
    const double allPages = f.totalMs * static_cast<double>(f.pages) / static_cast<double>(f.built);
    std::string totalRatio = "-", layoutRatio = "-";
    for (const Figures& before : done)
      if (before.spans * 8 == f.spans) {
        const double beforeAll = before.totalMs * static_cast<double>(before.pages) / static_cast<double>(before.built);
        totalRatio = std::to_string(allPages / beforeAll).substr(0, 5);
        layoutRatio = std::to_string(f.layoutMs / before.layoutMs).substr(0, 5);
      }
    std::printf("%8d %6d %6d %10.0f %10.1f %11.2f %12.0f %14.0f %12.0f %8s %8s\n", f.spans, f.pages, f.built, f.webMs,
                f.layoutMs, f.medianMs, f.totalMs, allPages, f.wallTotalMs, totalRatio.c_str(), layoutRatio.c_str());
    std::printf("         (%d layout rows, %lld entities built)\n", f.layoutRows, f.entities);
    std::printf("         pages: %s\n", f.spread.c_str());
    std::fflush(stdout);
    done.push_back(f);
  }
  return 0;
}
