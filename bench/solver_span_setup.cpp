// Span set-up over a whole web: every span of a synthetic sanitary web of 1,000 or 5,000 spans is
// loaded into the calculation state and released, in route order, as a design scan does; once
// with each set-up listing its route's order from the store, once with a route cache held for the
// run. The web is a tree of routes, each a chain of spans ending on a node of an earlier route;
// measured with routes of 50 spans and with one route holding every span (the longest walk per
// set-up). The route-order listing alone is measured too, to show its share. Reports only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_store.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "solver/span/route_cache.h"
#include "solver/span/span_cale.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

using dw::bench::InstallDefaults;

struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  std::vector<std::vector<int32_t>> routes;  // span ids of each route from the top
};

// A sanitary web with its method and one catalogue pipe; routes of `perRoute` spans, route r
// ending at the top node of route r / 2 (a binary tree of routes).
Web Build(int32_t spans, int32_t perRoute) {
  InstallDefaults();
  Web web;
  CObjectManager& store = *web.store;
  store.CreateProject(dw::KeyValueArray{CKeyValue(L"defsv", L"SV1"), CKeyValue(L"timestepcalc", L"5")});
  Made(store.CreateRaitoSet(dw::KeyValueArray{CKeyValue(L"rtnumber", L"1")}));
  Made(store.CreateSvperarea(dw::KeyValueArray{CKeyValue(L"saname", L"SV1"), CKeyValue(L"saratiosetnum", L"1")}));
  Made(store.CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", L"KD300")}));
  Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D300"), CKeyValue(L"pedia", L"0.3"),
                                          CKeyValue(L"pethick", L"0.03"), CKeyValue(L"pesectionkey", L"KD300")}));
  const int32_t webId = IdOf(store.CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  std::vector<int32_t> topNodes;
  for (int32_t done = 0, r = 0; done < spans; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    const int32_t n = std::min(perRoute, spans - done);
    // Built from the bottom so that each span's lower node exists; numbered from the top.
    int32_t lower = r == 0 ? IdOf(store.CreateNode(dw::KeyValueArray{})) : topNodes[static_cast<size_t>(r / 2)];
    std::vector<int32_t> ids(static_cast<size_t>(n));
    for (int32_t k = n; k >= 1; --k) {
      const int32_t upper = IdOf(store.CreateNode(
          dw::KeyValueArray{CKeyValue(L"ndnewgl", dw::FormatW(L"%.13f", 20.0 + 0.01 * (done + n - k)))}));
      ids[static_cast<size_t>(k - 1)] = IdOf(store.CreateSpan(
          upper, lower, routeId,
          dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)), CKeyValue(L"splength", L"25.0000000000000"),
                            CKeyValue(L"spslant", dw::FormatW(L"%.13f", 2.0 + (k % 7) * 0.5)),
                            CKeyValue(L"spsecrecname", L"D300"), CKeyValue(L"calcstylename", L"SV1")}));
      lower = upper;
    }
    topNodes.push_back(lower);
    web.routes.push_back(std::move(ids));
    done += n;
  }
  return web;
}

// One web per shape for the whole program: building a 5,000-span web is not what is measured.
Web& WebOf(int32_t spans, int32_t perRoute) {
  static std::map<std::pair<int32_t, int32_t>, Web> webs;
  auto it = webs.find({spans, perRoute});
  if (it == webs.end()) it = webs.emplace(std::make_pair(spans, perRoute), Build(spans, perRoute)).first;
  return it->second;
}

// Arguments: spans, spans per route (0: one route), cache (0 without, 1 with).
void BM_SetUpEverySpan(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  const auto perRoute = static_cast<int32_t>(state.range(1) == 0 ? spans : state.range(1));
  const bool cached = state.range(2) != 0;
  Web& web = WebOf(spans, perRoute);
  int64_t loaded = 0;
  for (auto _ : state) {
    dw::solver::CRouteCache cache;  // held for one scan
    for (const auto& route : web.routes) {
      for (int32_t id : route) {
        CSpanCale span;
        loaded += span.SpanCaleInit(web.store.get(), nullptr, id, false, false, cached ? &cache : nullptr);
        span.SpanCaleFree();
      }
    }
  }
  if (loaded != static_cast<int64_t>(state.iterations()) * spans) state.SkipWithError("a set-up failed");
  state.SetItemsProcessed(state.iterations() * spans);  // spans set up per second
  state.SetLabel(cached ? "route cache" : "no cache");
}

// The part of a set-up that the cache saves: the route order and lengths, listed per span.
void BM_RouteOrderPerSpan(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  const auto perRoute = static_cast<int32_t>(state.range(1) == 0 ? spans : state.range(1));
  Web& web = WebOf(spans, perRoute);
  const CObjectManager& store = *web.store;
  for (auto _ : state) {
    for (size_t r = 0; r < web.routes.size(); ++r) {
      const int32_t routeId = static_cast<int32_t>(store.GetSpanObjectOriginal(web.routes[r].front())->GetRouteId());
      for (size_t k = 0; k < web.routes[r].size(); ++k) {
        dw::solver::CRouteCache::RouteOrder order;
        benchmark::DoNotOptimize(dw::solver::ReadRouteOrder(store, routeId, order));
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * spans);
}

void SetUpArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"spans", "per_route", "cache"});
  for (int64_t spans : {1000, 5000}) {
    for (int64_t perRoute : {50, 0}) {
      for (int64_t cache : {0, 1}) b->Args({spans, perRoute, cache});
    }
  }
}

void OrderArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"spans", "per_route"});
  for (int64_t spans : {1000, 5000}) {
    for (int64_t perRoute : {50, 0}) b->Args({spans, perRoute});
  }
}

}  // namespace

BENCHMARK(BM_SetUpEverySpan)->Apply(SetUpArgs)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_RouteOrderPerSpan)->Apply(OrderArgs)->Unit(benchmark::kMillisecond)->MinTime(0.5);
