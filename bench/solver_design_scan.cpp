// The design scan over a whole web in test mode (upstream totals, flows, velocity, time of flow
// and water depth of every span): synthetic storm webs of 1,000 and 5,000 spans, routes of 10 to
// 200 spans each joining a node of an earlier route, a drainage area and 0 to 20 fixed inflows and
// outflows per span.
// The time per span should stay flat from 1,000 to 5,000 spans. Also the part-full velocity
// iteration of one span at its slowest: a flow just below the full-flow capacity, where the
// iteration creeps towards the depth of the largest flow. Reports only.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_store.h"
#include "base/app/module.h"
#include "base/app/user_interface.h"
#include "base/text/format.h"
#include "keeper/files/ob_def_manager.h"
#include "keeper/store/object_manager.h"
#include "solver/design/profile_sim.h"
#include "solver/span/span_cale.h"

namespace {

using dw::bench::IdOf;
using dw::bench::Made;

using dw::bench::InstallDefaults;

// A fixed sequence, so that every run measures the same web.
struct Lcg {
  uint32_t state = 12345u;
  int32_t Next(int32_t low, int32_t high) {
    state = state * 1664525u + 1013904223u;
    return low + static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(high - low + 1));
  }
};

struct Web {
  std::unique_ptr<CObjectManager> store = std::make_unique<CObjectManager>();
  int32_t webId = 0;
  int32_t oneSpan = 0;
};

void Catalogue(CObjectManager& store, int32_t webId) {
  const double pi = 3.14159265358979;
  const CRaitoSet* ratios =
      Made(store.CreateRaitoSet(dw::KeyValueArray{CKeyValue(L"rtnumber", L"1"), CKeyValue(L"rtrainratio", L"0.5")}));
  (void)ratios;
  Made(store.CreateQrrational(dw::KeyValueArray{CKeyValue(L"qrname", L"QR1"), CKeyValue(L"qrratiosetnum", L"1"),
                                                CKeyValue(L"qrrfalla", L"5000"), CKeyValue(L"qrrfallb", L"40"),
                                                CKeyValue(L"qrrfallm", L"1"), CKeyValue(L"qrrfalln", L"1")}));
  Made(store.CreateManHole(dw::KeyValueArray{CKeyValue(L"mhcode", L"M1"), CKeyValue(L"order", L"1")}));
  Made(store.CreateSection(0, dw::KeyValueArray{CKeyValue(L"sekeyword", L"KD600"), CKeyValue(L"sewdepth", L"80")}));
  CPipe* pipe = Made(store.CreatePipe(dw::KeyValueArray{CKeyValue(L"pename", L"D600"), CKeyValue(L"pedia", L"0.6"),
                                                        CKeyValue(L"pethick", L"0.05"),
                                                        CKeyValue(L"pesectionkey", L"KD600")}));
  pipe->WriteSubAttributeDouble(L"pewamng", pi * 0.09, 13);
  pipe->WriteSubAttributeDouble(L"pewpmng", 2.0 * pi * 0.3, 13);
  pipe->WriteSubAttributeInt(L"perate", 1);
  pipe->WriteSubAttributeDouble(L"penv", 0.013, 13);
  Made(store.CreateSectGroup(dw::KeyValueArray{CKeyValue(L"sgname", L"G")}));
  Made(store.CreateSectGroupRec(dw::KeyValueArray{CKeyValue(L"srsecgroupname", L"G"),
                                                  CKeyValue(L"srsectionkey", L"KD600"), CKeyValue(L"order", L"1")}));
  CWeb* web = store.GetWebObjectOriginal(webId);
  web->WriteSubAttribute(L"wbsecgroupnamemain", L"G");
  web->WriteSubAttribute(L"wbsecgroupnamesub", L"G");
}

Web Build(int32_t spans) {
  InstallDefaults();
  Web web;
  CObjectManager& store = *web.store;
  store.CreateProject(dw::KeyValueArray{CKeyValue(L"timestepcalc", L"5")});
  web.webId = IdOf(store.CreateWeb(2, dw::KeyValueArray{CKeyValue(L"webname", L"W")}));
  Catalogue(store, web.webId);
  Lcg random;
  std::vector<int32_t> nodes;  // every node of the routes built so far
  std::vector<int32_t> routeIds;
  for (int32_t done = 0, r = 0; done < spans; ++r) {
    const int32_t routeId =
        IdOf(store.CreateRoute(web.webId, 0, dw::KeyValueArray{CKeyValue(L"routenum", std::to_wstring(r + 1))}));
    const int32_t n = std::min(random.Next(10, 200), spans - done);
    int32_t lower = 0;
    if (r == 0) {
      lower = IdOf(store.CreateNode(dw::KeyValueArray{}));
    } else {
      // Joins a node of an earlier route: the route flows into the route owning that node.
      const size_t at = static_cast<size_t>(random.Next(0, static_cast<int32_t>(nodes.size()) - 1));
      lower = nodes[at];
      store.GetRouteObjectOriginal(routeId)->SetConnectId(static_cast<uint32_t>(routeIds[at]));
    }
    std::vector<int32_t> routeNodes;
    for (int32_t k = n; k >= 1; --k) {
      const int32_t upper = IdOf(store.CreateNode(dw::KeyValueArray{}));
      const int32_t id = IdOf(store.CreateSpanNoarea(
          upper, lower, routeId,
          dw::KeyValueArray{CKeyValue(L"spno", std::to_wstring(k)), CKeyValue(L"splength", L"25.0000000000000"),
                            CKeyValue(L"spslant", dw::FormatW(L"%.13f", 2.0 + (k % 7) * 0.5)),
                            CKeyValue(L"spsecrecname", L"D600"), CKeyValue(L"calcstylename", L"QR1"),
                            CKeyValue(L"spcvtype", L"1")}));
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

void BM_DesignScan(benchmark::State& state) {
  const auto spans = static_cast<int32_t>(state.range(0));
  Web& web = WebOf(spans);
  dw::SetUiLanguage(dw::Language::English);
  QuietOutput quiet;
  dw::CMessageOutputScope output(quiet);
  for (auto _ : state) {
    quiet.texts.clear();
    CProfileSim engine;
    if (engine.CalcScan(web.store.get(), web.webId, L"") != 0) {
      for (const std::wstring& text : quiet.texts) std::fprintf(stderr, "%ls\n", text.c_str());
      state.SkipWithError("the scan did not finish");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * spans);  // spans designed per second
}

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

BENCHMARK(BM_DesignScan)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_PartFullVelocityWorstCase)->Unit(benchmark::kMicrosecond);
