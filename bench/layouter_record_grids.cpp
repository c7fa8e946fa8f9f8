// The format editor's list dialogs on a growing format: N range values, N inserted texts and N/4
// bands (200, 200 and 50 at the top) on the sample format. One round of a list is what a person
// does: the dialog's copies made, its grid model loaded from them, one row changed through its
// key, OK handing the list back, the write-back into the store, and the preview rebuilt on the
// sample project (keeping its zoom). The preview alone is measured beside them, so the grids'
// own share is the difference. Rows find their records by key, so every round should grow
// linearly with the records.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "layouter/model/belt_dialog_model.h"
#include "layouter/model/format_document.h"
#include "layouter/model/insert_grid_models.h"
#include "layouter/model/preview_controller.h"
#include "layouter/model/setup_commands.h"
#include "layouter/model/upper_belt_grid_model.h"
#include "platform/device/cairo_dc.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;

// The sample format with `count` range values and inserted texts and count / 4 bands.
bool RecordGridBenchFormat(ly::CFormatDocument& doc, int count) {
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message);
  }();
  std::wstring message;
  if (!read || !doc.ReadFormatFile(dw::TextFromPath(fs::path(DW_LAYOUTER_TEST_DATA) / "sample_format.hxd"), message))
    return false;
  doc.LoadDefaultMaps();
  dw::IdList bands;
  doc.GetDrawbeltdatIdList(bands, true);
  const CDrawbeltdat* first = bands.empty() ? nullptr : doc.GetDrawbeltdatObjectOriginal(bands.front());
  const dw::CAttributeMap band = first ? first->GetSubAttribute() : doc.BandDefaults();
  for (int i = static_cast<int>(bands.size()); i < count / 4; ++i) {
    dw::CAttributeMap more = band;
    more.SetAt(L"order", dw::FormatW(L"%d", i + 1));
    more.SetAt(L"dbddathi", L"2");
    if (doc.CreateDrawbeltdat(more) == 0) return false;
  }
  for (int i = 0; i < count; ++i) {
    dw::CAttributeMap item = doc.RangeValueDefaults();
    item.SetAt(L"order", dw::FormatW(L"%d", i + 1));
    item.SetAt(L"dsidtype", dw::FormatW(L"%d", i % 2 == 0 ? 2 : 4));
    item.SetAt(L"dsiddathi", L"4");
    if (doc.CreateDrawsecinfodat(item) == 0) return false;
    dw::CAttributeMap text = doc.InsertedTextDefaults();
    text.SetAt(L"order", dw::FormatW(L"%d", i + 1));
    text.SetAt(L"ditdposx", dw::FormatW(L"%d", 30 + (i % 20) * 18));
    text.SetAt(L"ditdposy", dw::FormatW(L"%d", 260 - (i / 20) * 4));
    text.SetAt(L"ditdsize", L"2.5");
    text.SetAt(L"ditdtext", dw::FormatW(L"Note %d", i + 1));
    if (doc.CreateDrawintextdat(text) == 0) return false;
  }
  return true;
}

template <class Record>
std::vector<Record> Shown(const std::vector<std::unique_ptr<Record>>& records) {
  std::vector<Record> shown;
  for (const auto& record : records)
    if (record && !record->IsLogicalDelete()) shown.push_back(*record);
  return shown;
}

template <class Record>
void HandBack(std::vector<std::unique_ptr<Record>>& into, const std::vector<Record>& records) {
  into.clear();
  for (const Record& record : records) into.push_back(std::make_unique<Record>(record));
}

// The document, the sample project's support set and the preview, as the format editor's view
// holds them.
class CRecordGridBench {
 public:
  explicit CRecordGridBench(int count) : m_dc(1280, 800), m_preview(m_dc) {
    m_made = RecordGridBenchFormat(doc, count);
    const fs::path support(DW_SUPPORT_DIR);
    const fs::path scratch = fs::temp_directory_path() / "dw_bench_layouter_record_grids";
    fs::create_directories(scratch);
    m_support.sampleProject = dw::TextFromPath(support / "drawsample.hxf");
    m_support.hxsysIni = dw::TextFromPath(support / "hxsys.ini");
    m_support.supportFolder = dw::TextFromPath(support / "zudata_default.txt");
    m_support.temporaryBase = dw::TextFromPath(scratch);
    m_preview.Model().SetClientSize(1280, 800);
    m_made = m_made && Rebuild(true);
  }
  bool Made() const { return m_made; }
  // The preview after a write-back: the zoom is kept.
  bool Rebuild(bool reset = false) {
    const bool built = m_preview.RefreshPreview(doc, L"bench.hxd", m_support, true, reset);
    doc.DeleteTemporaryFiles();
    return built;
  }
  size_t Entities() { return m_preview.Page().GetEntSize(); }

