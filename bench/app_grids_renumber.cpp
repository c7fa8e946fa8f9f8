// The renumber grid without a window: LoadRows of n route rows (every cell shown, every new
// number generated from a "*-###" format), and a heading sort of those rows by their current
// route numbers — natural order up to 500 rows, character order above. Expected growth:
// linear for LoadRows, n log n for the sort (which loads the rows again).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/grids/renumber_grid.h"
#include "bench/null_grid_view.h"

namespace {

struct RenumberBenchFixture {
  std::vector<std::unique_ptr<dw::CRenumberRoutenumGridData>> rows;
  dw::bench::NullGridView view;
  std::unique_ptr<dw::CRenumberGrid> grid;
  explicit RenumberBenchFixture(long count) {
    std::vector<dw::CRenumberGridData*> list;
    for (long i = 0; i < count; ++i) {
      auto row = std::make_unique<dw::CRenumberRoutenumGridData>();
      row->id = static_cast<std::int32_t>(i + 1);
      row->order = row->inputOrder = static_cast<int>(i + 1);
      // Numbers out of order, so that the sort moves rows.
      row->current = L"R" + std::to_wstring((i * 7919) % count);
      row->connectnum = L"END";
      row->length = static_cast<double>(i % 997);
      list.push_back(row.get());
      rows.push_back(std::move(row));
    }
    dw::CRenumberArg arg;
    dw::ParseRenumberFormat(L"*-###", arg.format);
    grid = std::make_unique<dw::CRenumberGrid>(nullptr, list, arg, 1, dw::CRenumberGrid::kRoutenum);
    grid->AttachView(&view);
  }
};

void BM_RenumberLoadRows(benchmark::State& state) {
  RenumberBenchFixture f(state.range(0));
  const int order = f.grid->FindColumn(2070);
  for (auto _ : state) f.grid->LoadRows(order, 1);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RenumberLoadRows)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_RenumberSortByCurrentNumber(benchmark::State& state) {
  RenumberBenchFixture f(state.range(0));
  const int order = f.grid->FindColumn(2070);
  const int current = f.grid->FindColumn(3257);
  for (auto _ : state) {
    state.PauseTiming();
    f.grid->LoadRows(order, 1);  // ascending by order, so the click below sorts ascending
    state.ResumeTiming();
    f.grid->OnTH_DClicked(current, -1, false);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RenumberSortByCurrentNumber)
    ->Arg(500)
    ->Arg(501)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
