/*
 * Builds storm webs in an object store and reports time and memory for the benchmarks that run
 * over them. A benchmark asks Cached for a web, which calls Build on the first request for that
 * size and kind, then times its own work and passes the total to ReportPerSpan. The webs are
 * shared and mutable, so a change one run makes to a record, such as the sheet's attributes, is
 * still there for the next run. Building is deterministic, so figures from separate processes
 * compare the same network.
 */
#pragma once
// The synthetic storm webs of the flow-table benchmarks: webs of a given number of spans in
// routes of 10, each route joining a node of an earlier one, every span with a drainage area, a
// cumulative area set (as a design run leaves it) and an area inflow on every second route;
// built once per size and kept for the process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_store.h"
#include "keeper/store/object_manager.h"

namespace dw::bench::flowtable {

// The sheet is a borrowed pointer to a record made through the store and is not freed here. Moving
// a Web moves only the owning pointer; the manager keeps its address.
struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  dw::IdList routes;
  CSheetarang* sheet = nullptr;
};

// Reads the peak resident size from a line such as "VmHWM:   204800 kB": substr(6) drops the
// label, and stoll skips the blanks and stops before the unit, giving 204800. Without such a line
// or file the result is 0.
inline int64_t PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
  return 0;
}

// The counters of every flow-table benchmark: the web's spans, the time per span of the runs
// (total of every iteration) and the process's peak resident size.
inline void ReportPerSpan(benchmark::State& state, std::chrono::steady_clock::duration total, int32_t spans) {
  state.counters["spans"] = spans;
  // A total of 200 ms over 2 iterations of 1,000 spans gives 100 us per span.
  state.counters["us_per_span"] = std::chrono::duration<double, std::micro>(total).count() /
                                  static_cast<double>(state.iterations()) / static_cast<double>(spans);
  state.counters["peak_rss_MB"] = static_cast<double>(PeakKilobytes()) / 1024.0;
}

// laterals: a house connection on every span (the quantity ledger's records).
inline Web Build(int32_t spans, bool laterals = false) {
  dw::bench::InstallDefaults();
  Web web;
  CObjectManager& store = *web.store;
  store.CreateProject(dw::KeyValueArray{CKeyValue(L"timestepcalc", L"5")});
  const int32_t webId = IdOf(store.CreateWeb(2, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  // Records refer to each other by text or number, so these values must match the ones used below:
  // ratio set 1 serves QR1 and the area sets, KD600 the pipe, D600 and QR1 the spans.
  Made(store.CreateRaitoSet(dw::KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtrainratio", L"0.5")}));
  Made(store.CreateQrrational(dw::KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1"),
                                                CKeyValue(L"qrrfalla", L"5000"), CKeyValue(L"qrrfallb", L"40"),
                                                CKeyValue(L"qrrfallm", L"1"), CKeyValue(L"qrrfalln", L"1"),
                                                CKeyValue(L"qrtimein", L"7")}));
  Made(store.CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", L"KD600"), CKeyValue(L"sesheetmk", L"o")}));
  Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D600"), CKeyValue(L"pedia", L"0.6"),
                                          CKeyValue(L"pethick", L"0.05"), CKeyValue(L"pesectionkey", L"KD600")}));
  web.sheet =
      Made(store.CreateSheetarang(dw::KeyValueArray{CKeyValue(L"sheetname", L"S"), CKeyValue(L"sheettorec", L"1")}));
  // The fixed seed and the defined wrap of unsigned arithmetic give the same joins on each run.
  uint32_t state = 12345u;
  // Parallel lists: owners[i] is the route that nodes[i] was made for, so both must grow together.
  std::vector<int32_t> nodes;
  std::vector<int32_t> owners;
  for (int32_t done = 0, r = 0; done < spans; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    int32_t lower = IdOf(store.CreateNode(dw::KeyValueArray{}));
    // The first route has nothing to join, and the modulo below would divide by zero on an empty
    // list.
    if (r > 0) {
      state = state * 1664525u + 1013904223u;
      // The shift drops the low bits, which repeat after short periods in a generator modulo a
      // power of two.
      const size_t at = (state >> 8) % nodes.size();
      lower = nodes[at];
      // The connection must name the route owning the drawn node: at = 14 falls in the second
      // route, whose nodes hold places 10 to 19.
      store.GetRouteObjectOriginal(routeId)->SetConnectId(static_cast<uint32_t>(owners[at]));
    }
    // The route is built from its downstream end upwards: span 10 touches the joined node and span
    // 1 is the head.
    for (int32_t k = 10; k >= 1; --k, ++done) {
      const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
      const int32_t id = IdOf(store.CreateSpanNoarea(
          upper, lower, routeId,
          dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)), CKeyValue(L"splength", L"25"),
                            CKeyValue(L"spslant", L"3"), CKeyValue(L"spsecrecname", L"D600"),
                            CKeyValue(L"calcstylename", L"QR1")}));
      Made(
          store.CreateAreaSet(id, dw::KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.01")}));
      Made(store.CreateAreatset(id,
                                dw::KeyValueArray{CKeyValue(L"atratiosetnum", L"1"), CKeyValue(L"atarea", L"0.01")}));
      if (laterals)
        Made(store.CreateLateral(routeId, dw::KeyValueArray{CKeyValue(L"laspannum", std::to_wstring(k)),
                                                             CKeyValue(L"laspanid", std::to_wstring(id)),
                                                             CKeyValue(L"ladist", L"10"), CKeyValue(L"lasecrecname", L"D600"),
                                                             CKeyValue(L"lahilevel", L"2"), CKeyValue(L"lainhi", L"1")}));
      // Nodes are listed only after this route has drawn its join, so a route can join earlier
      // ones but not itself, and no loop can form.
      nodes.push_back(upper);
      owners.push_back(routeId);
      lower = upper;
    }
    if (r % 2 == 0) {
      CAreaInq* inflow = Made(store.CreateAreaInq(routeId, dw::KeyValueArray{CKeyValue(L"arspannum", L"3")}));
      dw::IdList sets;
      // The new inflow must already have at least one set, because front() on an empty list is
      // undefined.
      store.GetInareasetIdList(IdOf(inflow), sets);
      CInareaset* set = store.GetInareasetObjectOriginal(sets.front());
      set->WriteSubAttribute(L"iasratiosetnum", L"1");
      set->WriteSubAttribute(L"iasarea", L"0.05");
    }
    web.routes.push_back(routeId);
  }
  return web;
}

// The key includes laterals, so webs with and without house connections exist side by side. Being
// inline, the function shares one map across all source files that include it, and map elements
// stay in place when others are added.
inline Web& Cached(int32_t spans, bool laterals = false) {
  static std::map<std::pair<int32_t, bool>, Web> webs;
  auto found = webs.find({spans, laterals});
  if (found == webs.end()) found = webs.emplace(std::pair{spans, laterals}, Build(spans, laterals)).first;
  return found->second;
}

}  // namespace dw::bench::flowtable
