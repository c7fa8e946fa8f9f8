// The section view's outputs over 10 and 100 pages of a long web: DXF and HPGL export of every
// page, plotting every page to a spooler that only counts, and printing every page into a PDF.
// Each page is built once for its turn (the counter "builds/page" says so); the time per page
// should stay flat from 10 to 100 pages. Reports only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "sectionview/draw_page_source.h"
#include "sectionview/section_export.h"
#include "sectionview/section_print.h"
#include "base/app/user_interface.h"
#include "bench/long_web.h"
#include "drawing/page/draw_page.h"
#include "platform/device/cairo_dc.h"

namespace {

namespace fs = std::filesystem;
using dw::bench::kSpansPerPage;
using dw::bench::LongWeb;
using dw::bench::WebOf;
using dw::outputs::SectionOutputKind;

// The process id keeps two runs at the same time apart. Each folder lies one level below the
// folder of the process, and callers remove that parent when they finish. A folder that already
// exists is no error.
fs::path BenchFolder(const char* name) {
  const fs::path folder = fs::temp_directory_path() / ("dw_bench_section_" + std::to_string(::getpid())) / name;
  fs::create_directories(folder);
  return folder;
}

// The pages as the view drives them, over the page object and the store.
class CBenchSectionPages : public dw::outputs::ISectionOutputPages {
 public:
  // Only references are kept, so the web and the page must outlive this object; the benchmarks
  // declare both before it.
  CBenchSectionPages(LongWeb& web, CProfileDrawPage& page) : m_web(web), m_page(page) {}
  bool HasDocument() const override { return true; }
  int32_t PageCount() const override { return m_web.pages; }
  // Counts attempts, so a failed build is included. This is the number behind "builds/page", so
  // every build in a measured loop has to go through here.
  bool BuildPageAt(int32_t page) override {
    ++builds;
    return m_page.CreatePageProfile(&m_web.store, m_web.group, page, L"", L"", L"", nullptr, false);
  }
  // The result of the page's own writer is passed on unchanged; a kind other than DXF or HPGL
  // writes nothing and gives 0. Only HPGL uses the device, and with a null one it falls back to
  // the small image in m_memory.
  int WritePage(SectionOutputKind kind, const std::wstring& path, dw::platform::device::CDC* dc) override {
    const std::wstring support = fs::path(DW_SUPPORT_DIR).wstring();
    switch (kind) {
      case SectionOutputKind::Dxf:
        return m_page.DxfOutProfile13(path, support + L"/header.dxf", support + L"/table.dxf", support + L"/blocks.dxf");
      case SectionOutputKind::Hpgl: return m_page.HpglOutProfile(path, support + L"/hxsys.ini", dc ? dc : &m_memory);
      default: return 0;
    }
  }
  // There is no window here, so nothing has to be shown again.
  void ShowHeldPage() override {}
  int64_t builds = 0;

