// The manhole editor's catalogue work at size: opening a catalogue of 10,000 manholes into the
// grid, deleting 1,000 selected rows, pasting 1,000 rows, the duplicate check of the codes and a
// save. Each is measured at several catalogue sizes so that its growth shows: all of them
// should grow linearly with the rows (a deletion reads each row's order once per command).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "bench/catalogue_grid_bench.h"
#include "shaft/model/mh_cug.h"
#include "shaft/model/shaft_doc.h"

namespace {

namespace sh = dw::shaft;
namespace fs = std::filesystem;

// A catalogue of the given manholes (the new catalogue's first among them), codes all distinct.
std::unique_ptr<sh::CDwshaftDoc> ShaftBenchDoc(int manholes) {
  auto doc = std::make_unique<sh::CDwshaftDoc>(
      sh::ShaftAppInfo{L"dwshaft", L"19.0.0N", L"Drain Wright", L"19.0.0", 13}, dw::bench::CatalogueBenchDefaults());
  doc->OnNewDocument();
  for (int i = 2; i <= manholes; ++i) {
    sh::CMhManhole m = doc->GetDefaultManhole();
    m.SetMhcode(L"MH" + std::to_wstring(i));
    m.mhheight = 0.9 + 0.0001 * i;
    doc->CreateManholeRecord(i, m, true);
  }
  return doc;
}

fs::path ShaftBenchFolder() { return dw::bench::CatalogueBenchFolder("dw_bench_shaft"); }

void BM_OpenManholeCatalogue(benchmark::State& state) {
  dw::CHeadlessUserInterface quiet;
  dw::CUserInterfaceScope scope(quiet);
  const fs::path file = ShaftBenchFolder() / ("open" + std::to_string(state.range(0)) + ".hxm");
  ShaftBenchDoc(static_cast<int>(state.range(0)))->OnSaveDocument(dw::TextFromPath(file));
  for (auto _ : state) {
    auto doc = ShaftBenchDoc(1);
    doc->OnOpenDocument(dw::TextFromPath(file));
    sh::MyCug grid(doc.get());
    grid.AttachView(nullptr);
    benchmark::DoNotOptimize(grid.GetNumberRows());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenManholeCatalogue)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

struct ShaftBenchGrid {
  std::unique_ptr<sh::CDwshaftDoc> doc;
  std::unique_ptr<sh::MyCug> grid;
  explicit ShaftBenchGrid(int rows) : doc(ShaftBenchDoc(rows)) {
    grid = std::make_unique<sh::MyCug>(doc.get());
    grid->AttachView(nullptr);
  }
};

void BM_Delete1000SelectedManholes(benchmark::State& state) {
  dw::bench::TimeOnFreshGrid<ShaftBenchGrid>(
      state, [](ShaftBenchGrid& g, int rows) { dw::bench::SelectSpreadRows(*g.grid, 0, 1000, rows / 1000); },
      [](ShaftBenchGrid& g, int) { g.grid->OnEditDelete(); });
}
BENCHMARK(BM_Delete1000SelectedManholes)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_Paste1000Manholes(benchmark::State& state) {
  dw::bench::TimeOnFreshGrid<ShaftBenchGrid>(
      state,
      [](ShaftBenchGrid& g, int) {
        dw::bench::SelectSpreadRows(*g.grid, 0, 1000, 1);
        g.grid->OnEditCopy();
      },
      [](ShaftBenchGrid& g, int rows) { g.grid->PasteRowClipboardAt(rows / 2); });
}
BENCHMARK(BM_Paste1000Manholes)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_DuplicateCodeCheck(benchmark::State& state) {
  dw::CHeadlessUserInterface quiet;
  dw::CUserInterfaceScope scope(quiet);
  auto doc = ShaftBenchDoc(static_cast<int>(state.range(0)));
  std::wstring message;
  for (auto _ : state) benchmark::DoNotOptimize(doc->CheckDuplicateCode(message));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DuplicateCodeCheck)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SaveManholeCatalogue(benchmark::State& state) {
  dw::CHeadlessUserInterface quiet;
  dw::CUserInterfaceScope scope(quiet);
  auto doc = ShaftBenchDoc(static_cast<int>(state.range(0)));
  const std::wstring file = dw::TextFromPath(ShaftBenchFolder() / "save.hxm");
  for (auto _ : state) benchmark::DoNotOptimize(doc->OnSaveDocument(file));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveManholeCatalogue)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
