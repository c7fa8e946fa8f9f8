// The design scan over a whole web: synthetic storm webs of 1,000 and 5,000 spans, routes of 10
// to 200 spans each joining a node of an earlier route, a drainage area and 0 to 20 fixed inflows
// and outflows per span, ground rising 4 per mille away from the outlet and a catalogue of circular
// pipes from 300 to 3,000 mm. Measured in test mode (upstream totals, flows, velocity, time of
// flow and water depth of every span, section and inverts as stored) and by each design mode
// (0 standard gradient, 1 minimum cover, 2 constant velocity, 3 minimum average cover).
// The time per span should stay flat from 1,000 to 5,000 spans. The branched web (a main route
// with a branch of 10 spans every 10 spans, an area set, inflow, outflow and change point on
// every span) is scanned once per size in each mode at 1,000, 5,000 and 20,000 spans with a fitted
// growth; read its CPU column (the machine is shared). The same web with the aid judgement
// of each span on (BM_DesignScanAid: an area inflow and outflow on every span, the area-set flag
// on and off) in each design mode. Also the part-full velocity
// iteration of one span at its slowest: a flow just below the full-flow capacity, where the
// iteration creeps towards the depth of the largest flow. Reports only.
//
//   dw_bench_solver_design_scan --write=<file.hxx> [--spans=25000] [--tree]
//
// writes the branched web of that many spans (a main route of half of them, a route of 10 spans
// every 10 spans of it), or with --tree routes of 10 spans in a binary tree, as a project
// instead, for the measuring scripts that open it in the program (tools/calc-time.sh), then
// scans it and prints the messages the run showed and the scan's time.
//
//   dw_bench_solver_design_scan --city=<spans>[,<spans>...] [--write=<file.hxx>] [--designed=<file.hxx>]
//                               [--layout-areas]
//
// builds the city of that many spans (bench/city.h) for each size in turn, designs every web of
// it once (one engine, as the program designs them one after the other), then designs its
// 8-span web alone again, and prints the CPU time of each; --write saves the city before the
// design (for the measuring scripts), --designed after it (to compare the results of two
// builds with cmp); a size's file names take the size before the extension when several sizes
// are given. --layout-areas gives the city one layout area a web (bench/city.h AddLayoutAreas),
// for the automatic layout of every web. Any other arguments run the benchmarks.
#include <benchmark/benchmark.h>

#include <cmath>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_store.h"
#include "bench/city.h"
#include "solver/tests/branched_storm_web.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/files/project_writer.h"
#include "keeper/store/object_manager.h"
#include "solver/design/profile_sim.h"
#include "solver/span/span_cale.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

using dw::branched::BuildBranched;
using dw::branched::AddLoadedSpan;
using dw::branched::BuildBranchedAid;
using dw::branched::NewWeb;
using dw::branched::SetMode;
using dw::branched::Web;

// A fixed sequence, so that every run measures the same web.
struct Lcg {
  uint32_t state = 12345u;
  int32_t Next(int32_t low, int32_t high) {
    state = state * 1664525u + 1013904223u;
    return low + static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(high - low + 1));
  }
};

