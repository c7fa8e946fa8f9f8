// The format editor's record grids on a growing format (range values and inserted texts, 50 to
// 200 of each): the copies made for the dialog, the grid model loaded from them, one row changed
// through its key, the list handed back and written to the store. Rows find their record by key,
// so one round should grow linearly with the records.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/files/path_text.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "layouter/model/format_document.h"
#include "layouter/model/insert_grid_models.h"
#include "layouter/model/setup_commands.h"
#include "layouter/model/upper_belt_grid_model.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;
namespace ly = dw::layouter;

bool RecordGridBenchFormat(ly::CFormatDocument& doc, int count) {
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(dw::TextFromPath(fs::path(DW_SUPPORT_DIR) / "zudata_default.txt"), message);
  }();
  if (!read || !doc.NewFormat()) return false;
  for (int i = 0; i < count; ++i) {
    dw::CAttributeMap item = doc.RangeValueDefaults();
    item.SetAt(L"order", dw::FormatW(L"%d", i + 1));
    item.SetAt(L"dsidtype", dw::FormatW(L"%d", i % 2 == 0 ? 2 : 4));
    doc.CreateDrawsecinfodat(item);
    dw::CAttributeMap text = doc.InsertedTextDefaults();
    text.SetAt(L"order", dw::FormatW(L"%d", i + 1));
    text.SetAt(L"ditdtext", dw::FormatW(L"Note %d", i + 1));
    doc.CreateDrawintextdat(text);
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

void BM_RangeValuesRound(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ly::CFormatDocument doc;
  if (!RecordGridBenchFormat(doc, count)) {
    state.SkipWithError("the format can't be made");
    return;
  }
  double height = 1.0;
  for (auto _ : state) {
    ly::SetupCopies copies = ly::MakeSetupCopies(doc, ly::ID_VERTICAL_DLUPPERBAND);
    ly::CUpperBeltGridModel grid;
    CHxDrawsecinfodat templ;
    templ.Initialize(copies.rangeValueDefaults);
    grid.Load(Shown(copies.rangeValues), templ);
    height += 1.0;
    grid.SetDouble(grid.RowCount() / 2, ly::UPPER_COL_HEIGHT, height);
    HandBack(copies.rangeValues, grid.Records());
    ly::WriteBackSetup(doc, ly::ID_VERTICAL_DLUPPERBAND, copies, [](const std::wstring&) {});
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_RangeValuesRound)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_InsertedTextsRound(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ly::CFormatDocument doc;
  if (!RecordGridBenchFormat(doc, count)) {
    state.SkipWithError("the format can't be made");
    return;
  }
  int round = 0;
  for (auto _ : state) {
    ly::SetupCopies copies = ly::MakeSetupCopies(doc, ly::ID_VERTICAL_GENERAL);
    ly::CInTextGridModel grid;
    grid.Load(Shown(copies.insertedTexts), copies.insertedTextDefaults);
    grid.SetText(grid.RowCount() / 2, ly::INTEXT_COL_TEXT, dw::FormatW(L"Changed %d", ++round));
    HandBack(copies.insertedTexts, ly::MergeInsertList(Shown(copies.insertedTexts), grid.Records()));
    ly::WriteBackSetup(doc, ly::ID_VERTICAL_GENERAL, copies, [](const std::wstring&) {});
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_InsertedTextsRound)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
