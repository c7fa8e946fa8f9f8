// Placeholder resolution as the drawing does it: one manager per text kind, many texts, each
// with ten placeholders, over span, node and intersection-point note templates. Reports only;
// it asserts nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "keeper/files/ob_def_manager.h"
#include "keeper/macros/macro_manager.h"
#include "keeper/store/object_manager.h"

namespace {

// What the three benchmarks share: one store, the two figure objects their managers point at, and
// the ids they ask about. The ids stay 0 until Shared() has filled them.
struct Network {
  CObjectManager store;
  CDrawfig drawfig;
  CCalcfig calcfig;
  int32_t span = 0, node = 0, point = 0;
  // Holds the path of the settings file, not its contents.
  std::wstring ini;
};

// Every kind the benchmark creates needs a defaults set, however small.
void InstallDefaults() {
  auto* defaults = new CObDefManager;
  for (const wchar_t* element : {L"web", L"route", L"node", L"span", L"areaset", L"calcfig", L"drawfig", L"sheetfig",
                                 L"intpos", L"inters"}) {
    defaults->GetDefList().push_back(std::make_unique<CObDefault>(objectdata::Name2Type(element), element));
  }
  // The set is installed through a short-lived local manager, while Shared() creates its records
  // in another store. The benchmarks therefore rely on the defaults reaching every CObjectManager
  // and outliving this one.
  CObjectManager owner;
  owner.ReSetDefManager(defaults);
}

Network& Shared() {
  // The lambda runs once, in whichever benchmark asks first, and later calls get the same object.
  // It is never deleted, so the pointers given to the macro managers stay valid until the process
  // ends.
  static Network* network = [] {
    // Has to come before the first Create call below, since each kind created needs its defaults
    // set.
    InstallDefaults();
    auto* n = new Network;
    // The order follows the ids: the route needs the web's, the span needs both nodes' and the
    // route's, and the point needs the route's and the span's.
    CWeb* web = n->store.CreateWeb(2, {CKeyValue(L"webname", L"W")});
    CRoute* route = n->store.CreateRoute(static_cast<int32_t>(web->GetObjectId()), 0, {CKeyValue(L"routenum", L"R1")});
    CNode* upper = n->store.CreateNode({CKeyValue(L"mholeno", L"M-1"), CKeyValue(L"ndstationno", L"No.1")});
    CNode* lower = n->store.CreateNode({CKeyValue(L"mholeno", L"M-2")});
    CSpan* span = n->store.CreateSpanNoarea(static_cast<int32_t>(upper->GetObjectId()),
                                            static_cast<int32_t>(lower->GetObjectId()),
                                            static_cast<int32_t>(route->GetObjectId()),
                                            {CKeyValue(L"splength", L"40"), CKeyValue(L"spslant", L"3.5")});
    n->span = static_cast<int32_t>(span->GetObjectId());
    n->node = static_cast<int32_t>(upper->GetObjectId());
    // The call itself takes only the route id; the span is tied in through the text attribute
    // ipspanid, so n->span must be set by now.
    CIntPos* point = n->store.CreateIntPos(static_cast<int32_t>(route->GetObjectId()), 0,
                                           {CKeyValue(L"ipspanid", std::to_wstring(n->span)),
                                            CKeyValue(L"ipdist", L"12.345"), CKeyValue(L"ipinhi", L"1.5")});
    n->point = static_cast<int32_t>(point->GetObjectId());
    const std::filesystem::path ini = std::filesystem::temp_directory_path() / "dw_bench_keeper_macros.ini";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before a benchmark can use it.
    std::ofstream(ini) << "[IntersControl]\nActiveNoteEx=1\n[IntersNotesEx1]\nIntDistFig=2\nType1Level0Fig=3\n"
                          "Type1Level0Macro=[M:INTHI]m\n";
    n->ini = std::wstring(ini.wstring());
    return n;
  }();
  return *network;
}

// The manager is set up once before the loop, so the time covers ResolveMacro alone.
void BM_SpanText(benchmark::State& state) {
  Network& n = Shared();
  XRCMacroManager manager;
  manager.SetManager(&n.store);
  manager.SetDrawfig(&n.drawfig);
  manager.SetCalcfig(&n.calcfig);
  manager.CreateMacroResolver(objectdata::SPAN, {objectdata::NODE, objectdata::ROUTE, objectdata::WEB});
  manager.SetSpanParameter(static_cast<uint32_t>(n.span), 0);
  const std::wstring text =
      L"[M:SPORDER] [M:SPLENGTH] [M:SPSLANT] [M:SECDISP] [M:UPPERINV] [M:LOWERINV] [M:SLOPEDIST] "
      L"[M:NEWGL] [M:SPQRALL] [M:SPVE]";
  std::wstring out;
  for (auto _ : state) {
    manager.ResolveMacro(text, out);
    benchmark::DoNotOptimize(out);
  }
}
// The fixed count replaces the library's own choice of rounds: 10,000 texts of ten placeholders
// make 100,000 placeholders a run.
BENCHMARK(BM_SpanText)->Iterations(10000);

void BM_NodeText(benchmark::State& state) {
  Network& n = Shared();
  XRCMacroManager manager;
  manager.SetManager(&n.store);
  manager.SetDrawfig(&n.drawfig);
  manager.SetCalcfig(&n.calcfig);
  manager.CreateMacroResolver(objectdata::NODE, {objectdata::SPAN});
  // The node is the span's upper one, M-1, the only node created with a station number.
  manager.SetNodeParameter(static_cast<uint32_t>(n.node), static_cast<uint32_t>(n.span), false);
  const std::wstring text =
      L"[M:MHOLENO] [M:MHCODE] [M:STATIONNO] [M:NDNEWGL] [M:NDOLDGL] [M:MHOLEDEPTH] [M:NDTYPE] "
      L"[M:NCOMMENT] [M:NDCOMMENTS] [M:NDCOMMENTT]";
  std::wstring out;
  for (auto _ : state) {
    manager.ResolveMacro(text, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_NodeText)->Iterations(10000);

// Unlike the other two, this goes through a static call that gets the store, the settings path and
// the point id every round, so any setup the call does is part of the measured time.
void BM_IntersectionNote(benchmark::State& state) {
  Network& n = Shared();
  const std::wstring text =
      L"[M:INTDIST] [M:INTSPDIST] [M:INTEPDIST] [M:INTHIINFO] [M:INTHI] [M:INTROW] [M:INTCOL] "
      L"[M:ROUTENUM] [M:MHOLENO] [M:STATIONNO]";
  std::wstring out;
  for (auto _ : state) {
    XRCMacroManager::ResolveIntersMacro(&n.store, n.ini, text, static_cast<uint32_t>(n.point), 0, out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_IntersectionNote)->Iterations(10000);

}  // namespace
