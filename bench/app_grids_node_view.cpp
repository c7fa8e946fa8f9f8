// The manhole data view's grid on one web of 1,000, 5,000 and 20,000 spans (routes of 10 spans
// in a binary tree): its setup (one row per span with the inflow counts of the manholes), and a
// storm of 1,000 span-changed hints, each refreshing one row. Reports only; the growth should be
// linear (the inflow counts come from one index per setup, not a walk over all spans per row).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/document/doc_ports.h"
#include "app/document/hx_doc.h"
#include "app/grids/node_grid.h"
#include "bench/bench_store.h"
#include "bench/null_grid_view.h"
#include "bench/route_tree.h"
#include "bench/doc_settings.h"
#include "base/text/format.h"
#include "entities/network/hx_span.h"
#include "keeper/store/object_manager.h"
#include "grid/model/ug_ctrl.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

struct CNodeWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
  std::vector<int32_t> spans;
};

std::unique_ptr<CNodeWeb> BuildWeb(int32_t spanCount) {
  auto built = std::make_unique<CNodeWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  built->web = static_cast<int32_t>(Put<CWeb>(*store, next, 0u)->GetObjectId());
  dw::bench::BuildRouteTree(
      *store, next, built->web, spanCount, L"10.0",
      [](int32_t r, CRoute* route) { route->WriteSubAttributeInt(L"order", r + 1); },
      [&](int32_t, int32_t, CSpan* span, int32_t) { built->spans.push_back(static_cast<int32_t>(span->GetObjectId())); });
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  built->doc->SetCurWebId(built->web);
  return built;
}

void BM_NodeViewSetup(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  dw::bench::NullGridView view;
  for (auto _ : state) {
    dw::CNodeGrid grid(*web->doc, web->web);
    grid.AttachView(&view);
    benchmark::DoNotOptimize(grid.GetNumberRows());
  }
  state.SetComplexityN(state.range(0));
}

void BM_NodeViewSpanHintStorm(benchmark::State& state) {
  const auto web = BuildWeb(static_cast<int32_t>(state.range(0)));
  dw::bench::NullGridView view;
  dw::CNodeGrid grid(*web->doc, web->web);
  grid.AttachView(&view);
  CObjectManager* store = web->doc->GetObjectManager();
  const std::size_t step = web->spans.size() / 1000;
  for (auto _ : state) {
    for (std::size_t i = 0; i < 1000; ++i) {
      CHxSpan span(store->GetSpanObjectOriginal(web->spans[i * step]));
      grid.OnObjectHint(dw::doc::kHintChanged | dw::doc::kHintSpan, &span);
    }
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_NodeViewSetup)->Arg(1000)->Arg(5000)->Arg(20000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeViewSpanHintStorm)->Arg(1000)->Arg(5000)->Arg(20000)->Complexity()->Unit(benchmark::kMillisecond);
