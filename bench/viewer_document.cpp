// The viewer's work on a long section: opening a project of 10 and 100 pages (the file read,
// the band migration, page 1 built and nothing else), a session on the 100-page project (100
// wheel and 100 pan events on the page shown, drawing only, then a page change that builds the
// page it goes to), one page change in a 10- and a 100-page project (it should not grow with the
// page count), and the band migration over 100 and 1000 bands and items (linear). Reports only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "bench/long_web.h"
#include "drawing/page/draw_page.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "platform/device/cairo_dc.h"
#include "records/kinds/record_classes.h"
#include "viewer/model/band_migration.h"
#include "viewer/model/ravid_doc.h"
#include "viewer/model/ravid_view_model.h"

namespace {

namespace fs = std::filesystem;
using dw::bench::kSpansPerPage;

// The long web of the page count written once as a project file.
const fs::path& ProjectOf(int pages) {
  static std::map<int, fs::path> files;
  fs::path& file = files[pages];
  if (file.empty()) {
    dw::bench::LongWeb& web = dw::bench::WebOf(pages * kSpansPerPage);
    file = fs::temp_directory_path() / ("dw_bench_viewer_" + std::to_string(pages) + ".hxx");
    std::wstring error;
    if (!dw::SavePipeDataFile(web.store, file.wstring(), 16, error)) file.clear();
  }
  return file;
}

class CQuietPort : public dw::viewer::IRavidDocPort {
 public:
  void ShowWarning(const std::wstring&) override {}
  void ShowMessage(const std::wstring&) override {}
  bool RunLayoutDialog(dw::viewer::CRavidDoc&) override { return false; }
  void UpdateAllViews(int32_t, CProfileDrawPage*) override {}
};

int BuiltPages(const dw::viewer::CRavidDoc& doc) {
  int built = 0;
  for (int32_t p = 1; p <= doc.GetPageCount(); ++p) built += doc.HasDrawing(p);
  return built;
}

void BM_ViewerOpen(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  const fs::path& file = ProjectOf(pages);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  dw::viewer::RavidDocContext context;
  CQuietPort port;
  int built = 0, count = 0;
  for (auto _ : state) {
    dw::viewer::CRavidDoc doc(context, port);
    if (!doc.OnOpenDocument(file.wstring()) || !doc.ArePagesReady()) {
      state.SkipWithError("the project did not open with pages");
      return;
    }
    built = BuiltPages(doc);
    count = doc.GetPageCount();
  }
  state.counters["pages"] = count;
  state.counters["built"] = built;
}
BENCHMARK(BM_ViewerOpen)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ViewerSession(benchmark::State& state) {
  const fs::path& file = ProjectOf(100);
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  dw::viewer::RavidDocContext context;
  CQuietPort port;
  int built = 0, renders = 0;
  for (auto _ : state) {
    state.PauseTiming();
    dw::viewer::CRavidDoc doc(context, port);
    if (!doc.OnOpenDocument(file.wstring()) || !doc.ArePagesReady()) {
      state.SkipWithError("the project did not open with pages");
      return;
    }
    dw::platform::device::CImageDC memory(1280, 1024);
    dw::viewer::CRavidViewModel view(memory);
    view.SetClientSize(1100, 700);
    state.ResumeTiming();
    view.SetPage(dw::viewer::ViewPageOf(doc, doc.ShowPage(1)));
    view.PrepareForPaint();
    for (int i = 0; i < 100; ++i) view.OnWheel(i % 2 == 0);
    view.OnPanCommand();
    for (int i = 0; i < 100; ++i) view.OnKey(i % 2 ? dw::viewer::ViewKey::Left : dw::viewer::ViewKey::Right);
    view.SetPage(dw::viewer::ViewPageOf(doc, doc.ShowPage(50)));
    view.PrepareForPaint();
    built = BuiltPages(doc);
    renders = view.GetRenderCount();
  }
  state.counters["built"] = built;
  state.counters["renders"] = renders;
}
BENCHMARK(BM_ViewerSession)->Unit(benchmark::kMillisecond);

void BM_ViewerPageChange(benchmark::State& state) {
  const int pages = static_cast<int>(state.range(0));
  dw::CScriptedMessageOutput quiet;
  dw::CMessageOutputScope paneScope(quiet);
  dw::viewer::RavidDocContext context;
  CQuietPort port;
  dw::viewer::CRavidDoc doc(context, port);
  if (!doc.OnOpenDocument(ProjectOf(pages).wstring()) || !doc.ArePagesReady()) {
    state.SkipWithError("the project did not open with pages");
    return;
  }
  int shown = pages / 2;
  for (auto _ : state) {
    // A middle page shown for the first time: its drawing emptied again between the changes.
    state.PauseTiming();
    shown = shown == pages / 2 ? pages / 2 + 1 : pages / 2;
    doc.GetPage(shown)->ClearDrawEntArray();
    state.ResumeTiming();
    if (doc.ShowPage(shown)->GetEntSize() < 1) {
      state.SkipWithError("the page failed");
      return;
    }
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_ViewerPageChange)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_BandMigration(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  CObjectManager store;
  dw::drawing::test::DefaultsScope defaults{store};
  store.CreateDrawformdat({CKeyValue(L"bdpdpsecrectx2", L"x2"), CKeyValue(L"bdstepfig", L"f")});
  std::vector<CPipeObject*> bands, items;
  for (int i = 0; i < records; ++i) {
    bands.push_back(store.CreateDrawbeltdat({CKeyValue(L"order", std::to_wstring(i + 1)),
                                             CKeyValue(L"dbdtype", std::to_wstring(1 + i % 33))}));
    items.push_back(store.CreateDrawsecinfodat({CKeyValue(L"order", std::to_wstring(i + 1)),
                                                CKeyValue(L"dsidtype", std::to_wstring(1 + i % 32))}));
  }
  for (auto _ : state) {
    // Unconverted again: the markers emptied.
    state.PauseTiming();
    for (CPipeObject* band : bands) band->WriteSubAttribute(L"dbdgcin", L"");
    for (CPipeObject* item : items) item->WriteSubAttribute(L"dsidgcin", L"");
    state.ResumeTiming();
    benchmark::DoNotOptimize(dw::viewer::MigrateBandSettings(store));
  }
  state.SetComplexityN(records);
}
BENCHMARK(BM_BandMigration)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

