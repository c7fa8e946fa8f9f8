// The calculation data list of synthetic storm webs of 1,000 and 5,000 spans (routes of 50 spans,
// each joining the route before it; per span an area, a fixed inflow, a ground-level change
// point and a house connection) with a catalogue of 2,000 circular pipes in 100 section keys,
// every block on, in both layouts. The time per span should stay flat from 1,000 to 5,000
// spans. Also the section catalogue alone at 500, 2,000 and 8,000 records, which should grow as
// n log n. Reports only.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_store.h"
#include "base/app/user_interface.h"
#include "solver/datalist/log_data.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

// The fixed seed makes each new instance repeat the same sequence, so every run builds the same
// catalogue; the state wraps modulo 2^32.
struct Lcg {
  uint32_t state = 5858u;
  // Both ends are included, and high must not be below low. The lowest eight bits are shifted out
  // because they repeat with short periods in a generator of this kind; the remainder then picks
  // the value, so Next(0, 99) takes it modulo 100.
  int32_t Next(int32_t low, int32_t high) {
    state = state * 1664525u + 1013904223u;
    return low + static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(high - low + 1));
  }
};

// Owns the store; webId has meaning only in that store, so the two travel together.
struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  int32_t webId = 0;
};

// Names are distinct while keys and orders repeat: 2,000 records average 20 to a key, and 8,000
// exceed the 100 * 40 = 4,000 key and order pairs, so ties are certain there.
void Catalogue(CObjectManager& store, int32_t size) {
  // Starting afresh on each call makes a smaller catalogue the beginning of a larger one.
  Lcg random;
  for (int32_t i = 0; i < size; ++i) {
    // Drawn in a statement of its own, ahead of the order, which fixes the sequence of the two
    // draws.
    const std::wstring key = L"K" + std::to_wstring(random.Next(0, 99));
    Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D" + std::to_wstring(i)),
                                            CKeyValue(L"pesectionkey", key),
                                            CKeyValue(L"order", std::to_wstring(random.Next(1, 40))),
                                            CKeyValue(L"pedia", L"0.3")}));
  }
}

