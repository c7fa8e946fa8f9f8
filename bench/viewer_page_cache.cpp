// The viewer's memory against the pages it has shown: the long web of the page benchmarks (one
// route, 20 spans a page, thirteen bands; by default 26,000 spans, 1,300 pages, with five change
// points a span, a crossing every third span, a lateral every other span and a band text on
// every span) written as a project, then opened by the viewer's
// document in a process of its own and paged through with its view, every page drawn into an
// off-screen image of the screen's size, forward from the first page to the last and back. It
// prints the pages, the CPU time, the peak resident size, the size after the walk and the heap in
// use after the open and after the walk by the allocator's statistics (what the resident size holds
// beyond it is free space the allocator keeps); the page drawings the document keeps follow the pages last shown, not every
// page built.
//
//   dw_bench_viewer_page_cache --write=<file.hxx> [--spans=26000] [--area-sets=1]
//   /usr/bin/time -v dw_bench_viewer_page_cache --open=<file.hxx> [--kept=N] [--dxf=<folder>] [--walk=N]
//                                                [--save=<file.hxx>] [--classes]
//
// --kept sets how many pages keep their drawing (the document's default when left out; a number
// above the page count keeps every page built, as before the page cache). --dxf writes, after
// the walk, the first three pages, the middle one and the last two as DXF through the viewer's
// output run into the folder, so that two builds' pages can be compared byte for byte (`cmp`).
// --walk pages through the first N pages only, forward and back (a short walk under a profiler
// such as valgrind's massif, which takes some twenty times the CPU).
// --save writes the project, after the walk, as the viewer's Save As writes it, so that two
// builds' files can be compared (they differ in the profile's date and time only when equal).
// --area-sets gives every span that many area sets (the save's measure: 20).
// --classes prints, after the open, the heap's blocks in use by the allocator's size class.
// Reports only.
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/app/user_interface.h"
#include "bench/heap_figures.h"
#include "bench/long_web.h"
#include "bench/run_figures.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_writer.h"
#include "platform/device/cairo_dc.h"
#include "platform/text/codepage.h"
#include "viewer/model/output_file_sel.h"
#include "viewer/model/output_runs.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_view_model.h"