Web Build(int32_t spans) {
  Web web = NewWeb();
  CObjectManager& store = *web.store;
  Lcg random;
  std::vector<int32_t> nodes;  // every node of the routes built so far
  std::vector<int32_t> routeIds;
  std::map<int32_t, double> ground;  // of every node
  for (int32_t done = 0, r = 0; done < spans; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(web.webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    const int32_t n = std::min(random.Next(10, 200), spans - done);
    int32_t lower = 0;
    if (r == 0) {
      lower = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", L"10.0000000000000")}));
      ground[lower] = 10.0;
    } else {
      // Joins a node of an earlier route: the route flows into the route owning that node.
      const size_t at = static_cast<size_t>(random.Next(0, static_cast<int32_t>(nodes.size()) - 1));
      lower = nodes[at];
      store.GetRouteObjectOriginal(routeId)->SetConnectId(static_cast<uint32_t>(routeIds[at]));
    }
    std::vector<int32_t> routeNodes;
    for (int32_t k = n; k >= 1; --k) {
      const double level = ground[lower] + 25.0 * 0.004;
      const std::wstring levelText = dw::FormatW(L"%.13f", level);
      const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", levelText)}));
      ground[upper] = level;
      const int32_t id = IdOf(store.CreateSpanNoarea(
          upper, lower, routeId,
          dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)), CKeyValue(L"splength", L"25.0000000000000"),
                            CKeyValue(L"spslant", dw::FormatW(L"%.13f", 2.0 + (k % 7) * 0.5)),
                            CKeyValue(L"spsecrecname", L"D600"), CKeyValue(L"calcstylename", L"QR1"),
                            CKeyValue(L"spcvtype", L"1"), CKeyValue(L"spveloctype", L"0"),
                            CKeyValue(L"newgl", levelText)}));
      if (web.oneSpan == 0) web.oneSpan = id;
      // Every span drains an area of its own, which accumulates down the web.
      Made(store.CreateAreaSet(id, dw::KeyValueArray{CKeyValue(L"asratiosetnum", L"1"), CKeyValue(L"asarea", L"0.01")}));
      const int32_t objects = random.Next(0, 20);
      for (int32_t o = 0; o < objects; ++o) {
        if (o % 2 == 0)
          Made(store.CreateFixInq(routeId, dw::KeyValueArray{CKeyValue(L"fxspannum", std::to_wstring(k)),
                                                            CKeyValue(L"fxinq", L"0.0001")}));
        else
          Made(store.CreateOutq(routeId, dw::KeyValueArray{CKeyValue(L"oqspannum", std::to_wstring(k)),
                                                          CKeyValue(L"oqoutq", L"0.00001")}));
      }
      routeNodes.push_back(upper);
      lower = upper;
    }
    for (int32_t node : routeNodes) {
      nodes.push_back(node);
      routeIds.push_back(routeId);
    }
    done += n;
  }
  return web;
}

Web& BranchedAidWebOf(int32_t spans, bool areaSetFlag) {
  static std::map<std::pair<int32_t, bool>, Web> webs;
  auto it = webs.find({spans, areaSetFlag});
  if (it == webs.end()) it = webs.emplace(std::pair{spans, areaSetFlag}, BuildBranchedAid(spans, areaSetFlag)).first;
  return it->second;
}

Web& BranchedWebOf(int32_t spans) {
  static std::map<int32_t, Web> webs;
  auto it = webs.find(spans);
  if (it == webs.end()) it = webs.emplace(spans, BuildBranched(spans)).first;
  return it->second;
}

Web& WebOf(int32_t spans) {
  static std::map<int32_t, Web> webs;
  auto it = webs.find(spans);
  if (it == webs.end()) it = webs.emplace(spans, Build(spans)).first;
  return it->second;
}

// Keeps the texts of the run, to say why a scan did not finish.
class QuietOutput : public dw::IMessageOutput {
 public:
  void ShowMessage(const std::wstring& text) override { texts.push_back(text); }
  void Beep() override {}
  std::vector<std::wstring> texts;
};

// range(0): spans; range(1): the design mode, or -1 for the test mode.
void Scan(benchmark::State& state, Web& web, int32_t spans, int32_t simType) {
  SetMode(web, simType < 0 ? 0 : simType);
  dw::SetUiLanguage(dw::Language::English);
  QuietOutput quiet;
  dw::CMessageOutputScope output(quiet);
  for (auto _ : state) {
    quiet.texts.clear();
    CProfileSim engine;
    if (simType < 0) engine.UseTestMode();
    if (engine.CalcScan(web.store.get(), web.webId, L"") != 0) {
      for (const std::wstring& text : quiet.texts) std::fprintf(stderr, "%ls\n", text.c_str());
      state.SkipWithError("the scan did not finish");
      break;
    }
    // The copies the scan handed to the store are kept until the next outermost commit, as
    // every command's are; a commit after each scan (untimed) starts the next run, another
    // repetition or mode on the same web, from the same store instead of a heap grown by every
    // run before it.
    state.PauseTiming();
    web.store->BeginTransaction();
    web.store->CommitTransaction();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * spans);  // spans designed per second
  state.SetComplexityN(spans);
  state.SetLabel(simType < 0 ? "test mode" : "mode " + std::to_string(simType));
}