// Spans come in whole routes, so the count is rounded up to a multiple of 50: 120 would give 3
// routes and 150 spans.
std::unique_ptr<Web> MakeWeb(int32_t spans, int32_t catalogue) {
  dw::bench::InstallDefaults();
  auto web = std::make_unique<Web>();
  CObjectManager& store = *web->store;
  Made(store.CreateProject(dw::KeyValueArray{CKeyValue(L"defsv", L"SV1")}));
  web->webId = IdOf(store.CreateWeb(2, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  Made(store.CreateSheetfig(web->webId, dw::KeyValueArray{CKeyValue(L"sfdhfig", L"3"), CKeyValue(L"sfphfig", L"3")}));
  // The set number 1 and, below, the name QR1 are repeated by the area sets and spans further
  // down; change them together.
  Made(store.CreateRaitoSet(dw::KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtrainratio", L"0.5")}));
  Made(store.CreateQrrational(dw::KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1"),
                                                CKeyValue(L"qrrfalla", L"5000"), CKeyValue(L"qrrfallb", L"40"),
                                                CKeyValue(L"qrrfallm", L"1"), CKeyValue(L"qrrfalln", L"1"),
                                                CKeyValue(L"qrtimein", L"7")}));
  Catalogue(store, catalogue);
  int32_t joinNode = 0;
  // Runs on across routes, unlike spno: the second route's first span has order 51 and spno 1.
  int32_t spanOrder = 1;
  for (int32_t r = 0; r * 50 < spans; ++r) {
    const int32_t route = IdOf(store.CreateRoute(
        web->webId, 0,
        dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1)), CKeyValue(L"order", std::to_wstring(r + 1))}));
    int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
    // Read before the span loop, which overwrites joinNode at its 26th span while the last span
    // still needs the earlier route's node.
    const int32_t outlet = joinNode;  // the middle of the route before; 0: the web's outfall
    for (int32_t s = 0; s < 50; ++s) {
      const bool last = s == 49;
      // Only a later route's last span reuses a node. The first route makes 51 nodes and each
      // other route 50, so 1,000 spans have 1,001.
      const int32_t lower = last && outlet != 0 ? outlet : IdOf(store.CreateNode(dw::KeyValueArray{}));
      const int32_t span = IdOf(store.CreateSpanNoarea(
          upper, lower, route,
          dw::KeyValueArray{CKeyValue(L"splength", L"30"), CKeyValue(L"spno", std::to_wstring(s + 1)),
                            CKeyValue(L"order", std::to_wstring(spanOrder++)), CKeyValue(L"newgl", L"20"),
                            CKeyValue(L"calcstylename", L"QR1")}));
      Made(store.CreateAreaSet(span, dw::KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.1")}));
      // Names its span by number within the route, so it must match the spno above; the two
      // records below carry the span's id as well.
      Made(store.CreateFixInq(route, dw::KeyValueArray{CKeyValue(L"fxspannum", std::to_wstring(s + 1)),
                                                       CKeyValue(L"fxinq", L"0.001")}));
      Made(store.CreateGlChange(route, dw::KeyValueArray{CKeyValue(L"glspanid", std::to_wstring(span)),
                                                         CKeyValue(L"glspannum", std::to_wstring(s + 1)),
                                                         CKeyValue(L"gldist", L"10"), CKeyValue(L"glindist", L"10")}));
      Made(store.CreateLateral(route, dw::KeyValueArray{CKeyValue(L"laspanid", std::to_wstring(span)),
                                                        CKeyValue(L"laspannum", std::to_wstring(s + 1)),
                                                        CKeyValue(L"ladist", L"5"), CKeyValue(L"laindist", L"5")}));
      // Has to precede the step to the next span: upper is still the 26th span's upper node, with
      // 25 spans above it.
      if (s == 25) joinNode = upper;
      upper = lower;
    }
  }
  return web;
}

void EverySwitch(CLogData& list) {
  list.SetRouteOut(), list.SetSpanOut(), list.SetCalcOut(), list.SetNodeOut(), list.SetAreaOut();
  list.SetParameterOut(), list.SetGlchangeOut(), list.SetIntersOut(), list.SetLateralOut(), list.SetMasuOut();
  list.SetAreainqOut(), list.SetAreaoutqOut(), list.SetFixinqOut(), list.SetIcpinqOut(), list.SetMountinqOut();
  list.SetOutqOut(), list.SetRatiosetOut(), list.SetDrawLayoutOut(), list.SetSheetLayoutOut();
  list.SetVolcLayoutOut(), list.SetDltextLayoutOut(), list.SetPipedatOut(), list.SetMholedatOut(), list.SetSpdxfin();
  list.HeaderOut();
}

// The path is built once, on first use; both benchmarks overwrite this one file and remove it when
// their loops end.
const std::wstring& Target() {
  static const std::wstring path = (std::filesystem::temp_directory_path() / "dw_bench_datalist.csv").wstring();
  return path;
}

void BM_DataList(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  const bool byRoute = state.range(1) != 0;
  // Built outside the timed loop, so the time covers only setting up the list and writing it.
  const std::unique_ptr<Web> web = MakeWeb(spans, 2000);
  for (auto _ : state) {
    CLogData list;
    EverySwitch(list);
    if (byRoute) list.EachRouteOut();
    if (list.WriteList(web->store.get(), Target(), web->webId) != 1) state.SkipWithError("the list failed");
  }
  // Spans times iterations over time, inverted, gives seconds per span: 1,000 spans in 20 ms show
  // as 20 microseconds.
  state.counters["per_span"] =
      benchmark::Counter(static_cast<double>(spans), benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
  std::filesystem::remove(Target());
}
BENCHMARK(BM_DataList)->ArgsProduct({{1000, 5000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_SectionCatalogue(benchmark::State& state) {
  const auto size = static_cast<int32_t>(state.range(0));
  // A single route of 50 spans keeps the web constant while the catalogue grows.
  const std::unique_ptr<Web> web = MakeWeb(50, size);
  for (auto _ : state) {
    CLogData list;
    list.SetPipedatOut();
    list.HeaderOut();
    if (list.WriteList(web->store.get(), Target(), web->webId) != 1) state.SkipWithError("the list failed");
  }
  // The fit's n is the number of pipe records, not of spans.
  state.SetComplexityN(size);
  std::filesystem::remove(Target());
}
BENCHMARK(BM_SectionCatalogue)->Arg(500)->Arg(2000)->Arg(8000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);

}  // namespace
