// The viewer's outputs over a 10- and a 100-page project: every page written as DXF, HPGL and
// into one BFO file, plotted to a spooler that only counts, and printed into a PDF. Each run
// starts from a freshly opened document (the open is not timed), so every page is built once, for
// its turn (the document builds a page only while it has none; "builds/page" counts the pages
// that hold a drawing afterwards); the time per page should stay flat from 10 to 100 pages.
// Reports only.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <string>

#include "sectionview/section_export.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/long_web.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_writer.h"
#include "platform/device/cairo_dc.h"
#include "viewer/model/output_runs.h"
#include "viewer/model/print_size.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_view_model.h"

namespace {

namespace fs = std::filesystem;
namespace vw = dw::viewer;
using dw::bench::kSpansPerPage;

const fs::path& ViewerProjectOf(int pages) {
  static std::map<int, fs::path> files;
  fs::path& file = files[pages];
  if (file.empty()) {
    dw::bench::LongWeb& web = dw::bench::WebOf(pages * kSpansPerPage);
    file = fs::temp_directory_path() / ("dw_bench_viewer_outputs_" + std::to_string(pages) + ".hxx");
    std::wstring error;
    if (!dw::SavePipeDataFile(web.store, file.wstring(), 16, error)) file.clear();
  }
  return file;
}

fs::path OutputFolder(const char* name) {
  const fs::path folder = fs::temp_directory_path() / ("dw_bench_viewer_outputs_" + std::to_string(::getpid())) / name;
  std::error_code error;
  fs::create_directories(folder, error);
  fs::permissions(folder, fs::perms::owner_all);
  return folder;
}

class CSilentDocPort : public vw::IRavidDocPort {
 public:
  void ShowWarning(const std::wstring&) override {}
  void ShowMessage(const std::wstring&) override {}
  bool RunLayoutDialog(vw::CRavidDoc&) override { return false; }
  void UpdateAllViews(int32_t, CProfileDrawPage*) override {}
};

class CCountingSpooler : public dw::outputs::ISectionSpooler {
 public:
  bool FindPort(const std::wstring&, std::wstring& port) override {
    port = L"counted";
    return true;
  }
  bool SendFile(const std::wstring&, const std::wstring&, const std::wstring&) override {
    ++jobs;
    return true;
  }
  int64_t jobs = 0;
};

int BuiltPageCount(const vw::CRavidDoc& doc) {
  int built = 0;
  for (int32_t p = 1; p <= doc.GetPageCount(); ++p) built += doc.HasDrawing(p);
  return built;
}

vw::ViewerOutputFiles SupportFiles() {
  const std::wstring support = fs::path(DW_SUPPORT_DIR).wstring();
  return {support + L"/header.dxf", support + L"/table.dxf", support + L"/blocks.dxf", support + L"/hxsys.ini"};
}

// Runs `work` on a freshly opened document per iteration; reports the builds and the time per page.
template <typename Work>
void RunOnFreshDocument(benchmark::State& state, Work work) {
  const int pages = static_cast<int>(state.range(0));
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope uiScope(ui);
  vw::RavidDocContext context;
  context.systemSettingFile = SupportFiles().systemSettings;
  CSilentDocPort port;
  int64_t builds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto doc = std::make_unique<vw::CRavidDoc>(context, port);
    if (!doc->OnOpenDocument(ViewerProjectOf(pages).wstring()) || doc->GetPageCount() != pages) {
      state.SkipWithError("the project did not open with its pages");
      return;
    }
    const int before = BuiltPageCount(*doc);
    state.ResumeTiming();
    if (!work(*doc)) {
      state.SkipWithError("the output failed");
      return;
    }
    state.PauseTiming();
    // Page 1 was built by the open; the document builds a page only while it has no entities,
    // so a page is never built twice and every page that holds entities was built once.
    builds += BuiltPageCount(*doc) - before + 1;
    doc.reset();
    state.ResumeTiming();
  }
  state.counters["pages"] = pages;
  state.counters["builds/page"] = static_cast<double>(builds) / (static_cast<double>(pages) * state.iterations());
  state.counters["per page"] = benchmark::Counter(static_cast<double>(pages) * state.iterations(),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ViewerExport(benchmark::State& state, int32_t kind) {
  dw::platform::device::CImageDC outlines(640, 480);
  const fs::path folder = OutputFolder(kind == vw::kOutputBfo ? "bfo" : kind == vw::kOutputDxf ? "dxf" : "plt");
  RunOnFreshDocument(state, [&](vw::CRavidDoc& doc) {
    vw::CRavidOutputTarget target(doc, SupportFiles(), &outlines);
    vw::COutputFileSelData choice;
    choice.kind = kind;
    choice.range = vw::kOutputAllPages;
    choice.folder = dw::TextFromPath(folder);
    choice.baseFileName = L"prof";
    choice.file = dw::TextFromPath(folder / "pages.bfo");
    return vw::RunViewerOutput(target, choice, L"", {}).failedWrites == 0;
  });
  fs::remove_all(folder.parent_path());
}
BENCHMARK_CAPTURE(BM_ViewerExport, dxf, vw::kOutputDxf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ViewerExport, hpgl, vw::kOutputHpgl)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ViewerExport, bfo, vw::kOutputBfo)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ViewerPlot(benchmark::State& state) {
  dw::platform::device::CImageDC outlines(640, 480);
  const fs::path folder = OutputFolder("run");
  CCountingSpooler spooler;
  RunOnFreshDocument(state, [&](vw::CRavidDoc& doc) {
    vw::CRavidOutputTarget target(doc, SupportFiles(), &outlines);
    dw::outputs::SectionPlotRequest request;
    request.printer = L"counted";
    const dw::outputs::SectionPlotResult result =
        vw::PlotViewerPages(target, spooler, request, {}, dw::TextFromPath(folder));
    return result.jobsSent == doc.GetPageCount();
  });
  state.counters["jobs"] = static_cast<double>(spooler.jobs);
  fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_ViewerPlot)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ViewerPrintPdf(benchmark::State& state) {
  const fs::path folder = OutputFolder("pdf");
  dw::platform::device::CImageDC screen(1280, 1024);
  RunOnFreshDocument(state, [&](vw::CRavidDoc& doc) {
    vw::CRavidViewModel view(screen);
    view.SetClientSize(1100, 700);
    view.SetPage(vw::ViewPageOf(doc, doc.ShowPage(1)));
    view.PrepareForPaint();
    // A3 landscape at 300 ppi, at 100 %.
    vw::CViewerPrintJob job(doc, view, {true, 100});
    job.Begin({0, 0, 300, 300, 420, 297});
    dw::platform::device::CPdfDC pdf(folder / "pages.pdf", 4961, 3508, 300, true);
    for (int32_t p = 1; p <= doc.GetPageCount(); ++p) {
      if (!job.PrintPage(p, pdf)) return false;
      if (p < doc.GetPageCount()) pdf.NewPage();
    }
    return true;
  });
  fs::remove_all(folder.parent_path());
}
BENCHMARK(BM_ViewerPrintPdf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
