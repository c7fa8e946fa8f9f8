// The CSV-plus flow table of a whole storm web: synthetic webs of 1,000, 5,000 and 20,000 spans
// in routes of 10, each route joining a node of an earlier one, every span with a drainage area,
// a cumulative area set (as a design run leaves it) and an area inflow on every second route.
// Measured with one row per span and one row per route, and as the quantity ledger (one row per
// span with the node records and one house connection per span). Each run builds one span
// calculation per span written, the area totals of the web once and the span calculations of
// each route once for the velocity block, so the time per span should stay flat from 1,000 to
// 20,000 spans. Reports the time per span and the process's peak resident size
// (the sizes run in increasing order, so each figure is the peak up to that size). Reports only.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_store.h"
#include "base/app/user_interface.h"
#include "base/files/path_text.h"
#include "flowtable/qtable_out.h"
#include "keeper/store/object_manager.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  dw::IdList routes;
  CSheetarang* sheet = nullptr;
};

int64_t PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  return 0;
}

Web Build(int32_t spans, bool laterals) {
  dw::bench::InstallDefaults();
  Web web;
  CObjectManager& store = *web.store;
  store.CreateProject(dw::KeyValueArray{CKeyValue(L"timestepcalc", L"5")});
  const int32_t webId = IdOf(store.CreateWeb(2, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  Made(store.CreateRaitoSet(dw::KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtrainratio", L"0.5")}));
  Made(store.CreateQrrational(dw::KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1"),
                                                CKeyValue(L"qrrfalla", L"5000"), CKeyValue(L"qrrfallb", L"40"),
                                                CKeyValue(L"qrrfallm", L"1"), CKeyValue(L"qrrfalln", L"1"),
                                                CKeyValue(L"qrtimein", L"7")}));
  Made(store.CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", L"KD600"), CKeyValue(L"sesheetmk", L"o")}));
  Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D600"), CKeyValue(L"pedia", L"0.6"),
                                          CKeyValue(L"pethick", L"0.05"), CKeyValue(L"pesectionkey", L"KD600")}));
  web.sheet = Made(store.CreateSheetarang(dw::KeyValueArray{CKeyValue(L"sheetname", L"S"), CKeyValue(L"sheettorec", L"1")}));
  uint32_t state = 12345u;
  std::vector<int32_t> nodes;
  std::vector<int32_t> owners;
  for (int32_t done = 0, r = 0; done < spans; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    int32_t lower = IdOf(store.CreateNode(dw::KeyValueArray{}));
    if (r > 0) {
      state = state * 1664525u + 1013904223u;
      const size_t at = (state >> 8) % nodes.size();
      lower = nodes[at];
      store.GetRouteObjectOriginal(routeId)->SetConnectId(static_cast<uint32_t>(owners[at]));
    }
    for (int32_t k = 10; k >= 1; --k, ++done) {
      const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
      const int32_t id = IdOf(store.CreateSpanNoarea(
          upper, lower, routeId,
          dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)), CKeyValue(L"splength", L"25"),
                            CKeyValue(L"spslant", L"3"), CKeyValue(L"spsecrecname", L"D600"),
                            CKeyValue(L"calcstylename", L"QR1")}));
      Made(store.CreateAreaSet(id, dw::KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.01")}));
      Made(store.CreateAreatset(id, dw::KeyValueArray{CKeyValue(L"atratiosetnum", L"1"), CKeyValue(L"atarea", L"0.01")}));
      if (laterals)
        Made(store.CreateLateral(routeId, dw::KeyValueArray{CKeyValue(L"laspannum", std::to_wstring(k)),
                                                             CKeyValue(L"laspanid", std::to_wstring(id)),
                                                             CKeyValue(L"ladist", L"10"), CKeyValue(L"lasecrecname", L"D600"),
                                                             CKeyValue(L"lahilevel", L"2"), CKeyValue(L"lainhi", L"1")}));
      nodes.push_back(upper);
      owners.push_back(routeId);
      lower = upper;
    }
    if (r % 2 == 0) {
      CAreaInq* inflow = Made(store.CreateAreaInq(routeId, dw::KeyValueArray{CKeyValue(L"arspannum", L"3")}));
      dw::IdList sets;
      store.GetInareasetIdList(IdOf(inflow), sets);
      CInareaset* set = store.GetInareasetObjectOriginal(sets.front());
      set->WriteSubAttribute(L"iasratiosetnum", L"1");
      set->WriteSubAttribute(L"iasarea", L"0.05");
    }
    web.routes.push_back(routeId);
  }
  return web;
}

Web& Cached(int32_t spans, bool laterals) {
  static std::map<std::pair<int32_t, bool>, Web> webs;
  auto found = webs.find({spans, laterals});
  if (found == webs.end()) found = webs.emplace(std::pair{spans, laterals}, Build(spans, laterals)).first;
  return found->second;
}

void BM_CsvPlus(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  const bool spanUnit = state.range(1) != 0;
  const int kind = static_cast<int>(state.range(2));  // 0 flow report, 1 quantity ledger
  Web& web = Cached(spans, kind == 1);
  web.sheet->WriteSubAttribute(L"sheetouttype", spanUnit ? L"1" : L"0");
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "dw_bench_flowtable.csv";
  dw::CScriptedUserInterface ui;
  dw::CUserInterfaceScope scope(ui);
  std::chrono::steady_clock::duration total{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CQtableOut writer(web.store.get(), dw::TextFromPath(file), web.routes, false);
    if (!writer.output_csvplus(kind, false, web.sheet)) state.SkipWithError("the table was not written");
    total += std::chrono::steady_clock::now() - start;
  }
  std::filesystem::remove(file);
  state.counters["spans"] = spans;
  state.counters["us_per_span"] = std::chrono::duration<double, std::micro>(total).count() /
                                  static_cast<double>(state.iterations()) / static_cast<double>(spans);
  state.counters["peak_rss_MB"] = static_cast<double>(PeakKilobytes()) / 1024.0;
}

BENCHMARK(BM_CsvPlus)
    ->ArgNames({"spans", "span_unit", "ledger"})
    ->Args({1000, 1, 0})
    ->Args({1000, 0, 0})
    ->Args({1000, 1, 1})
    ->Args({5000, 1, 0})
    ->Args({5000, 0, 0})
    ->Args({5000, 1, 1})
    ->Args({20000, 1, 0})
    ->Args({20000, 0, 0})
    ->Args({20000, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
