// The route list of the automatic change-point creation (916) for the web's outlet route "1":
// that route and every route upstream of it, then ordered by each search order and direction,
// on route trees of 1,000, 5,000 and 20,000 spans (routes of ten spans). Reports only; the growth
// should be about n log n for the orderings.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/calcdialogs/model/glchange_route_list.h"
#include "bench/bench_store.h"
#include "bench/route_tree.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::Put;

struct CGlRouteWeb {
  std::unique_ptr<CObjectManager> store;
  int32_t web = 0;
};

CGlRouteWeb BuildGlRouteWeb(int32_t spanCount) {
  dw::bench::InstallDefaults();
  CGlRouteWeb built;
  built.store = std::make_unique<CObjectManager>();
  int32_t next = 0;
  Put<CProject>(*built.store, next);
  built.web = static_cast<int32_t>(Put<CWeb>(*built.store, next, 0u)->GetObjectId());
  dw::bench::BuildRouteTree(
      *built.store, next, built.web, spanCount, L"10.0", [](int32_t, CRoute*) {},
      [](int32_t, int32_t, CSpan*, int32_t) {});
  built.store->SetCurrentObjectId(next);
  return built;
}

void BM_GlchangeRouteListOfTheOutlet(benchmark::State& state) {
  const CGlRouteWeb web = BuildGlRouteWeb(static_cast<int32_t>(state.range(0)));
  const auto order = static_cast<int32_t>(state.range(1) / 2), direction = static_cast<int32_t>(state.range(1) % 2);
  for (auto _ : state) {
    dw::IdList routes;
    if (!dw::calcdlg::BuildGlchangeRouteList(*web.store, web.web, L"1", L"", order, direction, routes))
      state.SkipWithError("the range was refused");
    benchmark::DoNotOptimize(routes.size());
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

// Second argument: 0 length upper to lower, 1 length lower to upper, 2 branch upper to lower,
// 3 branch lower to upper.
BENCHMARK(BM_GlchangeRouteListOfTheOutlet)
    ->ArgsProduct({{1000, 5000, 20000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
