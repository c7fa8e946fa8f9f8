// The editing engine's change points over whole webs of 1,250, 2,500 and 5,000 spans (routes of
// 50 spans of 30 m side by side, ground falling 0.1 m per span):
// - CreateGlchangeInterval at 5 m along every route, six new points per span;
// - the division of pressure pipes at their planned change points, where every span is a fixed
//   pressure pipe with one point at 12.5 m and an area inflow: each division renumbers its
//   route's objects.
// Each run works on a fresh store built outside the measurement. The time per span should stay
// flat as the web grows. Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/bench_store.h"
#include "base/text/format.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/pro_sim_ex.h"

namespace {

constexpr int32_t kSpansPerRoute = 50;
constexpr int32_t kPointsPerSpan = 6;  // 5, 10 ... 25 and the node at 30 as 0 of the next span

using dw::bench::IdOf;

std::wstring Level(double v) { return dw::FormatW(L"%.*f", 13, v); }

// The interval's web: spans without areas or sections, ground on every span and node.
std::unique_ptr<CObjectManager> GroundWeb(int32_t spans, int32_t& webId, dw::IdList& routes) {
  dw::bench::InstallDefaults();
  auto owned = std::make_unique<CObjectManager>();
  CObjectManager& store = *owned;
  store.CreateProject(dw::KeyValueArray{});
  webId = IdOf(store.CreateWeb(0, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  for (int32_t r = 0; r < spans / kSpansPerRoute; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    routes.push_back(routeId);
    int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
    for (int32_t k = 1; k <= kSpansPerRoute; ++k) {
      const double ground = 30.0 - 0.1 * k;
      const int32_t lower = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", Level(ground - 0.1))}));
      IdOf(store.CreateSpanNoarea(upper, lower, routeId,
                                  dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)),
                                                    CKeyValue(L"splength", Level(30.0)),
                                                    CKeyValue(L"newgl", Level(ground))}));
      upper = lower;
    }
  }
  return owned;
}

// Each run on a store of its own, built and dropped outside the measurement: points deleted
// between runs would stay with the store until it goes and weigh on every later run.
void BM_CreateGlchangeInterval(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    int32_t webId = 0;
    dw::IdList routes;
    std::unique_ptr<CObjectManager> store = GroundWeb(spans, webId, routes);
    auto engine = std::make_unique<CProSimEx>();
    state.ResumeTiming();
    const bool done = engine->CreateGlchangeInterval(store.get(), webId, routes, 5.0, 0, 0, 2, nullptr);
    state.PauseTiming();
    dw::IdList added;
    engine->GetAddGlchIDList(added);
    if (!done || added.size() != static_cast<size_t>(spans) * kPointsPerSpan - routes.size())
      state.SkipWithError("points missing");
    engine.reset();
    store.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * spans);  // spans per second
}

// A sanitary web whose every span is a pressure pipe of a fixed section, with a planned change
// point at 12.5 m and an area inflow on every span, and the catalogue a run loads.
std::unique_ptr<CObjectManager> PressureWeb(int32_t spans, int32_t& webId) {
  dw::bench::InstallDefaults();
  auto owned = std::make_unique<CObjectManager>();
  CObjectManager& store = *owned;
  const auto kv = [](const wchar_t* k, const std::wstring& v) { return CKeyValue(k, v); };
  store.CreateProject(dw::KeyValueArray{kv(L"defsv", L"SV1")});
  webId = IdOf(store.CreateWeb(0, dw::KeyValueArray{kv(L"webname", L"W"), kv(L"divconveyflg", L"1"),
                                                     kv(L"wbsecgroupnamemain", L"MAIN"),
                                                     kv(L"wbsecgroupnamesub", L"SUB")}));
  store.CreateRaitoSet(dw::KeyValueArray{kv(L"rtnumber", L"1"), kv(L"rtsewageratio", L"0.8")});
  store.CreateSvperarea(dw::KeyValueArray{kv(L"saname", L"SV1"), kv(L"saratiosetnum", L"1")});
  store.CreateSection(0, dw::KeyValueArray{kv(L"sekeyword", L"HP"), kv(L"seattib", L"1")});
  store.CreatePipe(dw::KeyValueArray{kv(L"pename", L"D300"), kv(L"pedia", L"0.3"), kv(L"pethick", L"0.03"),
                                     kv(L"pesectionkey", L"HP"), kv(L"order", L"1")});
  for (const wchar_t* group : {L"MAIN", L"SUB"}) {
    store.CreateSectGroup(dw::KeyValueArray{kv(L"sgname", group)});
    store.CreateSectGroupRec(dw::KeyValueArray{kv(L"srsecgroupname", group), kv(L"srsectionkey", L"HP"),
                                               kv(L"order", L"1")});
  }
  store.CreateManHole(dw::KeyValueArray{kv(L"mhcode", L"M1"), kv(L"order", L"1")});
  for (int32_t r = 0; r < spans / kSpansPerRoute; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(webId, 0, dw::KeyValueArray{kv(L"routenum", std::to_wstring(r + 1))}));
    int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
    for (int32_t k = 1; k <= kSpansPerRoute; ++k) {
      const double ground = 30.0 - 0.1 * k;
      const std::wstring number = std::to_wstring(k);
      const int32_t lower = IdOf(store.CreateNode(
          dw::KeyValueArray{kv(L"ndnewgl", Level(ground - 0.1)), kv(L"ndoldgl", Level(ground - 0.1))}));
      IdOf(store.CreateSpan(upper, lower, routeId,
                            dw::KeyValueArray{kv(L"spno", number), kv(L"splength", Level(30.0)),
                                              kv(L"newgl", Level(ground)), kv(L"oldgl", Level(ground)),
                                              kv(L"calcstylename", L"SV1"), kv(L"spsecrecname", L"D300"),
                                              kv(L"secrecfixflg", L"1")}));
      IdOf(store.CreateGlChange(routeId, dw::KeyValueArray{kv(L"glspannum", number), kv(L"glindist", Level(12.5)),
                                                           kv(L"gldistdir", L"0"), kv(L"glhilevel", L"1"),
                                                           kv(L"glinhi", Level(ground - 0.05)),
                                                           kv(L"gltype", L"0")}));
      IdOf(store.CreateAreaInq(routeId, dw::KeyValueArray{kv(L"arspannum", number), kv(L"order", number)}));
      upper = lower;
    }
  }
  return owned;
}

class DivisionRun : public CProSimEx {
 public:
  bool Begin(CObjectManager* store, int32_t webId) {
    return BeginRun(store, webId, RunSettings{L"", 2, nullptr, nullptr, nullptr});
  }
  using CProSimEx::DivideSpanAtGl;
};

void BM_DivideSpanAtGl(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    int32_t webId = 0;
    std::unique_ptr<CObjectManager> store = PressureWeb(spans, webId);
    auto engine = std::make_unique<DivisionRun>();
    if (!engine->Begin(store.get(), webId)) {
      state.SkipWithError("the run did not start");
      break;
    }
    state.ResumeTiming();
    const bool divided = engine->DivideSpanAtGl();
    state.PauseTiming();
    dw::IdList added;
    engine->GetAddSpanIDList(added);
    if (!divided || added.size() != static_cast<size_t>(spans)) state.SkipWithError("spans not divided");
    engine.reset();
    store.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * spans);  // spans per second
}

}  // namespace

BENCHMARK(BM_DivideSpanAtGl)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateGlchangeInterval)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);
