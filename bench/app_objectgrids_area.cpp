// The area and household grid's rules on one web of 5,000, 10,000 and 20,000 area sets (routes
// of 10 spans, one area set per span, three coefficient sets, span unit). Measured: the set-up
// (listing, "order" rewritten, the per-key table built), 1,000 idle command-state passes (Insert
// Row, Delete Row and Paste asked for the current row, as the toolkit does while the view is
// idle) and a paste of 500 whole rows. Reports only; the growth should be linear.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "app/document/hx_doc.h"
#include "app/objectgrids/area_grid_model.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "bench/doc_settings.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::CQuietSettings;
using dw::bench::Put;

struct CAreaWeb {
  CQuietSettings settings;
  std::unique_ptr<dw::doc::CHxDoc> doc;
  int32_t web = 0;
};

std::unique_ptr<CAreaWeb> BuildAreaWeb(int32_t setCount) {
  auto built = std::make_unique<CAreaWeb>();
  auto store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*store, next);
  for (int32_t n = 1; n <= 3; ++n) Put<CRaitoSet>(*store, next)->WriteSubAttributeInt(L"rtnumber", n);
  CWeb* web = Put<CWeb>(*store, next, 0u);
  web->WriteSubAttributeInt(L"wbareasetflg", 1);
  built->web = static_cast<int32_t>(web->GetObjectId());
  constexpr int32_t kSpansPerRoute = 10;
  for (int32_t r = 0; r < setCount / kSpansPerRoute; ++r) {
    CRoute* route = Put<CRoute>(*store, next, static_cast<uint32_t>(built->web), 0u);
    route->WriteSubAttribute(L"routenum", dw::FormatW(L"%d", r + 1));
    route->WriteSubAttributeInt(L"order", r + 1);
    const auto routeId = static_cast<uint32_t>(route->GetObjectId());
    auto lower = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
    for (int32_t s = kSpansPerRoute; s >= 1; --s) {
      const auto upper = static_cast<uint32_t>(Put<CNode>(*store, next)->GetObjectId());
      CSpan* span = Put<CSpan>(*store, next, upper, lower, routeId);
      span->WriteSubAttributeInt(L"spno", s);
      CAreaSet* set = Put<CAreaSet>(*store, next, static_cast<uint32_t>(span->GetObjectId()));
      set->WriteSubAttributeInt(L"asratiosetnum", 1);
      set->WriteSubAttribute(L"asarea", L"0.1");
      lower = upper;
    }
  }
  store->SetCurrentObjectId(next);
  built->doc = std::make_unique<dw::doc::CHxDoc>(built->settings, nullptr);
  built->doc->SetObjectManager(std::move(store));
  return built;
}

void BM_AreaGridSetup(benchmark::State& state) {
  const auto web = BuildAreaWeb(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    dw::objectgrids::CAreaGridModel model(*web->doc, web->web, nullptr);
    model.Setup(true);
    benchmark::DoNotOptimize(model.GetRowCount());
  }
  state.SetComplexityN(state.range(0));
}

void BM_AreaGridIdleUpdates(benchmark::State& state) {
  const auto web = BuildAreaWeb(static_cast<int32_t>(state.range(0)));
  dw::objectgrids::CAreaGridModel model(*web->doc, web->web, nullptr);
  model.Setup(true);
  const long current = model.GetRowCount() / 2;
  const std::vector<int32_t> clipboard{model.IdAt(current)};
  for (auto _ : state) {
    int offered = 0;
    for (int pass = 0; pass < 1000; ++pass)
      offered += static_cast<int>(model.CanInsertRows(current)) + static_cast<int>(model.CanProcessRows({current})) +
                 static_cast<int>(model.CanPasteObjects(clipboard));
    benchmark::DoNotOptimize(offered);
  }
  state.SetComplexityN(state.range(0));
}

void BM_AreaGridPaste500(benchmark::State& state) {
  std::unique_ptr<CAreaWeb> web;
  std::unique_ptr<dw::objectgrids::CAreaGridModel> model;
  for (auto _ : state) {
    // A fresh web each time (built and torn down outside the timing): every paste finds free sets.
    state.PauseTiming();
    model.reset();
    web = BuildAreaWeb(static_cast<int32_t>(state.range(0)));
    model = std::make_unique<dw::objectgrids::CAreaGridModel>(*web->doc, web->web, nullptr);
    model->Setup(true);
    std::vector<int32_t> ids;
    for (long row = 0; row < 500; ++row) ids.push_back(model->IdAt(row));
    state.ResumeTiming();
    benchmark::DoNotOptimize(model->PasteObjects(ids, 250));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_AreaGridSetup)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_AreaGridIdleUpdates)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_AreaGridPaste500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
