// The format editor's preview rebuild (the format written to its temporary copy, the sample
// project read, laid out and built on one page) with a format of growing size (bands, and four
// inserted texts per band: 50 bands and 200 texts at the top), and the output pane's lines as
// they are added (its widest-line extent kept as lines come and go). Both should grow linearly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "layouter/model/format_document.h"
#include "layouter/model/output_lines.h"
#include "layouter/model/preview_controller.h"
#include "platform/device/cairo_dc.h"

// Times two workloads at three sizes each and fits the results to a linear curve. The preview
// benchmark prepares one document and one controller outside the timed loop, then rebuilds from
// them in each iteration. The output benchmark starts each iteration with an empty line list, so
// its time covers the whole fill. Record defaults go into the shared gpObDefManager before the
// document is read.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;

// The read sits in a static local's initializer, so later calls, such as those for the next size,
// do not load the file again.
void LayouterBenchDefaults() {
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message);
  }();
  (void)read;
}

void BM_PreviewRebuild(benchmark::State& state) {
  LayouterBenchDefaults();
  const int bands = static_cast<int>(state.range(0));
  ly::CFormatDocument doc;
  std::wstring message;
  if (!doc.ReadFormatFile(dw::TextFromPath(fs::path(DW_LAYOUTER_TEST_DATA) / "sample_format.hxd"), message)) {
    state.SkipWithError("the fixture format can't be read");
    return;
  }
  doc.LoadDefaultMaps();
  dw::IdList ids;
  doc.GetDrawbeltdatIdList(ids, true);
  const CDrawbeltdat* first = ids.empty() ? nullptr : doc.GetDrawbeltdatObjectOriginal(ids.front());
  const dw::CAttributeMap band = first ? first->GetSubAttribute() : doc.BandDefaults();
  // Counting starts from the bands the fixture already has, so `bands` is the total: with 3
  // present and 10 asked for, i runs from 3 to 9 and the new orders are 4 to 10.
  for (int i = static_cast<int>(ids.size()); i < bands; ++i) {
    dw::CAttributeMap more = band;
    more.SetAt(L"order", dw::FormatW(L"%d", i + 1));
    more.SetAt(L"dbddathi", L"2");
    doc.CreateDrawbeltdat(more);
  }
  // Texts fill rows of 20 so that they spread over the page: i = 45 lands at x = 30 + 5 * 18 =
  // 120, y = 260 - 2 * 4 = 252.
  for (int i = 0; i < 4 * bands; ++i) {
    dw::CAttributeMap text = doc.InsertedTextDefaults();
    text.SetAt(L"ditdposx", dw::FormatW(L"%d", 30 + (i % 20) * 18));
    text.SetAt(L"ditdposy", dw::FormatW(L"%d", 260 - (i / 20) * 4));
    text.SetAt(L"ditdtext", dw::FormatW(L"Note %d", i + 1));
    doc.CreateDrawintextdat(text);
  }
  const fs::path scratch = fs::temp_directory_path() / "dw_bench_layouter_preview";
  fs::create_directories(scratch);
  const fs::path support(DW_SUPPORT_DIR);
  ly::PreviewSupport s;
  s.sampleProject = dw::TextFromPath(support / "drawsample.hxf");
  s.hxsysIni = dw::TextFromPath(support / "hxsys.ini");
  s.supportFolder = dw::TextFromPath(support / "zudata_default.txt");
  s.temporaryBase = dw::TextFromPath(scratch);
  dw::platform::device::CImageDC dc(1280, 800);
  ly::CPreviewController controller(dc);
  controller.Model().SetClientSize(1280, 800);
  for (auto _ : state) {
    if (!controller.RefreshPreview(doc, L"bench.hxd", s, true, true)) {
      state.SkipWithError("the preview was not built");
      break;
    }
    // Runs inside the timed loop, so the cleanup counts towards each rebuild.
    doc.DeleteTemporaryFiles();
  }
  state.SetComplexityN(bands);
  state.counters["entities"] = controller.Page().GetEntSize();
}
BENCHMARK(BM_PreviewRebuild)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_OutputLines(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ly::COutputLines lines([](const std::wstring& t) { return static_cast<int32_t>(t.size()) * 7; });
    for (int i = 0; i < count; ++i) lines.Add(L"Loading line " + std::to_wstring(i) + std::wstring(i % 37, L'x'), true, false, true);
    benchmark::DoNotOptimize(lines.Extent());
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_OutputLines)->Arg(1000)->Arg(5000)->Arg(10000)->Complexity(benchmark::oN);

}  // namespace
