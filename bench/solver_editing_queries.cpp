// The editing engine's per-span questions over a whole web, as the drawing asks them while it
// lays out every span: a synthetic sanitary web of 5,000 spans (100 routes of 50) with five
// ground-level change points per span. Measured: loading the change points (positions resolved
// and written back), asking every span for its change points, and recording 50,000 touched ids
// (every id twice, as a renumbering touches a point more than once). Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_store.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_common.h"

namespace {

constexpr int32_t kRoutes = 100;
constexpr int32_t kSpansPerRoute = 50;
constexpr int32_t kPointsPerSpan = 5;

using dw::bench::IdOf;
using dw::bench::Made;

using dw::bench::InstallDefaults;

struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  int32_t webId = 0;
  std::vector<int32_t> spans;
};

// Routes side by side, each a chain of 25 m spans; change points by span number and distance,
// given as elevations.
Web& TheWeb() {
  static Web web = [] {
    InstallDefaults();
    Web w;
    CObjectManager& store = *w.store;
    store.CreateProject(dw::KeyValueArray{});
    w.webId = IdOf(store.CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
    for (int32_t r = 0; r < kRoutes; ++r) {
      const int32_t routeId =
          IdOf(store.CreateRoute(w.webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
      int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
      for (int32_t k = 1; k <= kSpansPerRoute; ++k) {
        const int32_t lower = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", L"20.0")}));
        w.spans.push_back(IdOf(store.CreateSpanNoarea(
            upper, lower, routeId,
            dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)), CKeyValue(L"splength", L"25.0000000000000"),
                              CKeyValue(L"newgl", L"20.0000000000000")})));
        for (int32_t p = kPointsPerSpan; p >= 1; --p) {  // stored against their order along the span
          Made(store.CreateGlChange(
              routeId, dw::KeyValueArray{CKeyValue(L"glspannum", std::to_wstring(k)),
                                         CKeyValue(L"glindist", dw::FormatW(L"%.13f", 4.0 * p)),
                                         CKeyValue(L"gldistdir", L"0"), CKeyValue(L"glhilevel", L"1"),
                                         CKeyValue(L"glinhi", dw::FormatW(L"%.13f", 20.0 + 0.1 * p)),
                                         CKeyValue(L"gltype", L"0"), CKeyValue(L"order", std::to_wstring(p))}));
        }
        upper = lower;
      }
    }
    return w;
  }();
  return web;
}

void BM_LoadChangePoints(benchmark::State& state) {
  Web& web = TheWeb();
  CProSimCommon common;
  if (!common.InitCommon(web.store.get(), web.webId)) state.SkipWithError("no digit records");
  for (auto _ : state) benchmark::DoNotOptimize(common.InitGlChange());
  if (common.InitGlChange() != kRoutes * kSpansPerRoute * kPointsPerSpan) state.SkipWithError("points lost");
  state.SetItemsProcessed(state.iterations() * kRoutes * kSpansPerRoute * kPointsPerSpan);
}

void BM_QueryEverySpan(benchmark::State& state) {
  Web& web = TheWeb();
  CProSimCommon common;
  if (!common.InitCommon(web.store.get(), web.webId) || common.InitGlChange() < 0) state.SkipWithError("no load");
  int64_t found = 0;
  for (auto _ : state) {
    for (int32_t span : web.spans) {
      dw::RecordPtrList<CGlChange> points;
      found += common.GetGlchangeSpan(span, 2, points);
    }
  }
  if (found != static_cast<int64_t>(state.iterations()) * kRoutes * kSpansPerRoute * kPointsPerSpan)
    state.SkipWithError("a span lost its points");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(web.spans.size()));  // spans asked per second
}

void BM_RecordTouchedIds(benchmark::State& state) {
  const int32_t touches = 50000;
  for (auto _ : state) {
    CProSimCommon common;
    for (int32_t i = 0; i < touches; ++i) common.AddUpGlch(1 + i % (touches / 2));
    dw::IdList ids;
    common.GetUpGlch(ids);
    if (ids.size() != static_cast<size_t>(touches / 2)) state.SkipWithError("duplicates kept");
  }
  state.SetItemsProcessed(state.iterations() * touches);
}

}  // namespace

BENCHMARK(BM_LoadChangePoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryEverySpan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordTouchedIds)->Unit(benchmark::kMillisecond);