void BM_DesignScan(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  Scan(state, WebOf(spans), spans, static_cast<int32_t>(state.range(1)));
}

// One family per mode, so that each fits its own growth (Complexity over 1,000 to 20,000).
void BM_DesignScanBranched(benchmark::State& state, int32_t simType) {
  const auto spans = static_cast<int32_t>(state.range(0));
  Scan(state, BranchedWebOf(spans), spans, simType);
}

// The aid judgement on, with the area-set flag on or off.
void BM_DesignScanAid(benchmark::State& state, int32_t simType, bool areaSetFlag) {
  const auto spans = static_cast<int32_t>(state.range(0));
  Scan(state, BranchedAidWebOf(spans, areaSetFlag), spans, simType);
  state.SetLabel((simType < 0 ? std::string("test mode") : "mode " + std::to_string(simType)) +
                 (areaSetFlag ? ", area sets" : ", first spans"));
}

// With DW_DESIGNED_OUT set: designs a fresh 1,000-span branched web in each mode and saves it as
// <DW_DESIGNED_OUT>/designed_<mode>.hxf, so that two builds' results can be compared byte for
// byte (cmp). Without it, it measures nothing.
void BM_SaveDesignedWebs(benchmark::State& state) {
  const char* out = std::getenv("DW_DESIGNED_OUT");
  for (auto _ : state) {
    if (out == nullptr) continue;
    for (int32_t mode : {-1, 0, 1, 2, 3}) {
      Web web = BuildBranched(1000);
      SetMode(web, mode < 0 ? 0 : mode);
      QuietOutput quiet;
      dw::CMessageOutputScope output(quiet);
      CProfileSim engine;
      if (mode < 0) engine.UseTestMode();
      if (engine.CalcScan(web.store.get(), web.webId, L"") != 0) state.SkipWithError("the scan did not finish");
      const std::string path = std::string(out) + "/designed_" + (mode < 0 ? "test" : std::to_string(mode)) + ".hxf";
      std::wstring error;
      if (!dw::SavePipeDataFile(*web.store, std::wstring(path.begin(), path.end()), 13, error))
        state.SkipWithError("the project was not saved");
    }
    // The same web with the aid judgement on, with the area-set flag on and off:
    // designed_aid<flag>_<mode>.hxf.
    for (bool areaSetFlag : {true, false}) {
      for (int32_t mode : {0, 1, 2, 3}) {
        Web web = BuildBranchedAid(1000, areaSetFlag);
        SetMode(web, mode);
        QuietOutput quiet;
        dw::CMessageOutputScope output(quiet);
        CProfileSim engine;
        if (engine.CalcScan(web.store.get(), web.webId, L"") != 0) state.SkipWithError("the aid scan did not finish");
        const std::string path = std::string(out) + "/designed_aid" + (areaSetFlag ? "1_" : "0_") +
                                 std::to_string(mode) + ".hxf";
        std::wstring error;
        if (!dw::SavePipeDataFile(*web.store, std::wstring(path.begin(), path.end()), 13, error))
          state.SkipWithError("the project was not saved");
      }
    }
  }
}
BENCHMARK(BM_SaveDesignedWebs)->Iterations(1)->Unit(benchmark::kSecond);

// One family per mode and web, one run per size, so that each fits its own growth (Complexity
// over 1,000 to 20,000 spans).
template <class... Args>
void RegisterScanFamily(const std::string& name, void (*scan)(benchmark::State&, Args...), Args... args) {
  benchmark::RegisterBenchmark(name.c_str(), scan, args...)
      ->Arg(1000)
      ->Arg(5000)
      ->Arg(20000)
      ->ArgName("spans")
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Complexity(benchmark::oN);
}