 private:
  LongWeb& m_web;
  CProfileDrawPage& m_page;
  dw::platform::device::CImageDC m_memory{64, 64};
};

// Stands in for a printer: any printer name finds a port and any file counts as sent. The size is
// read during the call, so the file must still exist then; file_size throws if it does not. The
// total grows over all passes.
class CCountingSpooler : public dw::outputs::ISectionSpooler {
 public:
  bool FindPort(const std::wstring&, std::wstring& port) override {
    port = L"counted";
    return true;
  }
  bool SendFile(const std::wstring&, const std::wstring&, const std::wstring& file) override {
    bytes += static_cast<int64_t>(fs::file_size(file));
    return true;
  }
  int64_t bytes = 0;
};

void Report(benchmark::State& state, int pages, int64_t builds) {
  state.counters["pages"] = pages;
  // Gives 1 when each page is built once per pass: 10 builds over 10 pages in one iteration are 10
  // / 10. A page built twice would show as 2.
  state.counters["builds/page"] = static_cast<double>(builds) / (static_cast<double>(pages) * state.iterations());
  // A rate divides the count by the measured time, and the inversion turns that into seconds per
  // page: 100 pages in 5 seconds show as 0.05.
  state.counters["per page"] =
      benchmark::Counter(static_cast<double>(pages) * state.iterations(), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}

// The layout is loaded and the page run opened before the loop, and that one run covers all pages.
// The order of the locals matters as well: the message scope ends before quiet, and the run before
// the page.
void BM_Export(benchmark::State& state, SectionOutputKind kind) {
  const int pages = static_cast<int>(state.range(0));
  LongWeb& web = WebOf(pages * kSpansPerPage);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  page.LoadProfileLayout(&web.store, web.group);
  CProfilePageRun run(page);
  CBenchSectionPages source(web, page);
  dw::outputs::SectionExportRequest request;
  request.kind = kind;
  request.path = BenchFolder(kind == SectionOutputKind::Dxf ? "dxf" : "plt").wstring();
  request.baseName = L"P";
  request.extension = dw::outputs::SectionOutputExtension(kind);
  // Pages are counted from 1 and the last one is included.
  request.firstPage = 1;
  request.lastPage = pages;
  for (auto _ : state) {
    if (!dw::outputs::WriteSectionOutputFiles(source, request, L"", nullptr).ok) {
      state.SkipWithError("a page was not written");
      return;
    }
  }
  Report(state, pages, source.builds);
  // The path is the "dxf" or "plt" folder without a closing separator, so its parent is the folder
  // of the process, which goes with everything in it.
  fs::remove_all(fs::path(request.path).parent_path());
}
void BM_ExportDxf(benchmark::State& state) { BM_Export(state, SectionOutputKind::Dxf); }
void BM_ExportHpgl(benchmark::State& state) { BM_Export(state, SectionOutputKind::Hpgl); }
// A single iteration already covers all pages, so the time per page is an average over 10 or 100
// of them.
BENCHMARK(BM_ExportDxf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportHpgl)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The request sets only the printer and leaves the rest at its defaults; the check of jobsSent
// below makes sure that one job per page was really sent.
void BM_Plot(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  LongWeb& web = WebOf(pages * kSpansPerPage);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  page.LoadProfileLayout(&web.store, web.group);
  CProfilePageRun run(page);
  CBenchSectionPages source(web, page);
  CCountingSpooler spooler;
  dw::outputs::SectionPlotRequest request;
  request.printer = L"bench";
  dw::platform::device::CImageDC memory(64, 64);
  const fs::path folder = BenchFolder("plot");
  // This replaces the permissions instead of adding to them, so group and others have no access,
  // whatever the umask had left them.
  fs::permissions(folder, fs::perms::owner_all);
  for (auto _ : state) {
    const dw::outputs::SectionPlotResult result =
        dw::outputs::PlotSectionPages(source, spooler, request, &memory, nullptr, folder.wstring());
    if (result.jobsSent != pages) {
      state.SkipWithError("a page was not sent");
      return;
    }
  }
  Report(state, pages, source.builds);
  // The spooler's total covers all passes, hence the division by the iterations as well as the
  // pages.
  state.counters["bytes/page"] = static_cast<double>(spooler.bytes) / (static_cast<double>(pages) * state.iterations());
  fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_Plot)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PrintPdf(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  LongWeb& web = WebOf(pages * kSpansPerPage);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  page.LoadProfileLayout(&web.store, web.group);
  CProfilePageRun run(page);
  CBenchSectionPages source(web, page);
  dw::outputs::CDrawPageSource drawn(page);
  // A3 landscape at 300 ppi, by scaling at 100 %.
  const dw::outputs::SectionPrinterMetrics a3{0, 0, 300, 300, 420, 297};
  const dw::outputs::SectionPrintPlan plan = dw::outputs::PlanSectionPrint(a3, true, 100, {});
  dw::outputs::SectionPrintLook look;
  // The A3 sheet of 420 by 297 mm in tenths of a millimetre.
  look.paper = {0, 0, 4200, 2970};
  const fs::path folder = BenchFolder("pdf");
  for (auto _ : state) {
    // The pixel size is A3 at 300 ppi: 420 / 25.4 * 300 is 4,960.6, rounded to 4,961, and 297 /
    // 25.4 * 300 is 3,507.9, rounded to 3,508. The device lives for one pass, so its destruction
    // is timed with the pages.
    dw::platform::device::CPdfDC pdf(folder / "section.pdf", 4961, 3508, 300, true);
    for (int p = 1; p <= pages; ++p) {
      // The build has to come first: drawn reads the same page object that this call fills.
      if (!source.BuildPageAt(p)) {
        state.SkipWithError("the page failed");
        return;
      }
      dw::outputs::PrintSectionPage(pdf, drawn, plan, look, true);
      // Called between pages only, 9 times for 10 pages, so that no empty sheet follows the last
      // one.
      if (p < pages) pdf.NewPage();
    }
  }
  Report(state, pages, source.builds);
  fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_PrintPdf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