namespace {

namespace fs = std::filesystem;
using dw::bench::CpuMs;
using dw::bench::PeakMb;

constexpr double kMb = 1024.0 * 1024.0;

double HeapInUseMb() { return dw::bench::HeapInUseBytes() / kMb; }

// Where the resident heap beyond the bytes in use lies: the pages those bytes take, and what the
// allocator keeps resident of its mappings (the free room it holds).
void PrintHeapShape(const char* when) {
  if (!dw::bench::OnJemalloc()) {
    std::printf("heap %s: in use %.1f MB (no allocator statistics beyond it: not on jemalloc)\n", when, HeapInUseMb());
    return;
  }
  std::printf("heap %s: in use %.1f MB, in active pages %.1f MB, the allocator's resident pages %.1f MB of %.1f MB mapped\n",
              when, HeapInUseMb(), dw::bench::AllocatorBytes("stats.active") / kMb,
              dw::bench::AllocatorBytes("stats.resident") / kMb, dw::bench::AllocatorBytes("stats.mapped") / kMb);
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

class CQuietPort : public dw::viewer::IRavidDocPort {
 public:
  void ShowWarning(const std::wstring& text) override {
    std::fprintf(stderr, "warning: %s\n", dw::platform::text::ToUtf8(text).c_str());
  }
  void ShowMessage(const std::wstring& text) override {
    std::fprintf(stderr, "message: %s\n", dw::platform::text::ToUtf8(text).c_str());
  }
  bool RunLayoutDialog(dw::viewer::CRavidDoc&) override { return false; }
  void UpdateAllViews(int32_t, CProfileDrawPage*) override {}
};

int Write(const fs::path& file, int spans, int areaSets) {
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  dw::bench::LongWeb& web = dw::bench::WebOf(spans, false, true);
  // The web's one area set a span, and as many more as asked, from the same defaults.
  if (areaSets > 1) {
    dw::IdList webs;
    web.store.GetWebIdList(webs);
    for (const int32_t webId : webs) {
      dw::IdList ids;
      web.store.GetSpanFromWeb(webId, ids);
      for (const int32_t id : ids)
        for (int a = 1; a < areaSets; ++a)
          web.store.CreateAreaSet(id, {CKeyValue(L"asarea", L"0.05"), CKeyValue(L"ashouser", L"4")});
    }
  }
  std::wstring error;
  if (!dw::SavePipeDataFile(web.store, file.wstring(), 16, error)) {
    std::fprintf(stderr, "the project was not written: %s\n", dw::platform::text::ToUtf8(error).c_str());
    return 1;
  }
  std::printf("%d spans, %d area sets a span, %d pages written to %s\n", spans, areaSets, web.pages,
              file.string().c_str());
  return 0;
}

// A few pages as DXF, each written by the viewer's output run of one page.
bool WriteSamplePages(dw::viewer::CRavidDoc& doc, const fs::path& folder) {
  namespace vw = dw::viewer;
  const std::wstring support = fs::path(DW_SUPPORT_DIR).wstring();
  dw::platform::device::CImageDC outlines(640, 480);
  vw::CRavidOutputTarget target(doc, {support + L"/header.dxf", support + L"/table.dxf", support + L"/blocks.dxf",
                                      support + L"/hxsys.ini"},
                                &outlines);
  fs::create_directories(folder);
  const int32_t pages = doc.GetPageCount();
  for (int32_t page : {1, 2, 3, (pages + 1) / 2, pages - 1, pages}) {
    if (page < 1 || page > pages) continue;
    vw::COutputFileSelData choice;
    choice.kind = vw::kOutputDxf;
    choice.range = vw::kOutputPageRange;
    choice.fromPage = page;
    choice.toPage = page;
    choice.folder = folder.wstring();
    choice.baseFileName = L"p" + std::to_wstring(page) + L"_";
    if (vw::RunViewerOutput(target, choice, L"", {}).failedWrites != 0) {
      std::fprintf(stderr, "page %d was not written as DXF\n", page);
      return false;
    }
  }
  std::printf("sample pages written as DXF to %s\n", folder.string().c_str());
  return true;
}

int Open(const fs::path& file, int kept, const fs::path& dxf, int walk, const fs::path& save, bool classes) {
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  dw::viewer::RavidDocContext context;
  context.supportFolder = fs::path(DW_SUPPORT_DIR).wstring();
  context.systemSettingFile = (fs::path(DW_SUPPORT_DIR) / "hxsys.ini").wstring();
  CQuietPort port;
  const double before = PeakMb();
  double t0 = CpuMs();
  dw::viewer::CRavidDoc doc(context, port);
  if (!doc.OnOpenDocument(file.wstring()) || !doc.ArePagesReady()) {
    std::fprintf(stderr, "%s did not open with pages\n", file.string().c_str());
    return 1;
  }
  if (kept > 0) doc.SetKeptDrawings(kept);
  const double openMs = CpuMs() - t0;
  const double openPeak = PeakMb();
  const double openHeap = HeapInUseMb();
  PrintHeapShape("after the open");
  if (classes) dw::bench::PrintBlocksByClass(1024.0 * 1024.0);
  dw::platform::device::CImageDC memory(1280, 1024);
  dw::viewer::CRavidViewModel view(memory);
  view.SetClientSize(1260, 900);
  const int32_t pages = walk > 0 && walk < doc.GetPageCount() ? walk : doc.GetPageCount();
  t0 = CpuMs();
  long long entities = 0;
  const auto show = [&](int32_t p) {
    CProfileDrawPage* page = doc.ShowPage(p);
    if (page == nullptr || page->GetEntSize() < 1) {
      std::fprintf(stderr, "page %d was not built: %s\n", p, dw::platform::text::ToUtf8(doc.LastBuildFailure()).c_str());
      return false;
    }
    entities += page->GetEntSize();
    view.SetPage(dw::viewer::ViewPageOf(doc, page));
    view.PrepareForPaint();
    return true;
  };
  for (int32_t p = 1; p <= pages; ++p)
    if (!show(p)) return 1;
  for (int32_t p = pages; p >= 1; --p)
    if (!show(p)) return 1;
  const double walkMs = CpuMs() - t0;
  int32_t drawn = 0;
  for (int32_t p = 1; p <= pages; ++p) drawn += doc.HasDrawing(p);
  std::printf("pages %d, drawings kept %d (at most %d), renders %d, entities shown %lld\n", pages, drawn,
              doc.GetKeptDrawings(), view.GetRenderCount(), entities);
  std::printf("open %.0f ms CPU, walk forward and back %.0f ms CPU (%.2f ms a page shown)\n", openMs, walkMs,
              walkMs / (2.0 * pages));
  std::printf("peak resident: before the open %.1f MB, after the open %.1f MB, after the walk %.1f MB; now %.1f MB\n",
              before, openPeak, PeakMb(), ResidentMb());
  std::printf("heap in use: after the open %.1f MB, after the walk %.1f MB\n", openHeap, HeapInUseMb());
  PrintHeapShape("after the walk");
  if (!dxf.empty() && !WriteSamplePages(doc, dxf)) return 1;
  if (!save.empty() && !doc.DoSaveAs(save.wstring())) {
    std::fprintf(stderr, "the project was not saved as %s\n", save.string().c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path write, open, dxf, save;
  int spans = 26000, kept = 0, walk = 0, areaSets = 1;
  bool classes = false;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option.rfind("--write=", 0) == 0) write = option.substr(8);
    else if (option.rfind("--open=", 0) == 0) open = option.substr(7);
    else if (option.rfind("--spans=", 0) == 0) spans = std::atoi(option.c_str() + 8);
    else if (option.rfind("--area-sets=", 0) == 0) areaSets = std::atoi(option.c_str() + 12);
    else if (option.rfind("--kept=", 0) == 0) kept = std::atoi(option.c_str() + 7);
    else if (option.rfind("--dxf=", 0) == 0) dxf = option.substr(6);
    else if (option.rfind("--walk=", 0) == 0) walk = std::atoi(option.c_str() + 7);
    else if (option.rfind("--save=", 0) == 0) save = option.substr(7);
    else if (option == "--classes") classes = true;
    else write.clear(), open.clear(), i = argc;
  }
  if (write.empty() == open.empty() || spans < dw::bench::kSpansPerPage || areaSets < 1) {
    std::fprintf(stderr, "usage: %s --write=<file.hxx> [--spans=26000] [--area-sets=1] | --open=<file.hxx> [--kept=N] [--dxf=<folder>] [--walk=N] [--save=<file.hxx>] [--classes]\n", argv[0]);
    return 2;
  }
  return write.empty() ? Open(open, kept, dxf, walk, save, classes) : Write(write, spans, areaSets);
}
