// The grid base's whole-grid operations without a window, on grids of n rows x 30 text
// columns: Replace All (every tenth cell matches), the fitting of columns to their texts, and
// the save and load of a view's stored layout (n row heights and 30 widths). Expected growth:
// linear in n for all three; a save is one write of the store whatever n is.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/grids/grid_layout.h"
#include "app/grids/hx_grid.h"
#include "app/grids/search_settings.h"
#include "bench/null_grid_view.h"

namespace {

constexpr int kEditBenchCols = 30;

class EditBenchGrid : public dw::CHxGrid {
 public:
  void OnSetup() override {
    CHxGrid::OnSetup();
    SetNumberCols(kEditBenchCols);
  }
};

class EditBenchDialog : public dw::IHxReplaceDialog {
 public:
  dw::HxSearchSettings settings;
  dw::HxSearchSettings GetSettings() const override { return settings; }
  bool SelectionOnly() const override { return false; }
};

struct EditBenchFixture {
  dw::bench::NullGridView view;
  EditBenchGrid grid;
  explicit EditBenchFixture(long rows) {
    grid.AttachView(&view);
    grid.SetNumberRows(rows);
    for (long r = 0; r < rows; ++r)
      for (int c = 0; c < kEditBenchCols; ++c)
        grid.QuickSetText(c, r, ((r * kEditBenchCols + c) % 10 == 0 ? L"MH-" : L"SP-") + std::to_wstring(r));
  }
};

void BM_ReplaceAll(benchmark::State& state) {
  const long rows = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    EditBenchFixture f(rows);
    dw::HxSetReplaceDialogFactory([](dw::CHxGrid*, const dw::HxSearchSettings&, bool, void*) {
      auto d = std::make_unique<EditBenchDialog>();
      d->settings.search = L"MH-";
      d->settings.replacement = L"mh-";
      return d;
    });
    f.grid.OnEditReplace();
    state.ResumeTiming();
    f.grid.OnReplaceAll();
    state.PauseTiming();
    dw::HxSetReplaceDialogFactory(nullptr);
    state.ResumeTiming();
  }
  state.counters["cells"] = static_cast<double>(rows) * kEditBenchCols;
}
BENCHMARK(BM_ReplaceAll)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_AutoFitColumns(benchmark::State& state) {
  EditBenchFixture f(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(f.grid.AutoFitColumns());
}
BENCHMARK(BM_AutoFitColumns)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_LayoutSaveLoad(benchmark::State& state) {
  const auto home = std::filesystem::temp_directory_path() / ("dw-bench-grid-layout-" + std::to_string(::getpid()));
  ::setenv("DW_CONFIG_HOME", home.c_str(), 1);
  EditBenchFixture f(state.range(0));
  dw::CHxGridLayout layout(L"Software\\DrainWright\\Bench");
  layout.SetSettingsId(1);
  for (auto _ : state) {
    layout.Store(f.grid, 0, 1);
    layout.Save(0);
    benchmark::DoNotOptimize(layout.Load(0));
  }
  state.counters["values"] = static_cast<double>(layout.Sheet(0).size());
  std::filesystem::remove_all(home);
}
BENCHMARK(BM_LayoutSaveLoad)->Arg(200)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
