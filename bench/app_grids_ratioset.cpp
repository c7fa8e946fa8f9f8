// The coefficient-set grid's Delete Row state over 100 sets, with one area set per span on a
// web of 1,000, 5,000 and 20,000 spans (each area set refers to one of sets 1..90; sets 91..100
// are free). Measured: 1,000 command-state updates of Delete Row between two store changes (the
// references counted once, then answered from the count: constant per update), and one update
// right after a store change (the references counted again: linear in the store). Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/document/hx_doc.h"
#include "app/grids/ratioset_grid.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "bench/null_grid_view.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

struct CRatiosetWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  dw::bench::NullGridView view;
  std::unique_ptr<dw::CRatiosetGrid> grid;
};

std::unique_ptr<CRatiosetWeb> BuildRatiosetWeb(int32_t spanCount) {
  auto built = std::make_unique<CRatiosetWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  for (int32_t n = 1; n <= 100; ++n) Put<CRaitoSet>(*store, next)->WriteSubAttributeInt(L"rtnumber", n);
  CWeb* web = Put<CWeb>(*store, next, 0u);
  const auto webId = static_cast<uint32_t>(web->GetObjectId());
  constexpr int32_t kSpansPerRoute = 10;
  int32_t made = 0;
  for (int32_t r = 0; r < spanCount / kSpansPerRoute; ++r) {
    CRoute* route = Put<CRoute>(*store, next, webId, 0u);
    route->WriteSubAttribute(L"routenum", dw::FormatW(L"%d", r + 1));
    const auto routeId = static_cast<uint32_t>(route->GetObjectId());
    auto lower = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
    for (int32_t s = kSpansPerRoute; s >= 1; --s) {
      const auto upper = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
      CSpan* span = Put<CSpan>(*store, next, upper, lower, routeId);
      span->WriteSubAttributeInt(L"spno", s);
      CAreaSet* set = Put<CAreaSet>(*store, next, static_cast<uint32_t>(span->GetObjectId()));
      set->WriteSubAttributeInt(L"asratiosetnum", 1 + (made++ % 90));
      lower = upper;
    }
  }
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  built->grid = std::make_unique<dw::CRatiosetGrid>();
  built->grid->SetDocument(built->doc.get(), nullptr);
  built->grid->AttachView(&built->view);
  return built;
}

// The state of Delete Row with a free set's row selected, as the toolkit asks it.
bool DeleteRowState(dw::CRatiosetGrid& grid) {
  dw::HxCmdState state;
  grid.RouteCommand(dw::kHxCmdDeleteRow, &state);
  return state.enabled;
}

void BM_RatiosetDeleteStateBetweenChanges(benchmark::State& state) {
  const auto web = BuildRatiosetWeb(static_cast<int32_t>(state.range(0)));
  web->grid->SelectRange(0, 95, 0, 95);
  for (auto _ : state) {
    int enabled = 0;
    for (int pass = 0; pass < 1000; ++pass) enabled += DeleteRowState(*web->grid) ? 1 : 0;
    benchmark::DoNotOptimize(enabled);
  }
  state.counters["counts"] = web->grid->GetUsageCountRuns();
  state.SetComplexityN(state.range(0));
}

void BM_RatiosetDeleteStateAfterAChange(benchmark::State& state) {
  const auto web = BuildRatiosetWeb(static_cast<int32_t>(state.range(0)));
  web->grid->SelectRange(0, 95, 0, 95);
  for (auto _ : state) {
    web->grid->InvalidateNumberUsage();
    benchmark::DoNotOptimize(DeleteRowState(*web->grid));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_RatiosetDeleteStateBetweenChanges)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_RatiosetDeleteStateAfterAChange)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
