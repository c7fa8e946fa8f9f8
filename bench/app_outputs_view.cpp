// The longitudinal-section view's work: one page change in a 10- and a 100-page layout (a page
// build, the layout rows ordered and the page's web found, inside the page run that the view
// holds across page changes while the document does not change: it should not grow with the
// page count), 100 wheel and 100 pan events on a built page (drawing only, no build), and the format
// list of a folder of 100 and 500 ".hxd" files (linear in the files). Reports only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>

#include "app/document/doc_layouts.h"
#include "app/document/hx_doc.h"
#include "sectionview/draw_page_source.h"
#include "sectionview/profile_view_model.h"
#include "base/app/user_interface.h"
#include "bench/long_web.h"
#include "drawing/page/draw_page.h"
#include "drawing/tests/drawing_fixture.h"
#include "drawing/tests/profile_fixture.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"
#include "records/kinds/record_classes.h"

namespace {

using dw::bench::kSpansPerPage;
using dw::bench::LongWeb;
using dw::bench::WebOf;

void BM_PageChange(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  LongWeb& web = WebOf(pages * kSpansPerPage);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  page.LoadProfileLayout(&web.store, web.group);
  // The view's run: its first build regulated the web; the page changes after it do not.
  CProfilePageRun run(page);
  if (!page.CreatePageProfile(&web.store, web.group, 1, L"", L"", L"", nullptr, false)) {
    state.SkipWithError("the page failed");
    return;
  }
  int32_t webId = 0;
  int shown = pages / 2;
  for (auto _ : state) {
    // To and fro between two middle pages: the build, then the rows in view order and the web.
    shown = shown == pages / 2 ? pages / 2 + 1 : pages / 2;
    if (!page.CreatePageProfile(&web.store, web.group, shown, L"", L"", L"", nullptr, false)) {
      state.SkipWithError("the page failed");
      return;
    }
    const std::vector<dw::outputs::ProfileLayoutKey> rows = dw::outputs::CollectLayouts(page);
    webId = dw::outputs::PageWebId(rows, shown);
    benchmark::DoNotOptimize(webId);
  }
  state.counters["pages"] = pages;
  state.counters["web"] = webId;
}
BENCHMARK(BM_PageChange)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_WheelAndPan(benchmark::State& state) {
  LongWeb& web = WebOf(10 * kSpansPerPage);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  CProfileDrawPage page;
  page.SetProgressDlgDisp(false);
  if (!page.CreatePageProfile(&web.store, web.group, 1, L"", L"", L"", nullptr, false)) {
    state.SkipWithError("the page failed");
    return;
  }
  dw::platform::device::CImageDC memory(1280, 1024);
  dw::outputs::CDrawPageSource source(page);
  dw::outputs::CProfileViewModel model(memory);
  model.SetPage(&source);
  model.SetClientSize(1100, 700);
  model.PrepareForPaint();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) model.OnWheel(i % 2 ? 120 : -120);
    for (int i = 0; i < 100; ++i) model.OnKey(i % 2 ? dw::outputs::ProfileKey::Left : dw::outputs::ProfileKey::Right);
  }
  state.counters["draws"] = source.GetDrawCount();
}
BENCHMARK(BM_WheelAndPan)->Unit(benchmark::kMillisecond);

void BM_FormatList(benchmark::State& state) {
  namespace fs = std::filesystem;
  const int files = static_cast<int>(state.range(0));
  const fs::path folder = fs::temp_directory_path() / ("dw_bench_forms_" + std::to_string(files));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path sample = fs::path(DW_SUPPORT_DIR) / "form" / "sample.hxd";
  for (int i = 0; i < files; ++i) fs::copy_file(sample, folder / ("form" + std::to_string(i) + ".hxd"));
  size_t listed = 0;
  for (auto _ : state) listed = dw::doc::CDocLayouts::ListDrawFormFiles(folder.wstring()).size();
  state.counters["listed"] = static_cast<double>(listed);
  state.SetComplexityN(files);
  fs::remove_all(folder);
}
BENCHMARK(BM_FormatList)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
