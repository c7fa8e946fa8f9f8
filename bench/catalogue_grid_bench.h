#pragma once
// What the two catalogue editors' benchmarks share: the shipped defaults read once, a scratch
// folder, a row selection spread over a grid, and a timed step on a grid made afresh for each
// round (made, prepared and dropped outside the timing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/app/user_interface.h"
#include "keeper/files/ob_def_manager.h"

namespace dw::bench {

inline const CObDefManager* CatalogueBenchDefaults() {
  static const bool read = [] {
    std::wstring message;
    return gpObDefManager->ReadDefFile(std::wstring(L"" DW_SUPPORT_DIR) + L"/zudata_default.txt", message);
  }();
  return read ? gpObDefManager : nullptr;
}

inline std::filesystem::path CatalogueBenchFolder(const char* name) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::create_directories(dir);
  return dir;
}

// Selects `count` whole rows from `first`, `step` rows apart.
template <class Grid>
void SelectSpreadRows(Grid& grid, long first, long count, long step) {
  grid.ClearSelections();
  grid.SetHighlightRow(true);
  for (long i = 0; i < count; ++i) grid.SelectRange(0, first + i * step, grid.GetNumberCols() - 1, first + i * step);
}

// Each round: a Fixture of state.range(0) rows (its `grid` member a grid pointer), `prepare`
// on it untimed, `act` on it timed, then the fixture dropped untimed. Messages go nowhere.
template <class Fixture, class Prepare, class Act>
void TimeOnFreshGrid(benchmark::State& state, Prepare prepare, Act act) {
  dw::CHeadlessUserInterface quiet;
  dw::CUserInterfaceScope scope(quiet);
  const int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      Fixture fixture(rows);
      prepare(fixture, rows);
      state.ResumeTiming();
      act(fixture, rows);
      benchmark::DoNotOptimize(fixture.grid->GetNumberRows());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetComplexityN(rows);
}

}  // namespace dw::bench
