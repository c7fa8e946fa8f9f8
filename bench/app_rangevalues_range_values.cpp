// The range-value dialog's grid over a group with one range per span on a web of 1,000, 5,000
// and 20,000 spans. Measured: the grid's set-up (one row per range, orders given where missing)
// and the state of Delete Row with one row selected, as the toolkit asks it after every change
// of selection (the ranges of each span counted once per check). Reports only; both should grow
// linearly with the spans.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/rangevalues/model/range_value_grids.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/null_grid_view.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::Put;

struct CRangeWeb {
  std::unique_ptr<CObjectManager> store;
  std::unique_ptr<CDrawbelttxContainer> group;
  ~CRangeWeb() {
    if (group) clear_CHxDrawbelttxPtrArray(group->GetHxDrawbelttxPtrArray());
  }
};

std::unique_ptr<CRangeWeb> BuildRangeWeb(int32_t spanCount) {
  auto built = std::make_unique<CRangeWeb>();
  built->store = std::make_unique<CObjectManager>();
  CObjectManager& store = *built->store;
  int32_t next = 0;
  Put<CProject>(store, next);
  CWeb* web = Put<CWeb>(store, next, 0u);
  const auto webId = static_cast<uint32_t>(web->GetObjectId());
  built->group = std::make_unique<CDrawbelttxContainer>(webId, L"Walls");
  built->group->SetNumber(1);
  constexpr int32_t kSpansPerRoute = 10;
  for (int32_t r = 0; r < spanCount / kSpansPerRoute; ++r) {
    CRoute* route = Put<CRoute>(store, next, webId, 0u);
    route->WriteSubAttribute(L"routenum", dw::FormatW(L"%d", r + 1));
    const auto routeId = static_cast<uint32_t>(route->GetObjectId());
    auto lower = static_cast<uint32_t>(Put<CNode>(store, next)->GetObjectId());
    for (int32_t s = kSpansPerRoute; s >= 1; --s) {
      const auto upper = static_cast<uint32_t>(Put<CNode>(store, next)->GetObjectId());
      CSpan* span = Put<CSpan>(store, next, upper, lower, routeId);
      span->WriteSubAttributeInt(L"spno", s);
      span->WriteSubAttribute(L"splength", L"25.0");
      auto* range = new CHxDrawbelttx();
      range->SetDbtwebid(static_cast<int32_t>(webId));
      range->SetDbtspanid(static_cast<int32_t>(span->GetObjectId()));
      range->SetDbtgrname(L"Walls");
      range->SetDbttxnum(1);
      range->SetDbtenddist(25.0);
      range->SetDbtmode(1);
      built->group->GetHxDrawbelttxPtrArray().push_back(range);  // orders given by the set-up
      lower = upper;
    }
  }
  store.SetCurrentObjectId(next);
  return built;
}

void BM_RangeGridSetUp(benchmark::State& state) {
  const auto web = BuildRangeWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    dw::bench::NullGridView view;
    CDbtxGrid grid(*web->store, *web->group);
    grid.AttachView(&view);
    benchmark::DoNotOptimize(grid.GetNumberRows());
  }
  state.SetComplexityN(state.range(0));
}

void BM_RangeGridDeleteRowState(benchmark::State& state) {
  const auto web = BuildRangeWeb(static_cast<int32_t>(state.range(0)));
  dw::bench::NullGridView view;
  CDbtxGrid grid(*web->store, *web->group);
  grid.AttachView(&view);
  grid.SelectRowAt(grid.GetNumberRows() / 2);
  for (auto _ : state) {
    dw::HxCmdState command;
    grid.RouteCommand(dw::kHxCmdDeleteRow, &command);
    benchmark::DoNotOptimize(command.enabled);  // off: the only range of its span
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_RangeGridSetUp)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RangeGridDeleteRowState)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