const bool g_branchedRegistered = [] {
  for (int32_t mode : {-1, 0, 1, 2, 3})
    RegisterScanFamily("BM_DesignScanBranched/" + std::string(mode < 0 ? "test" : "mode" + std::to_string(mode)),
                       BM_DesignScanBranched, mode);
  return true;
}();

const bool g_aidRegistered = [] {
  for (bool areaSetFlag : {true, false})
    for (int32_t mode : {0, 1, 2, 3})
      RegisterScanFamily("BM_DesignScanAid/mode" + std::to_string(mode) + (areaSetFlag ? "/areasets" : "/firstspans"),
                         BM_DesignScanAid, mode, areaSetFlag);
  return true;
}();

// The part-full iteration at a flow just below capacity, where it converges slowest.
void BM_PartFullVelocityWorstCase(benchmark::State& state) {
  Web& web = WebOf(1000);
  CSpanCale span;
  if (span.SpanCaleInit(web.store.get(), nullptr, web.oneSpan, false, false) != 1) {
    state.SkipWithError("set-up failed");
    return;
  }
  const double gradient = span.GetSlant() / 1000.0;
  double full = 0.0;
  span.VelocF(gradient, full);
  span.SetQrAll(span.getWaForQu() * full * 0.999);
  double v = 0.0;
  for (auto _ : state) {
    span.setVe(full);
    benchmark::DoNotOptimize(span.calcVj(&v, gradient, 600.0, 1));
  }
  state.SetLabel(dw::FormatA("v %.4f of full %.4f", v, full));
}

}  // namespace

