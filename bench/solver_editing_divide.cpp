// The editing engine's divisions and connections over webs of 1,000 and 5,000 spans (routes of 50
// spans of 30 m side by side, D300 pipes falling 0.3 m per span, a change point and an area
// inflow on every span):
// - every span divided at its middle, one engine per call as the main program makes them;
// - each division connected back and the absorbed span deleted;
// - AutokukanScan of a depth-profile rule over the web.
// Each run works on a fresh store built outside the measurement; the calls are not wrapped in
// store transactions (whose snapshot copies the whole store). A division renumbers only its own
// route's attached objects and loads only its route's change points, but every call still makes
// a few passes over the web (the web-wide "order" of spans and nodes, and the store's span and
// node queries, which scan their containers), so the time per call grows with the web.
// Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "bench/bench_store.h"
#include "keeper/store/object_manager.h"
#include "solver/editing/div_uni_info.h"
#include "solver/editing/pro_sim_ex.h"

namespace {

constexpr int32_t kSpansPerRoute = 50;

using dw::bench::IdOf;

std::wstring Level(double v) { return dw::FormatW(L"%.*f", 13, v); }

std::unique_ptr<CObjectManager> PipeWeb(int32_t spans, int32_t& webId, std::vector<int32_t>& spanIds) {
  dw::bench::InstallDefaults();
  auto owned = std::make_unique<CObjectManager>();
  CObjectManager& store = *owned;
  const auto kv = [](const wchar_t* k, const std::wstring& v) { return CKeyValue(k, v); };
  store.CreateProject(dw::KeyValueArray{kv(L"defsv", L"SV1")});
  webId = IdOf(store.CreateWeb(0, dw::KeyValueArray{kv(L"webname", L"W")}));
  store.CreateRaitoSet(dw::KeyValueArray{kv(L"rtnumber", L"1"), kv(L"rtsewageratio", L"0.8")});
  store.CreateSvperarea(dw::KeyValueArray{kv(L"saname", L"SV1"), kv(L"saratiosetnum", L"1")});
  store.CreateSection(0, dw::KeyValueArray{kv(L"sekeyword", L"HP")});
  store.CreatePipe(dw::KeyValueArray{kv(L"pename", L"D300"), kv(L"pedia", L"0.3"), kv(L"pethick", L"0.03"),
                                     kv(L"pesectionkey", L"HP"), kv(L"order", L"1")});
  dw::IdList figs;
  store.GetCalcfigIdList(webId, figs);
  store.GetCalcfigObjectOriginal(figs.front())->WriteSubAttribute(L"cfpdepthfig", L"3");
  int32_t order = 1;
  for (int32_t r = 0; r < spans / kSpansPerRoute; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(webId, 0, dw::KeyValueArray{kv(L"routenum", std::to_wstring(r + 1))}));
    int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{kv(L"order", std::to_wstring(order))}));
    for (int32_t k = 1; k <= kSpansPerRoute; ++k, ++order) {
      const double ground = 30.0 - 0.3 * k;
      const std::wstring number = std::to_wstring(k);
      const int32_t lower = IdOf(store.CreateNode(dw::KeyValueArray{
          kv(L"ndnewgl", Level(ground - 0.3)), kv(L"ndoldgl", Level(ground - 0.3)), kv(L"order", std::to_wstring(order + 1))}));
      spanIds.push_back(IdOf(store.CreateSpan(
          upper, lower, routeId,
          dw::KeyValueArray{kv(L"spno", number), kv(L"splength", Level(30.0)), kv(L"newgl", Level(ground)),
                            kv(L"oldgl", Level(ground)), kv(L"calcstylename", L"SV1"), kv(L"spsecrecname", L"D300"),
                            kv(L"uppercentinv", Level(ground - 2.0)), kv(L"lowercentinv", Level(ground - 2.3)),
                            kv(L"order", std::to_wstring(order))})));
      IdOf(store.CreateGlChange(routeId, dw::KeyValueArray{kv(L"glspannum", number), kv(L"glindist", Level(20.0)),
                                                           kv(L"gldistdir", L"0"), kv(L"glhilevel", L"1"),
                                                           kv(L"glinhi", Level(ground - 0.2)), kv(L"gltype", L"0")}));
      IdOf(store.CreateAreaInq(routeId, dw::KeyValueArray{kv(L"arspannum", number), kv(L"order", number)}));
      upper = lower;
    }
  }
  return owned;
}

// Divides each span at its middle, one engine per call; the new spans in the order of `ids`.
bool DivideAll(CObjectManager& store, const std::vector<int32_t>& ids, std::vector<int32_t>& created) {
  for (const int32_t id : ids) {
    CProSimEx engine;
    _DIVUNIINFO info;
    if (!engine.DivideSpan(&store, id, 15.0, &info)) return false;
    created.push_back(info.lNewSpanID);
  }
  return true;
}

void BM_DivideEverySpan(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    int32_t webId = 0;
    std::vector<int32_t> ids;
    std::unique_ptr<CObjectManager> store = PipeWeb(spans, webId, ids);
    state.ResumeTiming();
    std::vector<int32_t> created;
    const bool done = DivideAll(*store, ids, created);
    state.PauseTiming();
    dw::IdList all;
    store->GetSpanFromWeb(webId, all);
    store.reset();
    if (!done || all.size() != 2 * ids.size()) {
      state.SkipWithError("spans not divided");
      break;
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * spans);  // divisions per second
}

void BM_ConnectEverySpanBack(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    int32_t webId = 0;
    std::vector<int32_t> ids;
    std::unique_ptr<CObjectManager> store = PipeWeb(spans, webId, ids);
    std::vector<int32_t> created;
    bool done = DivideAll(*store, ids, created);
    state.ResumeTiming();
    for (size_t i = 0; done && i < ids.size(); ++i) {
      CProSimEx engine;
      _DIVUNIINFO info;
      done = engine.ConnectSpan(store.get(), {ids[i], created[i]}, &info);
      for (const int32_t absorbed : info.lstDelSpan) done = done && store->DeleteSpanObjectOnly(absorbed);
    }
    state.PauseTiming();
    dw::IdList all;
    store->GetSpanFromWeb(webId, all);
    store.reset();
    if (!done || all.size() != ids.size()) {
      state.SkipWithError("spans not connected back");
      break;
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * spans);  // connections per second
}

void BM_AutokukanScan(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    int32_t webId = 0;
    std::vector<int32_t> ids;
    std::unique_ptr<CObjectManager> store = PipeWeb(spans, webId, ids);
    store->CreateRetainauto(webId, dw::KeyValueArray{CKeyValue(L"ragrname", L"R"), CKeyValue(L"ramode", L"1"),
                                                     CKeyValue(L"rastrange", L"1.9"), CKeyValue(L"raendrange", L"2.0"),
                                                     CKeyValue(L"ratext", L"x")});
    CProSimEx engine;
    // The headless progress window cancels at once; this one lets the run go through.
    dw::CScriptedUserInterface ui;
    dw::CUserInterfaceScope installed(ui);
    state.ResumeTiming();
    const int32_t result = engine.AutokukanScan(store.get(), webId, L"R", 0, L"G", 2, nullptr);
    state.PauseTiming();
    dw::RecordPtrList<CPipeObject> made;
    engine.GetNewObj(made);
    store.reset();
    if (result != CProSimEx::kRangeDone || made.empty()) {
      state.SkipWithError("no range data made");
      break;
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * spans);  // spans per second
}

}  // namespace

BENCHMARK(BM_DivideEverySpan)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConnectEverySpanBack)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutokukanScan)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