  ly::CFormatDocument doc;

 private:
  dw::platform::device::CImageDC m_dc;
  ly::CPreviewController m_preview;
  ly::PreviewSupport m_support;
  bool m_made = false;
};

// One benchmark round after another on a format of `count` records per list: the command's
// copies made, `edit` changes one row as its dialog would and hands the list back (false: the
// dialog refused, the error said), then the write-back and the preview rebuilt. Without a
// command only the preview is rebuilt.
template <class Edit>
void RunRecordGridRounds(benchmark::State& state, int32_t command, Edit edit) {
  const int count = static_cast<int>(state.range(0));
  CRecordGridBench bench(count);
  if (!bench.Made()) {
    state.SkipWithError("the format or its preview can't be made");
    return;
  }
  for (auto _ : state) {
    if (command != 0) {
      ly::SetupCopies copies = ly::MakeSetupCopies(bench.doc, command);
      if (!edit(copies)) break;
      ly::WriteBackSetup(bench.doc, command, copies, [](const std::wstring&) {});
    }
    if (!bench.Rebuild()) {
      state.SkipWithError("the preview was not built");
      break;
    }
  }
  state.SetComplexityN(count);
  state.counters["bands"] = count / 4;
  state.counters["entities"] = static_cast<double>(bench.Entities());
}

void BM_RangeValuesRound(benchmark::State& state) {
  double height = 4.0;
  RunRecordGridRounds(state, ly::ID_VERTICAL_DLUPPERBAND, [&](ly::SetupCopies& copies) {
    ly::CUpperBeltGridModel grid;
    CHxDrawsecinfodat templ;
    templ.Initialize(copies.rangeValueDefaults);
    grid.Load(Shown(copies.rangeValues), templ);
    height = height == 4.0 ? 4.5 : 4.0;
    grid.SetDouble(grid.RowCount() / 2, ly::UPPER_COL_HEIGHT, height);
    HandBack(copies.rangeValues, grid.Records());
    return true;
  });
}
BENCHMARK(BM_RangeValuesRound)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_InsertedTextsRound(benchmark::State& state) {
  int round = 0;
  RunRecordGridRounds(state, ly::ID_VERTICAL_GENERAL, [&](ly::SetupCopies& copies) {
    ly::CInTextGridModel grid;
    grid.Load(Shown(copies.insertedTexts), copies.insertedTextDefaults);
    grid.SetText(grid.RowCount() / 2, ly::INTEXT_COL_TEXT, dw::FormatW(L"Changed %d", ++round));
    HandBack(copies.insertedTexts, ly::MergeInsertList(Shown(copies.insertedTexts), grid.Records()));
    return true;
  });
}
BENCHMARK(BM_InsertedTextsRound)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_BandsRound(benchmark::State& state) {
  int round = 0;
  RunRecordGridRounds(state, ly::ID_VERTICAL_BANDS, [&](ly::SetupCopies& copies) {
    ly::CBeltsDialogSession session;
    session.Begin(copies);
    session.Grid().SetTitle(session.Grid().RowCount() / 2, dw::FormatW(L"Band %d", ++round));
    uint32_t refused = 0;
    session.Ok(copies, &refused);
    if (refused != 0) state.SkipWithError("the bands dialog refused OK");
    return refused == 0;
  });
}
BENCHMARK(BM_BandsRound)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The preview rebuild alone on the same formats.
void BM_RecordGridsPreviewOnly(benchmark::State& state) {
  RunRecordGridRounds(state, 0, [](ly::SetupCopies&) { return true; });
}
BENCHMARK(BM_RecordGridsPreviewOnly)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