BENCHMARK(BM_DesignScan)
    ->ArgsProduct({{1000, 5000}, {-1, 0, 1, 2, 3}})
    ->ArgNames({"spans", "mode"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(BM_PartFullVelocityWorstCase)->Unit(benchmark::kMicrosecond);

namespace {

// The city's web of the measuring scripts: routes of 10 spans in a binary tree (route r, counted
// from 0, flows into route (r - 1) / 2 and starts at that route's top node), with the branched
// web's catalogue and on every span its area set, fixed inflow, outflow and change point.
Web BuildRouteTreeWeb(int32_t spans) {
  Web web = NewWeb();
  CObjectManager& store = *web.store;
  std::vector<int32_t> routes, tops;
  std::vector<double> topGround;
  for (int32_t r = 0; r < spans / 10; ++r) {
    const size_t parent = static_cast<size_t>(r == 0 ? 0 : (r - 1) / 2);
    const int32_t routeId = IdOf(store.CreateRoute(web.webId, r == 0 ? 0 : routes[parent],
                                                   dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    double ground = r == 0 ? 10.0 : topGround[parent];
    int32_t lower = r == 0 ? IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", L"10.0000000000000")}))
                           : tops[parent];
    for (int32_t k = 10; k >= 1; --k) {
      ground += 25.0 * 0.004;
      const std::wstring level = dw::FormatW(L"%.13f", ground);
      const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{CKeyValue(L"ndnewgl", level)}));
      AddLoadedSpan(store, routeId, upper, lower, k, level);
      lower = upper;
    }
    routes.push_back(routeId);
    tops.push_back(lower);
    topGround.push_back(ground);
  }
  return web;
}

// Writes the web, then scans it (test mode off, as the program's Calculate runs it) to tell how
// many messages a run shows and how long the scan takes on its own.
int WriteWeb(const std::string& file, int32_t spans, bool tree) {
  Web web = tree ? BuildRouteTreeWeb(spans) : BuildBranched(spans);
  dw::IdList routes;
  web.store->GetRouteIdList(web.webId, routes);
  std::wstring error;
  if (!dw::SavePipeDataFile(*web.store, std::wstring(file.begin(), file.end()), 16, error)) {
    std::fprintf(stderr, "the project was not written: %ls\n", error.c_str());
    return 1;
  }
  dw::SetUiLanguage(dw::Language::English);
  QuietOutput quiet;
  dw::CMessageOutputScope output(quiet);
  CProfileSim engine;
  const auto start = std::chrono::steady_clock::now();
  const int32_t result = engine.CalcScan(web.store.get(), web.webId, L"");
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%d spans, %zu routes written to %s; its scan: %zu messages, %.2f s (result %d)\n", spans,
              routes.size(), file.c_str(), quiet.texts.size(), took.count(), result);
  return 0;
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

class CountedOutput : public dw::IMessageOutput {
 public:
  void ShowMessage(const std::wstring&) override { ++count; }
  void Beep() override {}
  std::size_t count = 0;
};

std::string SizedName(const std::string& file, int32_t spans, bool several) {
  if (file.empty() || !several) return file;
  const std::size_t dot = file.rfind('.');
  const std::string size = "-" + std::to_string(spans);
  return dot == std::string::npos ? file + size : file.substr(0, dot) + size + file.substr(dot);
}

bool Save(CObjectManager& store, const std::string& file) {
  std::wstring error;
  if (dw::SavePipeDataFile(store, std::wstring(file.begin(), file.end()), 16, error)) return true;
  std::fprintf(stderr, "the project was not written to %s: %ls\n", file.c_str(), error.c_str());
  return false;
}

// The city's extras a command line asks for, added after it is built.
bool g_layoutAreas = false;

int DesignCities(const std::vector<int32_t>& sizes, const std::string& write, const std::string& designed) {
  dw::SetUiLanguage(dw::Language::English);
  for (const int32_t spans : sizes) {
    dw::bench::city::City city = dw::bench::city::BuildCity(spans);
    CObjectManager& store = *city.store.store;
    if (g_layoutAreas) dw::bench::city::AddLayoutAreas(store);
    if (!write.empty() && !Save(store, SizedName(write, spans, sizes.size() > 1))) return 1;
    dw::IdList webs;
    store.GetWebIdList(webs);
    CountedOutput counted;
    dw::CMessageOutputScope output(counted);
    CProfileSim engine;
    int32_t failed = 0;
    const double start = CpuSeconds();
    for (const int32_t webId : webs) failed += engine.CalcScan(&store, webId, L"") != 0 ? 1 : 0;
    const double every = CpuSeconds() - start;
    const double oneStart = CpuSeconds();
    failed += engine.CalcScan(&store, city.store.webId, L"") != 0 ? 1 : 0;
    const double one = CpuSeconds() - oneStart;
    std::printf("city of %d webs, %d spans: every web designed %.3f s CPU, the 8-span web alone %.1f ms CPU "
                "(%zu messages, %d runs failed)\n",
                city.webs, city.spans, every, one * 1000.0, counted.count, failed);
    std::fflush(stdout);
    if (!designed.empty() && !Save(store, SizedName(designed, spans, sizes.size() > 1))) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string write;
  int32_t spans = 25000;
  bool tree = false;
  std::vector<int32_t> cities;
  std::string designed;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--city=", 7) == 0) {
      for (const char* at = argv[i] + 7; *at != 0;) {
        char* end = nullptr;
        cities.push_back(static_cast<int32_t>(std::strtol(at, &end, 10)));
        at = *end == ',' ? end + 1 : end;
        if (end == at && *at != 0) break;
      }
    }
    if (std::strncmp(argv[i], "--designed=", 11) == 0) designed = argv[i] + 11;
    if (std::strncmp(argv[i], "--write=", 8) == 0) write = argv[i] + 8;
    else if (std::strncmp(argv[i], "--spans=", 8) == 0) spans = std::atoi(argv[i] + 8);
    else if (std::strcmp(argv[i], "--tree") == 0) tree = true;
    else if (std::strcmp(argv[i], "--layout-areas") == 0) g_layoutAreas = true;
  }
  if (!cities.empty()) return DesignCities(cities, write, designed);
  if (!write.empty()) {
    if (spans < 20) {
      std::fprintf(stderr, "usage: %s --write=<file.hxx> [--spans=25000] [--tree] (20 spans at least)\n", argv[0]);
      return 2;
    }
    return WriteWeb(write, spans, tree);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
