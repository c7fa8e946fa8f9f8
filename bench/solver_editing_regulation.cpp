// The regulation the drawing runs before it lays out a web (CProSimEx::WebDataRegulation): every
// attached object of the web loaded and its position on the routes resolved and written back.
// Synthetic sanitary webs of 1,000 and 5,000 spans (routes of 50 spans of 25 m) with two
// ground-level change points, a lateral and an area inflow on every span and an area
// outflow on every route. The two sizes show whether the time grows with the web alone
// (complexity reported as O(N)) or faster. Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/text/format.h"
#include "bench/bench_store.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"

namespace {

constexpr int32_t kSpansPerRoute = 50;

using dw::bench::IdOf;
using dw::bench::Made;

std::wstring Decimal(double v) { return dw::FormatW(L"%.13f", v); }

struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  int32_t webId = 0;
  int32_t objects = 0;
};

Web Build(int32_t spanCount) {
  Web w;
  CObjectManager& store = *w.store;
  store.CreateProject(dw::KeyValueArray{});
  w.webId = IdOf(store.CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  // The laterals' section, whose sizes place them against the pipe.
  store.CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", L"HP")});
  Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D150"), CKeyValue(L"pedia", L"0.15"),
                                          CKeyValue(L"pethick", L"0.02"), CKeyValue(L"pesectionkey", L"HP")}));
  for (int32_t r = 0; r < spanCount / kSpansPerRoute; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(w.webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
    for (int32_t k = 1; k <= kSpansPerRoute; ++k) {
      const int32_t lower = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", L"20.0")}));
      const std::wstring number = std::to_wstring(k);
      IdOf(store.CreateSpanNoarea(upper, lower, routeId,
                                  dw::KeyValueArray{CKeyValue(L"spno", number), CKeyValue(L"splength", Decimal(25.0)),
                                                    CKeyValue(L"newgl", Decimal(20.0)),
                                                    CKeyValue(L"lowercentinv", Decimal(18.0))}));
      for (int32_t p = 1; p <= 2; ++p) {
        Made(store.CreateGlChange(
            routeId, dw::KeyValueArray{CKeyValue(L"glspannum", number), CKeyValue(L"glindist", Decimal(8.0 * p)),
                                       CKeyValue(L"gldistdir", L"0"), CKeyValue(L"glhilevel", L"1"),
                                       CKeyValue(L"glinhi", Decimal(20.0 + 0.1 * p)), CKeyValue(L"gltype", L"0")}));
      }
      Made(store.CreateLateral(
          routeId, dw::KeyValueArray{CKeyValue(L"laspannum", number), CKeyValue(L"laindist", Decimal(12.0)),
                                     CKeyValue(L"ladistdir", L"0"), CKeyValue(L"lasecrecname", L"D150"),
                                     CKeyValue(L"lahilevel", L"1"), CKeyValue(L"lainhi", Decimal(18.5))}));
      Made(store.CreateAreaInq(routeId, dw::KeyValueArray{CKeyValue(L"arspannum", number)}));
      w.objects += 4;
      upper = lower;
    }
    Made(store.CreateAreaOutq(routeId, dw::KeyValueArray{CKeyValue(L"aospannum", L"50")}));
    w.objects += 1;
  }
  return w;
}

Web& TheWeb(int32_t spanCount) {
  static std::map<int32_t, Web> webs;
  auto found = webs.find(spanCount);
  if (found == webs.end()) {
    dw::bench::InstallDefaults();
    found = webs.emplace(spanCount, Build(spanCount)).first;
  }
  return found->second;
}

void BM_WebDataRegulation(benchmark::State& state) {
  const auto spanCount = static_cast<int32_t>(state.range(0));
  Web& web = TheWeb(spanCount);
  CProSimEx engine;
  for (auto _ : state) {
    if (!engine.WebDataRegulation(web.store.get(), web.webId)) {
      state.SkipWithError("the regulation failed");
      break;
    }
  }
  // Every span must answer with what lies on it, or the time measured a different job.
  dw::IdList points;
  if (engine.GetGlchangeSpan(static_cast<int32_t>(spanCount), points) < 0) state.SkipWithError("no run");
  state.SetComplexityN(spanCount);
  state.SetItemsProcessed(state.iterations() * web.objects);  // objects placed per second
}

}  // namespace

BENCHMARK(BM_WebDataRegulation)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
