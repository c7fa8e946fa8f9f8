// The pipe-section editor's catalogue work at size: opening a catalogue of 64 classes of 300
// sizes into the grid, pasting 1,000 rows into a tab, deleting 1,000 selected rows of a tab,
// the hydraulic check (Kutter) of every row of a tab, and saving. Each is measured at several
// tab sizes so that its growth shows: all of them should grow linearly with the rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/catalogue_grid_bench.h"
#include "conduit/model/conduit_doc.h"
#include "conduit/model/my_cug.h"
#include "keeper/store/object_manager.h"

namespace {

namespace cd = dw::conduit;
namespace fs = std::filesystem;

std::unique_ptr<cd::CDwconduitDoc> ConduitBenchDoc() {
  auto doc = std::make_unique<cd::CDwconduitDoc>(
      cd::CatalogueAppInfo{L"dwconduit", L"19.0.0N", L"Drain Wright", L"19.0.0", 12}, dw::bench::CatalogueBenchDefaults());
  doc->OnNewDocument();
  return doc;
}

// Adds a class with rows that the calculators can compute; its id.
int32_t ConduitBenchClass(cd::CDwconduitDoc& doc, const std::wstring& keyword, int32_t order, int rows) {
  CQcSection section = doc.GetDefaultSection();
  section.SetSekeyword(keyword);
  section.SetSewdepth(80);
  section.SetSewatercale(1);
  section.SetSeslantcale(1);
  section.SetSecvtype(1);
  section.SetSestdv(1.0);
  section.SetSeminv(0.6);
  section.SetSemaxv(3.0);
  doc.CreateSectionRecord(order, section, true);
  for (int i = 1; i <= rows; ++i) {
    CQcPipe row;
    doc.LoadPipeDefaults(row);
    row.SetSectionkey(keyword);
    row.SetName(keyword + std::to_wstring(i));
    row.SetDia(0.2 + 0.001 * i);
    row.SetNv(0.013);
    doc.CreatePipeRecord(i, row);
  }
  return section.GetId();
}

fs::path ConduitBenchFolder() { return dw::bench::CatalogueBenchFolder("dw_bench_conduit"); }

void BM_OpenCatalogue64x300(benchmark::State& state) {
  dw::CHeadlessUserInterface quiet;
  dw::CUserInterfaceScope scope(quiet);
  const fs::path file = ConduitBenchFolder() / "open.hxs";
  {
    auto doc = ConduitBenchDoc();
    // With the new catalogue's own class, 64 classes.
    for (int c = 0; c < 63; ++c) ConduitBenchClass(*doc, L"C" + std::to_wstring(c), c + 2, 300);
    doc->OnSaveDocument(dw::TextFromPath(file));
  }
  for (auto _ : state) {
    auto doc = ConduitBenchDoc();
    doc->OnOpenDocument(dw::TextFromPath(file));
    cd::CMyCug grid(doc.get());
    grid.AttachView(nullptr);
    benchmark::DoNotOptimize(grid.GetNumberTabs());
  }
}
BENCHMARK(BM_OpenCatalogue64x300)->Unit(benchmark::kMillisecond);

// A grid over one class of the given rows, on its tab.
struct ConduitBenchGrid {
  std::unique_ptr<cd::CDwconduitDoc> doc = ConduitBenchDoc();
  std::unique_ptr<cd::CMyCug> grid;
  explicit ConduitBenchGrid(int rows) {
    ConduitBenchClass(*doc, L"P", 0, rows);
    grid = std::make_unique<cd::CMyCug>(doc.get());
    grid->AttachView(nullptr);
    grid->SetCurrentTab(0);
  }
};

void BM_Paste1000RowsIntoTab(benchmark::State& state) {
  dw::bench::TimeOnFreshGrid<ConduitBenchGrid>(
      state,
      [](ConduitBenchGrid& g, int rows) {
        dw::bench::SelectSpreadRows(*g.grid, 0, 1000, 1);
        g.grid->OnEditCopy();
        g.grid->GotoCell(1, rows / 2);
      },
      [](ConduitBenchGrid& g, int rows) { g.grid->PasteRowClipboardAt(rows / 2); });
}
BENCHMARK(BM_Paste1000RowsIntoTab)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Delete1000SelectedRows(benchmark::State& state) {
  dw::bench::TimeOnFreshGrid<ConduitBenchGrid>(
      state, [](ConduitBenchGrid& g, int rows) { dw::bench::SelectSpreadRows(*g.grid, 0, 1000, rows / 1000); },
      [](ConduitBenchGrid& g, int) { g.grid->OnEditDelete(); });
}
BENCHMARK(BM_Delete1000SelectedRows)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_CalculateAllRowsKutter(benchmark::State& state) {
  dw::CHeadlessUserInterface quiet;
  dw::CUserInterfaceScope scope(quiet);
  const int rows = static_cast<int>(state.range(0));
  ConduitBenchGrid g(rows);
  CQcSection section;
  g.grid->GetCurrentClass(section);
  for (auto _ : state) {
    std::wstring message;
    benchmark::DoNotOptimize(g.grid->CalculateAllRows(section, message));
  }
  state.SetComplexityN(rows);
}
BENCHMARK(BM_CalculateAllRowsKutter)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveCatalogue(benchmark::State& state) {
  dw::CHeadlessUserInterface quiet;
  dw::CUserInterfaceScope scope(quiet);
  const int rows = static_cast<int>(state.range(0));
  auto doc = ConduitBenchDoc();
  ConduitBenchClass(*doc, L"P", 2, rows);
  const std::wstring file = dw::TextFromPath(ConduitBenchFolder() / "save.hxs");
  for (auto _ : state) benchmark::DoNotOptimize(doc->OnSaveDocument(file));
  state.SetComplexityN(rows);
}
BENCHMARK(BM_SaveCatalogue)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
